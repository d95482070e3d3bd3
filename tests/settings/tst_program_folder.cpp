// The per-user program folder.
#include "kog_error.h"
#include "program_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kog;

class TstProgramFolder : public QObject {
    Q_OBJECT

    QByteArray FOldXdg;
    QByteArray FOldHome;
    QTemporaryDir FDir;

private slots:
    // Runs once before all tests. cleanup, after every test, puts these two variables back and
    // makes the temporary path current again, so later tests see the starting environment.
    void initTestCase() {
        FOldXdg = qgetenv("XDG_DATA_HOME");
        FOldHome = qgetenv("HOME");
    }
    void cleanup() {
        qputenv("XDG_DATA_HOME", FOldXdg);
        qputenv("HOME", FOldHome);
        // relativeDataHomeIgnored makes a folder below FDir current; moving away from it before
        // the next test keeps later tests from running inside it.
        QDir::setCurrent(QDir::tempPath());
    }

    // Every ".exe", in any letter case and at any place, is cut from the executable name.
    // "Prog.exe.Exe" gives "Prog", and "my.exec" gives "myc". A base ending in a slash gets no
    // second slash.
    void folderBuiltFromBaseAndExecutable_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("folder");
        QTest::newRow("Abc.EXE") << "/home/p/.local/share" << "Abc.EXE" << "/home/p/.local/share/Quellwerk/Abc/";
        QTest::newRow("base with slash") << "/data/" << "kog" << "/data/Quellwerk/kog/";
        QTest::newRow("every .exe removed") << "/d" << "Prog.exe.Exe" << "/d/Quellwerk/Prog/";
        QTest::newRow(".exe inside the name") << "/d" << "my.exec" << "/d/Quellwerk/myc/";
    }
    void folderBuiltFromBaseAndExecutable() {
        QFETCH(QString, base);
        QFETCH(QString, exe);
        QFETCH(QString, folder);
        QCOMPARE(BuildProgramUserFolder(base, exe), folder);
    }

    void emptyBaseFails_data() {
        QTest::addColumn<QString>("base");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral("  ");
    }
    // An empty or all-blank base must throw EKogError with exactly this text; QFAIL is reached
    // only if nothing is thrown.
    void emptyBaseFails() {
        QFETCH(QString, base);
        try {
            BuildProgramUserFolder(base, QStringLiteral("kog"));
            QFAIL("no exception");
        } catch (const EKogError &e) {
            QCOMPARE(e.Text(), QStringLiteral("Data-AppPath not found!"));
        }
    }

    // The data home "new/home" does not exist yet. Init must create it down to
    // Quellwerk/<executable name>, the test binary's name here, and leave it empty: neither Data/
    // nor V.ini is made.
    void initCreatesFolderBelowDataHome() {
        const QString home = FDir.filePath(QStringLiteral("new/home"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home));
        InitProgramUserFolder();
        const QString folder = home + QStringLiteral("/Quellwerk/tst_program_folder/");
        QCOMPARE(ProgramUserFolder(), folder);
        QCOMPARE(ProgramDataFolder(), folder + QStringLiteral("Data/"));
        QCOMPARE(SettingsFileName(), folder + QStringLiteral("V.ini"));
        QVERIFY(QDir(folder).exists());
        QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    // Keeps the rule: a relative XDG_DATA_HOME is ignored (the default below the
    // home folder takes its place), so the folder never depends on the folder
    // the game was started from.
    void relativeDataHomeIgnored_data() {
        QTest::addColumn<QByteArray>("xdg");
        QTest::newRow("relative") << QByteArray("rel/share");
        QTest::newRow("dot") << QByteArray(".");
        QTest::newRow("empty") << QByteArray();
    }
    // HOME points to "player" and the current folder to "started/here". For a relative, "." or
    // empty XDG_DATA_HOME, the data location must be HOME/.local/share, and nothing may appear in
    // the current folder.
    void relativeDataHomeIgnored() {
        QFETCH(QByteArray, xdg);
        const QString home = FDir.filePath(QStringLiteral("player"));
        const QString started = FDir.filePath(QStringLiteral("started/here"));
        QVERIFY(QDir().mkpath(home) && QDir().mkpath(started));
        QVERIFY(QDir::setCurrent(started));
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_DATA_HOME", xdg);
        InitProgramUserFolder();
        const QString folder = home + QStringLiteral("/.local/share/Quellwerk/tst_program_folder/");
        QCOMPARE(UserDataLocation(), home + QStringLiteral("/.local/share"));
        QCOMPARE(ProgramUserFolder(), folder);
        QVERIFY(QDir(folder).exists());
        QVERIFY(QDir(started).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    // A regular file where a folder of the path must be: start-up ends with the
    // folder message instead of writing settings somewhere else.
    void folderThatCannotBeCreatedFails_data() {
        QTest::addColumn<QString>("blocker"); // made a regular file
        QTest::addColumn<QString>("home");
        QTest::newRow("file above data home") << "file1" << "file1/sub";
        QTest::newRow("file in place of the folder") << "h2/Quellwerk/tst_program_folder" << "h2";
    }
    void folderThatCannotBeCreatedFails() {
        QFETCH(QString, blocker);
        QFETCH(QString, home);
        QVERIFY(QDir(FDir.path()).mkpath(QFileInfo(FDir.filePath(blocker)).path()));
        QFile f(FDir.filePath(blocker));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        qputenv("XDG_DATA_HOME", QFile::encodeName(FDir.filePath(home)));
        try {
            InitProgramUserFolder();
            QFAIL("no exception");
        } catch (const EKogError &e) {
            QCOMPARE(e.Text(), QStringLiteral("Verzeichnis %1/Quellwerk/tst_program_folder/ konnte nicht gefunden/ "
                                              "angelegt werden!")
                                   .arg(FDir.filePath(home)));
        }
    }

    // Installed, the game's files lie in the data folder below share/; in the
    // build tree (no such folder) they lie beside the executable.
    void gameFilesFoundInstalledOrBesideExecutable_data() {
        QTest::addColumn<QStringList>("folders"); // made below the temporary folder
        QTest::addColumn<QString>("exeDir");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("expected");
        QTest::newRow("installed") << QStringList{"usr/bin", "usr/share/quellwerk-kog"} << "usr/bin"
                                   << "../share/quellwerk-kog" << "usr/share/quellwerk-kog/";
        QTest::newRow("build tree") << QStringList{"build/src/app"} << "build/src/app" << "../share/quellwerk-kog"
                                    << "build/src/app/";
        QTest::newRow("a file in place of the data folder")
            << QStringList{"f/bin", "f/share"} << "f/bin" << "../share/datafile" << "f/bin/";
        QTest::newRow("no installed layout known") << QStringList{"x/bin"} << "x/bin" << "" << "x/bin/";
    }
    // Each row gets a fresh root. The expected folder ends in a slash and has no "..". The
    // installed layout wins only when exeDir/relative is an existing folder; a file there, an
    // empty relative path or a missing folder all give the executable's folder.
    void gameFilesFoundInstalledOrBesideExecutable() {
        QFETCH(QStringList, folders);
        QFETCH(QString, exeDir);
        QFETCH(QString, relative);
        QFETCH(QString, expected);
        QTemporaryDir root;
        for (const QString &f : folders) QVERIFY(QDir(root.path()).mkpath(f));
        // The path is built in every row, but the file is created only in the row that makes
        // f/share. There "../share/datafile" names a file, not a folder.
        QFile file(root.filePath(QStringLiteral("f/share/datafile")));
        if (folders.contains(QStringLiteral("f/share"))) QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(FindProgramFolder(root.filePath(exeDir), relative), root.path() + QLatin1Char('/') + expected);
    }
};

QTEST_GUILESS_MAIN(TstProgramFolder)
#include "tst_program_folder.moc"
