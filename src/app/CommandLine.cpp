#include "app/CommandLine.h"

#include "platform/VersionInfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTranslator>

#include <cstdio>

namespace velmora::CommandLine {

namespace {

const QStringList HelpNames = {QStringLiteral("h"), QStringLiteral("help")};
const QStringList VersionNames = {QStringLiteral("v"), QStringLiteral("version")};

// The parser's own texts (usage line, headings, error messages) in German.
class ParserTexts : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        struct Text
        {
            const char *english;
            const char *german;
        };
        static constexpr Text Texts[] = {
            {"Usage: %1", "Aufruf: %1"},
            {"[options]", "[Optionen]"},
            {"Options:", "Optionen:"},
            {"Arguments:", "Argumente:"},
            {"Unknown option '%1'.", "Unbekannte Option „%1“."},
            {"Unknown options: %1.", "Unbekannte Optionen: %1."},
            {"Missing value after '%1'.", "Fehlender Wert nach „%1“."},
            {"Unexpected value after '%1'.", "Unerwarteter Wert nach „%1“."},
        };
        if (qstrcmp(context, "QCommandLineParser") != 0)
            return {};
        for (const Text &text : Texts) {
            if (qstrcmp(sourceText, text.english) == 0)
                return QString::fromUtf8(text.german);
        }
        return {};
    }
};

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

bool answersOnConsole(const QStringList &args)
{
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--"))
            break;
        for (const QStringList *names : {&HelpNames, &VersionNames}) {
            for (const QString &name : *names) {
                if (arg == (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name)
                    return true;
            }
        }
    }
    return false;
}

std::optional<int> handle(const QCoreApplication &app)
{
    ParserTexts texts;
    QCoreApplication::installTranslator(&texts);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Velmora Culture Item Sets: zeigt die Kultur-Gegenstände und Sets von Velmora."));
    const QCommandLineOption help(HelpNames, QStringLiteral("Zeigt diese Hilfe an und beendet das Programm."));
    const QCommandLineOption version(VersionNames,
                                     QStringLiteral("Zeigt die Versionsnummer an und beendet das Programm."));
    parser.addOption(help);
    parser.addOption(version);

    std::optional<int> exitCode;
    if (!parser.parse(app.arguments())) {
        print(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") + parser.errorText()
                          + QStringLiteral("\n„%1 --help“ zeigt die möglichen Optionen.\n")
                                .arg(QCoreApplication::applicationName()));
        exitCode = 1;
    } else if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        exitCode = 0;
    } else if (parser.isSet(version)) {
        print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') + GetVersionText() + QLatin1Char('\n'));
        exitCode = 0;
    } else if (!parser.positionalArguments().isEmpty()) {
        print(stderr, QCoreApplication::applicationName()
                          + QStringLiteral(": Das Programm erwartet keine Argumente, erhalten: %1\n")
                                .arg(parser.positionalArguments().join(QLatin1Char(' '))));
        exitCode = 1;
    }
    QCoreApplication::removeTranslator(&texts);
    return exitCode;
}

void setApplicationNames()
{
    // The data folder of a user who cannot write the program's folder is
    // <data home>/Quillfern/VelmoraItemSets, beside the settings' "Quillfern".
    QCoreApplication::setOrganizationName(QStringLiteral("Quillfern"));
    QCoreApplication::setApplicationName(QStringLiteral("VelmoraItemSets"));
    QCoreApplication::setApplicationVersion(GetVersionText());
}

} // namespace velmora::CommandLine
