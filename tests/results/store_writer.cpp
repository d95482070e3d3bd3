// Stores one result and then dies at once, as a killed process would.
#include "declarations.h"
#include "dialog_service.h"
#include "result_store.h"
#include "program_folder.h"
#include "run_stats.h"

#include <QCoreApplication>
#include <csignal>

using namespace kog;

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    SetDialogHandler([](const TDialogRequest &) { return TModalResult::mrOK; });
    InitKindUnit();
    InitDeclarationsUnit();
    InitProgramUserFolder();
    TLDM1 dm;
    dm.Open();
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
