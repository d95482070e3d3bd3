#pragma once
// The narrow interface through which an exercise page talks to the shell.
// The main window implements it; tests use a small fake.
#include <QString>

class QTimer;

namespace kog {

class TVELPnlBigMsg;

class IKogShell {
public:
    virtual ~IKogShell() = default;
    // Counts an answer, shows right or wrong and adjusts the level.
    virtual void ReportAnswer(bool Right, bool Adjust, int &Level, int MinLevel) = 0;
    // The notice against answering a task twice.
    virtual void NoDoubleEntryNotice() = 0;
    // The next-button takes the focus again (when allowed).
    virtual void g0SetOnNaechster() = 0;
    // An option of the shown exercise changed (offers to save, restarts the run).
    virtual void ChangeTstMode4All() = 0;
    // Starts the run clock (the card field starts it with its first click).
    virtual void StartRunClock() = 0;
    // The display timer of the shown exercise.
    virtual QTimer *DisplayTimer() = 0;
    // The big message panel of the bottom strip.
    virtual TVELPnlBigMsg *MessagePanel() = 0;
    // The next-button: enable or disable it, and give it the focus.
    virtual void EnableNextButton(bool Enable, bool Focus) = 0;
    // The blinking prompt "mind. ein Zeichen eingeben!" and switching it off.
    virtual void AnzeigeAnforderungMindEinZeichenEigeb() = 0;
    virtual void AnzeigeAnfordergMind1ZeichenEigeb_Aus() = 0;
};

} // namespace kog
