#include "main_window.h"

#include "dialog_service.h"
#include "exercise_pages.h"
#include "glyph_button.h"
#include "help_window.h"
#include "hint_window.h"
#include "kog_error.h"
#include "result_store.h"
#include "message_panel.h"
#include "program_picture.h"
#include "start_params.h"
#include "countdown.h"
#include "dial_gauge.h"
#include "feedback_pictures.h"
#include "sound_player.h"
#include "led.h"
#include "old_result_files.h"
#include "ui_helpers.h"
#include "tab_bar.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QToolTip>

namespace kog {

namespace {

constexpr int ClientWidth = 623;
constexpr int ClientHeight = 431;
constexpr int TabSetHeight = 20;
constexpr int BtmHeight = 82;

// Old per-tab result files are cut to this many records when the window closes.
constexpr int KeepResultRecords = 800;

const char *const LargeFontsMsg =
    "Achtung: Auf Ihrem System ist Nicht-Standard\r\n'Vergrößerte Darstellung/Große Schriften'\r\n"
    "eingestellt - Verzerrungen können auftreten!\r\n!!! Ggf. Bildschirmauflösung anpassen !!!";
const char *const ErrInvalidTstNo = "Ungültige Test-Nr!";
const char *const ErrTabWechselUnknown = "ERR: TabWechsel unknown";
const char *const ErrTabIndexNotAvailable = "Nicht verfügbarer Tab-Index!";

} // namespace

TfrmMain::TfrmMain(QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    BuildUi();
    FormCreate();
}

TfrmMain::~TfrmMain() {
    // FormDestroy.
    qApp->removeEventFilter(this);
    TfrmHinweis1::OnStartRun = nullptr;
    TfrmHinweis1::PagePicture = nullptr;
    for (TVELSoundPlayer *mp : {mpOK, mpFehler, mpEnde})
        if (mp) mp->Close();
    delete FCntDwnHandler;
    FCntDwnHandler = nullptr;
    delete FKOGZuOrdngsStrg;
    FKOGZuOrdngsStrg = nullptr;
}

QTimer *TfrmMain::MakeTimer(const char *name, int interval) {
    auto *t = new QTimer(this);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(interval);
    t->stop();
    return t;
}

void TfrmMain::BuildUi() {
    SetBackground(this, ToQColor(cl::clSkyBlue));

    pnlGes = new QWidget(this);
    pnlGes->setObjectName(QStringLiteral("pnlGes"));
    pnlGes->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(pnlGes);

    // Tab bar with its caption.
    pnlTabSet = new QFrame(pnlGes);
    pnlTabSet->setObjectName(QStringLiteral("pnlTabSet"));
    pnlTabSet->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlTabSet->setGeometry(0, 0, ClientWidth, TabSetHeight);
    SetBackground(pnlTabSet, ToQColor(cl::clBlue));

    pnlTSLCap = new QLabel(QStringLiteral(" Test / Untertyp:"), pnlTabSet);
    pnlTSLCap->setObjectName(QStringLiteral("pnlTSLCap"));
    pnlTSLCap->setGeometry(1, 1, 120, TabSetHeight - 2);
    pnlTSLCap->setFont(MakeFont("Arial", 13, true, true));
    SetBackground(pnlTSLCap, ToQColor(cl::clBlue));
    SetTextColor(pnlTSLCap, ToQColor(cl::clLime));
    auto *capPic = new QLabel(pnlTSLCap);
    capPic->setObjectName(QStringLiteral("imgTSLCap"));
    capPic->setPixmap(TabCaptionPicture(16));
    capPic->setGeometry(120 - 18, 1, 16, 16);

    TabSet1 = new TVELTabSet(pnlTabSet);
    TabSet1->setObjectName(QStringLiteral("TabSet1"));
    TabSet1->setGeometry(122, 1, ClientWidth - 123, TabSetHeight - 2);
    TabSet1->setFont(MakeFont("Arial", 11, false));
    TabSet1->setStyleSheet(
        QStringLiteral("QTabBar { background: lime; }"
                       "QTabBar::tab { background: lime; color: black; padding: 0px 4px; border: 1px solid #408040;"
                       " border-bottom: none; border-top-left-radius: 4px; border-top-right-radius: 4px; }"
                       "QTabBar::tab:selected { background: palette(highlight); color: palette(highlighted-text); }"));
    TabSet1->OnChange = [this](int oldIndex) { TabSet1Change(oldIndex); };
    TabSet1->OnClick = [this] { TabSet1Click(); };

    // The notebook with its sixteen pages.
    ntbkMain = new QStackedWidget(pnlGes);
    ntbkMain->setObjectName(QStringLiteral("ntbkMain"));
    ntbkMain->setGeometry(0, TabSetHeight, ClientWidth, ClientHeight - TabSetHeight - BtmHeight);
    ntbkMain->setFont(MakeFont("Arial", 16, false));
    SetBackground(ntbkMain, ToQColor(cl::clYellow));
    for (int i = 0; i < NtbkPageCount; ++i) {
        TExercisePage *page = CreateNtbkPage(i, ntbkMain);
        page->SetShell(this);
        Pages.at(static_cast<std::size_t>(i)) = page;
        ntbkMain->addWidget(page);
    }

    BuildBottomStrip();
    BuildFeedbackControls();

    tmrShowTime = MakeTimer("tmrShowTime", 988);
    tmrShowTime->setTimerType(Qt::PreciseTimer);
    tmrStatistZeit = MakeTimer("tmrStatistZeit", 988);
    tmrStatistZeit->setTimerType(Qt::PreciseTimer);
    tmrSetFocusOnNaechst = MakeTimer("tmrSetFocusOnNaechst", 100);
    tmrBeweg = MakeTimer("tmrBeweg", 100);
    tmrMind1Zeich = MakeTimer("tmrMind1Zeich", 200);
    tmrFarbWechler = MakeTimer("tmrFarbWechler", 2000);
    connect(tmrShowTime, &QTimer::timeout, this, &TfrmMain::tmrShowTimeTimer);
    connect(tmrStatistZeit, &QTimer::timeout, this, &TfrmMain::tmrStatistZeitTimer);
    connect(tmrSetFocusOnNaechst, &QTimer::timeout, this, &TfrmMain::tmrSetFocusOnNaechstTimer);
    connect(tmrBeweg, &QTimer::timeout, this, &TfrmMain::tmrBewegTimer);
    connect(tmrMind1Zeich, &QTimer::timeout, this, &TfrmMain::tmrMind1ZeichTimer);

    BuildMenu();
    BuildSelectionPanel();

    setFixedSize(sizeHint());
    CenterOnScreen(this);
}

void TfrmMain::BuildBottomStrip() {
    pnlBtm = new QFrame(pnlGes);
    pnlBtm->setObjectName(QStringLiteral("pnlBtm"));
    pnlBtm->setGeometry(0, ClientHeight - BtmHeight, ClientWidth, BtmHeight);
    SetBackground(pnlBtm, Qt::white);

    lblLaeuft = new QLabel(QStringLiteral("Test aus"), pnlBtm);
    lblLaeuft->setObjectName(QStringLiteral("lblLaeuft"));
    lblLaeuft->setFont(MakeFont("Arial", 12, true));
    SetTextColor(lblLaeuft, ToQColor(cl::clGreen));
    lblLaeuft->setGeometry(4, 2, 70, 16);

    LEDAnzgTLft = new TVELLed(pnlBtm);
    LEDAnzgTLft->setObjectName(QStringLiteral("LEDAnzgTLft"));
    LEDAnzgTLft->SetColorOn(cl::clWhite);
    LEDAnzgTLft->SetColorOff(cl::clLime);
    LEDAnzgTLft->setGeometry(10, 22, 20, 20);

    edtTDsp = new QLineEdit(QStringLiteral("0"), pnlBtm);
    edtTDsp->setObjectName(QStringLiteral("edtTDsp"));
    edtTDsp->setReadOnly(true);
    edtTDsp->setFocusPolicy(Qt::NoFocus);
    edtTDsp->setFont(MakeFont("Arial", 18, true));
    SetTextColor(edtTDsp, ToQColor(cl::clRed));
    edtTDsp->setAlignment(Qt::AlignCenter);
    edtTDsp->setGeometry(2, 48, 48, 28);

    ggDirektErfolgsAnzge = new TVELDialGauge(pnlBtm);
    ggDirektErfolgsAnzge->setObjectName(QStringLiteral("ggDirektErfolgsAnzge"));
    ggDirektErfolgsAnzge->SetMaximum(10);
    ggDirektErfolgsAnzge->setGeometry(46, -2, 90, 85);

    lblActnMsgAzg = new QLabel(pnlBtm);
    lblActnMsgAzg->setObjectName(QStringLiteral("lblActnMsgAzg"));
    lblActnMsgAzg->setFont(MakeFont("Arial", 17, true));
    SetTextColor(lblActnMsgAzg, ToQColor(cl::clRed));
    lblActnMsgAzg->setAlignment(Qt::AlignCenter);
    lblActnMsgAzg->setGeometry(135, 0, 302, 19);

    // Two small frame shapes beside the prompt line.
    shpErfolgsMsgRandLi = new QFrame(pnlBtm);
    shpErfolgsMsgRandLi->setObjectName(QStringLiteral("shpErfolgsMsgRandLi"));
    shpErfolgsMsgRandLi->setGeometry(135, 6, 60, 10);
    shpErfolgsMsgRandRe = new QFrame(pnlBtm);
    shpErfolgsMsgRandRe->setObjectName(QStringLiteral("shpErfolgsMsgRandRe"));
    shpErfolgsMsgRandRe->setGeometry(377, 6, 60, 10);
    for (QFrame *shp : {shpErfolgsMsgRandLi, shpErfolgsMsgRandRe})
        shp->setStyleSheet(QStringLiteral("border: 1px solid #C0C0C0; border-radius: 4px; background: #F4F4F4;"));

    PnlBigMsg1 = new TVELPnlBigMsg(pnlBtm);
    PnlBigMsg1->setObjectName(QStringLiteral("PnlBigMsg1"));
    PnlBigMsg1->setGeometry(135, 19, 302, 51);
    PnlBigMsg1->setFont(MakeFont("Arial", 28, true));
    PnlBigMsg1->SetMessageOK(QStringLiteral("** ! RICHTIG ! **"));
    PnlBigMsg1->SetColorOK(cl::clRed);
    PnlBigMsg1->SetMessageFalse(QStringLiteral("leider falsch"));
    PnlBigMsg1->SetColorFalse(cl::clGray);

    imgWahlGriff = new QLabel(pnlBtm);
    imgWahlGriff->setObjectName(QStringLiteral("imgWahlGriff"));
    imgWahlGriff->setPixmap(WahlGriffPicture());
    imgWahlGriff->setToolTip(QStringLiteral("Übungs-Auswahl"));
    imgWahlGriff->setGeometry(233, 67, 105, 15);
    imgWahlGriff->setCursor(Qt::PointingHandCursor);

    btnNaechster = new TVELGlyphButton(QStringLiteral("NÄCHSTE RUNDE"), pnlBtm);
    btnNaechster->setObjectName(QStringLiteral("btnNaechster"));
    btnNaechster->setFont(MakeFont("Arial", 22, true));
    btnNaechster->setToolTip(QStringLiteral("Nächste Übung ( Enter/Return)"));
    btnNaechster->SetGlyph(NextButtonGlyph());
    btnNaechster->setGeometry(452, 9, 157, 64);
}

void TfrmMain::BuildFeedbackControls() {
    // Face pictures on the message panel, hidden at start.
    imgGesichtOKL = new QLabel(PnlBigMsg1);
    imgGesichtOKL->setObjectName(QStringLiteral("imgGesichtOKL"));
    imgGesichtOKL->setPixmap(LaughingFacePicture(37));
    imgGesichtOKL->setGeometry(10, 9, 37, 37);
    imgGesichtOKR = new QLabel(PnlBigMsg1);
    imgGesichtOKR->setObjectName(QStringLiteral("imgGesichtOKR"));
    imgGesichtOKR->setPixmap(BulbPicture(24));
    imgGesichtOKR->setGeometry(265, 12, 24, 24);
    imgGesichtOKRfalse = new QLabel(PnlBigMsg1);
    imgGesichtOKRfalse->setObjectName(QStringLiteral("imgGesichtOKRfalse"));
    imgGesichtOKRfalse->setPixmap(CalmFacePicture(37));
    imgGesichtOKRfalse->setGeometry(7, 8, 37, 37);
    for (QLabel *img : {imgGesichtOKL, imgGesichtOKR, imgGesichtOKRfalse}) {
        img->setAttribute(Qt::WA_TranslucentBackground);
        img->hide();
    }

    // The count-down display along the bottom edge of the panel.
    lblRestZeitCap = new QLabel(QStringLiteral("Restzeit:"), PnlBigMsg1);
    lblRestZeitCap->setObjectName(QStringLiteral("lblRestZeitCap"));
    lblRestZeitCap->setFont(MakeFont("Arial", 11, false));
    SetTextColor(lblRestZeitCap, Qt::black);
    lblRestZeitCap->setGeometry(48, 37, 42, 12);
    lblRestZt = new QLabel(QStringLiteral("---"), PnlBigMsg1);
    lblRestZt->setObjectName(QStringLiteral("lblRestZt"));
    lblRestZt->setFont(MakeFont("Arial", 11, true));
    SetTextColor(lblRestZt, ToQColor(cl::clRed));
    lblRestZt->setGeometry(89, 37, 30, 12);
    prgrBarCntDown = new QProgressBar(PnlBigMsg1);
    prgrBarCntDown->setObjectName(QStringLiteral("prgrBarCntDown"));
    prgrBarCntDown->setTextVisible(false);
    prgrBarCntDown->setRange(0, 1);
    prgrBarCntDown->setValue(0);
    prgrBarCntDown->setGeometry(120, 39, 179, 9);
    prgrBarCntDown->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid #808080; background: white; }"
        "QProgressBar::chunk { background: lime; }"));

    // The three sound players.
    mpOK = new TVELSoundPlayer(this);
    mpOK->setObjectName(QStringLiteral("mpOK"));
    mpFehler = new TVELSoundPlayer(this);
    mpFehler->setObjectName(QStringLiteral("mpFehler"));
    mpEnde = new TVELSoundPlayer(this);
    mpEnde->setObjectName(QStringLiteral("mpEnde"));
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
    mnuBeenden = addAction(mnuDatei, QStringLiteral("&Beenden"), "mnuBeenden", QKeySequence(Qt::ALT | Qt::Key_X));
    mnuBeenden->setStatusTip(QStringLiteral("Anwendung verlassen"));
    mnuBeenden->setToolTip(QStringLiteral("Anwendung verlassen"));
    connect(mnuBeenden, &QAction::triggered, this, &QWidget::close);

    QMenu *mnuUebungen = menuBar()->addMenu(QStringLiteral("&Übungen"));
    mnuUebungen->setObjectName(QStringLiteral("mnuUebungen"));
    mnuSpeichernURuecksetzen = addAction(mnuUebungen, QStringLiteral("&Speichern und Rücksetzen"),
                                         "mnuSpeichernURuecksetzen", QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuRuecksetzen =
        addAction(mnuUebungen, QStringLiteral("&Rücksetzen"), "mnuRuecksetzen", QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuUebungen->addSeparator();
    // The exercise actions: captions are set at first showing.
    struct ActionRow {
        QAction **action;
        const char *name;
        const char *menuName;
        TVELTstArt kind;
    };
    const ActionRow rows[] = {
        {&actnTstWo, "actnTstWo", "mnuUT1Buchst", ttMT},
        {&actnTstGesichtr, "actnTstGesichtr", "mnuUT2Gesi", ttGE},
        {&actnTstGr, "actnTstGr", "mnuUT3Gr", ttSF},
        {&actnTstKaFld, "actnTstKaFld", "mnuUT4KartFld", ttMM},
        {&actnTstRe, "actnTstRe", "mnuUT5Re", ttRe},
        {&actnTstWoLst, "actnTstWoLst", "mnuUT6WoLi", ttWO},
    };
    // The action list: one action per exercise, and a menu entry bound to it.
    actnLst1 = new QActionGroup(this);
    actnLst1->setObjectName(QStringLiteral("actnLst1"));
    actnLst1->setExclusive(false);
    for (const auto &row : rows) {
        auto *a = new QAction(TVELKOGZuordnngsStrg::GetMnuCapNtry(row.kind), this);
        a->setObjectName(QString::fromLatin1(row.name));
        a->setProperty("category", QStringLiteral("mnuTst"));
        a->setProperty("groupIndex", 44);
        a->setData(static_cast<int>(row.kind));
        const TVELTstArt kind = row.kind;
        connect(a, &QAction::triggered, this, [this, kind] { Go2HptTst4TstStart(kind, false, false); });
        actnLst1->addAction(a);
        *row.action = a;
        // The menu entry shows the caption of its action and executes it.
        auto *item = new QAction(a->text(), this);
        item->setObjectName(QString::fromLatin1(row.menuName));
        connect(a, &QAction::changed, item, [a, item] {
            item->setText(a->text());
            item->setEnabled(a->isEnabled());
        });
        connect(item, &QAction::triggered, a, &QAction::trigger);
        mnuUebungen->addAction(item);
    }

    QMenu *mnuStatistik = menuBar()->addMenu(QStringLiteral("St&atistik"));
    mnuStatistik->setObjectName(QStringLiteral("mnuStatistik"));
    mnuKurzstatistik = addAction(mnuStatistik, QStringLiteral("&Kurzstatistik aktueller Test..."), "mnuKurzstatistik",
                                 QKeySequence(Qt::CTRL | Qt::Key_K));
    mnuGesamtstatistik =
        addAction(mnuStatistik, QStringLiteral("Gesamtstatistik &Eigenerfolg..."), "mnuGesamtstatistik");

    QMenu *mnuOptionenMenu = menuBar()->addMenu(QStringLiteral("&Optionen"));
    mnuOptionenMenu->setObjectName(QStringLiteral("mnuOptionenMenu"));
    mnuOptionen = addAction(mnuOptionenMenu, QStringLiteral("&Aussehen und Verhalten anpassen..."), "mnuOptionen");

    QMenu *mnuHilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    mnuHilfe->setObjectName(QStringLiteral("mnuHilfe"));
    mnuHilfeInhalt = addAction(mnuHilfe, QStringLiteral("&Inhalt"), "mnuHilfeInhalt", QKeySequence(Qt::Key_F1));
    mnuHilfeVerwenden = addAction(mnuHilfe, QStringLiteral("&Hilfe verwenden"), "mnuHilfeVerwenden");
    mnuHilfe->addSeparator();
    mnuInfo = addAction(mnuHilfe, QStringLiteral("Inf&o..."), "mnuInfo");

    QMenu *mnuBedienhinweise = menuBar()->addMenu(QStringLiteral("Bedienhinweis&e"));
    mnuBedienhinweise->setObjectName(QStringLiteral("mnuBedienhinweise"));
    mnuTestbedienHinweis =
        addAction(mnuBedienhinweise, QStringLiteral("&Testbedien-Hinweisfenster anzeigen"), "mnuTestbedienHinweis");

    connect(mnuSpeichernURuecksetzen, &QAction::triggered, this, &TfrmMain::actnSpeichernURuecksetzenExecute);
    connect(mnuRuecksetzen, &QAction::triggered, this, &TfrmMain::actnRuecksetzenExecute);
    connect(mnuKurzstatistik, &QAction::triggered, this, &TfrmMain::actnKurzstatistikExecute);
    connect(mnuTestbedienHinweis, &QAction::triggered, this, &TfrmMain::mnuTestbedienHinweisClick);
    connect(mnuInfo, &QAction::triggered, this, [this] {
        if (FAboutBox) FAboutBox->exec();
    });
    connect(mnuHilfeInhalt, &QAction::triggered, this, [this] { ShowHelp(FHelpContext); });
    connect(mnuHilfeVerwenden, &QAction::triggered, this, [] { ShowHelpOnHelp(); });

    // Entries whose windows and behaviour are not in the program yet stay disabled.
    for (QAction *a : {mnuGesamtstatistik, mnuOptionen}) a->setEnabled(false);
}

// ------------------------------------------------------------------ life cycle

void TfrmMain::FormCreate() {
    // 1. Start values of the fields.
    FFirstShow = true;
    FGrossMode = false;
    FRuecksetzReturn = false;
    FSoundOpen = false;
    FLockVonTstEnde = false;
    FOldTabSetIdx = 0;
    FTabSet1DisableClickEvent = false;
    FAllowSetOnNaechster = true;
    FPnlBewegIstOben = false;
    GlobalParams.ResetTstDrchlfCnt();

    // 2. Selection-panel timer; yellow hints.
    tmrBeweg->stop();
    tmrBeweg->setInterval(100);
    QPalette tipPal = QToolTip::palette();
    tipPal.setColor(QPalette::ToolTipBase, ToQColor(cl::clYellow));
    tipPal.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tipPal);

    // 3. The selection panel waits below the window.
    pnlBeweg->hide();
    pnlBeweg->move(pnlBeweg->x(), height() + 100);

    // 4. Current kind and the mapping.
    TVELKOGZuordnngsStrg::SetCurrTstArt4Init(ttMT);
    FKOGZuOrdngsStrg = new TVELKOGZuordnngsStrg;
    FCntDwnHandler = new TVELKOGZtCntDwnHandler;

    // 5. Font-size check on the face picture of the faces page.
    FKleineSchriften = !FacesPage() || FacesPage()->imgAbfragGesicht->height() < 70;
    if (!FKleineSchriften)
        MessageDlg(QString::fromUtf8(LargeFontsMsg), TMsgDlgType::mtWarning, TMsgDlgButtons::mbOK);

    // 6. Caption.
    setWindowTitle(QString::fromUtf8(ProductTitle));

    // 7. Settings.
    FStartParamsInfo = ReadStartParams(GlobalParams);
    GlobalParams.iTimeMult = 10;
    SetSoundOO(GlobalParams.SndOpt.SndBeiOK, GlobalParams.SndOpt.SndBeiFehler, GlobalParams.SndOpt.SndBeiEnde);
    SetZeit4CntDwnOO(GlobalParams.ZeitOpt.ZtCountDownAn, GlobalParams.ZeitOpt.ZtCountDownSec);
    PnlBigMsg1->setVisible(GlobalParams.bchkRiFalschAnzEin);

    // 8. The option controls of the pages keep their design values.
    // 9. Start the memorise-text exercise.
    Pages[0]->StartRun();

    // The hint window starts the run and shows pictures of the live pages.
    TfrmHinweis1::OnStartRun = [this] { StartRunClock(); };
    TfrmHinweis1::PagePicture = [this](int page) { return InstructionPicture(page); };

    // Key preview: the window sees the key and mouse events of its controls
    // first (the next-button acts on release only).
    qApp->installEventFilter(this);
}

