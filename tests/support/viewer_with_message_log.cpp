// The program as its users start it, except that each message box becomes one
// line "caption<TAB>text" in the file VIEWER_MESSAGE_LOG names (line breaks in
// the text written as "\n"): a second process started by a test must not wait
// on a box nobody can see.
#include "app/Run.h"
#include "platform/MessageBox.h"

#include <QFile>

int main(int argc, char *argv[])
{
    const QString log = qEnvironmentVariable("VIEWER_MESSAGE_LOG");
    return velmora::run(argc, argv, [log](const velmora::MessageBox::Message &message) {
        QFile file(log);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write((message.caption + QLatin1Char('\t')
                        + QString(message.text).replace(QLatin1Char('\n'), QStringLiteral("\\n")) + QLatin1Char('\n'))
                           .toUtf8());
    });
}
