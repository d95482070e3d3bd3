#include "main_window.h"

#include "appearance.h"
#include "bottom_strip.h"
#include "client_area.h"
#include "daily_training.h"
#include "countdown.h"
#include "dialog_service.h"
#include "card_painters.h"
#include "exercise_page.h"
#include "exercise_registry.h"
#include "feedback.h"
#include "glyph_button.h"
#include "help_window.h"
#include "hint_window.h"
#include "ini_file.h"
#include "kog_error.h"
#include "message_panel.h"
#include "old_result_files.h"
#include "options_window.h"
#include "overall_statistics_window.h"
#include "program_picture.h"
#include "progress_window.h"
#include "prompt_blinker.h"
#include "spoken_note.h"
#include "release_button.h"
#include "result_store.h"
#include "selection_panel.h"
#include "tab_bar.h"
#include "ui_helpers.h"
#include "vocabulary_processor.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolTip>

namespace kog {

namespace {

constexpr int ClientWidth = 623;
constexpr int ClientHeight = 431;
constexpr int TabSetHeight = 20;
constexpr int TabCaptionWidth = 120;

// Old per-tab result files are cut to this many records when the window closes.
constexpr int KeepResultRecords = 800;
// Tab numbers of the old per-tab result files.
constexpr int FirstOldResultTab = 1;
constexpr int LastOldResultTab = TabCount();
// A face picture this high means the system enlarged the window for large fonts.
constexpr int LargeFontsFaceHeight = 70;
// Pause before the next-button takes the focus after a reset.
constexpr int ResetFocusDelayMs = 150;

const char *const LargeFontsMsg =
    "Achtung: Auf Ihrem System ist Nicht-Standard\r\n'Vergrößerte Darstellung/Große Schriften'\r\n"
    "eingestellt - Verzerrungen können auftreten!\r\n!!! Ggf. Bildschirmauflösung anpassen !!!";
const char *const ErrInvalidTstNo = "Ungültige Test-Nr!";
const char *const MsgTestAbbrechenOptionen = "Test abbrechen zum Optionen ändern?";
// The settings file's section of the exercises' own options.
const char *const SectUebungsOptionen = "UEBUNGSOPTIONEN";

} // namespace

TfrmMain::TfrmMain(QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    BuildUi();
    FormCreate();
}

TfrmMain::~TfrmMain() {
    // FormDestroy: the hooks into this window go first, then the sounds.
    qApp->removeEventFilter(this);
    TfrmHinweis1::OnStartRun = nullptr;
    TfrmHinweis1::PagePicture = nullptr;
    TfrmHinweis1::NtbkPage = nullptr;
    FFeedback->CloseSounds();
}

QTimer *TfrmMain::MakeTimer(const char *name, int interval) {
    auto *t = new QTimer(this);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(interval);
    return t;
}

void TfrmMain::BuildUi() {
    SetBackground(this, ToQColor(cl::clSkyBlue));
    // A window with title, minimise, maximise and close buttons; the
    // minimise button goes while the window is in big mode.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    // The client area shows the window's colour and, in big mode, the
    // background around the exercise area pnlGes.
    FClient = new TClientArea(this);
    FClient->setObjectName(QStringLiteral("pnlClient"));
    FClient->setMinimumSize(ClientWidth, ClientHeight);
    FClient->SetColor(ToQColor(cl::clSkyBlue));
    setCentralWidget(FClient);

    pnlGes = new QWidget(FClient);
    pnlGes->setObjectName(QStringLiteral("pnlGes"));
    pnlGes->setFixedSize(ClientWidth, ClientHeight);
    pnlGes->move(0, 0);
    FClient->SetExerciseArea(pnlGes);

    // The tab bar with its caption.
    pnlTabSet = new QFrame(pnlGes);
    pnlTabSet->setObjectName(QStringLiteral("pnlTabSet"));
    pnlTabSet->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlTabSet->setGeometry(0, 0, ClientWidth, TabSetHeight);
    SetBackground(pnlTabSet, ToQColor(cl::clBlue));

    // The caption's T is the accelerator of the tab bar (Alt+T).
    pnlTSLCap = new QLabel(QStringLiteral(" &Test / Untertyp:"), pnlTabSet);
    pnlTSLCap->setObjectName(QStringLiteral("pnlTSLCap"));
    pnlTSLCap->setGeometry(1, 1, TabCaptionWidth, TabSetHeight - 2);
    pnlTSLCap->setFont(MakeFont("Arial", 13, true, true));
    // The caption keeps clear of its picture at the right.
    pnlTSLCap->setContentsMargins(0, 0, 18, 0);
    FitLabelFont(pnlTSLCap, QStringLiteral(" Test / Untertyp:"));
    SetBackground(pnlTSLCap, ToQColor(cl::clBlue));
    SetTextColor(pnlTSLCap, ToQColor(cl::clLime));
    auto *capPic = new QLabel(pnlTSLCap);
    capPic->setObjectName(QStringLiteral("imgTSLCap"));
    capPic->setPixmap(TabCaptionPicture(16));
    capPic->setAccessibleName(QStringLiteral("Zierbild"));
    capPic->setGeometry(TabCaptionWidth - 18, 1, 16, 16);

    TabSet1 = new TVELTabSet(pnlTabSet);
    TabSet1->setObjectName(QStringLiteral("TabSet1"));
    TabSet1->setGeometry(TabCaptionWidth + 2, 1, ClientWidth - TabCaptionWidth - 3, TabSetHeight - 2);
    TabSet1->setFont(MakeFont("Arial", 8, false));
    TabSet1->OnChange = [this](int oldIndex) { TabSet1Change(oldIndex); };
    TabSet1->OnClick = [this] { TabSet1Click(); };
    pnlTSLCap->setBuddy(TabSet1);

    // The notebook with its sixteen pages, made by the exercise registry.
    ntbkMain = new QStackedWidget(pnlGes);
    ntbkMain->setObjectName(QStringLiteral("ntbkMain"));
    ntbkMain->setGeometry(0, TabSetHeight, ClientWidth, ClientHeight - TabSetHeight - TBottomStrip::StripHeight);
    ntbkMain->setFont(MakeFont("Arial", 16, false));
    SetBackground(ntbkMain, ToQColor(cl::clYellow));
    for (int i = 0; i < NtbkPageCount; ++i) {
        TExercisePage *page = CreateNtbkPage(i, ntbkMain);
        page->SetShell(this);
        Pages.at(static_cast<std::size_t>(i)) = page;
        ntbkMain->addWidget(page);
    }

    pnlBtm = new TBottomStrip(ClientWidth, pnlGes);
    pnlBtm->move(0, ClientHeight - TBottomStrip::StripHeight);
    FFeedback = new TFeedback(pnlBtm->imgGesichtOKL, pnlBtm->imgGesichtOKR, pnlBtm->imgGesichtOKRfalse, this);
    FPromptBlinker =
        new TPromptBlinker(pnlBtm->lblActnMsgAzg, pnlBtm->shpErfolgsMsgRandLi, pnlBtm->shpErfolgsMsgRandRe, this);
    FSpokenNote = new TSpokenNote(this);

    FTimers.tmrShowTime = MakeTimer("tmrShowTime", 988);
    FTimers.tmrShowTime->setTimerType(Qt::PreciseTimer);
    FTimers.tmrStatistZeit = MakeTimer("tmrStatistZeit", 988);
    FTimers.tmrStatistZeit->setTimerType(Qt::PreciseTimer);
    FTimers.tmrSetFocusOnNaechst = MakeTimer("tmrSetFocusOnNaechst", 100);
    FTimers.tmrSetOnNaechstNachReset = MakeTimer("tmrSetOnNaechstNachReset", ResetFocusDelayMs);
    FTimers.tmrSetOnNaechstNachReset->setSingleShot(true);
    FTimers.tmrBeweg = MakeTimer("tmrBeweg", 100);
    connect(FTimers.tmrShowTime, &QTimer::timeout, this, &TfrmMain::tmrShowTimeTimer);
    connect(FTimers.tmrStatistZeit, &QTimer::timeout, this, &TfrmMain::tmrStatistZeitTimer);
    connect(FTimers.tmrSetFocusOnNaechst, &QTimer::timeout, this, &TfrmMain::tmrSetFocusOnNaechstTimer);
    connect(FTimers.tmrSetOnNaechstNachReset, &QTimer::timeout, this, &TfrmMain::tmrSetOnNaechstNachResetTimer);
    connect(FTimers.tmrBeweg, &QTimer::timeout, this, &TfrmMain::tmrBewegTimer);
    connect(pnlBtm->btnNaechster, &TVELReleaseButton::Released, this, &TfrmMain::btnNaechsterReleased);

    BuildMenu();
    BuildSelectionPanel();

    // The look the player chooses, laid over the parts of the window.
    FAppearance = new TMainAppearance({.Window = this,
                                       .Client = FClient,
                                       .ExerciseArea = pnlGes,
                                       .Notebook = ntbkMain,
                                       .TabBar = TabSet1,
                                       .TabCaption = pnlTSLCap,
                                       .MessagePanel = pnlBtm->PnlBigMsg1,
                                       .SelectionPanel = pnlBeweg},
                                      this);
    FTimers.tmrFarbWechler = FAppearance->ColourChanger();
    connect(FAppearance, &TMainAppearance::GrossModeChanged, this, [this] { SetHelpContextForMode(); });
    // The design colours of the tab strip, until the settings are applied.
    FAppearance->BereichtrennerFarbesetzn(cl::clLime);

    // The window opens at the size of its exercise area; it grows only when
    // it is maximised (big mode).
    resize(sizeHint());
    setMinimumSize(sizeHint());
    CenterOnScreen(this);
}

void TfrmMain::BuildMenu() {
    auto addAction = [this](QMenu *menu, const QString &text, const char *name, const QKeySequence &key = {}) {
        auto *a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) a->setShortcut(key);
        return a;
    };
    QMenu *mnuDatei = menuBar()->addMenu(QStringLiteral("&Datei"));
    mnuDatei->setObjectName(QStringLiteral("mnuDatei"));
    FMenu.mnuBeenden = addAction(mnuDatei, QStringLiteral("&Beenden"), "mnuBeenden", QKeySequence(Qt::ALT | Qt::Key_X));
    // Ctrl+Q, the desktop's usual key for quitting, takes the same way.
    FMenu.mnuBeenden->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Q)});
    FMenu.mnuBeenden->setStatusTip(QStringLiteral("Anwendung verlassen"));
    FMenu.mnuBeenden->setToolTip(QStringLiteral("Anwendung verlassen"));
    connect(FMenu.mnuBeenden, &QAction::triggered, this, &QWidget::close);

    QMenu *mnuUebungen = menuBar()->addMenu(QStringLiteral("&Übungen"));
    mnuUebungen->setObjectName(QStringLiteral("mnuUebungen"));
    FMenu.mnuSpeichernURuecksetzen = addAction(mnuUebungen, QStringLiteral("&Speichern und Rücksetzen"),
                                               "mnuSpeichernURuecksetzen", QKeySequence(Qt::CTRL | Qt::Key_S));
    FMenu.mnuRuecksetzen =
        addAction(mnuUebungen, QStringLiteral("&Rücksetzen"), "mnuRuecksetzen", QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuUebungen->addSeparator();

    // The action list: one action per exercise of the registry that the
    // player chooses from the menu, and a menu entry bound to it.
    FMenu.actnLst1 = new QActionGroup(this);
    FMenu.actnLst1->setObjectName(QStringLiteral("actnLst1"));
    FMenu.actnLst1->setExclusive(false);
    // Exercises without a tab come last, in the submenu "&Weitere Übungen".
    QMenu *mnuWeitere = nullptr;
    for (const TExerciseRow &row : ExerciseRegistry()) {
        if (!row.ActionName) continue;
        const bool more = row.Reach() == erMoreMenu;
        if (more && !mnuWeitere) {
            mnuWeitere = new QMenu(QStringLiteral("&Weitere Übungen"), mnuUebungen);
            mnuWeitere->setObjectName(QStringLiteral("mnuWeitereUebungen"));
        }
        const QString caption = more ? QString::fromUtf8(row.MoreMenuCaption)
                                     : TVELKOGZuordnngsStrg::GetMnuCapNtry(row.Kind);
        auto *a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(row.ActionName));
        a->setProperty("category", QStringLiteral("mnuTst"));
        a->setProperty("groupIndex", 44);
        a->setData(static_cast<int>(row.Kind));
        const TVELTstArt kind = row.Kind;
        connect(a, &QAction::triggered, this, [this, kind] { Go2HptTst4TstStart(kind, false, false); });
        FMenu.actnLst1->addAction(a);
        // The menu entry shows the caption of its action and executes it.
        auto *item = new QAction(a->text(), this);
        item->setObjectName(QString::fromLatin1(row.MenuItemName));
        connect(a, &QAction::changed, item, [a, item] {
            item->setText(a->text());
            item->setEnabled(a->isEnabled());
        });
        connect(item, &QAction::triggered, a, &QAction::trigger);
        (more ? mnuWeitere : mnuUebungen)->addAction(item);
    }
    // The daily training, directly above "&Weitere Übungen"; while it runs,
    // Escape (or its own entry) ends it.
    mnuUebungen->addSeparator();
    FDailyTraining = new TDailyTraining(*this);
    FMenu.mnuTagestrainingBeenden =
        addAction(mnuUebungen, QStringLiteral("Tagestraining &beenden"), "mnuTagestrainingBeenden",
                  QKeySequence(Qt::Key_Escape));
    FMenu.mnuTagestrainingBeenden->setVisible(false);
    FMenu.mnuTagestraining = addAction(mnuUebungen, QStringLiteral("&Tagestraining..."), "mnuTagestraining");
    connect(FMenu.mnuTagestraining, &QAction::triggered, FDailyTraining, &TDailyTraining::mnuTagestrainingClick);
    connect(FMenu.mnuTagestrainingBeenden, &QAction::triggered, FDailyTraining, &TDailyTraining::Abort);
    connect(FDailyTraining, &TDailyTraining::RunningChanged, this, [this](bool running) {
        FMenu.mnuTagestraining->setEnabled(!running);
        FMenu.mnuTagestrainingBeenden->setVisible(running);
    });
    if (mnuWeitere) mnuUebungen->addMenu(mnuWeitere);

    QMenu *mnuStatistik = menuBar()->addMenu(QStringLiteral("St&atistik"));
    mnuStatistik->setObjectName(QStringLiteral("mnuStatistik"));
    FMenu.mnuKurzstatistik = addAction(mnuStatistik, QStringLiteral("&Kurzstatistik aktueller Test..."),
                                       "mnuKurzstatistik", QKeySequence(Qt::CTRL | Qt::Key_K));
    FMenu.mnuGesamtstatistik =
        addAction(mnuStatistik, QStringLiteral("Gesamtstatistik &Eigenerfolg..."), "mnuGesamtstatistik");
    FMenu.mnuFortschritt = addAction(mnuStatistik, QStringLiteral("&Fortschritt..."), "mnuFortschritt");

    QMenu *mnuOptionenMenu = menuBar()->addMenu(QStringLiteral("&Optionen"));
    mnuOptionenMenu->setObjectName(QStringLiteral("mnuOptionenMenu"));
    FMenu.mnuOptionen =
        addAction(mnuOptionenMenu, QStringLiteral("&Aussehen und Verhalten anpassen..."), "mnuOptionen");

    QMenu *mnuHilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    mnuHilfe->setObjectName(QStringLiteral("mnuHilfe"));
    FMenu.mnuHilfeInhalt = addAction(mnuHilfe, QStringLiteral("&Inhalt"), "mnuHilfeInhalt", QKeySequence(Qt::Key_F1));
    FMenu.mnuHilfeVerwenden = addAction(mnuHilfe, QStringLiteral("&Hilfe verwenden"), "mnuHilfeVerwenden");
    mnuHilfe->addSeparator();
    FMenu.mnuInfo = addAction(mnuHilfe, QStringLiteral("Inf&o..."), "mnuInfo");

    QMenu *mnuBedienhinweise = menuBar()->addMenu(QStringLiteral("Bedienhinweis&e"));
    mnuBedienhinweise->setObjectName(QStringLiteral("mnuBedienhinweise"));
    FMenu.mnuTestbedienHinweis = addAction(mnuBedienhinweise, QStringLiteral("&Testbedien-Hinweisfenster anzeigen"),
                                           "mnuTestbedienHinweis");

    connect(FMenu.mnuSpeichernURuecksetzen, &QAction::triggered, this, &TfrmMain::actnSpeichernURuecksetzenExecute);
    connect(FMenu.mnuRuecksetzen, &QAction::triggered, this, &TfrmMain::actnRuecksetzenExecute);
    connect(FMenu.mnuKurzstatistik, &QAction::triggered, this, &TfrmMain::actnKurzstatistikExecute);
    connect(FMenu.mnuGesamtstatistik, &QAction::triggered, this, &TfrmMain::actnGesamtstatistikExecute);
    connect(FMenu.mnuFortschritt, &QAction::triggered, this, [this] { ShowFortschritt(FLDM1, FGesStat, this); });
    connect(FMenu.mnuTestbedienHinweis, &QAction::triggered, this, &TfrmMain::mnuTestbedienHinweisClick);
    connect(FMenu.mnuOptionen, &QAction::triggered, this, &TfrmMain::mnuOptionenClick);
    connect(FMenu.mnuInfo, &QAction::triggered, this, [this] {
        if (FAboutBox) FAboutBox->exec();
    });
    connect(FMenu.mnuHilfeInhalt, &QAction::triggered, this, [this] { ShowHelp(FHelpContext); });
    connect(FMenu.mnuHilfeVerwenden, &QAction::triggered, this, [] { ShowHelpOnHelp(); });
}

