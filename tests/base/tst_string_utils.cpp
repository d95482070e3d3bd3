/*
 * Qt Test cases for the kog string helpers. They pin down trailing delimiters, whitespace
 * collapsing, trimming, the error text of RequireString, the folder creation of ForceDir, the
 * byte-exact round trip of file names and the shortening of paths in messages. Most checks are
 * data-driven: a _data slot adds named columns and rows, and the slot of the same name without
 * _data runs once per row. That slot fetches the columns by name with QFETCH and compares the
 * helper's result against the row's expected value.
 */
#include "kog_error.h"
#include "string_utils.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace kog;

class TstStringUtils : public QObject {
    Q_OBJECT
private slots:
    void includeTrailingDelimTrimsAndAppendsOnce_data();
    void includeTrailingDelimTrimsAndAppendsOnce();
    void collapseWhitespace_data();
    void collapseWhitespace();
    void trimUpperAndBlankness();
    void fileNamesKeepTheirBytes_data();
    void fileNamesKeepTheirBytes();
    void pathForMessage_data();
    void pathForMessage();
    void requireStringNamesFieldAfterTwoColons_data();
    void requireStringNamesFieldAfterTwoColons();
    void forceDirCreatesNestedFolders();
    void forceDirFailsWhereAFileBlocksThePath();
};

void TstStringUtils::includeTrailingDelimTrimsAndAppendsOnce_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("slash");
    QTest::addColumn<QString>("expected");
    QTest::newRow("backslash added after trim") << QStringLiteral("C:\\x ") << false << QStringLiteral("C:\\x\\");
    QTest::newRow("backslash kept") << QStringLiteral("C:\\x\\") << false << QStringLiteral("C:\\x\\");
    QTest::newRow("slash added") << QStringLiteral(" /a/b") << true << QStringLiteral("/a/b/");
    QTest::newRow("slash kept") << QStringLiteral("/a/b/") << true << QStringLiteral("/a/b/");
    // The row expects only the delimiter asked for to count, so with slash=true a trailing
    // backslash stays and '/' is still appended: "/a\" becomes "/a\/".
    QTest::newRow("other delimiter does not count") << QStringLiteral("/a\\") << true << QStringLiteral("/a\\/");
    // The row expects a null or blank path to trim to nothing and come back as the lone delimiter.
    QTest::newRow("empty gives slash") << QString() << true << QStringLiteral("/");
    QTest::newRow("blank gives backslash") << QStringLiteral("  ") << false << QStringLiteral("\\");
}

void TstStringUtils::includeTrailingDelimTrimsAndAppendsOnce() {
    QFETCH(QString, path);
    QFETCH(bool, slash);
    QFETCH(QString, expected);
    QCOMPARE(IncludeTrailingDelim(path, slash), expected);
}

void TstStringUtils::collapseWhitespace_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("crlf between lines") << QStringLiteral("a\r\nb") << QStringLiteral("a b");
    QTest::newRow("long runs") << QStringLiteral("a     b \n\n c") << QStringLiteral("a b c");
    QTest::newRow("ends trimmed") << QStringLiteral("\r\n  a  \r\n") << QStringLiteral("a");
    // The row expects a tab between words to survive, while runs of spaces, CR and LF collapse to
    // one space.
    QTest::newRow("tab kept inside") << QStringLiteral("a\tb") << QStringLiteral("a\tb");
    QTest::newRow("empty") << QString() << QString();
}

void TstStringUtils::collapseWhitespace() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(CollapseWhitespace(input), expected);
}

void TstStringUtils::trimUpperAndBlankness() {
    // Leading tab and space and the trailing \x01 and space are expected to go, and only bc is
    // raised: "\t äbc\x01 " gives "äBC", with ä left as is.
    QCOMPARE(TrimUpper(QStringLiteral("\t äbc\x01 ")), QStringLiteral("äBC"));
    QVERIFY(IsBlank(QStringLiteral(" \t\r\n")));
    QVERIFY(IsNotBlank(QStringLiteral(" x ")));
}