void TfrmMain::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (FFirstShow) FormShow();
}

void TfrmMain::FormShow() {
    // 1. Sounds.
    OpenSounds();
    // 2. Count-down display.
    FCntDwnHandler->InitCtrls(lblRestZeitCap, lblRestZt, prgrBarCntDown);
    FCntDwnHandler->Refresh();
    // 3. Run indicator.
    SetRunIndicator(false);
    // 4. The display label of the memorise-text page is transparent already.
    // 5. Result store.
    if (FLDM1) FLDM1->Open();
    // 6. The memorise-text exercise again with the normal time factor; clear the shared displays.
    if (auto *mt = MemoriseTextPage())
        mt->FirstShow();
    else
        Pages[0]->StartRun();
    tmrShowTime->stop();
    PnlBigMsg1->Clear();
    AnzeigeAnfordergMind1ZeichenEigeb_Aus();
    // 7. Focus to the next-button.
    g0SetOnNaechster();
    // 8. Captions of the exercise actions and the tabs.
    BuildTabs();
    // 9. Enter the memorise-text page without the hint window.
    Go2HptTst4TstStart(ttMT, false, true);
    // 10. The selection panel comes 100 ms later.
    tmrBeweg->start();
    // 11.
    FFirstShow = false;
}

void TfrmMain::closeEvent(QCloseEvent *event) {
    FormClose();
    QMainWindow::closeEvent(event);
}

