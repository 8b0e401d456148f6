#include "app/MessageBox.h"

#include <QFile>
#include <QMessageBox>

namespace velmora::MessageBox {

namespace {
std::function<void(const Message &)> &handler()
{
    static std::function<void(const Message &)> current;
    return current;
}

// A second process started by a test must not wait on a box nobody can see:
// with VELMORA_MESSAGE_LOG naming a file, each message becomes one line
// "caption<TAB>text" there (line breaks in the text written as "\n").
bool appendToLog(const QString &caption, const QString &text)
{
    const QString path = qEnvironmentVariable("VELMORA_MESSAGE_LOG");
    if (path.isEmpty())
        return false;
    QFile log(path);
    if (log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write((caption + QLatin1Char('\t') + QString(text).replace(QLatin1Char('\n'), QStringLiteral("\\n"))
                   + QLatin1Char('\n'))
                      .toUtf8());
    return true;
}
} // namespace

void show(Icon icon, const QString &caption, const QString &text, QWidget *parent)
{
    if (handler()) {
        handler()({icon, caption, text});
        return;
    }
    if (appendToLog(caption, text))
        return;
    QMessageBox box(icon == Icon::Error ? QMessageBox::Critical : QMessageBox::Warning, caption, text,
                    QMessageBox::Ok, parent);
    box.exec();
}

void setHandler(std::function<void(const Message &)> newHandler)
{
    handler() = std::move(newHandler);
}

} // namespace velmora::MessageBox
