// Result store at 100,000 stored results: load, write, select and walk, one
// numbered append, and storing one result as the game does (the row reaches
// the file at once), each beside plain SQLite doing the same load, write or
// one-row insert.
#include "declarations.h"
#include "dialog_service.h"
#include "result_store.h"
#include "program_folder.h"
#include "run_stats.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVariant>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kog;

namespace {

// With Fill's 600 s spacing, the rows span about 694 days from first to last.
constexpr int Rows = 100000;

// Converts nanoseconds to milliseconds with fractions.
double Ms(const QElapsedTimer &t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

void Fill(TLDM1 &dm) {
    auto *t = dm.cdsErgeb;
    t->DisableControls();
    t->AppendMaxLock = false;
    const QDateTime base(QDate(2020, 1, 1), QTime(8, 0));
    for (int i = 0; i < Rows; ++i) {
        t->Append(); // numbered directly: AppendMax scans the table each time
        t->FieldByName(QStringLiteral("FID")).SetAsInteger(i);
        // i * 600 seconds: row 6 is one hour after row 0.
        t->FieldByName(QStringLiteral("FDtm")).SetAsDateTime(base.addSecs(static_cast<qint64>(i) * 600));
        t->FieldByName(QStringLiteral("FTstNr")).SetAsInteger(ttSF);
        t->FieldByName(QStringLiteral("FSubTstNr")).SetAsInteger(i % 3);
        // (i % 1000) / 100 gives scores from 0 to 9.99, repeating every 1,000 rows.
        t->FieldByName(QStringLiteral("FKZWert")).SetAsFloat((i % 1000) / 100.0);
        t->FieldByName(QStringLiteral("FNtzr")).SetAsInteger(123456);
        // Every row carries the same nine-character text, so the string column costs the same in
        // each row.
        t->FieldByName(QStringLiteral("FBestt")).SetAsString(QStringLiteral("K0123ABCD"));
        t->FieldByName(QStringLiteral("FTP1")).SetAsInteger(i % 3);
        t->FieldByName(QStringLiteral("FTP2")).SetAsInteger(-1);
        t->FieldByName(QStringLiteral("FTPSchalt1")).SetAsBoolean(i % 2 == 0);
        t->FieldByName(QStringLiteral("FTPSchalt2")).SetAsBoolean(false);
        t->FieldByName(QStringLiteral("FTZt")).SetAsInteger(240);
        t->Post();
    }
    t->EnableControls();
}

// The name and type of one stored column; the type decides how Extract converts its values and so
// which SQLite type RefWrite binds.
struct TRefColumn {
    QString name;
    TFieldType type;
};

// Only fkData fields are kept, in field order; the plain SQLite table gets exactly these columns.
std::vector<TRefColumn> StoredColumns(TClientDataSet &t) {
    std::vector<TRefColumn> cols;
    for (int i = 0; i < t.FieldCount(); ++i) {
        const TField &f = t.Field(i);
        if (f.FieldKind() == fkData) cols.push_back({f.FieldName(), f.DataType()});
    }
    return cols;
}

// One stored value, taken out of the table before the clock starts.
struct TRefValue {
    // A value that Extract skips (invalid or null) keeps SQLITE_NULL, and RefWrite's default
    // branch binds NULL for it.
    int type = SQLITE_NULL;
    qint64 i = 0;
    double d = 0;
    QByteArray s;
};

// Copies every record row by row before any timing, so that RefWrite measures only SQLite; field
// indices are looked up once per column, not once per cell.
std::vector<std::vector<TRefValue>> Extract(TClientDataSet &t, const std::vector<TRefColumn> &cols) {
    std::vector<int> fieldIndex;
    for (const auto &c : cols) fieldIndex.push_back(t.FieldByName(c.name).Index());
    std::vector<std::vector<TRefValue>> rows(static_cast<size_t>(t.RecordCount()));
    for (int row = 0; row < t.RecordCount(); ++row) {
        auto &out = rows[static_cast<size_t>(row)];
        out.resize(cols.size());
        for (size_t i = 0; i < cols.size(); ++i) {
            const QVariant v = t.ValueAt(row, fieldIndex[i]);
            if (!v.isValid() || v.isNull()) continue;
            switch (cols[i].type) {
            case ftInteger:
            // Booleans become the integers 0 and 1.
            case ftBoolean: out[i] = {SQLITE_INTEGER, v.toLongLong(), 0, {}}; break;
            case ftFloat: out[i] = {SQLITE_FLOAT, 0, v.toDouble(), {}}; break;
            // Date-times are stored as milliseconds since the epoch, so one second later means
            // 1000 more.
            case ftDateTime: out[i] = {SQLITE_INTEGER, v.toDateTime().toMSecsSinceEpoch(), 0, {}}; break;
            // Other types go in as UTF-8 text; the bytes stay in the value, which lets RefWrite
            // bind them with SQLITE_STATIC.
            default: out[i] = {SQLITE_TEXT, 0, 0, v.toString().toUtf8()};
            }
        }
    }
    return rows;
}

// Plain SQLite: the same rows written with one prepared statement in one transaction.
double RefWrite(const QString &file, const std::vector<TRefColumn> &cols,
                const std::vector<std::vector<TRefValue>> &rows) {
    // The old file is removed so that CREATE TABLE always runs on an empty file; the removal
    // happens before the timer starts.
    QFile::remove(file);
    QElapsedTimer timer;
    timer.start();
    sqlite3 *db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    QString create = QStringLiteral("CREATE TABLE r(");
    QString insert = QStringLiteral("INSERT INTO r VALUES(");
    for (size_t i = 0; i < cols.size(); ++i) {
        // Names are double-quoted as SQL identifiers; for three columns A, B, C this builds CREATE
        // TABLE r("A","B","C") and INSERT INTO r VALUES(?,?,?).
        create += (i ? QStringLiteral(",") : QString()) + QStringLiteral("\"%1\"").arg(cols[i].name);
        insert += (i ? QStringLiteral(",?") : QStringLiteral("?"));
    }
    create += QStringLiteral(")");
    insert += QStringLiteral(")");
    sqlite3_exec(db, create.toUtf8().constData(), nullptr, nullptr, nullptr);
    // Without BEGIN, SQLite would commit each insert as its own transaction; here all rows are
    // committed once.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, insert.toUtf8().constData(), -1, &st, nullptr);
    for (const auto &rec : rows) {
        for (size_t i = 0; i < rec.size(); ++i) {
            // SQLite numbers parameters from 1.
            const int p = static_cast<int>(i) + 1;
            const TRefValue &v = rec[i];
            switch (v.type) {
            case SQLITE_INTEGER: sqlite3_bind_int64(st, p, v.i); break;
            case SQLITE_FLOAT: sqlite3_bind_double(st, p, v.d); break;
            // SQLITE_STATIC keeps SQLite from copying the text, so the bytes must outlive the
            // step; they live in rows, which outlives the whole call.
            case SQLITE_TEXT: sqlite3_bind_text(st, p, v.s.constData(), static_cast<int>(v.s.size()), SQLITE_STATIC); break;
            default: sqlite3_bind_null(st, p);
            }
        }
        // reset lets the same prepared statement run again; every column is bound afresh for the
        // next row.
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return Ms(timer);
}

// Plain SQLite: read every row into column vectors, as the table keeps them.
double RefLoad(const QString &file, size_t &rows) {
    QElapsedTimer timer;
    timer.start();
    sqlite3 *db = nullptr;
    // The file is opened read-only because the load only reads.
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM r", -1, &st, nullptr);
    // The column count is known once the statement is prepared, before the first step.
    const int n = sqlite3_column_count(st);
    std::vector<std::vector<qint64>> ints(static_cast<size_t>(n));
    std::vector<std::vector<double>> reals(static_cast<size_t>(n));
    std::vector<std::vector<QString>> texts(static_cast<size_t>(n));
    // nulls gets one entry per cell, so each of its vectors ends up the length of the row count.
    std::vector<std::vector<quint8>> nulls(static_cast<size_t>(n));
    rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) {
            const auto c = static_cast<size_t>(i);
            const int type = sqlite3_column_type(st, i);
            nulls[c].push_back(type == SQLITE_NULL);
            switch (type) {
            case SQLITE_INTEGER: ints[c].push_back(sqlite3_column_int64(st, i)); break;
            case SQLITE_FLOAT: reals[c].push_back(sqlite3_column_double(st, i)); break;
            case SQLITE_TEXT:
                // The text pointer is valid only until the next step, so it is copied into a
                // QString at once; column_bytes, called after column_text, gives that text's UTF-8
                // length.
                texts[c].push_back(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)),
                                                     sqlite3_column_bytes(st, i)));
                break;
            // NULL and any other type push 0 into the integer vector.
            default: ints[c].push_back(0); break;
            }
        }
        // rows counts only steps that returned SQLITE_ROW; the loop stops on SQLITE_DONE or on any
        // error.
        ++rows;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return Ms(timer);
}

