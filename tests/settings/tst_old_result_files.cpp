// Trimming of the old result files to their newest records.
#include "old_result_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kog;

namespace {

// Record i holds i in each of its four 32-bit words.
QByteArray Records(int from, int count) {
    // Each record takes 16 bytes, with the bytes of i appended in host order. So Records(200, 800)
    // is 12800 bytes, and its first 16 bytes are the four words of record 200.
    QByteArray out;
    for (int i = from; i < from + count; ++i)
        for (int w = 0; w < 4; ++w) out.append(reinterpret_cast<const char *>(&i), 4);
    return out;
}

// A file that cannot be opened reads as an empty array, so a missing file compares equal to an
// empty one.
QByteArray ReadAll(const QString &name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed QVERIFY or QCOMPARE here returns only from this helper; the test function that called
// it goes on running.
void WriteAll(const QString &name, const QByteArray &bytes) {
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TstOldResultFiles : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;
    // FFolder ends in a slash. FDat is the data file of number 1 below TT, and FTmp is its
    // companion with the same name.
    QString FFolder, FDat, FTmp;

private slots:
    void init() {
        FFolder = FDir.path() + QLatin1Char('/');
        // Removing the whole temporary folder and making TT again before every test row means no
        // file from an earlier row is ever seen.
        QDir(FFolder).removeRecursively();
        QVERIFY(QDir().mkpath(FFolder + QStringLiteral("TT")));
        FDat = FFolder + QStringLiteral("TT/D000001.DAT");
        FTmp = FFolder + QStringLiteral("TT/D000001.TMP");
    }

    void keepsNewestRecords_data() {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("partialBytes"); // a cut-off record at the end
        QTest::addColumn<bool>("staleTmp");
        QTest::newRow("1000 cut to 800") << 1000 << 0 << false;
        QTest::newRow("801 cut to 800") << 801 << 0 << false;
        QTest::newRow("old TMP replaced") << 1000 << 0 << true;
        QTest::newRow("partial record dropped") << 1000 << 5 << false;
        QTest::newRow("800 untouched") << 800 << 0 << false;
        QTest::newRow("800 and a partial untouched") << 800 << 7 << false;
        QTest::newRow("empty untouched") << 0 << 0 << false;
    }
    void keepsNewestRecords() {
        QFETCH(int, records);
        QFETCH(int, partialBytes);
        QFETCH(bool, staleTmp);
        const QByteArray before = Records(0, records) + QByteArray(partialBytes, 'p');
        WriteAll(FDat, before);
        if (staleTmp) WriteAll(FTmp, QByteArray(100, 'x'));
        QVERIFY(KeepLastResultRecordsIn(FFolder, 1, 800));
        QCOMPARE(ReadAll(FDat), records > 800 ? Records(records - 800, 800) : before);
        QVERIFY(!QFile::exists(FTmp));
    }

    // Number 2 has no data file. Trimming it still reports success and creates nothing in TT.
    void missingFileDoesNothing() {
        QVERIFY(KeepLastResultRecordsIn(FFolder, 2, 800));
        QCOMPARE(QDir(FFolder + QStringLiteral("TT")).entryList(QDir::Files), QStringList());
    }

    void fileNameHasSixDigits() {
        // The number is padded to six digits and placed below TT in the given folder, which
        // already ends in a slash.
        QCOMPARE(ResultRecordFileName(QStringLiteral("/p/"), 6), QStringLiteral("/p/TT/D000006.DAT"));
    }

    // When the companion file cannot be written the old file stays complete.
    void failedTrimKeepsFileAndReportsIt() {
        const QByteArray before = Records(0, 1000);
        WriteAll(FDat, before);
        // A directory at the companion's path keeps it from being written. Trimming then returns
        // false and the data file keeps all 16000 bytes.
        QVERIFY(QDir().mkpath(FTmp)); // a folder blocks the companion file
        QVERIFY(!KeepLastResultRecordsIn(FFolder, 1, 800));
        QCOMPARE(ReadAll(FDat), before);
    }
};

QTEST_GUILESS_MAIN(TstOldResultFiles)
#include "tst_old_result_files.moc"
