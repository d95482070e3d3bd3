// The INI file class: values kept verbatim, numbers, damaged files, write-through.
#include "kog_error.h"
#include "ini_file.h"
#include "scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace kog;

namespace {

// A file that cannot be opened reads as empty, so a missing file compares equal to an empty
// QByteArray.
QByteArray ReadAll(const QString &name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the file's whole content and fails the test if not every byte was written.
void WriteAll(const QString &name, const QByteArray &bytes) {
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TstIniFile : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;
    QString FFile;

private slots:
    // Every test starts from a missing file at the same path.
    void init() {
        FFile = FDir.filePath(QStringLiteral("t.ini"));
        QFile::remove(FFile);
    }

    void valuesSurviveRoundTripUnchanged_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("comma") << QStringLiteral("a,b,c");
        QTest::newRow("backslashes") << QStringLiteral("C:\\Bilder\\Park.bmp");
        QTest::newRow("percent") << QStringLiteral("100% sicher %1 %s");
        QTest::newRow("semicolon") << QStringLiteral("a;b ; c");
        QTest::newRow("quotes and equals") << QStringLiteral("\"x\"=y=z");
        QTest::newRow("umlauts") << QStringLiteral("Müller Größe €");
        QTest::newRow("empty") << QString();
    }
    // Besides the round trip, the raw file must hold "K=" and the value as UTF-8 with no quoting
    // or escaping and an LF line end; an empty value gives "K=".
    void valuesSurviveRoundTripUnchanged() {
        QFETCH(QString, value);
        TVELIni(FFile).WriteString(QStringLiteral("S"), QStringLiteral("K"), value);
        QCOMPARE(TVELIni(FFile).ReadString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("def")), value);
        QVERIFY(ReadAll(FFile).contains(("K=" + value + "\n").toUtf8()));
    }