void TfrmMain::FormClose() {
    for (int n = 1; n <= 6; ++n) KeepLastResultRecords(n, KeepResultRecords);
    if (FLDM1) FLDM1->Absp();
}

void TfrmMain::BuildTabs() {
    for (QAction *a : actnLst1->actions())
        a->setText(TVELKOGZuordnngsStrg::GetMnuCapNtry(static_cast<TVELTstArt>(a->data().toInt())));

    FTabSet1DisableClickEvent = true;
    TabSet1->ClearTabs();
    for (int i = 0; i < TstArtCount; ++i) {
        const auto kind = static_cast<TVELTstArt>(i);
        if (TVELKOGZuordnngsStrg::HasTabSetIdx(kind)) TabSet1->addTab(TVELKOGZuordnngsStrg::GetTabBezeichngShort(kind));
    }
    FTabSet1DisableClickEvent = false;
}

// ------------------------------------------------------------------ settings record

void TfrmMain::GetAktTstEinstellDta(TVELPTstEinstellDta &rec) {
    TVELTstArt kind = ttMT;
    if (!TVELKOGZuordnngsStrg::GetTstArt4TabSetIdx(TabSet1->TabIndex() + 1, kind))
        throw EKogError(QString::fromUtf8(ErrInvalidTstNo));
    SetEinstellTstArt(rec, kind);
    const std::int32_t tmSec = FCntDwnHandler->CntDwnBenutzt() ? FCntDwnHandler->CntDwnZtSec() : -1;
    std::int32_t int1 = -1;
    std::int32_t int2 = -1;
    bool bool1 = false;
    // A page that is not the exercise's own (a test's stand-in) leaves the options at their start values.
    switch (kind) {
    case ttMT:
        if (auto *pg = MemoriseTextPage()) rec.SetOptionTst0(pg->GetTst0WoMo());
        int1 = rec.OptionTst0();
        break;
    case ttGE:
        if (auto *pg = FacesPage()) rec.Setschwer(pg->chkLevelTst1->isChecked());
        bool1 = rec.schwer();
        break;
    case ttSF: break;
    case ttNT: {
        bool ok = false;
        const int no = NameTextsPage() ? NameTextsPage()->EdtTxtNrTst3->text().trimmed().toInt(&ok) : 0;
        rec.SetNamensTxtNo(ok ? no : 0);
        int1 = rec.NamensTxtNo();
        break;
    }
    case ttMM:
        if (auto *pg = CardFieldPage()) {
            rec.SetKantengroesse(pg->edtMMryGroesse->value() - 3);
            rec.SetGraphisch(pg->chkMMryAbstrakt->isChecked());
        }
        int1 = rec.Kantengroesse();
        bool1 = rec.Graphisch();
        break;
    case ttRe:
        if (auto *pg = ArithmeticPage()) {
            rec.SetStellen(pg->edtTst5AnzStelln->value() - 1);
            rec.SetEinkaufsModus(pg->cbkT5ADEinkauf->isChecked());
        }
        int1 = rec.Stellen();
        bool1 = rec.EinkaufsModus();
        break;
    case ttWE:
        if (auto *pg = GraphicPage()) rec.SetWESchwer(pg->ChkLvlTst6->isChecked());
        bool1 = rec.WESchwer();
        break;
    case ttWO:
        if (auto *pg = WordListPage()) {
            rec.SetZwischenTst(pg->ChkZwTstTst7->isChecked());
            rec.SetTstGroesse(TT7AbfragListnLaengLvl{
                static_cast<TT7AbfragListnLaengLvlWert>(pg->cmbBxT7AbfragListnLaengLvl->currentIndex())});
            rec.SetWoArt(static_cast<TVELKOGWortArt>(pg->RGrpTst7->ItemIndex()));
        }
        int1 = rec.WoArt();
        int2 = rec.TstGroesse().Wert;
        bool1 = rec.ZwischenTst();
        break;
    case ttZwTst1: break;
    }
    SetEinstellWerte(rec, int1, int2, tmSec, bool1, false);
}

