// Table files: every kind survives a write and a load, hand-edited values read
// as empty, unreadable files are told apart, a failed write keeps the old file.
#include "table_engine.h"
#include "table_file.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <sys/stat.h>

using namespace kog;

namespace {

// Declares the seven-field layout each test here uses for both writing and reading back. The float
// field is limited to -1e6..1e6, which the hand-edit cases rely on. The string field holds 7
// units. FCalc is a calculated field, so the round trip expects it to read back as null.
void Define(TClientDataSet &ds) {
    ds.AddField(QStringLiteral("FInt"), ftInteger);
    ds.AddField(QStringLiteral("FFloat"), ftFloat).SetRange(-1e6, 1e6);
    ds.AddField(QStringLiteral("FDtm"), ftDateTime);
    ds.AddField(QStringLiteral("FBool"), ftBoolean);
    ds.AddField(QStringLiteral("FStr"), ftString, 7);
    ds.AddCalcField(QStringLiteral("FCalc"), ftInteger);
    ds.AddField(QStringLiteral("FMemo"), ftMemo);
}

// Runs SQL on a file through the plain library, as a hand edit would.
void RunSql(const QString &file, const char *sql) {
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    char *err = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    // The error text is copied before sqlite3_free releases it, and the connection is closed
    // before QVERIFY2 can return, so a failed statement leaves no connection open on the file.
    const QString msg = err ? QString::fromUtf8(err) : QString();
    sqlite3_free(err);
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, qPrintable(msg));
}

// The result of ::stat is not checked, so a missing file yields the zero-initialised record. Tests
// compare inode and mode before and after a write to tell whether the file was replaced or its
// permissions changed.
struct stat Stat(const QString &file) {
    struct stat sb {};
    ::stat(QFile::encodeName(file).constData(), &sb);
    return sb;
}