void TfrmMain::mnuOptionenClick() {
    // A running test ends for the options; before it is reset, its result
    // is offered for saving as when the exercise is left.
    if (IsRunRunning()) {
        if (MessageDlg(QString::fromUtf8(MsgTestAbbrechenOptionen), TMsgDlgType::mtWarning,
                       TMsgDlgButtons::mbOKAbort) != TModalResult::mrOK)
            return;
        SpWerte();
        ResetRun(true);
    }
    TfrmOptionen::Execute(*this, FLDM1);
    FDailyTraining->KeepCountDown();
}

void TfrmMain::BuildSelectionPanel() {
    pnlBeweg = new TSelectionPanel(this, pnlBtm->imgWahlGriff);
    for (const TExerciseRow &row : ExerciseRegistry())
        if (row.Reach() == erTab && row.SelLabelName) pnlBeweg->AddExercise(row.Kind, row.SelLabelName, ExerciseAction(row.Kind));
}

QAction *TfrmMain::ExerciseAction(TVELTstArt kind) const {
    for (QAction *a : FMenu.actnLst1->actions())
        if (a->data().toInt() == static_cast<int>(kind)) return a;
    return nullptr;
}

TExercisePage *TfrmMain::PageOf(TVELTstArt kind) const { return Page(GetPageIdx4TstArt(kind)); }