// ------------------------------------------------------------------ navigation

void TfrmMain::TabSet1Change(int oldIndex) {
    FOldTabSetIdx = oldIndex;
    if (!FFirstShow) SpWerte();
}

void TfrmMain::TabSet1Click() {
    if (FTabSet1DisableClickEvent) return;
    TVELTstArt kind = ttMT;
    if (!TVELKOGZuordnngsStrg::GetTstArt4TabSetIdx(TabSet1->TabIndex() + 1, kind))
        throw EKogError(QString::fromUtf8(ErrTabWechselUnknown));
    Go2HptTst4TstStart(kind, true, false);
}

void TfrmMain::Go2HptTst4TstStart(TVELTstArt ZielTstArt, bool TabSetTriggered, bool HideHinwFenster) {
    if (!TabSetTriggered) {
        if (!TVELKOGZuordnngsStrg::HasTabSetIdx(ZielTstArt))
            throw EKogError(QString::fromUtf8(ErrTabIndexNotAvailable));
        // The flag is cleared even when the save offer of the tab change fails.
        FTabSet1DisableClickEvent = true;
        struct ClearFlag {
            bool &flag;
            ~ClearFlag() { flag = false; }
        } clearFlag{FTabSet1DisableClickEvent};
        TabSet1->SetTabIndex(TVELKOGZuordnngsStrg::GetTabSetTabNo(ZielTstArt) - 1);
        // A switch by menu or selection panel makes the target the current
        // kind, so that resetting and saving act on the exercise shown.
        AktTstArt = ZielTstArt;
    }
    g0NtBkPageChange(ZielTstArt, !HideHinwFenster, wrHptTst2HptTst);
}

