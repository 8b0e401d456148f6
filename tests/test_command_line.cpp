#include "support/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using testing::contentsOf;

constexpr int RunBound = 60000;

} // namespace

// The built program started as a user would start it from a terminal.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform"); // empty: no display at all
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out"); // stdout: "=text" exactly, otherwise lines it contains; %PROGRAM%: its path
        QTest::addColumn<QString>("err"); // stderr: "=text" exactly, otherwise a text it contains; empty: nothing

        const QString version = QStringLiteral("=VelmoraItemSets 7.0.0.0\n");
        const QString help = QStringLiteral("Aufruf: %PROGRAM% [Optionen]\n"
                                            "Optionen:\n"
                                            "  -h, --help     Zeigt diese Hilfe an und beendet das Programm.\n"
                                            "  -v, --version  Zeigt die Versionsnummer an und beendet das Programm.\n");
        QTest::newRow("--version") << QStringList{"--version"} << "" << 0 << version << "";
        QTest::newRow("-v") << QStringList{"-v"} << "" << 0 << version << "";
        QTest::newRow("--help") << QStringList{"--help"} << "" << 0 << help << "";
        QTest::newRow("-h") << QStringList{"-h"} << "" << 0 << help << "";
        QTest::newRow("--help with a display") << QStringList{"--help"} << "offscreen" << 0 << help << "";
        QTest::newRow("--version and an unknown option") << QStringList{"--version", "--bogus"} << "" << 1 << "="
                                                         << "VelmoraItemSets: Unbekannte Option „bogus“.";
        QTest::newRow("unknown option, before the window") << QStringList{"--bogus"} << "offscreen" << 1 << "="
                                                           << "VelmoraItemSets: Unbekannte Option „bogus“.";
        QTest::newRow("a file name") << QStringList{"Daten.xml"} << "offscreen" << 1 << "="
                                     << "Das Programm erwartet keine Argumente, erhalten: Daten.xml";
        const QString unknown = QStringLiteral("=VelmoraItemSets: Unbekannte Option „bogus“.\n"
                                               "„VelmoraItemSets --help“ zeigt die möglichen Optionen.\n");
        QTest::newRow("unknown option without a display") << QStringList{"--bogus"} << "" << 1 << "=" << unknown;
        QTest::newRow("a file name without a display")
            << QStringList{"Daten.xml"} << "" << 1 << "="
            << "=VelmoraItemSets: Das Programm erwartet keine Argumente, erhalten: Daten.xml\n";
        // The toolkit's own options are no unknown ones, and their values no arguments.
        QTest::newRow("toolkit options beside an unknown one")
            << QStringList{"-style", "Fusion", "--platform", "offscreen", "-reverse", "--bogus"} << "" << 1 << "="
            << unknown;
        QTest::newRow("toolkit options beside the version")
            << QStringList{"-platform", "offscreen", "-style=Fusion", "--version"} << "" << 0 << version << "";
    }
    // Nothing is unpacked, locked or registered, and no window is needed.
    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);

        QTemporaryDir base;
        const QString program = base.filePath(QStringLiteral("program"));
        const QString home = base.filePath(QStringLiteral("home"));
        const QString runtime = base.filePath(QStringLiteral("run"));
        for (const QString &folder : {program, home, runtime})
            QVERIFY(QDir().mkpath(folder));
        // Its own name, with the ending the system gives programs (".exe" on Windows).
        const QString fileName = QFileInfo(QStringLiteral(VELMORA_EXECUTABLE)).fileName();
        const QString executable = program + QLatin1Char('/') + fileName;
        QVERIFY(QFile::copy(QStringLiteral(VELMORA_EXECUTABLE), executable));
        QVERIFY(QFile::setPermissions(executable, QFile::permissions(executable) | QFileDevice::ExeOwner));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        if (!platform.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(executable, arguments);
        QVERIFY(process.waitForStarted(RunBound));
        if (!process.waitForFinished(RunBound)) {
            process.kill();
            QFAIL("the program did not end by itself");
        }
        const QString stdOut = QString::fromUtf8(process.readAllStandardOutput());
        const QString stdErr = QString::fromUtf8(process.readAllStandardError());

        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == exitCode, qPrintable(stdErr));
        if (out.startsWith(QLatin1Char('='))) {
            QCOMPARE(stdOut, out.mid(1));
        } else {
            // As the program was started: in the system's own spelling.
            out.replace(QStringLiteral("%PROGRAM%"), QDir::toNativeSeparators(executable));
            for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                QVERIFY2(stdOut.contains(line + QLatin1Char('\n')), qPrintable(stdOut));
        }
        if (err.isEmpty())
            QCOMPARE(stdErr, QString());
        else if (err.startsWith(QLatin1Char('=')))
            QCOMPARE(stdErr, err.mid(1));
        else
            QVERIFY2(stdErr.contains(err), qPrintable(stdErr));

        QCOMPARE(contentsOf(program), QStringList{fileName});
        QCOMPARE(contentsOf(home), QStringList());
        QCOMPARE(contentsOf(runtime), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