// ------------------------------------------------------------------ life cycle

void TfrmMain::FormCreate() {
    // The fields start as for a window that was never shown.
    FFirstShow = true;
    FRuecksetzReturn = false;
    FLockVonTstEnde = false;
    FOldTabSetIdx = 0;
    FTabSet1DisableClickEvent = false;
    FAllowSetOnNaechster = true;
    GlobalParams.ResetTstDrchlfCnt();

    // The selection panel waits below the window until its timer brings it up;
    // hints are yellow.
    FTimers.tmrBeweg->stop();
    FTimers.tmrBeweg->setInterval(100);
    QPalette tipPal = QToolTip::palette();
    tipPal.setColor(QPalette::ToolTipBase, ToQColor(cl::clYellow));
    tipPal.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tipPal);
    pnlBeweg->hide();
    pnlBeweg->move(pnlBeweg->x(), height() + 100);

    TVELKOGZuordnngsStrg::SetCurrTstArt4Init(ttMT);
    FCntDwnHandler = std::make_unique<TVELKOGZtCntDwnHandler>();

    // A system with enlarged fonts shows the face picture of the faces page
    // taller than designed: warn once, and let the number pictures know.
    const auto *facePicture = ntbkMain->findChild<QWidget *>(QStringLiteral("imgAbfragGesicht"));
    FKleineSchriften = !facePicture || facePicture->height() < LargeFontsFaceHeight;
    if (!FKleineSchriften) {
        MessageDlg(QString::fromUtf8(LargeFontsMsg), TMsgDlgType::mtWarning, TMsgDlgButtons::mbOK);
        SetEnlargedDisplay(true);
    }

    setWindowTitle(QString::fromUtf8(ProductTitle));

    // The settings: the global time multiplier is always 10; big mode at
    // start, the look, sounds and count-down follow the file.
    FStartParamsInfo = ReadStartParams(GlobalParams);
    GlobalParams.iTimeMult = 10;
    FAppearance->SetGrossModeEA(GlobalParams.GroMoParams.FGrossModeBeiStrt);
    ApplyPreferences(GlobalParams);

    // The option controls of the pages show the options of the last
    // session (or their design values); the memorise-text exercise starts
    // with the string kind of its page. From now on each change is kept.
    ReadExerciseOptions();
    for (TExercisePage *page : Pages)
        connect(page, &TExercisePage::OwnOptionsChanged, this, &TfrmMain::WriteExerciseOptions);
    PageOf(ttMT)->StartRun();

    FVProcssr = std::make_unique<TVELVProc>();

    // The hint window starts the run and shows the steps and pictures of the live pages.
    TfrmHinweis1::OnStartRun = [this] { StartRunClock(); };
    TfrmHinweis1::PagePicture = [this](int page) { return InstructionPicture(page); };
    TfrmHinweis1::NtbkPage = [this](int page) -> const TExercisePage * { return Page(page); };

    // Key preview: the window sees the key events of its controls first
    // (the locks of the next-button and the F1 key).
    qApp->installEventFilter(this);
}