void TstStringUtils::requireStringNamesFieldAfterTwoColons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // The name is expected to follow ": " with its own colon, which gives "gefunden: :Pfad!".
    QTest::newRow("named") << QStringLiteral("Pfad") << QStringLiteral("Kein Stringwert gefunden: :Pfad!");
    // A blank name is expected to drop the whole ":name" part, so the text ends in ": !".
    QTest::newRow("blank name") << QStringLiteral(" ") << QStringLiteral("Kein Stringwert gefunden: !");
}

void TstStringUtils::requireStringNamesFieldAfterTwoColons() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    // If this call throws, the exception leaves the slot and QtTest fails the row.
    RequireString(QStringLiteral("x"), name); // a value passes
    try {
        RequireString(QStringLiteral(" \t"), name);
        // QFAIL is reached only when the blank value raised no EKogError.
        QFAIL("blank value accepted");
    } catch (const EKogError &e) {
        QCOMPARE(e.Text(), message);
    }
}

void TstStringUtils::forceDirCreatesNestedFolders() {
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString nested = tmp.filePath(QStringLiteral("a/b/c"));
    QVERIFY(ForceDir(nested, true));
    QVERIFY(QFileInfo(nested).isDir());
    // An already existing folder must still report success.
    QVERIFY(ForceDir(nested, true)); // existing folder
}

void TstStringUtils::forceDirFailsWhereAFileBlocksThePath() {
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString file = tmp.filePath(QStringLiteral("f"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // This path runs through a regular file, so no folder can be made there.
    const QString below = file + QStringLiteral("/sub");
    // With false, ForceDir is expected to report failure by its return value; with true it is
    // expected to throw.
    QVERIFY(!ForceDir(file, false)); // a file is no folder
    QVERIFY(!ForceDir(below, false));
    try {
        ForceDir(below, true);
        QFAIL("no error raised");
    } catch (const EKogError &e) {
        // The expected text carries the full path, not a shortened one.
        QCOMPARE(e.Text(), QStringLiteral("Verzeichnis %1 konnte nicht gefunden/ angelegt werden!").arg(below));
    }
}

// Keeps the rule: a file name read from bytes that are not UTF-8 gives the
// same bytes back, so the file it names is found.
void TstStringUtils::fileNamesKeepTheirBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // The lambda builds the expected text: each byte that cannot be decoded becomes the lone low
    // surrogate U+DC00 plus the byte, so 0xF6 gives U+DCF6, and the text around it is decoded as
    // UTF-8.
    const auto kept = [](const char *before, std::initializer_list<int> bytes, const char *after) {
        QString s = QString::fromUtf8(before);
        for (int b : bytes) s += QChar(char16_t(0xDC00 + b));
        return s + QString::fromUtf8(after);
    };
    QTest::newRow("ASCII") << QByteArray("/home/p/bild.png") << QStringLiteral("/home/p/bild.png");
    QTest::newRow("UTF-8") << QByteArray("/home/p/Gr\xC3\xB6\xC3\x9F" "e \xF0\x9F\x98\x80.png")
                           << QStringLiteral("/home/p/Größe \U0001F600.png");
    QTest::newRow("Latin-1") << QByteArray("/home/p/Gr\xF6\xDF" "e.png") << kept("/home/p/Gr", {0xF6, 0xDF}, "e.png");
    QTest::newRow("cut sequence at the end") << QByteArray("a\xE2\x82") << kept("a", {0xE2, 0x82}, "");
    // The overlong form, the encoded surrogate and the value beyond U+10FFFF in the next rows are
    // each expected to escape byte by byte, not as one character.
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << kept("", {0xC0, 0xAF}, "");
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80x") << kept("", {0xED, 0xA0, 0x80}, "x");
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << kept("", {0xF4, 0x90, 0x80, 0x80}, "");
    // Only the stray 0xE4 escapes; the valid ä sequences on both sides decode normally.
    QTest::newRow("valid beside stray") << QByteArray("\xC3\xA4\xE4\xC3\xA4") << kept("ä", {0xE4}, "ä");
}

void TstStringUtils::fileNamesKeepTheirBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DecodeFileName(bytes), text);
    // Both directions are checked, so the decoded text must encode back to the very same bytes.
    QCOMPARE(EncodeFileName(text), bytes);
}

