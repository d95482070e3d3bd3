#pragma once
// The narrow interface through which an exercise page talks to the shell.
// The main window implements it; a page without a shell talks to a
// do-nothing one (TNullShell, null_shell.h), and tests use a fake that
// records what the page asked.
#include "declarations.h"
#include "kinds.h"
#include "level_step.h"

class QTimer;

namespace kog {

class TExercisePage;
class TVELVProc;

// IKogShell: what an exercise page may ask of the shell.
class IKogShell {
public:
    virtual ~IKogShell() = default;
    // What an engine's answer did: counted in the run statistics with the
    // level its task was set at, and shown as right or wrong (message, sound,
    // face). A double entry brings the notice against answering twice
    // instead. The engine has stepped its own level already.
    virtual void ReportAnswer(const TAnswerOutcome &Outcome) = 0;
    // The notice against answering a task twice.
    virtual void NoDoubleEntryNotice() = 0;
    // The next-button takes the focus again (when allowed).
    virtual void g0SetOnNaechster() = 0;
    // An option of the shown exercise changed: offers to save the run being
    // left, then restarts it.
    virtual void ChangeTstMode4All() = 0;
    // Starts the run clock (the card field starts it with its first click).
    virtual void StartRunClock() = 0;
    // Whether the run clock is running.
    virtual bool IsRunRunning() const = 0;
    // The display timer of the shown exercise.
    virtual QTimer *DisplayTimer() = 0;
    // Empties the big right/wrong message of the bottom strip.
    virtual void ClearMessagePanel() = 0;
    // The next-button: enable or disable it, and give it the focus.
    virtual void EnableNextButton(bool Enable, bool Focus) = 0;
    // The blinking prompt "mind. ein Zeichen eingeben!" and switching it off.
    virtual void AnzeigeAnforderungMindEinZeichenEigeb() = 0;
    virtual void AnzeigeAnfordergMind1ZeichenEigeb_Aus() = 0;
    // A page change into or out of an intermediate test.
    virtual void g0NtBkPageChange(TVELTstArt ZielTstArt, bool bShowHinw, TVELKOGTstWchselRichtg TstWchselRichtg) = 0;
    // Locks (true) or frees (false) the exercise entries of menu and selection panel.
    virtual void DisableMnuNtryOO(bool Disable) = 0;
    // Shows or hides the panel of the tab bar (hidden during the intermediate test).
    virtual void SetTabPanelVisible(bool Visible) = 0;
    // Keeps the next-button from taking the focus after the last page change.
    virtual void CancelNextButtonFocus() = 0;
    // The vocabulary processor of the program (the word-list exercise uses it).
    virtual TVELVProc &VProcssr() = 0;
    // The page of another exercise (the word list starts the intermediate
    // test on its page); nullptr where the shell has none.
    virtual TExercisePage *ExercisePage(TVELTstArt Kind) = 0;
};

} // namespace kog
