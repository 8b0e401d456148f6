#include "app/CommandLine.h"

#include "platform/Console.h"
#include "platform/VersionInfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTranslator>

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

// Options of the toolkit, which the application object takes out of the
// arguments (a start may name a platform or a style, for instance); those
// with a value take the next argument, or one written after "=".
struct ToolkitOption
{
    const char *name;
    bool takesValue;
};
constexpr ToolkitOption ToolkitOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowtitle", true},
    {"title", true},
    {"qwindowicon", true},
    {"icon", true},
    {"session", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"testability", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

const ToolkitOption *toolkitOption(const QString &arg)
{
    if (!arg.startsWith(QLatin1Char('-')))
        return nullptr;
    QStringView name = QStringView(arg).sliced(arg.startsWith(QLatin1String("--")) ? 2 : 1);
    name = name.left(name.indexOf(QLatin1Char('=')));
    for (const ToolkitOption &option : ToolkitOptions) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

// The arguments without the toolkit's options and their values: what is left
// is the program's to judge, with or without an application object that took
// them out.
QStringList withoutToolkitOptions(const QStringList &args)
{
    QStringList kept;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--")) {
            kept.append(args.mid(i));
            break;
        }
        const ToolkitOption *option = i > 0 ? toolkitOption(arg) : nullptr;
        if (!option) {
            kept.append(arg);
            continue;
        }
        if (option->takesValue && !arg.contains(QLatin1Char('=')))
            ++i;
    }
    return kept;
}

// The program's own options, read from a command line.
struct Options
{
    explicit Options(const QStringList &args)
    {
        parser.setApplicationDescription(
            QStringLiteral("Velmora Culture Item Sets: zeigt die Kultur-Gegenstände und Sets von Velmora."));
        parser.addOption(help);
        parser.addOption(version);
        parsed = parser.parse(withoutToolkitOptions(args));
    }

    // Help, version or a wrong argument: the program answers on the console
    // and ends without a window.
    bool endProgram() const
    {
        return !parsed || parser.isSet(help) || parser.isSet(version) || !parser.positionalArguments().isEmpty();
    }

    QCommandLineParser parser;
    const QCommandLineOption help{HelpNames, QStringLiteral("Zeigt diese Hilfe an und beendet das Programm.")};
    const QCommandLineOption version{VersionNames,
                                     QStringLiteral("Zeigt die Versionsnummer an und beendet das Programm.")};
    bool parsed = false;
};

void print(ConsoleStream stream, const QString &text)
{
    writeToConsole(stream, text);
}

} // namespace

bool answersOnConsole(const QStringList &args)
{
    return Options(args).endProgram();
}

std::optional<int> handle(const QCoreApplication &app)
{
    ParserTexts texts;
    QCoreApplication::installTranslator(&texts);
    const Options options(app.arguments());
    const QCommandLineParser &parser = options.parser;

    std::optional<int> exitCode;
    if (!options.parsed) {
        print(ConsoleStream::Error, QCoreApplication::applicationName() + QStringLiteral(": ") + parser.errorText()
                                        + QStringLiteral("\n„%1 --help“ zeigt die möglichen Optionen.\n")
                                              .arg(QCoreApplication::applicationName()));
        exitCode = 1;
    } else if (parser.isSet(options.help)) {
        print(ConsoleStream::Output, parser.helpText());
        exitCode = 0;
    } else if (parser.isSet(options.version)) {
        print(ConsoleStream::Output,
              QCoreApplication::applicationName() + QLatin1Char(' ') + versionText() + QLatin1Char('\n'));
        exitCode = 0;
    } else if (!parser.positionalArguments().isEmpty()) {
        print(ConsoleStream::Error, QCoreApplication::applicationName()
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
    QCoreApplication::setApplicationVersion(versionText());
}

} // namespace velmora::CommandLine