// Counts rows through a separate read-only connection, independent of the engine under test. If
// opening, preparing or stepping fails, the result stays at -1, so a missing table or file shows
// as -1 rather than 0.
int Rows(const QString &file) {
    sqlite3 *db = nullptr;
    sqlite3_stmt *st = nullptr;
    int n = -1;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT count(*) FROM records", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    // Both calls accept a null handle, so this cleanup holds on every path through the condition
    // above.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

// Gives an empty array when the file cannot be opened. Tests use it to prove that a file was left
// byte for byte unchanged.
QByteArray Content(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// All tests share one temporary folder that lives as long as the test object; their files are told
// apart by name.
class TstTableFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString Path(const QString &name) const { return dir.filePath(name); }

    // Writes a small valid table file with one row.
    QString ValidFile(const QString &name) {
        // Goes through the engine itself, so the file has exactly the layout the engine reads. It
        // holds one row with FInt = 1 and every other field empty, and Close is what writes it.
        TClientDataSet ds;
        Define(ds);
        ds.SetFileName(Path(name));
        ds.CreateDataSet();
        ds.Append();
        ds.FieldByName(QStringLiteral("FInt")).SetAsInteger(1);
        ds.Post();
        ds.Close();
        return Path(name);
    }

private slots:
    void everyKindSurvivesWriteAndLoad() {
        // A leap day one second before midnight, with milliseconds, so any lossy date-time
        // encoding would show.
        const QDateTime when(QDate(2024, 2, 29), QTime(23, 59, 58, 123));
        // Five letters plus the smiley's surrogate pair (two units).
        const QString unicode = QStringLiteral("Grüße😀"); // exactly the column's 7 UTF-16 units
        TClientDataSet ds;
        Define(ds);
        ds.SetFileName(Path(QStringLiteral("kinds.dat")));
        ds.CreateDataSet();
        ds.Append();
        // The qint32 extremes, in this row and the third, check that neither end is clipped or
        // wrapped when stored.
        ds.FieldByName(QStringLiteral("FInt")).SetAsInteger(std::numeric_limits<qint32>::min());
        ds.FieldByName(QStringLiteral("FFloat")).SetAsFloat(-1234.5678901234);
        ds.FieldByName(QStringLiteral("FDtm")).SetAsDateTime(when);
        ds.FieldByName(QStringLiteral("FBool")).SetAsBoolean(true);
        ds.FieldByName(QStringLiteral("FStr")).SetAsString(unicode);
        // Set here but expected null after loading: calculated values are not stored in the file.
        ds.FieldByName(QStringLiteral("FCalc")).SetAsInteger(5);
        // Carriage return, line feed and both kinds of quote must pass through storage unchanged.
        ds.FieldByName(QStringLiteral("FMemo")).SetAsString(QStringLiteral("Zeile 1\r\nZeile 2 'quoted' \"x\""));
        ds.Post();
        ds.Append(); // all empty
        // A row posted with no values; after loading, every field must be null, not zero or empty
        // text.
        ds.Post();
        ds.Append();
        ds.FieldByName(QStringLiteral("FInt")).SetAsInteger(std::numeric_limits<qint32>::max());
        ds.FieldByName(QStringLiteral("FBool")).SetAsBoolean(false);
        // False and the empty string are real values: after loading they must be non-null, unlike
        // the all-empty row.
        ds.FieldByName(QStringLiteral("FStr")).SetAsString(QStringLiteral(""));
        ds.Post();
        ds.Close();
        // Close wrote the file; the scratch file used for that write must be gone afterwards.
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("kinds.dat.tmp"))));

        // A fresh data set with the same definition, so nothing cached in ds can hide a loss.
        TClientDataSet back;
        Define(back);
        back.SetFileName(Path(QStringLiteral("kinds.dat")));
        back.Open();
        QCOMPARE(back.RecordCount(), 3);
        back.First();
        QCOMPARE(back.FieldByName(QStringLiteral("FInt")).AsInteger(), std::numeric_limits<qint32>::min());
        // An exact comparison: the double must come back bit for bit.
        QCOMPARE(back.FieldByName(QStringLiteral("FFloat")).AsFloat(), -1234.5678901234);
        QCOMPARE(back.FieldByName(QStringLiteral("FDtm")).AsDateTime(), when);
        QCOMPARE(back.FieldByName(QStringLiteral("FBool")).AsBoolean(), true);
        QCOMPARE(back.FieldByName(QStringLiteral("FStr")).AsString(), unicode);
        QVERIFY(back.FieldByName(QStringLiteral("FCalc")).IsNull());
        QCOMPARE(back.FieldByName(QStringLiteral("FMemo")).AsString(), QStringLiteral("Zeile 1\r\nZeile 2 'quoted' \"x\""));
        back.Next();
        for (int i = 0; i < back.FieldCount(); ++i) QVERIFY(back.Field(i).IsNull());
        back.Next();
        QCOMPARE(back.FieldByName(QStringLiteral("FInt")).AsInteger(), std::numeric_limits<qint32>::max());
        QVERIFY(!back.FieldByName(QStringLiteral("FBool")).IsNull());
        QCOMPARE(back.FieldByName(QStringLiteral("FBool")).AsBoolean(), false);
        QVERIFY(!back.FieldByName(QStringLiteral("FStr")).IsNull());
        // Loading alone must not mark the data set as modified.
        QVERIFY(!back.Modified());
    }

    // Each row names a column and an SQL literal that is written past the engine, as a hand edit
    // would be.
    void handEditedValuesReadAsEmpty_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QByteArray>("literal");
        QTest::newRow("text in integer") << "FInt" << QByteArray("'abc'");
        // 99999999999 is far above the qint32 maximum of 2147483647.
        QTest::newRow("integer beyond 32 bits") << "FInt" << QByteArray("99999999999");
        QTest::newRow("fraction in integer") << "FInt" << QByteArray("1.5");
        QTest::newRow("blob in integer") << "FInt" << QByteArray("x'00ff'");
        QTest::newRow("text in float") << "FFloat" << QByteArray("'1,5'");
        // Keeps the rule: a float outside its column's range is damaged data.
        QTest::newRow("float above its range") << "FFloat" << QByteArray("1000000.5");
        // -8e306 is a finite double, but far below the column's lower bound of -1e6.
        QTest::newRow("float below its range") << "FFloat" << QByteArray("-8e306");
        QTest::newRow("text in date-time") << "FDtm" << QByteArray("'gestern'");
        QTest::newRow("date-time beyond year 9999") << "FDtm" << QByteArray("9000000000000000000");
        QTest::newRow("text in boolean") << "FBool" << QByteArray("'ja'");
        QTest::newRow("blob in string") << "FStr" << QByteArray("x'41'");
    }
    // The damaged value goes into the single row from ValidFile, followed by a second row holding
    // only a NULL. Loading must keep both rows (count 2) and read only the damaged field as null.
    void handEditedValuesReadAsEmpty() {
        QFETCH(QString, column);
        QFETCH(QByteArray, literal);
        const QString file = ValidFile(QStringLiteral("hand.dat"));
        // Two statements in one string, which sqlite3_exec runs in turn, e.g. "UPDATE records SET
        // FInt = 'abc';INSERT INTO records (FInt) VALUES (NULL);".
        const QByteArray sql = "UPDATE records SET " + column.toUtf8() + " = " + literal + ";"
                               "INSERT INTO records (FInt) VALUES (NULL);";
        RunSql(file, sql.constData());
        TClientDataSet ds;
        Define(ds);
        ds.SetFileName(file);
        ds.Open();
        QCOMPARE(ds.RecordCount(), 2);
        ds.First();
        QVERIFY(ds.FieldByName(column).IsNull());
        // When FInt itself was damaged it is null and reads as 0. Otherwise it keeps the 1 that
        // ValidFile wrote.
        QCOMPARE(ds.FieldByName(QStringLiteral("FInt")).AsInteger(), column == QStringLiteral("FInt") ? 0 : 1);
    }

    void unreadableFilesRaiseTableFileError_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("not a database") << "text";
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("table missing") << "notable";
        QTest::newRow("column missing") << "nocolumn";
        QTest::newRow("folder") << "folder";
    }
    // Each kind builds a differently broken file at its own path. Open must then throw
    // EKogTableFileError and leave the data set inactive.
    void unreadableFilesRaiseTableFileError() {
        QFETCH(QString, kind);
        const QString file = Path(QStringLiteral("bad-") + kind);
        if (kind == QStringLiteral("text")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Plain text under the table's name, not a database.
            f.write("FID;FDtm\n1;2024-01-01 ...... not a database at all\n");
        } else if (kind == QStringLiteral("truncated")) {
            TClientDataSet big;
            Define(big);
            big.SetFileName(file);
            big.CreateDataSet();
            // 3000 rows with 40-character memos make the file large, so cutting it in half removes
            // stored content and not only a tail of padding.
            for (int i = 0; i < 3000; ++i) {
                big.Append();
                big.FieldByName(QStringLiteral("FInt")).SetAsInteger(i);
                big.FieldByName(QStringLiteral("FMemo")).SetAsString(QString(40, QLatin1Char('m')));
                big.Post();
            }
            big.Close();
            QFile f(file);
            QVERIFY(f.resize(f.size() / 2));
        } else if (kind == QStringLiteral("notable")) {
            // A valid database that lacks the records table.
            RunSql(file, "CREATE TABLE other (FInt INTEGER); INSERT INTO other VALUES (1);");
        } else if (kind == QStringLiteral("nocolumn")) {
            // A records table holding only two of the defined columns.
            RunSql(file, "CREATE TABLE records (FInt INTEGER, FFloat REAL); INSERT INTO records VALUES (1, 2);");
        } else {
            // A folder where the file should be.
            QVERIFY(QDir().mkpath(file));
        }
        TClientDataSet ds;
        Define(ds);
        ds.SetFileName(file);
        QVERIFY_THROWS_EXCEPTION(EKogTableFileError, ds.Open());
        QVERIFY(!ds.Active());
    }

    void failedWriteLeavesOldFileIntact() {
        const QString file = ValidFile(QStringLiteral("keep.dat"));
        // Taken before the failing Close, to prove afterwards that the old file was not touched.
        const QByteArray before = Content(file);
        QVERIFY(QDir().mkpath(file + QStringLiteral(".tmp"))); // the scratch file cannot be made
        TClientDataSet ds;
        Define(ds);
        ds.SetFileName(file);
        ds.Open();
        ds.Append();
        // An empty row is enough to give the data set a change to write.
        ds.Post();
        QVERIFY_THROWS_EXCEPTION(EKogTableFileError, ds.Close());
        QVERIFY(ds.Active()); // nothing lost: the table stays open
        // The old file must be byte for byte the same.
        QCOMPARE(Content(file), before);
        QVERIFY(QDir(file + QStringLiteral(".tmp")).removeRecursively());
        // With the blocking folder gone the write succeeds: the original row plus the appended one
        // gives 2.
        ds.Close();
        ds.Open();
        QCOMPARE(ds.RecordCount(), 2);
    }

    // Keeps the rule: a whole write never replaces a file another program
    // holds locked for writing, nor a read-only file; the file, its rows and
    // its permissions stay as they were, and the reason is said in German.
    void wholeWriteNeverReplacesALockedOrReadOnlyFile_data() {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("reason");
        // The fault code is stored as int so it fits a test column; the test compares the caught
        // error's code with it.
        QTest::newRow("locked by another writer") << true << int(twfLocked)
                                                  << QStringLiteral("Die Datei ist von einem anderen Programm gesperrt.");
        QTest::newRow("read-only file") << false << int(twfNoPermission)
                                        << QStringLiteral("Keine Schreibberechtigung für die Datei oder ihren Ordner.");
    }
    void wholeWriteNeverReplacesALockedOrReadOnlyFile() {
        QFETCH(bool, locked);
        QFETCH(int, fault);
        QFETCH(QString, reason);
        const QString file = ValidFile(QStringLiteral("guarded.dat"));
        // Saved and cut to 50 ms so the locked case gives up quickly instead of waiting; it is
        // restored right after the attempt.
        const int busy = TableFileBusyTimeoutMs();
        SetTableFileBusyTimeoutMs(50);
        TClientDataSet ds;
        Define(ds);
        ds.SetFileName(file);
        ds.Open();
        ds.Append();
        ds.Post();
        sqlite3 *other = nullptr;
        if (locked) {
            QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &other), SQLITE_OK);
            // BEGIN IMMEDIATE takes the write lock, and the uncommitted insert keeps it held while
            // SaveToFile runs.
            QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO records (FInt) VALUES (77);", nullptr, nullptr, nullptr),
                     SQLITE_OK);
        } else {
            // All write bits are removed.
            QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        const struct stat before = Stat(file);
        // SaveToFile must throw EKogTableWriteError; returning normally fails the test.
        try {
            ds.SaveToFile();
            QFAIL("written");
        } catch (const EKogTableWriteError &e) {
            QCOMPARE(int(e.Fault), fault);
            // Only the end is compared, so any text may come before the German reason.
            QVERIFY2(e.Text().endsWith(reason), qPrintable(e.Text()));
        }
        SetTableFileBusyTimeoutMs(busy);
        const struct stat after = Stat(file);
        // The same inode means the file was not replaced by another file; the same mode means its
        // permissions are untouched.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QVERIFY(!QFile::exists(file + QStringLiteral(".tmp")));
        if (other) {
            // Once committed, the other writer's row joins the original one, making 2; the row
            // appended through ds was never written.
            QCOMPARE(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(other);
            QCOMPARE(Rows(file), 2); // the other writer's row is there
        } else {
            // Only ValidFile's row is there. Owner write permission is restored so the file can be
            // handled again.
            QCOMPARE(Rows(file), 1);
            QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }
        // The unsaved record keeps the data set modified.
        QVERIFY(ds.Modified()); // the record waits for the next write
        QFile::remove(file);
    }

    // Keeps the rule: a linked table file stays a link; writing replaces the
    // file it points at, with that file's permissions.
    void wholeWriteGoesThroughALinkAndKeepsPermissions() {
        // A separate folder, so the link's target lies outside the test folder.
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("synced.dat"));
        QVERIFY(QFile::copy(ValidFile(QStringLiteral("source.dat")), target));
        // Owner read and write only, that is mode 0600, checked after the write.
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        const QString link = Path(QStringLiteral("linked.dat"));
        QVERIFY(QFile::link(target, link));
        TClientDataSet ds;
        Define(ds);
        ds.SetFileName(link);
        ds.Open();
        ds.Append();
        ds.Post();
        ds.SaveToFile();
        // The link must still be a link to the same target, so the write went to the target and
        // did not replace the link.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        QCOMPARE(Rows(target), 2);
        // Masking with 07777 keeps only the permission and special bits, leaving out the file
        // type.
        QCOMPARE(Stat(target).st_mode & 07777, mode_t(0600));
        QVERIFY(!QFile::exists(link + QStringLiteral(".tmp")));
    }

    // Keeps the rule: a table file below long folder names (beyond the 512
    // bytes SQLite's unix layer takes, up to the system's limit of 4096) is
    // written whole, changed in place and read like any other.
    void longPathsWork_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("1000 characters") << 1000;
        QTest::newRow("4000 characters") << 4000;
    }
    // Builds a folder path near the wanted length and then writes, loads and changes a table file
    // below it, using the lower-level file functions directly.
    void longPathsWork() {
        QFETCH(int, length);
        QString folder = dir.path();
        // Appends segments of "/" plus up to 200 'd's. The folder ends at length-10 or length-9
        // characters. With "/t.dat" (6 characters) the file lands within the checked window, e.g.
        // 991 + 6 = 997 for 1000.
        while (folder.size() < length - 10)
            folder += QLatin1Char('/') + QString(std::min<qsizetype>(200, length - 10 - folder.size()), QLatin1Char('d'));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/t.dat");
        QVERIFY(file.size() >= length - 5 && file.size() <= length + 5);

        // Columns described directly, without a data set.
        const std::vector<TStoredColumn> columns{{QStringLiteral("FInt"), ftInteger, 0},
                                                 {QStringLiteral("FStr"), ftString, 20}};
        std::vector<TColumnData> data(2);
        data[0].Int = {1, 2};
        // A flag of 0 marks a value as present.
        data[0].Null = {0, 0};
        data[1].Str = {QStringLiteral("eins"), QStringLiteral("zwei")};
        data[1].Null = {0, 0};
        SaveTableFile(file, columns, data, {0, 1});
        std::vector<qint64> ids;
        // Fills ids with the stored id of each row, which the in-place change below needs to
        // address a row.
        std::vector<TColumnData> back = LoadTableFile(file, columns, &ids);
        QVERIFY(back[0].Int == (std::vector<qint64>{1, 2}));
        QCOMPARE(ids.size(), std::size_t(2));

        // One row changed and one added in place, in one transaction.
        data[0].Int = {10, 2, 3};
        data[0].Null = {0, 0, 0};
        data[1].Str.push_back(QStringLiteral("drei"));
        data[1].Null.push_back(0);
        TTableFileChanges changes;
        // Row 0 is updated by its stored id, and row 2 is the one added.
        changes.Updated = {{0, ids[0]}};
        changes.Inserted = {2};
        QCOMPARE(WriteTableFileChanges(file, columns, data, changes).size(), std::size_t(1));
        back = LoadTableFile(file, columns);
        QVERIFY(back[0].Int == (std::vector<qint64>{10, 2, 3}));
        QVERIFY(back[1].Str == (std::vector<QString>{QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")}));
        // No journal may remain, so the transaction has finished.
        QVERIFY(!QFileInfo::exists(file + QStringLiteral("-journal")));
        QVERIFY(!QFileInfo::exists(file + QStringLiteral(".tmp")));
    }

    void closeWritesOnlyChangedOrMissingFiles() {
        const QString file = ValidFile(QStringLiteral("close.dat"));
        TClientDataSet ds;
        Define(ds);
        ds.SetFileName(file);
        ds.Open();
        // The file is replaced behind the open data set by another valid file whose FInt is
        // changed to 42.
        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::copy(ValidFile(QStringLiteral("other.dat")), file));
        RunSql(file, "UPDATE records SET FInt = 42;");
        const QByteArray foreign = Content(file);
        ds.Close(); // unchanged: the file is not touched
        QCOMPARE(Content(file), foreign);
        ds.Open();
        QVERIFY(QFile::remove(file));
        ds.Close(); // missing: written
        ds.Open();
        // Close wrote the data set loaded from the replacement file, so the 42 survives the
        // removal.
        QCOMPARE(ds.FieldByName(QStringLiteral("FInt")).AsInteger(), 42);
        ds.Edit();
        ds.FieldByName(QStringLiteral("FInt")).SetAsInteger(43);
        ds.Close(); // pending edit is posted and written
        ds.Open();
        QCOMPARE(ds.FieldByName(QStringLiteral("FInt")).AsInteger(), 43);
    }
};

// The table engine needs no windows, so a GUI-less application suffices.
QTEST_GUILESS_MAIN(TstTableFile)
#include "tst_table_file.moc"
