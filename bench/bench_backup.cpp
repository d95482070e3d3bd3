// The day's backup at 100,000 stored results, as the start makes it while
// the splash shows (it must stay well inside the splash's 4 s; the goal is
// under 500 ms): copying the four tables through SQLite's online backup
// with the check of each copy, the rename and the rotation over a folder
// full of older backups. Beside it what the restore window does with the
// same data: listing the backups with their runs, checking one, putting it
// back and loading the tables afresh.
//   bench_backup [folder]   (default: a temporary folder; give a folder on
//                            the disk the player's data lives on to include
//                            its flushes)
#include "backup.h"
#include "declarations.h"
#include "dialog_service.h"
#include "program_folder.h"
#include "result_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kog;

namespace {

constexpr int Rows = 100000;
constexpr int Runs = 7;

double Ms(const QElapsedTimer &t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

void Fill(TLDM1 &dm) {
    auto *t = dm.cdsErgeb;
    t->DisableControls();
    t->AppendMaxLock = false;
    const QDateTime base(QDate(2020, 1, 1), QTime(8, 0));
    for (int i = 0; i < Rows; ++i) {
        t->Append();
        t->FieldByName(QStringLiteral("FID")).SetAsInteger(i);
        t->FieldByName(QStringLiteral("FDtm")).SetAsDateTime(base.addSecs(static_cast<qint64>(i) * 600));
        t->FieldByName(QStringLiteral("FTstNr")).SetAsInteger(i % 6);
        t->FieldByName(QStringLiteral("FSubTstNr")).SetAsInteger(i % 3);
        t->FieldByName(QStringLiteral("FKZWert")).SetAsFloat((i % 1000) / 100.0);
        t->FieldByName(QStringLiteral("FNtzr")).SetAsInteger(123456);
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

struct TStats {
    double Median = 0, Max = 0;
};
TStats Of(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.back()};
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    const QString home = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    QDir(home + QStringLiteral("/Quellwerk")).removeRecursively();
    qputenv("XDG_DATA_HOME", home.toUtf8());
    SetDialogHandler([](const TDialogRequest &r) {
        std::fprintf(stderr, "message: %s\n", qPrintable(r.text));
        return TModalResult::mrOK;
    });
    InitKindUnit();
    InitDeclarationsUnit();
    InitProgramUserFolder();
    const QString data = ProgramDataFolder();
    {
        TLDM1 dm;
        dm.Open();
        Fill(dm);
        dm.Absp();
    }
    const qint64 bytes = QFileInfo(data + QStringLiteral("c1sys.dat")).size();

    // A player of many days: the rotation has older backups to remove.
    const QDate first(2026, 1, 1);
    for (int d = 0; d < 40; ++d) MakeDailyBackup(data, first.addDays(d));

    std::vector<double> daily, removedCounts;
    for (int r = 0; r < Runs; ++r) {
        QElapsedTimer t;
        t.start();
        const TDailyBackupResult result = MakeDailyBackup(data, first.addDays(40 + r));
        daily.push_back(Ms(t));
        if (result.State != TDailyBackupState::Made) std::fprintf(stderr, "backup not made: %s\n", qPrintable(result.Failure));
        removedCounts.push_back(result.Removed.size());
    }
    std::vector<double> again;
    for (int r = 0; r < Runs; ++r) {
        QElapsedTimer t;
        t.start();
        MakeDailyBackup(data, first.addDays(40 + Runs - 1));
        again.push_back(Ms(t));
    }

    TLDM1 dm;
    dm.Open();
    std::vector<double> list, check, restore;
    int listed = 0;
    for (int r = 0; r < Runs; ++r) {
        QElapsedTimer t;
        t.start();
        const QList<TBackupEntry> entries = ListBackups(data);
        list.push_back(Ms(t));
        listed = entries.size();
        t.restart();
        CheckBackup(dm, entries.first().Folder);
        check.push_back(Ms(t));
        t.restart();
        const QStringList failures = RestoreBackup(dm, entries.first().Folder);
        restore.push_back(Ms(t));
        if (!failures.isEmpty() || dm.cdsErgeb->RecordCount() != Rows) std::fprintf(stderr, "restore failed\n");
    }

    const auto line = [](const char *what, const TStats &s) {
        std::printf("%-58s median %8.1f ms   max %8.1f ms\n", what, s.Median, s.Max);
    };
    std::printf("bench_backup: %d stored results, results file %.1f MB, folder %s\n", Rows, bytes / 1048576.0,
                qPrintable(home));
    line("day's backup (copy, check, rename, rotation)", Of(daily));
    std::printf("  (the rotation removed %.0f backup(s) per run)\n", Of(removedCounts).Median);
    line("second start the same day (nothing to do)", Of(again));
    line("restore window: list the backups with their runs", Of(list));
    std::printf("  (%d backups listed)\n", listed);
    line("restore: check one backup read-only", Of(check));
    line("restore: put it back and reload the tables", Of(restore));
    return 0;
}
