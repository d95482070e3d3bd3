#pragma once
// The shell of a page that has none: every request is quietly ignored. A page
// talks to it until it is given a shell; a benchmark derives from it and
// overrides only the calls it measures.
#include "shell_interface.h"
#include "vocabulary_processor.h"

#include <QTimer>

namespace kog {

class TNullShell : public IKogShell {
public:
    void ReportAnswer(const TAnswerOutcome &) override {}
    void NoDoubleEntryNotice() override {}
    void g0SetOnNaechster() override {}
    void ChangeTstMode4All() override {}
    void StartRunClock() override {}
    bool IsRunRunning() const override { return false; }
    QTimer *DisplayTimer() override { return &FTimer; }
    void ClearMessagePanel() override {}
    void EnableNextButton(bool, bool) override {}
    void AnzeigeAnforderungMindEinZeichenEigeb() override {}
    void AnzeigeAnfordergMind1ZeichenEigeb_Aus() override {}
    void g0NtBkPageChange(TVELTstArt, bool, TVELKOGTstWchselRichtg) override {}
    void DisableMnuNtryOO(bool) override {}
    void SetTabPanelVisible(bool) override {}
    void CancelNextButtonFocus() override {}
    TVELVProc &VProcssr() override { return FVProc; }
    TExercisePage *ExercisePage(TVELTstArt) override { return nullptr; }

private:
    QTimer FTimer;
    TVELVProc FVProc;
};

} // namespace kog
