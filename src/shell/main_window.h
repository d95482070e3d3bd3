#pragma once
// The main window: a coordinator of tab bar, notebook, bottom strip, menus and
// timers. Exercise pages, the run cycle, count-down, feedback and navigation
// live in their own classes; this window wires them together.
#include "declarations.h"
#include "kinds.h"
#include "shell_interface.h"
#include "start_params.h"

#include <QMainWindow>
#include <array>

class QAction;
class QDialog;
class QActionGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QStackedWidget;
class QTimer;

namespace kog {

class TExercisePage;
class TMemoriseTextPage;
class TFacesPage;
class TCardFieldPage;
class TArithmeticPage;
class TWordListPage;
class TNameTextsPage;
class TGraphicPage;
class TLDM1;
class TVELTabSet;
class TVELGlyphButton;
class TVELPnlBigMsg;
class TVELLed;
class TVELDialGauge;
class TVELKOGZtCntDwnHandler;
class TVELSoundPlayer;
struct TStatParam;

// Which face pictures of the feedback are shown.
enum TVELBildOKStatus : quint8 { isAus, isOK, isFalse };

class TfrmMain : public QMainWindow, public IKogShell {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // The data module is created after the main window; the start-up hands it over.
    void SetLDM1(TLDM1 *ldm) { FLDM1 = ldm; }

    // Settings record of the exercise of the selected tab, from its page's controls.
    void GetAktTstEinstellDta(TVELPTstEinstellDta &rec);

    // Navigation.
    void Go2HptTst4TstStart(TVELTstArt ZielTstArt, bool TabSetTriggered, bool HideHinwFenster);
    void g0NtBkPageChange(TVELTstArt ZielTstArt, bool bShowHinw, TVELKOGTstWchselRichtg TstWchselRichtg);
    void InitPageExercise();

    // Run cycle.
    void StartRunClock() override;
    void StopRunClock();
    void SetRunIndicator(bool running);
    bool IsRunRunning() const;
    void ResetRun(bool stop);
    void g0SetOnNaechster() override;
    void SetAllowSetOnNaechster(bool Value) { FAllowSetOnNaechster = Value; }
    bool AllowSetOnNaechster() const { return FAllowSetOnNaechster; }
    void SaveRunResult(bool ask);
    void SaveAndReset(bool ask);
    void SpWerte();
    void ChangeTstMode4All() override;
    // One press of the next-button (on release of the mouse or Enter).
    void NextStep();

    // Count-down.
    void SetZeit4CntDwnOO(bool ZtCountDownAn, int ZtCountDownSec);

    // Feedback.
    void ShowGesichtImgOK(TVELBildOKStatus ZeigStatus);
    void SetSoundOO(bool An4OK, bool An4Fehler, bool An4Ende);
    bool SndShallPlaySnd4OK() const { return FPlaySnd4OK; }
    bool SndShallPlaySnd4Fehler() const { return FPlaySnd4Fehler; }
    bool SndShallPlaySnd4Ende() const { return FPlaySnd4Ende; }
    void SndDoPlaySnd4OK();
    void SndDoPlaySnd4Fehler();
    void SndDoPlaySnd4Ende();
    void OpenSounds();
    void ReportAnswer(bool Right, bool Adjust, int &Level, int MinLevel) override;
    void NoDoubleEntryNotice() override;
    QTimer *DisplayTimer() override { return tmrShowTime; }
    void EnableNextButton(bool Enable, bool Focus) override;
    void AnzeigeAnforderungMindEinZeichenEigeb() override;
    void AnzeigeAnfordergMind1ZeichenEigeb_Aus() override;
    int FDrchLaufMind1ZeichenBlinker = 0;
    TVELPnlBigMsg *MessagePanel() override { return PnlBigMsg1; }

    // Tests put a page of their own in place of an exercise page.
    void ReplacePage(int index, TExercisePage *page);
    TExercisePage *Page(int index) const { return Pages.at(static_cast<std::size_t>(index)); }

    int HelpContext() const { return FHelpContext; }

    // Navigation helpers.
    void DisableMnuNtryOO(bool Disable);
    void SlideSelectionIn(bool animate);
    void SlideSelectionOut(bool animate);
    bool SlideRunning() const;
    int SlideStep() const;
    // The picture of an exercise page for the hint window: the live page with
    // numbered markers; a null picture for a page without an exercise.
    QPixmap InstructionPicture(int page);
    void SetAboutBox(QDialog *about) { FAboutBox = about; }
    bool FirstShowDone() const { return !FFirstShow; }

    // Fields of the shell.
    bool FFirstShow = true;
    // What reading the settings found beyond the values (an invalid background kind).
    TStartParamsReadInfo FStartParamsInfo;
    bool FKleineSchriften = true;
    bool FGrossMode = false;
    bool FRuecksetzReturn = false;
    bool FSoundOpen = false;
    bool FPlaySnd4OK = false;
    bool FPlaySnd4Fehler = false;
    bool FPlaySnd4Ende = false;
    bool FLockVonTstEnde = false;
    int FOldTabSetIdx = 0;
    bool FTabSet1DisableClickEvent = false;
    bool FAllowSetOnNaechster = true;
    bool FPnlBewegIstOben = false;
    TVELBildOKStatus FOKGesichtsVisibState = isAus;
    TVELKOGZuordnngsStrg *FKOGZuOrdngsStrg = nullptr;
    TVELKOGZtCntDwnHandler *FCntDwnHandler = nullptr;

