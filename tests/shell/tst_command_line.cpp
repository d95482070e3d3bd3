// "kog --help" and "kog --version" print and end the program before any
// window, also where no display is at hand; a wrong argument is reported on
// the error output and ends it with an error.
#include "command_line.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

using namespace kog;

// Checks the answers of ReadCommandLine as plain values first, then runs the built executable as a
// child process to see that it prints and ends before any display is needed.
class TstCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the argument list with the program path first, and whether Qt's own options
    // were already removed from it (qtOptionsTaken). It then gives the expected Exit flag, the
    // exit code, the output stream and a piece of text the answer must contain.
    void answers_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("qtOptionsTaken");
        QTest::addColumn<bool>("exits");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("toStdErr");
        QTest::addColumn<QString>("contains");
        // Matched with contains, so the spacing and the trailing newline of this help line must
        // stay exactly as written.
        const QString help = QStringLiteral("  -h, --help     zeigt diese Hilfe und beendet das Programm\n");
        // Built from ProgramVersion() so the expected line follows the program's version without
        // edits here.
        const QString version = QStringLiteral("Quellwerk KOG ") + ProgramVersion() + QLatin1Char('\n');
        const QString prog = QStringLiteral("/usr/games/kog");
        // An empty expected text puts no demand on the answer's text, since every string contains
        // the empty string; only the flags are checked.
        QTest::newRow("no argument starts the game") << QStringList{prog} << true << false << 0 << false << QString();
        QTest::newRow("--help") << QStringList{prog, QStringLiteral("--help")} << false << true << 0 << false << help;
        QTest::newRow("-h") << QStringList{prog, QStringLiteral("-h")} << false << true << 0 << false << help;
        QTest::newRow("--version") << QStringList{prog, QStringLiteral("--version")} << false << true << 0 << false
                                   << version;
        QTest::newRow("-v") << QStringList{prog, QStringLiteral("-v")} << true << true << 0 << false << version;
        // Qt's own options are still in the arguments before the application
        // object takes them: help is answered all the same.
        QTest::newRow("--help beside a Qt option")
            << QStringList{prog, QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--help")}
            << false << true << 0 << false << help;
        // While Qt's options are still in the list, "-platform offscreen" is neither answered nor
        // reported: Exit stays false so the application object can take it.
        QTest::newRow("Qt option alone waits for the application")
            << QStringList{prog, QStringLiteral("-platform"), QStringLiteral("offscreen")} << false << false << 0
            << false << QString();
        // This row checks the whole error line, with its "kog: " prefix and newline. The next two
        // rows check only the quoted part.
        QTest::newRow("unknown option") << QStringList{prog, QStringLiteral("--hilfe")} << true << true << 1 << true
                                        << QStringLiteral("kog: unbekannte Option \"--hilfe\"\n");
        QTest::newRow("unknown short option") << QStringList{prog, QStringLiteral("-x")} << true << true << 1 << true
                                              << QStringLiteral("unbekannte Option \"-x\"");
        QTest::newRow("argument") << QStringList{prog, QStringLiteral("spiel.dat")} << true << true << 1 << true
                                  << QStringLiteral("unerwartetes Argument \"spiel.dat\"");
    }
    void answers() {
        QFETCH(QStringList, args);
        QFETCH(bool, qtOptionsTaken);
        QFETCH(bool, exits);
        QFETCH(int, exitCode);
        QFETCH(bool, toStdErr);
        QFETCH(QString, contains);
        const TCommandLineAnswer a = ReadCommandLine(args, qtOptionsTaken);
        QCOMPARE(a.Exit, exits);
        QCOMPARE(a.ExitCode, exitCode);
        QCOMPARE(a.ToStdErr, toStdErr);
        QVERIFY2(a.Text.contains(contains), qPrintable(a.Text));
        // Every answer that goes to the error output must also point the player to "kog --help".
        if (toStdErr) QVERIFY(a.Text.contains(QStringLiteral("Mit \"kog --help\" sehen Sie die möglichen Optionen.")));
    }

    // The help is German throughout and names both options.
    void helpText() {
        const TCommandLineAnswer a = ReadCommandLine({QStringLiteral("kog"), QStringLiteral("--help")}, false);
        // section with 0, 0 takes the text up to the first newline, so the usage line must come
        // first.
        QCOMPARE(a.Text.section(QLatin1Char('\n'), 0, 0), QStringLiteral("Aufruf: kog [Option]"));
        QVERIFY(a.Text.contains(QStringLiteral("Optionen:\n")));
        QVERIFY(a.Text.contains(QStringLiteral("  -v, --version  zeigt die Version und beendet das Programm\n")));
        // Neither English word may appear, so no stock English help text slips into the German
        // one.
        QVERIFY(!a.Text.contains(QStringLiteral("Usage")));
        QVERIFY(!a.Text.contains(QStringLiteral("Displays")));
    }

    // The built program answers without a display and opens no window.
    void builtProgramAnswersWithoutDisplay_data() {
        QTest::addColumn<QString>("arg");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("--help") << QStringLiteral("--help") << QStringLiteral("Aufruf: kog [Option]");
        // Only the first line of the output is compared, so any text after the version line is
        // free.
        QTest::newRow("--version") << QStringLiteral("--version") << QStringLiteral("Quellwerk KOG ") + ProgramVersion();
    }
    void builtProgramAnswersWithoutDisplay() {
        QFETCH(QString, arg);
        QFETCH(QString, firstLine);
        QProcess kog;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Without these three variables the child has no display and no forced platform, so any
        // attempt to start a window platform would show up as an error or a non-zero exit.
        for (const char *var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(var));
        kog.setProcessEnvironment(env);
        // KOG_EXECUTABLE must be defined as a string literal path when this test is compiled.
        kog.start(QStringLiteral(KOG_EXECUTABLE), {arg});
        // Waits up to 60 s; on a timeout or a failed start the process error text is printed.
        QVERIFY2(kog.waitForFinished(60000), qPrintable(kog.errorString()));
        QCOMPARE(kog.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kog.exitCode(), 0);
        const QString out = QString::fromLocal8Bit(kog.readAllStandardOutput());
        QCOMPARE(out.section(QLatin1Char('\n'), 0, 0), firstLine);
        // Nothing of a platform plugin or a window was started.
        QCOMPARE(QString::fromLocal8Bit(kog.readAllStandardError()), QString());
    }
};

// The test only compares strings and runs a process, so it needs no GUI application object.
QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_command_line.moc"
