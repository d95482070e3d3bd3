#pragma once
// TfrmMain: the main window. It is a coordinator: it builds the tab bar, the
// notebook with the pages of the exercise registry, the bottom strip, the
// menu and the timers, and wires the parts that do the work: the run cycle
// (run_cycle.cpp), the navigation between exercises (navigation.cpp), the
// count-down, the feedback, the prompt blinker, the selection panel and the
// appearance with the big mode (TMainAppearance). It is the shell the
// exercise pages talk to (IKogShell).
#include "declarations.h"
#include "kinds.h"
#include "shell_interface.h"
#include "start_params.h"

#include <QMainWindow>
#include <array>
#include <memory>

class QAction;
class QActionGroup;
class QDialog;
class QFrame;
class QLabel;
class QStackedWidget;
class QTimer;

namespace kog {

class TBottomStrip;
class TClientArea;
class TDailyTraining;
class TExercisePage;
class TfrmGesStatKOGMED;
class TFeedback;
class TLDM1;
class TMainAppearance;
class TPromptBlinker;
class TSelectionPanel;
class TSpokenNote;
class TVELKOGZtCntDwnHandler;
class TVELTabSet;
class TVELVProc;

// The feedback after an answer as a screen reader says it: "Richtig.", or
// "Leider falsch, richtig war: " and the solution (without one "Leider falsch.").
QString SpokenFeedback(bool Right, const QString &Solution);

// The timers of the main window.
struct TMainTimers {
    QTimer *tmrShowTime = nullptr;
    QTimer *tmrStatistZeit = nullptr;
    QTimer *tmrSetFocusOnNaechst = nullptr;
    // Gives the next-button back 150 ms after a reset; a starting task stops it.
    QTimer *tmrSetOnNaechstNachReset = nullptr;
    QTimer *tmrBeweg = nullptr;
    // The colour changer of the big mode (kept by the appearance).
    QTimer *tmrFarbWechler = nullptr;
};

// The entries of the main menu besides the exercise actions.
struct TMainMenuActions {
    QActionGroup *actnLst1 = nullptr;
    QAction *mnuBeenden = nullptr;
    QAction *mnuSpeichernURuecksetzen = nullptr;
    QAction *mnuRuecksetzen = nullptr;
    QAction *mnuTagestraining = nullptr;
    // Ends a running daily training (Escape); shown only while one runs.
    QAction *mnuTagestrainingBeenden = nullptr;
    QAction *mnuKurzstatistik = nullptr;
    QAction *mnuGesamtstatistik = nullptr;
    QAction *mnuFortschritt = nullptr;
    QAction *mnuOptionen = nullptr;
    QAction *mnuHilfeInhalt = nullptr;
    QAction *mnuHilfeVerwenden = nullptr;
    QAction *mnuInfo = nullptr;
    QAction *mnuTestbedienHinweis = nullptr;
};

class TfrmMain : public QMainWindow, public IKogShell {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // The data module is created after the main window; the start-up hands it over.
    void SetLDM1(TLDM1 *ldm) { FLDM1 = ldm; }
    void SetAboutBox(QDialog *about) { FAboutBox = about; }
    // The overall statistics window, created at start-up after the main window.
    void SetOverallStatistics(TfrmGesStatKOGMED *window);

    // Settings record of the exercise of the selected tab, from its page's controls.
    void GetAktTstEinstellDta(TVELPTstEinstellDta &rec);

    // ---- navigation (navigation.cpp)
    void Go2HptTst4TstStart(TVELTstArt ZielTstArt, bool TabSetTriggered, bool HideHinwFenster);
    void g0NtBkPageChange(TVELTstArt ZielTstArt, bool bShowHinw, TVELKOGTstWchselRichtg TstWchselRichtg) override;
    void InitPageExercise();
    void DisableMnuNtryOO(bool Disable) override;
    void SetTabPanelVisible(bool Visible) override;
    void CancelNextButtonFocus() override;
    TVELVProc &VProcssr() override { return *FVProcssr; }
    TExercisePage *ExercisePage(TVELTstArt Kind) override { return PageOf(Kind); }
    void SlideSelectionIn(bool animate);
    void SlideSelectionOut(bool animate);
    // The picture of an exercise page for the hint window: the page as the
    // player finds it on entering the exercise and the bottom strip below
    // it, with numbered markers on the controls they explain; a null picture
    // for a page without an exercise.
    QPixmap InstructionPicture(int page);

