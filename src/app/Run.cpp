#include "app/Run.h"

#include "app/CommandLine.h"
#include "app/Main.h"
#include "app/Startup.h"
#include "app/tuning/StartTuning.h"
#include "platform/UserMessages.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>

namespace velmora {

namespace {

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    return args;
}

// Every message of the program as a modal box that waits for the user.
void showInBox(const UserMessages::Message &message)
{
    QMessageBox box(message.icon == UserMessages::Icon::Error ? QMessageBox::Critical : QMessageBox::Warning,
                    message.caption, message.text, QMessageBox::Ok);
    box.exec();
}

} // namespace

int run(int argc, char *argv[], UserMessages::Handler messages)
{
    CommandLine::setApplicationNames();
    // Help, version and a wrong argument need no display: they are answered
    // before any window system is reached, and before anything is unpacked,
    // locked or registered.
    if (CommandLine::answersOnConsole(argumentsOf(argc, argv))) {
        QCoreApplication app(argc, argv);
        return CommandLine::handle(app).value_or(0);
    }
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.velmora.ItemSets"));
    StartTuning::beforeApplicationObject();
    QApplication app(argc, argv);
    StartTuning::afterApplicationObject();
    // Qt sets up its accessibility bridge at the first question about it. On
    // a desktop without a session bus that starts a helper program, and a
    // process that does so while threads of its own run can leave the helper
    // stuck on a lock one of them held: the start hung. So the question is
    // asked here, before the data steps' worker exists.
    QAccessible::isActive();
    if (const std::optional<int> exitCode = CommandLine::handle(app))
        return *exitCode;
    UserMessages::setHandler(messages ? std::move(messages) : UserMessages::Handler(showInBox));
    Startup startup;
    TMain Main;
    QApplication::setWindowIcon(Main.windowIcon());
    if (const std::optional<int> exitCode = Main.FormCreate(startup))
        return *exitCode;
    StartTuning::FirstShow firstShow(Main);
    Main.show();
    firstShow.wait();
    return app.exec();
}

} // namespace velmora
