/*
 * Builds the main window over a fresh data folder and settings file and drives it the way a player
 * would. Create() sets up program-wide data and the window, and Show() waits for activation;
 * Start() does both with the hint offer turned off. Choose() picks an exercise by tab, menu or
 * selection panel, and Settle() then runs the pending next-button delays. Destroy() and the
 * constructor put every class-level hook back, so each test starts without hooks left by another.
 */
#include "main_window_fixture.h"

#include "backup_window.h"
#include "declarations.h"
#include "exercise_registry.h"
#include "glyph_button.h"
#include "help_window.h"
#include "hint_window.h"
#include "kinds.h"
#include "notice_dialog.h"
#include "options_window.h"
#include "overall_statistics_window.h"
#include "program_folder.h"
#include "random.h"
#include "result_dataset.h"
#include "run_stats.h"
#include "statistics_windows.h"
#include "tab_bar.h"
#include "test_end_dialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

namespace kog::test {

TMainWindowFixture::TMainWindowFixture() { ResetHooks(); }

TMainWindowFixture::~TMainWindowFixture() { Destroy(); }

// Any earlier window and data module go first, so a second Create() replaces them instead of
// living beside them.
void TMainWindowFixture::Create(quint32 Seed, bool ClearFiles) {
    DestroyWindow();
    InitProgramUserFolder();
    if (ClearFiles) {
        QDir(ProgramDataFolder()).removeRecursively();
        QFile::remove(SettingsFileName());
    }
    InitKindUnit();
    InitDeclarationsUnit();
    // A fixed seed, 4711 by default, makes the tasks of a run repeat from test to test.
    Random::SetSeed(Seed);
    FWindow = std::make_unique<TfrmMain>();
    FData = std::make_unique<TLDM1>();
    FWindow->SetLDM1(FData.get());
}

bool TMainWindowFixture::Show() {
    FWindow->show();
    return QTest::qWaitForWindowActive(FWindow.get());
}

bool TMainWindowFixture::Start() {
    Create();
    // Turning off the hint offer here, before Show(), keeps entering an exercise from opening the
    // hint window.
    GlobalParams.bChkHinwAnzEin = false;
    return Show();
}

void TMainWindowFixture::DestroyWindow() {
    FWindow.reset();
    FData.reset();
}

void TMainWindowFixture::Destroy() {
    // The hint and help windows go before the window whose pages they show.
    TfrmHinweis1::ReleaseInstance();
    TfrmHilfe::ReleaseInstance();
    DestroyWindow();
    // Hooks are reset only after the window is gone, so its teardown still sees the hooks the test
    // set.
    ResetHooks();
}

TExercisePage *TMainWindowFixture::Choose(TVELTstArt kind, TWay way) {
    const TExerciseRow &row = ExerciseRow(kind);
    // Usual becomes Tab for a kind reached by a tab and Menu otherwise, so the Tab case below then
    // always finds a tab.
    if (way == TWay::Usual) way = row.Reach() == erTab ? TWay::Tab : TWay::Menu;
    switch (way) {
    case TWay::Usual:
    case TWay::Tab: {
        if (row.Reach() != erTab) return nullptr;
        TVELTabSet *tabs = FWindow->TabBar();
        // TabNo counts from 1 and tab rectangles from 0, so TabNo 3 clicks the centre of tab 2.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(KindRow(kind).TabNo - 1).center());
        break;
    }
    case TWay::Menu: {
        auto *entry = row.MenuItemName ? FWindow->findChild<QAction *>(QString::fromLatin1(row.MenuItemName)) : nullptr;
        if (!entry) return nullptr;
        entry->trigger();
        break;
    }
    case TWay::SelectionPanel: {
        TSelectionPanel *panel = FWindow->SelectionPanel();
        QLabel *label = panel->Label(kind);
        if (!label) return nullptr;
        QTest::mouseClick(label, Qt::LeftButton);
        // The choice is made once the panel has slid out of the way.
        if (!QTest::qWaitFor([panel] { return !panel->SlideRunning() && !panel->IsUp(); })) return nullptr;
        break;
    }
    }
    // A choice that showed another page, for example one refused by a dialog, yields nullptr
    // instead of that page.
    TExercisePage *page = FWindow->Page(GetPageIdx4TstArt(kind));
    return FWindow->Notebook()->currentWidget() == page ? page : nullptr;
}

bool TMainWindowFixture::Settle() {
    const TMainTimers &timers = FWindow->Timers();
    // The slot is called at once instead of waiting for the timer; the focus delay is handled
    // before the reset delay.
    if (timers.tmrSetFocusOnNaechst->isActive()) FWindow->tmrSetFocusOnNaechstTimer();
    if (timers.tmrSetOnNaechstNachReset->isActive()) FWindow->tmrSetOnNaechstNachResetTimer();
    return FWindow->BottomStrip()->btnNaechster->isEnabled();
}

int TMainWindowFixture::StoredRows() {
    // A new data module reads the file, so only rows actually written there are counted.
    TLDM1 fresh;
    fresh.Open();
    return fresh.cdsErgeb->RecordCount();
}

void TMainWindowFixture::ResetHooks() {
    TfrmDialg1::OnShown = nullptr;
    TfrmStat0::OnShown = nullptr;
    TfrmGesStatKOGMED::OnShown = nullptr;
    TfrmOptionen::OnShown = nullptr;
    TfrmSicherungen::OnShown = nullptr;
    // A real file dialog would wait for a player who is not there.
    TfrmGesStatKOGMED::ChooseSaveFile = [](QWidget *, const QString &Caption, const QString &, const QString &) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected file dialog \"%1\"").arg(Caption)), __FILE__, __LINE__);
        return QString();
    };
    TfrmOptionen::ChoosePictureFile = [](QWidget *, const QStringList &) {
        QTest::qFail("unexpected file dialog for a picture", __FILE__, __LINE__);
        return QString();
    };
    // An empty opener puts the test-end dialog back to its usual behaviour.
    SetTestEndDialogOpener({});
    // The hint window is released before its hooks are cleared, so no live instance keeps using
    // them.
    TfrmHinweis1::ReleaseInstance();
    TfrmHinweis1::OnStartRun = nullptr;
    TfrmHinweis1::PagePicture = nullptr;
    TfrmHinweis1::NtbkPage = nullptr;
    TfrmHilfe::ReleaseInstance();
}

void TStandInPage::DoStartRun() {
    ++starts;
    // Each run starts from the level's start value, 3, whatever earlier answers stepped it to.
    level.Restart();
    TVELPTstEinstellDta rec;
    SetEinstellTstArt(rec, Kind());
    // The run statistics start from the sum and caption given to the constructor, with a settings
    // record holding only this page's kind.
    StartRunStats(FStartLevelSum, 0, rec, FLevelLabel);
}

} // namespace kog::test