    // ---- run cycle (run_cycle.cpp)
    void StartRunClock() override;
    void StopRunClock();
    void SetRunIndicator(bool running);
    bool IsRunRunning() const override;
    void ResetRun(bool stop);
    void g0SetOnNaechster() override;
    void SetAllowSetOnNaechster(bool Value) { FAllowSetOnNaechster = Value; }
    bool AllowSetOnNaechster() const { return FAllowSetOnNaechster; }
    void SaveRunResult(bool ask);
    void SaveAndReset(bool ask);
    // The player chose to store the run ("Speichern und Rücksetzen", or
    // storing at the end of the time): a run without answers is not stored,
    // and the player is told so.
    void SaveChosenAndReset();
    void SpWerte();
    // Closing the window: a run with answers is offered for saving as on
    // leaving the exercise; false when the player keeps the program open.
    bool OfferRunBeforeClosing();
    void ChangeTstMode4All() override;
    // One press of the next-button (on release of the mouse or Enter).
    void NextStep();
    void SetZeit4CntDwnOO(bool ZtCountDownAn, int ZtCountDownSec);

    // ---- feedback
    void ReportAnswer(const TAnswerOutcome &Outcome) override;
    void NoDoubleEntryNotice() override;
    QTimer *DisplayTimer() override;
    void ClearMessagePanel() override;
    void EnableNextButton(bool Enable, bool Focus) override;
    void AnzeigeAnforderungMindEinZeichenEigeb() override;
    void AnzeigeAnfordergMind1ZeichenEigeb_Aus() override;

    // ---- preferences and appearance
    // The one mapping of the player's preferences onto the running program:
    // the look (TMainAppearance::ApplyPreferences), the sounds, the faces and
    // the count-down. Start-up, "OK" and "Abbrechen" of the options dialog
    // apply them here.
    void ApplyPreferences(const TGlobalParam &gp);
    // Each exercise's own options (digits, sizes, kinds, "Stufe 2", the
    // bubble, the story) in the settings file's section "UEBUNGSOPTIONEN":
    // read into the pages when the window is created, written when the
    // player changes one and when the window closes.
    void ReadExerciseOptions();
    void WriteExerciseOptions();
    // Colours, gradients, decoration and the big mode.
    TMainAppearance &Appearance() const { return *FAppearance; }
    TClientArea *ClientArea() const { return FClient; }

    // ---- the parts of the window, for the start-up and for tests
    TBottomStrip *BottomStrip() const { return pnlBtm; }
    TSelectionPanel *SelectionPanel() const { return pnlBeweg; }
    TFeedback *Feedback() const { return FFeedback; }
    TPromptBlinker *PromptBlinker() const { return FPromptBlinker; }
    // The text the focused control carries for a screen reader (task, feedback).
    TSpokenNote *SpokenNote() const { return FSpokenNote; }
    TVELKOGZtCntDwnHandler *CountDown() const { return FCntDwnHandler.get(); }
    TVELTabSet *TabBar() const { return TabSet1; }
    QStackedWidget *Notebook() const { return ntbkMain; }
    QWidget *ClientPanel() const { return pnlGes; }
    QFrame *TabPanel() const { return pnlTabSet; }
    const TMainTimers &Timers() const { return FTimers; }
    const TMainMenuActions &Menu() const { return FMenu; }
    TDailyTraining *DailyTraining() const { return FDailyTraining; }
    // The exercise action of a kind; nullptr for a kind without one.
    QAction *ExerciseAction(TVELTstArt kind) const;
    TExercisePage *Page(int index) const { return Pages.at(static_cast<std::size_t>(index)); }
    // Tests put a page of their own in place of a notebook page.
    void ReplacePage(int index, TExercisePage *page);

