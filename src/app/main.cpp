#include "app/CommandLine.h"
#include "app/Main.h"

#include <QApplication>
#include <QIcon>

namespace {

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    return args;
}

// The window's icon in every size it is drawn in; the desktop uses the
// installed icon of the same name.
QIcon windowIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/window/appicon_%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace velmora;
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
    QApplication::setWindowIcon(windowIcon());
    TMain Main;
    if (const std::optional<int> exitCode = Main.FormCreate())
        return *exitCode;
    Main.show();
    return app.exec();
}
