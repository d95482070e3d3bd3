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
    QTest::newRow("other delimiter does not count") << QStringLiteral("/a\\") << true << QStringLiteral("/a\\/");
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
    QTest::newRow("tab kept inside") << QStringLiteral("a\tb") << QStringLiteral("a\tb");
    QTest::newRow("empty") << QString() << QString();
}

void TstStringUtils::collapseWhitespace() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(CollapseWhitespace(input), expected);
}

void TstStringUtils::trimUpperAndBlankness() {
    QCOMPARE(TrimUpper(QStringLiteral("\t äbc\x01 ")), QStringLiteral("äBC"));
    QVERIFY(IsBlank(QStringLiteral(" \t\r\n")));
    QVERIFY(IsNotBlank(QStringLiteral(" x ")));
}

void TstStringUtils::requireStringNamesFieldAfterTwoColons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("named") << QStringLiteral("Pfad") << QStringLiteral("Kein Stringwert gefunden: :Pfad!");
    QTest::newRow("blank name") << QStringLiteral(" ") << QStringLiteral("Kein Stringwert gefunden: !");
}

void TstStringUtils::requireStringNamesFieldAfterTwoColons() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    RequireString(QStringLiteral("x"), name); // a value passes
    try {
        RequireString(QStringLiteral(" \t"), name);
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
    QVERIFY(ForceDir(nested, true)); // existing folder
}

void TstStringUtils::forceDirFailsWhereAFileBlocksThePath() {
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString file = tmp.filePath(QStringLiteral("f"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QString below = file + QStringLiteral("/sub");
    QVERIFY(!ForceDir(file, false)); // a file is no folder
    QVERIFY(!ForceDir(below, false));
    try {
        ForceDir(below, true);
        QFAIL("no error raised");
    } catch (const EKogError &e) {
        QCOMPARE(e.Text(), QStringLiteral("Verzeichnis %1 konnte nicht gefunden/ angelegt werden!").arg(below));
    }
}

QTEST_GUILESS_MAIN(TstStringUtils)
#include "tst_string_utils.moc"