    // ---- state, read by tests
    int HelpContext() const { return FHelpContext; }
    bool FirstShowDone() const { return !FFirstShow; }
    bool KleineSchriften() const { return FKleineSchriften; }
    bool RuecksetzReturn() const { return FRuecksetzReturn; }
    bool LockVonTstEnde() const { return FLockVonTstEnde; }
    int OldTabSetIdx() const { return FOldTabSetIdx; }
    bool TabSet1ClickDisabled() const { return FTabSet1DisableClickEvent; }
    // What reading the settings found beyond the values (an invalid background kind).
    const TStartParamsReadInfo &StartParamsInfo() const { return FStartParamsInfo; }

public slots:
    void TabSet1Change(int oldIndex);
    void TabSet1Click();
    void tmrShowTimeTimer();
    void tmrStatistZeitTimer();
    void tmrSetFocusOnNaechstTimer();
    void tmrSetOnNaechstNachResetTimer();
    void tmrBewegTimer();

protected:
    void FormCreate();
    void FormShow();
    void FormClose();
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void BuildUi();
    // The help topic follows the big mode once the first page was entered.
    void SetHelpContextForMode();
    void BuildMenu();
    void BuildTabs();
    void BuildSelectionPanel();
    void OfferHint();
    void mnuTestbedienHinweisClick();
    void ShowHelpForActiveWindow();
    bool HelpKeyEvent(QObject *watched, QEvent *event);
    // The locks of a key release in the window (key preview); true when the
    // release is swallowed.
    bool ReleaseLockEvent(QObject *watched, QEvent *event);
    void actnSpeichernURuecksetzenExecute();
    void actnRuecksetzenExecute();
    void actnKurzstatistikExecute();
    void actnGesamtstatistikExecute();
    // The options dialog; a running test ends first, if the player agrees.
    void mnuOptionenClick();
    // The next-button acted: a mouse button (Key 0) or a key was released on it.
    void btnNaechsterReleased(int Key);
    QTimer *MakeTimer(const char *name, int interval);
    // While a task is shown the focus stays off the page's option controls:
    // where the page put it, or the answer place (or the page itself).
    void KeepFocusOffOptions(TExercisePage *p);
    // The task of the shown page is over (the next-button comes back).
    void EndTaskShown();
    // The selection panel: the keys 1 to 6 and Escape while it is up, and
    // any other use of the window sends it away. True when the event is used up.
    bool SelectionPanelEvent(QObject *watched, QEvent *event);
    // The page of the exercise of a kind.
    TExercisePage *PageOf(TVELTstArt kind) const;

    // Fields of the shell.
    bool FFirstShow = true;
    TStartParamsReadInfo FStartParamsInfo;
    bool FKleineSchriften = true;
    bool FRuecksetzReturn = false;
    bool FLockVonTstEnde = false;
    int FOldTabSetIdx = 0;
    bool FTabSet1DisableClickEvent = false;
    bool FAllowSetOnNaechster = true;
    std::unique_ptr<TVELKOGZtCntDwnHandler> FCntDwnHandler;
    std::unique_ptr<TVELVProc> FVProcssr;
    int FHelpContext = 1001;
    int OldNtbkPageIdx = 0;
    bool bHinwBeiWechsel = false;

    // Controls and collaborators.
    TClientArea *FClient = nullptr;
    QWidget *pnlGes = nullptr;
    TMainAppearance *FAppearance = nullptr;
    QFrame *pnlTabSet = nullptr;
    QLabel *pnlTSLCap = nullptr;
    TVELTabSet *TabSet1 = nullptr;
    QStackedWidget *ntbkMain = nullptr;
    std::array<TExercisePage *, NtbkPageCount> Pages{};
    TBottomStrip *pnlBtm = nullptr;
    TSelectionPanel *pnlBeweg = nullptr;
    TFeedback *FFeedback = nullptr;
    TPromptBlinker *FPromptBlinker = nullptr;
    TSpokenNote *FSpokenNote = nullptr;
    TMainTimers FTimers;
    TMainMenuActions FMenu;
    TDailyTraining *FDailyTraining = nullptr;
    TLDM1 *FLDM1 = nullptr;
    QDialog *FAboutBox = nullptr;
    TfrmGesStatKOGMED *FGesStat = nullptr;
};

} // namespace kog
