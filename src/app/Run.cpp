#include "app/Run.h"

#include "app/CommandLine.h"
#include "app/Main.h"

#include <QApplication>

namespace velmora {

namespace {

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    return args;
}

} // namespace

int run(int argc, char *argv[])
{
    CommandLine::setApplicationNames();
    // Help and version need no display: they are answered before any window
    // system is reached, and before anything is unpacked, locked or registered.
    if (CommandLine::answersOnConsole(argumentsOf(argc, argv))) {
        QCoreApplication app(argc, argv);
        return CommandLine::handle(app).value_or(0);
    }
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.velmora.ItemSets"));
    QApplication app(argc, argv);
    if (const std::optional<int> exitCode = CommandLine::handle(app))
        return *exitCode;
    TMain Main;
    QApplication::setWindowIcon(Main.windowIcon());
    if (const std::optional<int> exitCode = Main.FormCreate())
        return *exitCode;
    Main.show();
    return app.exec();
}

} // namespace velmora