    // Controls.
    QWidget *pnlGes = nullptr;
    QFrame *pnlTabSet = nullptr;
    QLabel *pnlTSLCap = nullptr;
    TVELTabSet *TabSet1 = nullptr;
    QStackedWidget *ntbkMain = nullptr;
    QFrame *pnlBtm = nullptr;
    TVELLed *LEDAnzgTLft = nullptr;
    QLabel *lblLaeuft = nullptr;
    TVELDialGauge *ggDirektErfolgsAnzge = nullptr;
    QLineEdit *edtTDsp = nullptr;
    TVELPnlBigMsg *PnlBigMsg1 = nullptr;
    QLabel *lblActnMsgAzg = nullptr;
    QFrame *shpErfolgsMsgRandLi = nullptr;
    QFrame *shpErfolgsMsgRandRe = nullptr;
    TVELGlyphButton *btnNaechster = nullptr;
    QLabel *imgWahlGriff = nullptr;
    QLabel *imgGesichtOKL = nullptr;
    QLabel *imgGesichtOKR = nullptr;
    QLabel *imgGesichtOKRfalse = nullptr;
    QLabel *lblRestZeitCap = nullptr;
    QLabel *lblRestZt = nullptr;
    QProgressBar *prgrBarCntDown = nullptr;
    TVELSoundPlayer *mpOK = nullptr;
    TVELSoundPlayer *mpFehler = nullptr;
    TVELSoundPlayer *mpEnde = nullptr;
    QFrame *pnlBeweg = nullptr;
    QLabel *lblAuswhl_pnlBewegUeberschr = nullptr;
    QLabel *lblAuswhl_pnlBewegBu = nullptr;
    QLabel *lblAuswhl_pnlBewegGes = nullptr;
    QLabel *lblAuswhl_pnlBewegGr = nullptr;
    QLabel *lblAuswhl_pnlBewegKaFld = nullptr;
    QLabel *lblAuswhl_pnlBewegRe = nullptr;
    QLabel *lblAuswhl_pnlBewegWoLst = nullptr;
    QLabel *imgWahlGriffBeweg = nullptr;
    std::array<TExercisePage *, NtbkPageCount> Pages{};

    // Timers.
    QTimer *tmrShowTime = nullptr;
    QTimer *tmrStatistZeit = nullptr;
    QTimer *tmrSetFocusOnNaechst = nullptr;
    QTimer *tmrBeweg = nullptr;
    QTimer *tmrMind1Zeich = nullptr;
    QTimer *tmrFarbWechler = nullptr;

    // Actions and menus.
    QActionGroup *actnLst1 = nullptr;
    QAction *actnTstWo = nullptr;
    QAction *actnTstGesichtr = nullptr;
    QAction *actnTstGr = nullptr;
    QAction *actnTstKaFld = nullptr;
    QAction *actnTstRe = nullptr;
    QAction *actnTstWoLst = nullptr;
    QAction *mnuBeenden = nullptr;
    QAction *mnuSpeichernURuecksetzen = nullptr;
    QAction *mnuRuecksetzen = nullptr;
    QAction *mnuKurzstatistik = nullptr;
    QAction *mnuGesamtstatistik = nullptr;
    QAction *mnuOptionen = nullptr;
    QAction *mnuHilfeInhalt = nullptr;
    QAction *mnuHilfeVerwenden = nullptr;
    QAction *mnuInfo = nullptr;
    QAction *mnuTestbedienHinweis = nullptr;

    TMemoriseTextPage *MemoriseTextPage() const;
    TFacesPage *FacesPage() const;
    TCardFieldPage *CardFieldPage() const;
    TArithmeticPage *ArithmeticPage() const;
    TWordListPage *WordListPage() const;
    TNameTextsPage *NameTextsPage() const;
    TGraphicPage *GraphicPage() const;

public slots:
    void TabSet1Change(int oldIndex);
    void TabSet1Click();
    void tmrShowTimeTimer();
    void tmrStatistZeitTimer();
    void tmrSetFocusOnNaechstTimer();
    void tmrBewegTimer();
    void tmrMind1ZeichTimer();

protected:
    void FormCreate();
    void FormShow();
    void FormClose();
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildUi();
    void BuildBottomStrip();
    void BuildMenu();
    void BuildTabs();
    void BuildFeedbackControls();
    void BuildSelectionPanel();
    void SlideTick();
    void ResetSelLabels();
    void OfferHint();
    void mnuTestbedienHinweisClick();
    void ShowHelpForActiveWindow();
    bool NavigationEvent(QObject *watched, QEvent *event);
    void actnSpeichernURuecksetzenExecute();
    void actnRuecksetzenExecute();
    void actnKurzstatistikExecute();
    void btnNaechsterMouseUp();
    void btnNaechsterKeyUp(int key);
    QTimer *MakeTimer(const char *name, int interval);

    TLDM1 *FLDM1 = nullptr;
    QDialog *FAboutBox = nullptr;
    QTimer *FSlideTimer = nullptr;
    int FSlideStepsLeft = 0;
    int FSlideDelta = 0;
    bool FSlideOut = false;
    QList<QPair<QLabel *, QAction *>> FSelLabels;
    int FHelpContext = 1001;
    int OldNtbkPageIdx = 0;
    bool bHinwBeiWechsel = false;
};

} // namespace kog
