// A program of the result store that dies in the middle of its work, as a
// killed process would.
//   store_writer                 stores one result and is killed right afterwards
//   store_writer delete-all <n>  deletes all result data and is killed at the
//                                n-th file write (or removal) on the way; it
//                                ends with exit code 0 when the deletion
//                                needed fewer of them
//   store_writer restore <folder> <n>
//                                puts the backup in <folder> back and is
//                                killed at the n-th file write (or removal)
//                                on the way; exit code 0 when the restore
//                                needed fewer of them
#include "backup.h"
#include "declarations.h"
#include "dialog_service.h"
#include "result_store.h"
#include "program_folder.h"
#include "run_stats.h"
#include "write_faults.h"

#include <QCoreApplication>
#include <csignal>
#include <unistd.h>

using namespace kog;

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    SetDialogHandler([](const TDialogRequest &) { return TModalResult::mrOK; });
    InitKindUnit();
    InitDeclarationsUnit();
    InitProgramUserFolder();
    TLDM1 dm;
    dm.Open();
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QStringLiteral("delete-all")) {
        bool ok = false;
        const int killAt = args.at(2).toInt(&ok);
        if (!ok || killAt < 1) return 2;
        test::TWriteFaults faults(killAt, test::TWriteFaults::Kill);
        const bool deleted = dm.DelCDSFiles();
        ::_exit(deleted ? 0 : 3);
    }
    if (args.size() == 4 && args.at(1) == QStringLiteral("restore")) {
        bool ok = false;
        const int killAt = args.at(3).toInt(&ok);
        if (!ok || killAt < 1) return 2;
        test::TWriteFaults faults(killAt, test::TWriteFaults::Kill);
        const bool restored = RestoreBackup(dm, args.at(2)).isEmpty();
        ::_exit(restored ? 0 : 3);
    }
    TVELPTstEinstellDta rec;
    SetEinstellTstArt(rec, ttRe);
    SetEinstellWerte(rec, 1, -1, 240, false, false);
    StartRunStats(0, 0, rec, QStringLiteral("Anzahl Rechenzeilen"));
    CountAnswer(true, 4);
    TickRunStats();
    dm.SaveErgStatParm(rec, CalcStatParam());
    std::raise(SIGKILL);
    return 0;
}