// Keeps the rule: a path in a message has at most MessagePathChars
// characters; a longer one keeps its start and its end (the file name).
void TstStringUtils::pathForMessage_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    // The start keeps 3/8 of the characters, the end the rest but the ellipsis.
    const qsizetype head = MessagePathChars * 3 / 8;
    // The minus one leaves room for the ellipsis, so head + 1 + tail equals MessagePathChars; with
    // 80 characters, head is 30 and tail 49.
    const qsizetype tail = MessagePathChars - head - 1;
    const QChar dots(0x2026);
    // The path is 8 characters "/home/p/", 3850 d and the 15-character "/Data/c1sys.dat". The
    // expected head is "/home/p/" plus head-8 d, and the tail is tail-15 d plus the ending, so the
    // folder and file name stay readable.
    const QString deep = QStringLiteral("/home/p/") + QString(3850, QLatin1Char('d')) + QStringLiteral("/Data/c1sys.dat");
    QTest::newRow("short stays") << "/home/p/.local/share/Quellwerk/kog/Data/c1sys.dat"
                                 << "/home/p/.local/share/Quellwerk/kog/Data/c1sys.dat";
    QTest::newRow("exactly the most") << QString(MessagePathChars, QLatin1Char('a'))
                                      << QString(MessagePathChars, QLatin1Char('a'));
    // One character over the most is enough to shorten: head 'a', the ellipsis, then the last tail
    // characters, which end in 'z'.
    QTest::newRow("one more") << QString(MessagePathChars, QLatin1Char('a')) + QLatin1Char('z')
                              << QString(head, QLatin1Char('a')) + dots + QString(tail - 1, QLatin1Char('a')) +
                                     QLatin1Char('z');
    QTest::newRow("deep folder") << deep
                                 << QStringLiteral("/home/p/") + QString(head - 8, QLatin1Char('d')) + dots +
                                        QString(tail - 15, QLatin1Char('d')) + QStringLiteral("/Data/c1sys.dat");
    // The escaped byte U+DCF6 is expected to show as U+FFFD, one character for one character.
    QTest::newRow("a byte that is not UTF-8") << QStringLiteral("/home/p/Gr") + QChar(0xDCF6) + QStringLiteral("e.png")
                                              << QStringLiteral("/home/p/Gr") + QChar(QChar::ReplacementCharacter) +
                                                     QStringLiteral("e.png");
    // A character outside the basic plane is never cut in two.
    const QString emoji = QStringLiteral("\U0001F600");
    // The surrogate pair fills positions head-1 and head, so a cut after head characters would
    // split it. The row expects the whole pair dropped, leaving head-1 'a', the ellipsis and tail
    // 'b', which is MessagePathChars-1 in all.
    QTest::newRow("pair at the cut") << QString(head - 1, QLatin1Char('a')) + emoji + QString(3 * MessagePathChars, QLatin1Char('b'))
                                     << QString(head - 1, QLatin1Char('a')) + dots + QString(tail, QLatin1Char('b'));
}

void TstStringUtils::pathForMessage() {
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(PathForMessage(path), shown);
    // size() counts UTF-16 units, so a surrogate pair counts as two toward the limit.
    QVERIFY(PathForMessage(path).size() <= MessagePathChars);
}

// The test runs under QCoreApplication, without a GUI, since no widgets are used.
QTEST_GUILESS_MAIN(TstStringUtils)
#include "tst_string_utils.moc"
