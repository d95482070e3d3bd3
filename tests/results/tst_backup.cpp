// Backups of the result tables: which backups the rotation keeps, the
// once-a-day rule, a backup as a readable equal copy, failed backups that
// leave nothing half-written behind, restoring a backup into the running
// result store, and damaged backups that are refused.
#include "backup.h"
#include "declarations.h"
#include "program_folder.h"
#include "result_rows.h"
#include "result_store.h"
#include "run_stats.h"
#include "scripted_dialogs.h"
#include "table_file.h"
#include "unprivileged.h"
#include "write_faults.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>
#include <sys/stat.h>

using namespace kog;

namespace {

using test::AddResult;

// Every row of a table file as text, read through the plain library (which
// applies a journal left beside it, as the game does); empty when the file
// cannot be read.
QStringList Dump(const QString &file) {
    QStringList rows;
    sqlite3 *db = nullptr;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT * FROM records ORDER BY rowid", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList values;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                values << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
            rows << values.join(QLatin1Char('|'));
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

QByteArray Content(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool RunSql(const QString &file, const char *sql) {
    sqlite3 *db = nullptr;
    const bool ok = sqlite3_open(QFile::encodeName(file).constData(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

QString Data() { return ProgramDataFolder(); }
QString Root() { return BackupRootFolder(ProgramDataFolder()); }

// The results table written by the game with `rows` results of distinct days and scores.
void StoreResults(int rows) {
    TLDM1 dm;
    dm.Open();
    for (int i = 0; i < rows; ++i)
        AddResult(dm, TVELTstArt(i % 6), QDateTime(QDate(2026, 12, 17).addDays(-i), QTime(10, 0)), 1.25 * (i % 8), i);
    dm.Absp();
}

QStringList Folders(const QString &folder) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

// A backup folder made by hand, holding a copy of the live results file.
void FakeBackup(const QString &name) {
    QVERIFY(QDir().mkpath(Root() + name));
    QVERIFY(QFile::copy(Data() + QStringLiteral("c1sys.dat"), Root() + name + QStringLiteral("/c1sys.dat")));
}

QStringList Days(const QDate &from, const QDate &to) {
    QStringList names;
    for (QDate d = from; d <= to; d = d.addDays(1)) names << DailyBackupName(d);
    return names;
}

QStringList Sorted(QStringList names) {
    names.sort();
    return names;
}

} // namespace

class TstBackup : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TScriptedDialogs> dialogs;

private slots:
    void init() {
        InitProgramUserFolder();
        QDir(ProgramDataFolder()).removeRecursively();
        QDir().mkpath(ProgramDataFolder());
        dialogs = std::make_unique<test::TScriptedDialogs>();
    }
    void cleanup() {
        const QStringList asked = dialogs->Asked();
        dialogs.reset();
        QVERIFY2(asked.isEmpty(), qPrintable(asked.join(QLatin1Char('|'))));
    }

    // The rotation on a given day: the backups of the 7 most recent days that
    // have one, and the newest older one of each of the 4 most recent ISO
    // weeks; nothing else dated up to today, and nothing that is no backup's
    // name or is dated after today, is removed.
    void rotationKeeps_data() {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("kept");
        const QDate today(2026, 12, 17); // a Thursday of ISO week 51
        QTest::newRow("three days: all stay") << Days(today.addDays(-2), today) << today << Days(today.addDays(-2), today);
        QTest::newRow("every day for 40 days: 7 days and 4 weeks")
            << Days(today.addDays(-39), today) << today
            << Days(QDate(2026, 12, 11), today) + QStringList{"2026-12-10", "2026-12-06", "2026-11-29", "2026-11-22"};
        QTest::newRow("now and then: 7 days with a backup, then 4 weeks")
            << QStringList{"2026-12-01", "2026-11-20", "2026-11-01", "2026-10-01", "2026-09-01", "2026-08-01",
                           "2026-07-01", "2026-06-01", "2026-05-01", "2026-04-01", "2026-03-02", "2026-02-02",
                           "2026-01-05", "2025-12-01"}
            << today
            << QStringList{"2026-12-01", "2026-11-20", "2026-11-01", "2026-10-01", "2026-09-01", "2026-08-01",
                           "2026-07-01", "2026-06-01", "2026-05-01", "2026-04-01", "2026-03-02"};
        QTest::newRow("backups of a moment belong to their day")
            << Days(QDate(2026, 12, 9), today) + QStringList{"2026-12-17_093000", "2026-12-17_181500", "2026-12-11_120000"}
            << today << Days(QDate(2026, 12, 11), today) + QStringList{"2026-12-17_093000", "2026-12-17_181500",
                                                                      "2026-12-11_120000", "2026-12-10"};
        QTest::newRow("a week's newest backup may be one of a moment")
            << Days(QDate(2026, 12, 11), today) + QStringList{"2026-11-20", "2026-11-20_120000", "2026-11-19"} << today
            << Days(QDate(2026, 12, 11), today) + QStringList{"2026-11-20_120000"};
        QTest::newRow("a week across the turn of the year is one week")
            << Days(QDate(2027, 1, 14), QDate(2027, 1, 20)) +
                   QStringList{"2027-01-02", "2026-12-31", "2026-12-24", "2026-12-17", "2026-12-10", "2026-12-03"}
            << QDate(2027, 1, 20)
            << Days(QDate(2027, 1, 14), QDate(2027, 1, 20)) +
                   QStringList{"2027-01-02", "2026-12-24", "2026-12-17", "2026-12-10"};
        QTest::newRow("names that are no backup's stay")
            << Days(today.addDays(-60), today) + QStringList{"2026-02-30", "Fotos", "2026-12-01.alt", ".2026-11-01.tmp",
                                                            "2026-11-01_256000", "26-11-01"}
            << today
            << Days(QDate(2026, 12, 11), today) +
                   QStringList{"2026-12-10", "2026-12-06", "2026-11-29", "2026-11-22", "2026-02-30", "Fotos",
                               "2026-12-01.alt", ".2026-11-01.tmp", "2026-11-01_256000", "26-11-01"};
        QTest::newRow("clock set back: later backups stay, the new one too")
            << Days(QDate(2026, 12, 1), today) + QStringList{"2026-01-05"} << QDate(2026, 1, 5)
            << Days(QDate(2026, 12, 1), today) + QStringList{"2026-01-05"};
    }
    void rotationKeeps() {
        QFETCH(QStringList, existing);
        QFETCH(QDate, today);
        QFETCH(QStringList, kept);
        const QStringList removed = BackupsToRemove(existing, today);
        QStringList remaining = existing;
        for (const QString &name : removed) QVERIFY2(remaining.removeOne(name), qPrintable(name));
        QCOMPARE(Sorted(remaining), Sorted(kept));
    }

    // The day's backup is made once: a second start on the same day makes
    // none and changes nothing; the next day makes the next one and the
    // rotation removes on the disk what it names, and only that.
    void dailyBackupOncePerDay() {
        StoreResults(3);
        const QDate today(2026, 12, 17);
        for (const QString &name : Days(today.addDays(-20), today.addDays(-1))) FakeBackup(name);
        // Under names of backups, but no backup's folder: a file and a link.
        QFile file(Root() + QStringLiteral("2026-11-01"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QTemporaryDir elsewhere;
        QVERIFY(QFile::copy(Data() + QStringLiteral("c1sys.dat"), elsewhere.filePath(QStringLiteral("c1sys.dat"))));
        QVERIFY(QFile::link(elsewhere.path(), Root() + QStringLiteral("2026-10-01")));

        TDailyBackupResult first = MakeDailyBackup(Data(), today);
        QCOMPARE(int(first.State), int(TDailyBackupState::Made));
        QVERIFY(first.Failure.isEmpty());
        QCOMPARE(Folders(Root() + QStringLiteral("2026-12-17")),
                 Sorted({"c1sys.dat", "c2sys.dat", "c3sys.dat", "c4sys.dat"}));
        const QStringList expected = Sorted(Days(QDate(2026, 12, 11), today) +
                                            QStringList{"2026-12-10", "2026-12-06", "2026-11-29", "2026-11-01", "2026-10-01"});
        QCOMPARE(Folders(Root()), expected);
        QCOMPARE(first.Removed.size(), 20 - 9);
        QVERIFY(QFile::exists(elsewhere.filePath(QStringLiteral("c1sys.dat"))));

        const QByteArray made = Content(Root() + QStringLiteral("2026-12-17/c1sys.dat"));
        StoreResults(1); // the results change during the day
        const TDailyBackupResult second = MakeDailyBackup(Data(), today);
        QCOMPARE(int(second.State), int(TDailyBackupState::AlreadyMade));
        QCOMPARE(Folders(Root()), expected);
        QCOMPARE(Content(Root() + QStringLiteral("2026-12-17/c1sys.dat")), made);

        const TDailyBackupResult next = MakeDailyBackup(Data(), today.addDays(1));
        QCOMPARE(int(next.State), int(TDailyBackupState::Made));
        // 12 December joins the daily ones; the week of 10 and 11 December keeps the 11th.
        QCOMPARE(next.Removed, QStringList{"2026-12-10"});
        QCOMPARE(Dump(Root() + QStringLiteral("2026-12-18/c1sys.dat")).size(), 4);
    }

    // Without any table file there is nothing to back up, and no folder is made.
    void nothingToBackUpMakesNoFolder() {
        const TDailyBackupResult r = MakeDailyBackup(Data(), QDate(2026, 12, 17));
        QCOMPARE(int(r.State), int(TDailyBackupState::NothingToCopy));
        QVERIFY(!QFileInfo::exists(Root()));
    }

    // A backup holds every table file as a readable, equal copy.
    void backupIsAReadableEqualCopy() {
        StoreResults(25);
        const QString folder = MakeBackup(Data(), QStringLiteral("2026-12-17"));
        QCOMPARE(folder, Root() + QStringLiteral("2026-12-17/"));
        QCOMPARE(Dump(folder + QStringLiteral("c1sys.dat")).size(), 25);
        for (const QString &file : BackupTableFileNames()) {
            QVERIFY2(QFileInfo(folder + file).isFile(), qPrintable(file));
            QCOMPARE(Dump(folder + file), Dump(Data() + file));
        }
        QCOMPARE(TableFileRowCount(folder + QStringLiteral("c1sys.dat")), 25);
        TLDM1 dm;
        CheckBackup(dm, folder);
        // Nothing is left beside the backup.
        QCOMPARE(Folders(Root()), QStringList{"2026-12-17"});
    }

    // A failed backup says why, leaves no half-written backup (neither under
    // the day's name nor as a scratch folder) and removes no earlier one.
    void failedBackupLeavesNothingBehind_data() {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("reason");
        QTest::newRow("disk full") << "disk full" << QStringLiteral("Der Datenträger ist voll.");
        QTest::newRow("read-only folder") << "read-only" << QStringLiteral("Keine Schreibberechtigung für den Ordner der Sicherungen.");
        QTest::newRow("damaged table") << "damaged" << QStringLiteral("c2sys.dat: keine Tabellendatei");
        QTest::newRow("damaged inside") << "damaged inside" << QStringLiteral("c1sys.dat: beschädigt");
    }
    void failedBackupLeavesNothingBehind() {
        QFETCH(QString, cause);
        QFETCH(QString, reason);
        StoreResults(600);
        const QDate today(2026, 12, 17);
        for (const QString &name : Days(today.addDays(-12), today.addDays(-1))) FakeBackup(name);
        const QStringList before = Folders(Root());
        if (cause == QLatin1String("damaged")) {
            QFile f(Data() + QStringLiteral("c2sys.dat"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
        } else if (cause == QLatin1String("damaged inside")) {
            // A page in the middle of the results overwritten.
            QFile f(Data() + QStringLiteral("c1sys.dat"));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.size() > 4 * 4096);
            f.seek(2 * 4096 + 20);
            f.write(QByteArray(2000, '\x7f'));
        }
        TDailyBackupResult r;
        if (cause == QLatin1String("disk full")) {
            test::TWriteFaults full(1, test::TWriteFaults::Fail, ENOSPC);
            r = MakeDailyBackup(Data(), today);
        } else if (cause == QLatin1String("read-only")) {
            test::TUnprivileged nobody;
            if (!nobody.Active()) QSKIP("cannot drop the super-user's rights");
            r = MakeDailyBackup(Data(), today);
        } else {
            r = MakeDailyBackup(Data(), today);
        }
        QCOMPARE(int(r.State), int(TDailyBackupState::Failed));
        QVERIFY2(r.Failure.startsWith(QStringLiteral("Die tägliche Sicherung der Ergebnisdaten ist fehlgeschlagen:\r\n")),
                 qPrintable(r.Failure));
        QVERIFY2(r.Failure.contains(reason), qPrintable(r.Failure));
        QVERIFY(r.Failure.contains(QDir::toNativeSeparators(Root())));
        QCOMPARE(Folders(Root()), before);
    }

    // While a table has the journal of an interrupted change beside it, the
    // day's backup waits: the game applies the journal when it opens the
    // table (keeping a copy and telling the player); the file stays untouched.
    void leftoverJournalPostponesTheBackup() {
        StoreResults(3);
        const QString file = Data() + QStringLiteral("c1sys.dat");
        const QString foreign = Data() + QStringLiteral("foreign.dat");
        QVERIFY(QFile::copy(file, foreign));
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(foreign).constData(), &db), SQLITE_OK);
        // Without a sync the journal is complete at once (a synced one gets its mark only later).
        QCOMPARE(sqlite3_exec(db, "PRAGMA synchronous=OFF; BEGIN; UPDATE records SET FKZWert = 9;", nullptr, nullptr, nullptr),
                 SQLITE_OK);
        QVERIFY(QFile::copy(foreign + QStringLiteral("-journal"), file + QStringLiteral("-journal")));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        QVERIFY(QFile::remove(foreign));
        QVERIFY(TableFileHasHotJournal(file));
        const QByteArray bytes = Content(file);
        const TDailyBackupResult r = MakeDailyBackup(Data(), QDate(2026, 12, 17));
        QCOMPARE(int(r.State), int(TDailyBackupState::JournalPending));
        QVERIFY(!QFileInfo::exists(Root() + QStringLiteral("2026-12-17")));
        QVERIFY(TableFileHasHotJournal(file));
        QCOMPARE(Content(file), bytes);
    }

    // Stored rows, a backup, all results deleted, the backup put back: the
    // rows are back in the running store and in the file, and the store goes
    // on writing the file correctly.
    void restoreBringsBackTheRows() {
        TLDM1 dm;
        dm.Open();
        for (int i = 0; i < 5; ++i) AddResult(dm, ttRe, QDateTime(QDate(2026, 12, 1 + i), QTime(9, 0)), 1.5 * i, 3);
        dm.Absp();
        const QString folder = BackupNow(dm);
        QVERIFY(folder.startsWith(Root()));
        QVERIFY(dm.DelCDSFiles());
        QCOMPARE(dm.cdsErgeb->RecordCount(), 0);

        CheckBackup(dm, folder);
        QCOMPARE(RestoreBackup(dm, folder), QStringList());
        QCOMPARE(dm.cdsErgeb->RecordCount(), 5);
        QCOMPARE(dm.cdsSprche->RecordCount(), 5);
        QCOMPARE(dm.cdsBerch->RecordCount(), 19);
        QCOMPARE(Dump(Data() + QStringLiteral("c1sys.dat")), Dump(folder + QStringLiteral("c1sys.dat")));
        double sum = 0;
        for (dm.cdsErgeb->First(); !dm.cdsErgeb->Eof(); dm.cdsErgeb->Next())
            sum += dm.cdsErgeb->FieldByName(QStringLiteral("FKZWert")).AsFloat();
        QCOMPARE(sum, 15.0);

        // Later saves and deletions reach the restored file.
        TVELPTstEinstellDta rec;
        SetEinstellTstArt(rec, ttMT);
        dm.SaveErgStatParm(rec, TStatParam{});
        dm.cdsErgeb->First();
        dm.cdsErgeb->Delete();
        dm.Absp();
        QCOMPARE(Dump(Data() + QStringLiteral("c1sys.dat")).size(), 5);
        TLDM1 fresh;
        fresh.Open();
        QCOMPARE(fresh.cdsErgeb->RecordCount(), 5);
        QCOMPARE(fresh.cdsSprche->RecordCount(), 5);
    }

    // A damaged or unreadable backup is refused with the reason, and nothing changes.
    void damagedBackupIsRefused_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("runs"); // as the list shows them
        QTest::newRow("no database") << "garbage" << QStringLiteral("c1sys.dat: keine Tabellendatei") << -1;
        QTest::newRow("cut short") << "cut" << QStringLiteral("c1sys.dat: beschädigt") << -1;
        QTest::newRow("a column missing") << "column" << QStringLiteral("c1sys.dat: Spalte FKZWert fehlt") << 300;
        QTest::newRow("empty file") << "empty" << QStringLiteral("c1sys.dat: leer oder abgeschnitten") << -1;
        QTest::newRow("no table file at all") << "none" << QStringLiteral("Die Sicherung enthält keine Tabellendatei.") << 0;
    }
    void damagedBackupIsRefused() {
        QFETCH(QString, damage);
        QFETCH(QString, reason);
        QFETCH(int, runs);
        StoreResults(300);
        TLDM1 dm;
        dm.Open();
        const QString folder = MakeBackup(Data(), QStringLiteral("2026-12-01"));
        const QString copy = folder + QStringLiteral("c1sys.dat");
        if (damage == QLatin1String("garbage")) {
            QFile f(copy);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(8192, 'k'));
        } else if (damage == QLatin1String("cut")) {
            QVERIFY(QFile::resize(copy, QFileInfo(copy).size() / 2));
        } else if (damage == QLatin1String("column")) {
            QVERIFY(RunSql(copy, "ALTER TABLE records DROP COLUMN FKZWert"));
        } else if (damage == QLatin1String("empty")) {
            QVERIFY(QFile::resize(copy, 0));
        } else {
            for (const QString &file : BackupTableFileNames()) QVERIFY(QFile::remove(folder + file));
        }
        QMap<QString, QByteArray> live;
        for (const QString &file : BackupTableFileNames()) live.insert(file, Content(Data() + file));
        try {
            CheckBackup(dm, folder);
            QFAIL("damaged backup accepted");
        } catch (const EKogBackupError &e) {
            QVERIFY2(e.Text().contains(reason), qPrintable(e.Text()));
        }
        for (const QString &file : BackupTableFileNames()) QCOMPARE(Content(Data() + file), live.value(file));
        QCOMPARE(dm.cdsErgeb->RecordCount(), 300);
        // The list shows the damaged copy as unreadable where its results cannot be counted.
        const QList<TBackupEntry> entries = ListBackups(Data());
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().Runs, qint64(runs));
    }

    // Putting a backup back on a full disk says why and changes no table.
    void restoreOnAFullDiskChangesNothing() {
        StoreResults(40);
        TLDM1 dm;
        dm.Open();
        const QString folder = MakeBackup(Data(), QStringLiteral("2026-12-01"));
        dm.DelCDSFiles();
        AddResult(dm, ttGE, QDateTime(QDate(2026, 12, 16), QTime(8, 0)), 4.0);
        dm.Absp();
        QMap<QString, QStringList> before;
        for (const QString &file : BackupTableFileNames()) before.insert(file, Dump(Data() + file));
        QStringList failures;
        {
            test::TWriteFaults full(1, test::TWriteFaults::Fail, ENOSPC);
            failures = RestoreBackup(dm, folder);
        }
        QCOMPARE(failures.size(), 4);
        QVERIFY2(failures.first().endsWith(QStringLiteral("c1sys.dat: Der Datenträger ist voll.")), qPrintable(failures.first()));
        for (const QString &file : BackupTableFileNames()) QCOMPARE(Dump(Data() + file), before.value(file));
        QCOMPARE(dm.cdsErgeb->RecordCount(), 1);
    }

    // Keeps the rule: a restore killed at any write leaves every table file
    // whole, either as it was or as in the backup (the journal of an
    // interrupted table rolls it back when the file is next opened).
    void killedRestoreLeavesEveryTableWhole() {
        StoreResults(60);
        const QString folder = MakeBackup(Data(), QStringLiteral("2026-12-01"));
        QMap<QString, int> saved;
        for (const QString &file : BackupTableFileNames()) saved.insert(file, Dump(folder + file).size());
        // The live state: other rows in every table.
        {
            TLDM1 dm;
            dm.Open();
            dm.DelCDSFiles();
            for (int i = 0; i < 3; ++i) AddResult(dm, ttWO, QDateTime(QDate(2026, 12, 16), QTime(8, i)), 2.0);
            const std::pair<TVELClientDataSet *, const char *> extra[] = {
                {dm.cdsSprche, "FSprchIDStr"}, {dm.cdsBerch, "FBerchIDStr"}, {dm.cdsWos, "FWrt"}};
            for (const auto &[cds, column] : extra) {
                cds->Append();
                cds->FieldByName(QString::fromLatin1(column)).SetAsString(QStringLiteral("neu"));
                cds->Post();
            }
            dm.Absp();
        }
        QTemporaryDir fixture;
        QMap<QString, int> live;
        for (const QString &file : BackupTableFileNames()) {
            QVERIFY(QFile::copy(Data() + file, fixture.filePath(file)));
            live.insert(file, Dump(Data() + file).size());
            QVERIFY(live.value(file) != saved.value(file));
        }
        // The writer keeps its data in the folder named after its own program file.
        const QString writerData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                   QStringLiteral("/Quellwerk/store_writer/Data/");
        bool finished = false;
        int mixed = 0;
        for (int killAt = 1; killAt < 400 && !finished; ++killAt) {
            QDir(writerData).removeRecursively();
            QVERIFY(QDir().mkpath(writerData));
            for (const QString &file : BackupTableFileNames()) QVERIFY(QFile::copy(fixture.filePath(file), writerData + file));
            QProcess writer;
            writer.start(QStringLiteral(STORE_WRITER), {QStringLiteral("restore"), folder, QString::number(killAt)});
            QVERIFY(writer.waitForFinished(60000));
            finished = writer.exitStatus() == QProcess::NormalExit;
            if (finished) QCOMPARE(writer.exitCode(), 0);
            int restored = 0;
            for (const QString &file : BackupTableFileNames()) {
                const int rows = Dump(writerData + file).size();
                QVERIFY2(rows == live.value(file) || rows == saved.value(file),
                         qPrintable(QStringLiteral("%1 after write %2: %3 rows").arg(file).arg(killAt).arg(rows)));
                if (rows == saved.value(file)) ++restored;
            }
            if (finished) QCOMPARE(restored, 4);
            if (restored > 0 && restored < 4) ++mixed;
        }
        QVERIFY(finished);
        QVERIFY(mixed > 0); // the kills met the restore between its tables, too
    }

    // The list: newest first, a day's backup before the backups of a moment
    // of the same day, the runs each holds; folders of other names are not listed.
    void listShowsNewestFirstWithTheirRuns() {
        StoreResults(2);
        MakeBackup(Data(), QStringLiteral("2026-12-15"));
        StoreResults(1);
        MakeBackup(Data(), QStringLiteral("2026-12-17_153012"));
        MakeBackup(Data(), QStringLiteral("2026-12-17"));
        QVERIFY(QDir().mkpath(Root() + QStringLiteral("Urlaub")));
        const QList<TBackupEntry> entries = ListBackups(Data());
        QStringList shown;
        for (const TBackupEntry &e : entries) shown << BackupDateText(e) + QStringLiteral(" ") + QString::number(e.Runs);
        QCOMPARE(shown, (QStringList{"17.12.2026, 15:30 Uhr 3", "17.12.2026 3", "15.12.2026 2"}));
        QCOMPARE(entries.first().Folder, Root() + QStringLiteral("2026-12-17_153012/"));
    }
};

QTEST_MAIN(TstBackup)
#include "tst_backup.moc"