void TfrmMain::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (FFirstShow) FormShow();
}

void TfrmMain::FormShow() {
    FFeedback->OpenSounds();
    FCntDwnHandler->InitCtrls(pnlBtm->lblRestZeitCap, pnlBtm->lblRestZt, pnlBtm->prgrBarCntDown);
    FCntDwnHandler->Refresh();
    SetRunIndicator(false);
    if (FLDM1) FLDM1->Open();
    // The memorise-text exercise starts again at its normal time factor, with
    // clear displays.
    PageOf(ttMT)->FirstShow();
    FTimers.tmrShowTime->stop();
    pnlBtm->PnlBigMsg1->Clear();
    AnzeigeAnfordergMind1ZeichenEigeb_Aus();
    g0SetOnNaechster();
    BuildTabs();
    // Enter the memorise-text page without the hint window; the selection
    // panel comes 100 ms later.
    Go2HptTst4TstStart(ttMT, false, true);
    FTimers.tmrBeweg->start();
    FFirstShow = false;
}

void TfrmMain::closeEvent(QCloseEvent *event) {
    // A run with answers is not lost without a question.
    if (!OfferRunBeforeClosing()) {
        event->ignore();
        return;
    }
    FormClose();
    QMainWindow::closeEvent(event);
}

void TfrmMain::FormClose() {
    // The old per-tab result files are cut to their last records; the result
    // store writes its tables (the running run was offered for saving before).
    for (int n = FirstOldResultTab; n <= LastOldResultTab; ++n) KeepLastResultRecords(n, KeepResultRecords);
    if (FLDM1) FLDM1->Absp();
    // The options as the player leaves them; a file that cannot be written
    // is reported and the window closes all the same.
    try {
        WriteExerciseOptions();
    } catch (const EKogError &e) {
        MessageDlg(e.Text(), TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
    }
}

void TfrmMain::ReadExerciseOptions() {
    const TVELIniEx &ini = SharedIni();
    const QString section = QString::fromLatin1(SectUebungsOptionen);
    for (TExercisePage *page : Pages) {
        QHash<QString, QString> values;
        for (const TOwnOption &option : page->OwnOptions())
            if (ini.ValueExists(section, option.Key)) values.insert(option.Key, ini.ReadString(section, option.Key, {}));
        if (!values.isEmpty()) page->RestoreOwnOptions(values);
    }
}

void TfrmMain::WriteExerciseOptions() {
    TVELIniEx &ini = SharedIni();
    const QString section = QString::fromLatin1(SectUebungsOptionen);
    // All options reach the file in one write.
    ini.BeginUpdate();
    for (const TExercisePage *page : Pages)
        for (const TOwnOption &option : page->OwnOptions()) ini.WriteString(section, option.Key, option.Value);
    ini.EndUpdate();
}

void TfrmMain::BuildTabs() {
    for (QAction *a : FMenu.actnLst1->actions()) {
        const auto kind = static_cast<TVELTstArt>(a->data().toInt());
        if (TVELKOGZuordnngsStrg::HasTabSetIdx(kind)) a->setText(TVELKOGZuordnngsStrg::GetMnuCapNtry(kind));
    }

    FTabSet1DisableClickEvent = true;
    TabSet1->ClearTabs();
    for (int i = 0; i < TstArtCount; ++i) {
        const auto kind = static_cast<TVELTstArt>(i);
        if (!TVELKOGZuordnngsStrg::HasTabSetIdx(kind)) continue;
        const QString caption = TVELKOGZuordnngsStrg::GetTabBezeichngShort(kind);
        // A kind without a count shows "3.Gruppe " with its blank; it is spoken without.
        TabSet1->setAccessibleTabName(TabSet1->addTab(caption), SpokenCaption(caption));
    }
    FTabSet1DisableClickEvent = false;
}

// ------------------------------------------------------------------ preferences and big mode

void TfrmMain::ApplyPreferences(const TGlobalParam &gp) {
    FAppearance->ApplyPreferences(gp);
    FFeedback->SetSoundOO(gp.SndOpt.SndBeiOK, gp.SndOpt.SndBeiFehler, gp.SndOpt.SndBeiEnde);
    // Faces that are never to be shown go at once.
    if (gp.AnzeigeGesichtOK.AnzgGesichtNie) FFeedback->ShowGesichtImgOK(isAus);
    SetZeit4CntDwnOO(gp.ZeitOpt.ZtCountDownAn, gp.ZeitOpt.ZtCountDownSec);
}

void TfrmMain::SetHelpContextForMode() {
    // Until the first page is entered the window keeps its start-up topic.
    if (FFirstShow) return;
    FHelpContext = FAppearance->IsGroMoEin() ? 0 : GetHelpCtx4TstArt(TVELKOGZuordnngsStrg::GetAktTstArt());
}

void TfrmMain::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    if (!FAppearance) return; // still being built
    // The window manager gives a maximised window its size when it is ready,
    // which may be after big mode came on: an up selection panel follows.
    pnlBeweg->KeepCentred();
    FAppearance->FormResize();
}

