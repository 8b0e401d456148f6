// The program as its users start it, except that each message box becomes one
// line "caption<TAB>text" in the file VIEWER_MESSAGE_LOG names (line breaks in
// the text written as "\n"): a second process started by a test must not wait
// on a box nobody can see. When VIEWER_WINDOW_LOG names a file, each window
// the program shows adds a line "Fenster<TAB>title" there: what a user would
// see come up, without a window system to ask.
#include "app/Run.h"
#include "platform/UserMessages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>

namespace {

void appendLine(const QString &path, const QString &line)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write((line + QLatin1Char('\n')).toUtf8());
}

class WindowLog : public QObject
{
public:
    WindowLog(QString path, QObject *parent)
        : QObject(parent)
        , m_path(std::move(path))
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow())
            appendLine(m_path, QStringLiteral("Fenster\t") + widget->windowTitle());
        return false;
    }

private:
    QString m_path;
};

void watchWindows()
{
    const QString path = qEnvironmentVariable("VIEWER_WINDOW_LOG");
    // Owned by the application, so a start that ends (a second instance) frees it.
    if (!path.isEmpty()) {
        QCoreApplication *application = QCoreApplication::instance();
        application->installEventFilter(new WindowLog(path, application));
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchWindows)

int main(int argc, char *argv[])
{
    const QString log = qEnvironmentVariable("VIEWER_MESSAGE_LOG");
    return velmora::run(argc, argv, [log](const velmora::UserMessages::Message &message) {
        appendLine(log, message.caption + QLatin1Char('\t')
                            + QString(message.text).replace(QLatin1Char('\n'), QStringLiteral("\\n")));
    });
}
