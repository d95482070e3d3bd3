#include "main_window_fixture.h"

#include "declarations.h"
#include "kinds.h"
#include "program_folder.h"
#include "random.h"
#include "result_dataset.h"
#include "run_stats.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace kog::test {

void TMainWindowFixture::Create(quint32 Seed, bool ClearFiles) {
    Destroy();
    InitProgramUserFolder();
    if (ClearFiles) {
        QDir(ProgramDataFolder()).removeRecursively();
        QFile::remove(SettingsFileName());
    }
    InitKindUnit();
    InitDeclarationsUnit();
    Random::SetSeed(Seed);
    FWindow = std::make_unique<TfrmMain>();
    FData = std::make_unique<TLDM1>();
    FWindow->SetLDM1(FData.get());
}

bool TMainWindowFixture::Show() {
    FWindow->show();
    return QTest::qWaitForWindowActive(FWindow.get());
}

void TMainWindowFixture::Destroy() {
    FWindow.reset();
    FData.reset();
}

int TMainWindowFixture::StoredRows() {
    TLDM1 fresh;
    fresh.Open();
    return fresh.cdsErgeb->RecordCount();
}

void TStandInPage::DoStartRun() {
    ++starts;
    level.Restart();
    TVELPTstEinstellDta rec;
    SetEinstellTstArt(rec, Kind());
    StartRunStats(FStartLevelSum, 0, rec, FLevelLabel);
}

} // namespace kog::test