    // ReadInteger accepts decimal, "0x"/"0X" hex and "$" hex, trims blanks, and gives the default
    // for anything else or anything outside 32 bits.
    void integersAndBooleansParsed_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<int>("expected");
        QTest::newRow("decimal") << "12" << true << 12;
        QTest::newRow("negative") << "-5" << true << -5;
        QTest::newRow("blanks around") << "  42 " << true << 42;
        QTest::newRow("0x hex") << "0x1F" << true << 31;
        QTest::newRow("0X hex") << "0X1f" << true << 31;
        QTest::newRow("dollar hex") << "$FF" << true << 255;
        // Eight hex digits are taken as a 32-bit pattern, so the top bit set gives a negative
        // value. Decimal 2147483648, in contrast, is refused as too big.
        QTest::newRow("dollar hex top bit") << "$FF00000F" << true << -16777201;
        QTest::newRow("zero") << "0" << true << 0;
        QTest::newRow("int max") << "2147483647" << true << 2147483647;
        QTest::newRow("int min") << "-2147483648" << true << int(-2147483647 - 1);
        QTest::newRow("above int max") << "2147483648" << false << 0;
        QTest::newRow("far too big") << "99999999999999999999" << false << 0;
        // Nine hex digits do not fit in 32 bits and are refused rather than cut short.
        QTest::newRow("nine hex digits") << "0x123456789" << false << 0;
        QTest::newRow("word") << "ja" << false << 0;
        QTest::newRow("true") << "true" << false << 0;
        QTest::newRow("trailing junk") << "12abc" << false << 0;
        QTest::newRow("inner blank") << "1 2" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("bare prefix") << "0x" << false << 0;
    }
    void integersAndBooleansParsed() {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(int, expected);
        WriteAll(FFile, "[S]\nK=" + text.toUtf8() + "\n");
        TVELIni ini(FFile);
        QCOMPARE(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), 77), isNumber ? expected : 77);
        // ReadBool is the integer rule in disguise: any non-zero number is true, and "true" or
        // "ja" are not numbers. Both defaults are tried to prove that the default comes back.
        for (bool def : {false, true})
            QCOMPARE(ini.ReadBool(QStringLiteral("S"), QStringLiteral("K"), def), isNumber ? expected != 0 : def);
    }

    // Section and key names match regardless of case, and blanks around the key and the value are
    // dropped on reading.
    void sectionsAndKeysIgnoreCase() {
        WriteAll(FFile, "[StartParam]\nTimeMult = 3 \n");
        TVELIni ini(FFile);
        QCOMPARE(ini.ReadInteger(QStringLiteral("STARTPARAM"), QStringLiteral("timemult"), 10), 3);
        ini.WriteInteger(QStringLiteral("startparam"), QStringLiteral("TIMEMULT"), 10);
        // A rewrite keeps the file's own spelling of the section and key, but writes the line with
        // no blanks around "=".
        QCOMPARE(ReadAll(FFile), QByteArray("[StartParam]\nTimeMult=10\n"));
    }

    // Reading never fails on a damaged or foreign file; what can be read is read.
    void readingSurvivesDamagedFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        const QByteArray tail = "[S]\r\nK=Wert\r\n";
        QTest::newRow("CR LF") << tail << "Wert";
        // A UTF-8 byte order mark before the first section is skipped.
        QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBF") + tail << "Wert";
        static const char junk[] = "\x00\x01\xFF\xFE[\x00=\x80\x81\n\x1A\x1B junk ] = \n";
        QTest::newRow("binary junk before") << QByteArray(junk, sizeof junk - 1) + tail << "Wert";
        // Very long lines, whether junk before the section or a value, neither stop the reading
        // nor get cut short.
        QTest::newRow("3 MB line before") << QByteArray(3 * 1024 * 1024, 'A') + "\n" + tail << "Wert";
        QTest::newRow("3 MB value") << "[S]\nK=" + QByteArray(3 * 1024 * 1024, 'x') + "\n"
                                    << QString(3 * 1024 * 1024, QLatin1Char('x'));
        // A value that is not valid UTF-8 is read as Latin-1, so a cut UTF-8 sequence keeps its
        // lead byte as the character U+00C3.
        QTest::newRow("Latin-1 value") << QByteArray("[S]\nK=M\xFCller Gr\xF6\xDF" "e\n") << "Müller Größe";
        QTest::newRow("UTF-8 value") << QByteArray("[S]\nK=M\xC3\xBCller\n") << "Müller";
        QTest::newRow("cut UTF-8 sequence") << QByteArray("[S]\nK=ab\xC3\n") << "ab\u00C3";
        QTest::newRow("no final line end") << QByteArray("[S]\nK=Wert") << "Wert";
        QTest::newRow("only junk") << QByteArray("\xFF\xFE\x00\x00", 4) << "def";
        // A key before any section header belongs to no section, and a line starting with ";" is a
        // comment.
        QTest::newRow("key outside section") << QByteArray("K=x\n[S]\n") << "def";
        QTest::newRow("commented key") << QByteArray("[S]\n;K=x\n") << "def";
    }
    void readingSurvivesDamagedFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        WriteAll(FFile, bytes);
        QCOMPARE(TVELIni(FFile).ReadString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("def")), expected);
    }

    // Reading alone never creates the file.
    void missingFileReadsDefaultsAndIsNotCreated() {
        TVELIni ini(FFile);
        QCOMPARE(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), 5), 5);
        QVERIFY(!ini.SectionExists(QStringLiteral("S")));
        QVERIFY(!QFile::exists(FFile));
    }

    // A write changes only its own line: the comment, the empty line and the junk line stay, and
    // CR LF line ends become LF. The key y is matched through other cases and keeps its spelling.
    // The new key w goes to the end of section A, before its empty line. The new section C is
    // added at the end after an empty line.
    void writeKeepsOtherLinesAndOrder() {
        WriteAll(FFile, "; Kommentar\r\n[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\njunk line\r\n");
        TVELIni ini(FFile);
        ini.WriteString(QStringLiteral("a"), QStringLiteral("Y"), QStringLiteral("20"));
        ini.WriteString(QStringLiteral("A"), QStringLiteral("w"), QStringLiteral("new"));
        ini.WriteString(QStringLiteral("C"), QStringLiteral("v"), QStringLiteral("c"));
        QCOMPARE(ReadAll(FFile), QByteArray("; Kommentar\n[A]\nx=1\ny=20\nw=new\n\n[B]\nz=3\njunk line\n\n[C]\nv=c\n"));
    }

    // ReadSection gives the keys in file order and file spelling. ValueExists ignores the case of
    // the key but is bound to its section.
    void sectionQueriesAndErase() {
        WriteAll(FFile, "[A]\nx=1\ny=2\n[B]\nz=3\n");
        TVELIni ini(FFile);
        QStringList keys;
        ini.ReadSection(QStringLiteral("a"), keys);
        QCOMPARE(keys, QStringList({"x", "y"}));
        QVERIFY(ini.ValueExists(QStringLiteral("B"), QStringLiteral("Z")));
        // Erasing a section removes its header and all of its keys.
        QVERIFY(!ini.ValueExists(QStringLiteral("A"), QStringLiteral("z")));
        ini.EraseSection(QStringLiteral("A"));
        QVERIFY(!ini.SectionExists(QStringLiteral("A")));
        QCOMPARE(ReadAll(FFile), QByteArray("[B]\nz=3\n"));
    }

    // Both instances write through; neither may answer from an old copy, even
    // when the file keeps its size.
    void twoInstancesSeeEachOthersWrites() {
        // The two objects take turns as writer and reader. From i = 10 on, each write keeps the
        // file the same size, so a reader must not judge by size alone whether the file changed.
        TVELIni a(FFile), b(FFile);
        for (int i = 0; i < 20; ++i) {
            TVELIni &writer = i % 2 ? a : b;
            TVELIni &reader = i % 2 ? b : a;
            writer.WriteInteger(QStringLiteral("S"), QStringLiteral("K"), i % 10);
            writer.WriteInteger(QStringLiteral("S"), QString::fromLatin1(i % 2 ? "A" : "B"), i);
            QCOMPARE(reader.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), -1), i % 10);
        }
        // A was last written at i = 19 by a, and B at i = 18 by b.
        QCOMPARE(a.ReadInteger(QStringLiteral("S"), QStringLiteral("A"), -1), 19);
        QCOMPARE(a.ReadInteger(QStringLiteral("S"), QStringLiteral("B"), -1), 18);
    }

    // A line break in a value would start a new key or section in the file.
    void lineBreakInValueCannotInjectKeys() {
        // Each CR and each LF in a value becomes one blank, so "\r\n" turns into two blanks and no
        // section X appears.
        TVELIni ini(FFile);
        ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("a\r\n[X]\nY=1"));
        QVERIFY(!ini.SectionExists(QStringLiteral("X")));
        QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QString()), QStringLiteral("a  [X] Y=1"));
    }

    // The folder does not exist, so the write fails. WriteInteger throws EKogError naming the
    // file, and no file is left behind.
    void failedWriteThrowsAndLeavesFileAlone() {
        const QString bad = FDir.filePath(QStringLiteral("missing/dir/t.ini"));
        TVELIni ini(bad);
        try {
            ini.WriteInteger(QStringLiteral("S"), QStringLiteral("K"), 1);
            QFAIL("no exception");
        } catch (const EKogError &e) {
            QCOMPARE(e.Text(), QStringLiteral("Datei %1 konnte nicht geschrieben werden!").arg(bad));
        }
        QVERIFY(!QFile::exists(bad));
    }

    // Keys that belong together: the writes of an update reach the file at
    // its end, together; until then the file is untouched, and the object
    // reads back what it was given.
    void updateWritesItsKeysTogether() {
        // BeginUpdate and EndUpdate nest. Only the outermost EndUpdate writes, and until then
        // reads return the pending values while the file stays as it was.
        TVELIni ini(FFile);
        ini.WriteInteger(QStringLiteral("S"), QStringLiteral("A"), 1);
        const QByteArray before = ReadAll(FFile);
        ini.BeginUpdate();
        ini.WriteInteger(QStringLiteral("S"), QStringLiteral("A"), 2);
        ini.BeginUpdate();
        ini.WriteString(QStringLiteral("T"), QStringLiteral("B"), QStringLiteral("x"));
        ini.EndUpdate();
        QCOMPARE(ReadAll(FFile), before);
        QCOMPARE(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("A"), -1), 2);
        ini.EndUpdate();
        // Both pending writes reach the file in one go, the new section after an empty line.
        QCOMPARE(ReadAll(FFile), QByteArray("[S]\nA=2\n\n[T]\nB=x\n"));
    }

    // An update whose file cannot be written throws and leaves the file as
    // it was; the object then reads the file again.
    void failedUpdateLeavesTheFileAsItWas() {
        // Moving the folder away makes the write at EndUpdate fail. Afterwards the pending values
        // are dropped, so A reads 1 again and B does not exist.
        const QString folder = FDir.filePath(QStringLiteral("sub"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/t.ini");
        TVELIni ini(file);
        ini.WriteInteger(QStringLiteral("S"), QStringLiteral("A"), 1);
        const QByteArray before = ReadAll(file);
        ini.BeginUpdate();
        ini.WriteInteger(QStringLiteral("S"), QStringLiteral("A"), 2);
        ini.WriteInteger(QStringLiteral("S"), QStringLiteral("B"), 3);
        QVERIFY(QDir().rename(folder, folder + QStringLiteral(".away")));
        QVERIFY_THROWS_EXCEPTION(EKogError, ini.EndUpdate());
        QVERIFY(QDir().rename(folder + QStringLiteral(".away"), folder));
        QCOMPARE(ReadAll(file), before);
        QCOMPARE(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("A"), -1), 1);
        QVERIFY(!ini.ValueExists(QStringLiteral("S"), QStringLiteral("B")));
        QDir(folder).removeRecursively();
    }

    // Only a regular file of sane size is read. A pipe would hang the start,
    // a huge file fill the memory: either is ignored with one message, left
    // as it is, and the session's settings live in memory.
    void fileThatIsNoPlainFileIsIgnoredOnce_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("larger than 4 MB") << "huge";
    }
    // The pipe or the file over MaxIniFileSize is neither read nor changed. Reads give defaults,
    // writes live only in memory, and exactly one message is shown.
    void fileThatIsNoPlainFileIsIgnoredOnce() {
        QFETCH(QString, kind);
        QByteArray huge;
        if (kind == QStringLiteral("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(FFile).constData(), 0600), 0);
        } else {
            // The header and key plus MaxIniFileSize filler bytes exceed the limit, so even the
            // valid key K=7 at the start is not read.
            huge = "[S]\nK=7\n" + QByteArray(TVELIni::MaxIniFileSize, ';');
            WriteAll(FFile, huge);
        }
        // Answers the expected message in place of a real dialog; the test checks afterwards that
        // it was asked once and no other message came.
        test::TScriptedDialogs dialogs;
        dialogs.ExpectStartingWith(QStringLiteral("Die Einstellungsdatei \"%1\" ist keine gewöhnliche Datei").arg(FFile));
        TVELIni ini(FFile);
        QCOMPARE(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), 3), 3);
        ini.WriteInteger(QStringLiteral("S"), QStringLiteral("K"), 5);
        QCOMPARE(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), 3), 5);
        QVERIFY(dialogs.AllAsked());
        QCOMPARE(dialogs.Asked().size(), 1);
        if (kind == QStringLiteral("pipe")) QVERIFY(!QFileInfo(FFile).isFile() && QFileInfo::exists(FFile));
        else QCOMPARE(ReadAll(FFile), huge);
        QFile::remove(FFile);
    }

    // Every object that looks at the same odd file leaves it alone, but the
    // player hears of it once in a session.
    void oddFileIsReportedOnceForAllObjects() {
        // The message is shown once per process, not once per object. Each of the three objects
        // runs in memory only and gives the default.
        QCOMPARE(::mkfifo(QFile::encodeName(FFile).constData(), 0600), 0);
        test::TScriptedDialogs dialogs;
        dialogs.ExpectStartingWith(QStringLiteral("Die Einstellungsdatei \"%1\" ist keine gewöhnliche Datei").arg(FFile));
        for (int i = 0; i < 3; ++i) {
            TVELIni ini(FFile);
            QCOMPARE(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), 3), 3);
            QVERIFY(ini.MemoryOnly());
        }
        QVERIFY(dialogs.AllAsked());
        QCOMPARE(dialogs.Asked().size(), 1);
        QFile::remove(FFile);
    }
};

QTEST_GUILESS_MAIN(TstIniFile)
#include "tst_ini_file.moc"