void TfrmMain::g0NtBkPageChange(TVELTstArt ZielTstArt, bool bShowHinw, TVELKOGTstWchselRichtg TstWchselRichtg) {
    // 1.
    tmrSetFocusOnNaechst->stop();
    tmrShowTime->stop();
    btnNaechster->setEnabled(false);
    // 2.
    OldNtbkPageIdx = ntbkMain->currentIndex();
    const int newPage = TVELKOGZuordnngsStrg::GetNoteBkIdx(ZielTstArt);
    ntbkMain->setCurrentIndex(newPage);
    // 3.
    if (TstWchselRichtg == wrHptTst2HptTst) ResetRun(true);
    // 4.
    bHinwBeiWechsel = bShowHinw;
    // 5. Page entry.
    const bool armFocusTimer = TstWchselRichtg != wrVonZwTst;
    PnlBigMsg1->Clear();
    AnzeigeAnfordergMind1ZeichenEigeb_Aus();
    InitPageExercise();
    if (TfrmHinweis1::HinwShowModus() == smMnuHinw)
        TfrmHinweis1::CloseWin();
    else
        OfferHint();
    if (armFocusTimer) tmrSetFocusOnNaechst->start();
    // 6.
    btnNaechster->setText(GetNxtBtnCaption4Page(newPage));
    btnNaechster->SetSpacing(GetNxtBtnSpacing4Page(newPage));
    // 7.
    FHelpContext = FGrossMode ? 0 : GetHelpCtx4TstArt(ZielTstArt);
    QCoreApplication::processEvents();
    // 8.
    if (ZwTstPageSet.Contains(newPage)) {
        TabSet1->hide();
        return;
    }
    // 9.
    if (GlobalParams.SteuergState == ssTrainManuell) TabSet1->show();
}