void TfrmMain::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    // The window manager may report the new state before or after the new
    // size; either tells whether the window is maximised.
    if (event->type() == QEvent::WindowStateChange && FAppearance) FAppearance->FormResize();
}

// ------------------------------------------------------------------ settings record

void TfrmMain::GetAktTstEinstellDta(TVELPTstEinstellDta &rec) {
    TVELTstArt kind = ttMT;
    // With no tab selected an exercise of "Weitere Übungen" is shown: the
    // current kind. The lookup leaves the current kind alone: building the
    // record for saving or for the statistics changes nothing on screen.
    if (TabSet1->TabIndex() < 0 && KindRow(TVELKOGZuordnngsStrg::GetAktTstArt()).Reach == erMoreMenu)
        kind = TVELKOGZuordnngsStrg::GetAktTstArt();
    else if (!TVELKOGZuordnngsStrg::FindTstArt4TabSetIdx(TabSet1->TabIndex() + 1, kind))
        throw EKogError(QString::fromUtf8(ErrInvalidTstNo));
    // The page fills in the options of its exercise; the count-down is the shell's.
    PageOf(kind)->GetEinstellDta(rec);
    SetEinstellTstArt(rec, kind);
    std::int32_t int1 = 0, int2 = 0, tmSec = 0;
    bool bool1 = false, bool2 = false;
    GetEinstellWerte(rec, int1, int2, tmSec, bool1, bool2);
    tmSec = FCntDwnHandler->CntDwnBenutzt() ? FCntDwnHandler->CntDwnZtSec() : -1;
    SetEinstellWerte(rec, int1, int2, tmSec, bool1, false);
}

void TfrmMain::SetOverallStatistics(TfrmGesStatKOGMED *window) { FGesStat = window; }

void TfrmMain::ReplacePage(int index, TExercisePage *page) {
    TExercisePage *old = Pages.at(static_cast<std::size_t>(index));
    const bool shown = ntbkMain->currentIndex() == index;
    ntbkMain->insertWidget(index, page);
    ntbkMain->removeWidget(old);
    old->deleteLater();
    page->SetShell(this);
    Pages.at(static_cast<std::size_t>(index)) = page;
    connect(page, &TExercisePage::OwnOptionsChanged, this, &TfrmMain::WriteExerciseOptions);
    if (shown) ntbkMain->setCurrentIndex(index);
}

} // namespace kog
