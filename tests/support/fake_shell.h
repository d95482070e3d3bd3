#pragma once
// A shell for exercise pages tested without the main window: it records what
// the page asks and counts answers in the run statistics, as the shell does.
#include "shell_interface.h"
#include "vocabulary_processor.h"

#include <QHash>
#include <QList>
#include <QTimer>

#include <functional>

namespace kog::test {

// What the fake shell recorded and the state it keeps for the page; a new
// shell and Reset() start from these values.
struct TFakeShellRecord {
    struct TPageChange {
        TVELTstArt Target = ttMT;
        bool ShowHint = false;
        TVELKOGTstWchselRichtg Direction = wrHptTst2HptTst;
    };

    // The answers reported, double entries aside (they count as notices).
    QList<TAnswerOutcome> Answers;
    QList<TPageChange> PageChanges;
    int DoubleEntryNotices = 0;
    int SetOnNaechsterCalls = 0;
    int OptionChanges = 0;
    int RunClockStarts = 0;
    int MessageClears = 0;
    int FocusCancels = 0;
    bool RunRunning = false;
    bool NextButtonEnabled = true;
    bool NextButtonFocused = false;
    bool PromptShown = false;
    bool MenuLocked = false;
    bool TabPanelVisible = true;
};

class TFakeShell : public IKogShell, public TFakeShellRecord {
public:
    QTimer Timer;

    // Forgets what was recorded and ends the run, as a new shell would have
    // it; the pages, the hook, the vocabulary processor and the display
    // timer stay as the test set them up.
    void Reset() { static_cast<TFakeShellRecord &>(*this) = TFakeShellRecord(); }

    void ReportAnswer(const TAnswerOutcome &Outcome) override;
    void NoDoubleEntryNotice() override { ++DoubleEntryNotices; }
    void g0SetOnNaechster() override {
        ++SetOnNaechsterCalls;
        NextButtonEnabled = true;
        NextButtonFocused = true;
    }
    void ChangeTstMode4All() override {
        ++OptionChanges;
        if (OnChangeTstMode4All) OnChangeTstMode4All();
    }
    // Called when a page reports an option change (before it restarts).
    std::function<void()> OnChangeTstMode4All;
    void StartRunClock() override {
        ++RunClockStarts;
        RunRunning = true;
    }
    bool IsRunRunning() const override { return RunRunning; }
    QTimer *DisplayTimer() override { return &Timer; }
    void ClearMessagePanel() override { ++MessageClears; }
    void EnableNextButton(bool Enable, bool Focus) override {
        NextButtonEnabled = Enable;
        NextButtonFocused = Enable && Focus;
    }
    void AnzeigeAnforderungMindEinZeichenEigeb() override { PromptShown = true; }
    void AnzeigeAnfordergMind1ZeichenEigeb_Aus() override { PromptShown = false; }
    void g0NtBkPageChange(TVELTstArt ZielTstArt, bool bShowHinw, TVELKOGTstWchselRichtg TstWchselRichtg) override {
        PageChanges.append({ZielTstArt, bShowHinw, TstWchselRichtg});
    }
    void DisableMnuNtryOO(bool Disable) override { MenuLocked = Disable; }
    void SetTabPanelVisible(bool Visible) override { TabPanelVisible = Visible; }
    void CancelNextButtonFocus() override { ++FocusCancels; }
    TVELVProc &VProcssr() override { return VProc; }
    TExercisePage *ExercisePage(TVELTstArt Kind) override { return Pages.value(Kind, nullptr); }

    // Pages of other exercises a page may ask for.
    QHash<TVELTstArt, TExercisePage *> Pages;
    TVELVProc VProc;
};

} // namespace kog::test