void TfrmMain::InitPageExercise() {
    if (ZwTstPageSet.Contains(OldNtbkPageIdx)) return;
    const int page = ntbkMain->currentIndex();
    if (IsExercisePage(page)) Pages.at(static_cast<std::size_t>(page))->StartRun();
}

void TfrmMain::ReplacePage(int index, TExercisePage *page) {
    TExercisePage *old = Pages.at(static_cast<std::size_t>(index));
    const bool shown = ntbkMain->currentIndex() == index;
    ntbkMain->insertWidget(index, page);
    ntbkMain->removeWidget(old);
    old->deleteLater();
    page->SetShell(this);
    Pages.at(static_cast<std::size_t>(index)) = page;
    if (shown) ntbkMain->setCurrentIndex(index);
}

// ------------------------------------------------------------------ page access

TMemoriseTextPage *TfrmMain::MemoriseTextPage() const { return dynamic_cast<TMemoriseTextPage *>(Pages[0]); }
TFacesPage *TfrmMain::FacesPage() const { return dynamic_cast<TFacesPage *>(Pages[1]); }
TNameTextsPage *TfrmMain::NameTextsPage() const { return dynamic_cast<TNameTextsPage *>(Pages[3]); }
TCardFieldPage *TfrmMain::CardFieldPage() const { return dynamic_cast<TCardFieldPage *>(Pages[4]); }
TArithmeticPage *TfrmMain::ArithmeticPage() const { return dynamic_cast<TArithmeticPage *>(Pages[5]); }
TGraphicPage *TfrmMain::GraphicPage() const { return dynamic_cast<TGraphicPage *>(Pages[6]); }
TWordListPage *TfrmMain::WordListPage() const { return dynamic_cast<TWordListPage *>(Pages[7]); }

} // namespace kog