// Plain SQLite: one row inserted into the file in its own transaction, with
// the same journal and sync as the store uses, the connection opened and
// closed around it.
double RefInsertOne(const QString &file, int columns) {
    QElapsedTimer timer;
    timer.start();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // BEGIN IMMEDIATE takes the write lock before the insert; with synchronous FULL the commit
    // waits for the data to reach the disk.
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    QString insert = QStringLiteral("INSERT INTO r VALUES(?");
    // For columns = 3 this builds INSERT INTO r VALUES(?,?,?).
    for (int i = 1; i < columns; ++i) insert += QStringLiteral(",?");
    insert += QLatin1Char(')');
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, insert.toUtf8().constData(), -1, &st, nullptr);
    // Column i gets the integer i whatever its type; the table RefWrite created declares no column
    // types, so any value fits.
    for (int i = 1; i <= columns; ++i) sqlite3_bind_int64(st, i, i);
    sqlite3_step(st);
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return Ms(timer);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    // For 21 values, index 10 is the middle one; for an even count it takes the upper of the two
    // middle values.
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    // Messages go to stderr and are answered with OK, so no dialog stops the run.
    SetDialogHandler([](const TDialogRequest &r) {
        std::fprintf(stderr, "message: %s\n", qPrintable(r.text));
        return TModalResult::mrOK;
    });
    InitKindUnit();
    InitDeclarationsUnit();
    InitProgramUserFolder();

    // The first quit writes the filled table whole into a new file.
    double write = 0;
    {
        // The first data module lives in its own scope and is destroyed before the second one
        // opens the file that its Absp wrote.
        TLDM1 dm;
        dm.Open();
        Fill(dm);
        QElapsedTimer t;
        t.start();
        dm.Absp();
        write = Ms(t);
    }

    TLDM1 dm;
    QElapsedTimer t;
    t.start();
    dm.Open();
    // Open here reads the 100,000 rows back from the file written above.
    const double load = Ms(t);

    // A quit with nothing changed since the load leaves every file alone.
    t.restart();
    dm.Absp();
    const double quitUnchanged = Ms(t);

    const QString refFile = home.filePath(QStringLiteral("ref.sqlite"));
    // The columns and values come from the loaded table and are taken out before the reference
    // timings.
    const auto refCols = StoredColumns(*dm.cdsErgeb);
    const auto refRows = Extract(*dm.cdsErgeb, refCols);
    const double refWrite = RefWrite(refFile, refCols, refRows);
    size_t refRead = 0;
    // refRead counts the rows read back; it is printed beside Rows as a check.
    const double refLoad = RefLoad(refFile, refRead);

    TVELPTstEinstellDta rec;
    SetEinstellTstArt(rec, ttSF);
    SetEinstellWerte(rec, -1, -1, 240, false, false);
    t.restart();
    // SetTstAuswahl returns the number of selected rows, which is printed with the time.
    const quint32 selected = dm.SetTstAuswahl(rec, false);
    dm.InitErgDurchlauf();
    QDateTime when;
    int no = 0;
    double erg = 0;
    double sum = 0;
    while (dm.GetErgDtaNxt(when, no, erg)) sum += erg;
    const double select = Ms(t);

    t.restart();
    dm.cdsErgeb->AppendMaxLock = false;
    // AppendMax numbers the new row by scanning the table; this is timed once on the full table,
    // with Post included.
    dm.cdsErgeb->AppendMax(true);
    dm.cdsErgeb->Post();
    const double append = Ms(t);


    // Storing one result as the game does, on a file that holds them all.
    dm.cdsErgeb->SetFiltered(false);
    // The filter is lifted before Absp, so the stores below start from a file holding every row,
    // including the one just appended.
    dm.Absp();
    TVELPTstEinstellDta saved;
    SetEinstellTstArt(saved, ttRe);
    SetEinstellWerte(saved, 2, -1, 240, true, false);
    // One run with one correct answer and one tick gives CalcStatParam something to sum up; the
    // same statParam is then stored 21 times.
    StartRunStats(0, 0, saved, QStringLiteral("Anzahl Rechenzeilen"));
    CountAnswer(true, 4);
    TickRunStats();
    const TStatParam statParam = CalcStatParam();
    std::vector<double> store, refStore;
    // An odd count of 21 lets Median pick a single middle value; each store is paired with one
    // plain SQLite insert.
    for (int i = 0; i < 21; ++i) {
        t.restart();
        dm.SaveErgStatParm(saved, statParam);
        store.push_back(Ms(t));
        refStore.push_back(RefInsertOne(refFile, static_cast<int>(refCols.size())));
    }
    // The size printed at the end is that of this file in the program data folder.
    const QString fileName = ProgramDataFolder() + QStringLiteral("c1sys.dat");

    std::printf("rows in results table        %d (reference read %zu)\n", Rows,
                refRead);
    std::printf("load   (Open)                %9.1f ms   plain SQLite %9.1f ms   ratio %.2f (target <= 3)\n", load,
                refLoad, load / refLoad);
    std::printf("write  (Absp, whole file)    %9.1f ms   plain SQLite %9.1f ms   ratio %.2f (target <= 3)\n", write,
                refWrite, write / refWrite);
    std::printf("quit   (Absp), nothing changed %6.1f ms   (the files stay untouched)\n", quitUnchanged);
    std::printf("select + walk %6u rows     %9.1f ms   (target < 50 ms, sum %.1f)\n", selected, select, sum);
    std::printf("one AppendMax and Post       %9.3f ms   (target < 10 ms)\n", append);
    std::printf("store one result (median/21) %9.3f ms   plain SQLite one-row insert %7.3f ms   (target < 5 ms)\n",
                Median(store), Median(refStore));
    // The size is cast to long long to match %lld.
    std::printf("file after the stores        %9lld bytes\n", static_cast<long long>(QFileInfo(fileName).size()));
    return 0;
}
