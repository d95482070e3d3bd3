#include "faces_page.h"

#include "colors.h"
#include "grid_keyboard.h"
#include "page_decorations.h"
#include "picture_names.h"
#include "ui_helpers.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace kog {

namespace {

const char *const CapQuestion = " ?";
const char *const CapChoose = " Wähle:";
// Alt+S ticks it.
const char *const CapHard = "&Stufe 2";

// The grid: seven pictures a row, a small gap between them; the top row
// Image2 .. Image8 lies on the page, the four rows below it on pnlBack.
constexpr int GridColumns = 7;
constexpr int GridLeft = 118;
constexpr int GridTop = 6;
constexpr int GapX = 2;
constexpr int GapY = 4;
constexpr int StepX = TFacesEngine::PictureWidth + GapX;
constexpr int StepY = TFacesEngine::PictureHeight + GapY;
constexpr int TopRowLast = TFacesEngine::FirstPicture + GridColumns - 1; // Image8
constexpr int BackRows = 4;

} // namespace

// ---------------------------------------------------------------- picture

TVELFacePicture::TVELFacePicture(QWidget *parent) : QWidget(parent) {
    setFixedSize(TFacesEngine::PictureWidth, TFacesEngine::PictureHeight);
}

QSize TVELFacePicture::sizeHint() const { return {TFacesEngine::PictureWidth, TFacesEngine::PictureHeight}; }

void TVELFacePicture::SetFace(const TFaceParams &Face) {
    FFace = Face;
    FHasFace = true;
    Repaint();
    // A face covers the whole picture: nothing beneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    update();
}

void TVELFacePicture::Clear() {
    // The pixmap's buffer is kept for the next face.
    FHasFace = false;
    SetMark(slmNone);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    update();
}

void TVELFacePicture::SetMark(TSolutionMark Mark) {
    if (FMark == Mark) return;
    FMark = Mark;
    // A screen reader tells the marks too.
    setAccessibleDescription(SolutionMarkDescription(Mark));
    update();
}

QImage TVELFacePicture::Picture() const { return FHasFace ? FPixmap.toImage() : QImage(); }

void TVELFacePicture::Repaint() { RepaintFacePixmap(FPixmap, FFace, size(), devicePixelRatioF()); }

void TVELFacePicture::paintEvent(QPaintEvent *) {
    if (!FHasFace) return;
    // The window moved to a screen of another pixel density: the face is
    // painted again there, so it stays crisp.
    if (!qFuzzyCompare(FPixmap.devicePixelRatio(), devicePixelRatioF())) Repaint();
    QPainter p(this);
    p.drawPixmap(0, 0, FPixmap);
    PaintSolutionMark(p, size(), FMark);
}

void TVELFacePicture::mouseReleaseEvent(QMouseEvent *event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
}

// ---------------------------------------------------------------- page

TFacesPage::TFacesPage(QWidget *parent) : TExercisePage(ttGE, parent), FEngine(Random::Source()) {
    // Decoration: the gradient fills the page; the ellipse, partly outside
    // its lower left corner, lies around the "Stufe 2" box.
    grdT2L = Named(new TVELGradientPanel(this), "grdT2L");
    grdT2L->setGeometry(0, 0, 623, 329);
    grdT2L->SetColors(Qt::black, ToQColor(cl::clBlue));
    ShpT2Dco1 = Named(new TVELShape(this), "ShpT2Dco1");
    ShpT2Dco1->setGeometry(-40, 226, 190, 150);
    ShpT2Dco1->SetBrushColor(ToQColor(cl::clYellow));

    // The face to remember, and " ?" in its place while the grid is shown.
    pnlT2Anzeig = Named(new QFrame(this), "pnlT2Anzeig");
    pnlT2Anzeig->setGeometry(14, 12, 90, 80);
    pnlT2Anzeig->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlT2Anzeig->setLineWidth(2);
    // The panel has the ground of the faces, so the shown face stands on it
    // as in the grid.
    SetBackground(pnlT2Anzeig, ToQColor(cl::clBtnFace));
    imgAbfragGesicht = Named(new TVELFacePicture(pnlT2Anzeig), "imgAbfragGesicht");
    imgAbfragGesicht->move(10, 10);
    lblT2GesFrageZ = Named(new QLabel(QString::fromUtf8(CapQuestion), pnlT2Anzeig), "lblT2GesFrageZ");
    lblT2GesFrageZ->setGeometry(2, 2, 86, 76);
    lblT2GesFrageZ->setAlignment(Qt::AlignCenter);
    lblT2GesFrageZ->setFont(MakeFont("Arial", 48));
    SetTextColor(lblT2GesFrageZ, ToQColor(cl::clGreen));
    FitLabelFont(lblT2GesFrageZ, lblT2GesFrageZ->text());

    lblT2GesFragAuswhl = Named(new QLabel(QString::fromUtf8(CapChoose), this), "lblT2GesFragAuswhl");
    lblT2GesFragAuswhl->setGeometry(0, 104, GridLeft - 2, 48);
    lblT2GesFragAuswhl->setFont(MakeFont("Arial", 28));
    SetTextColor(lblT2GesFragAuswhl, ToQColor(cl::clYellow));
    FitLabelFont(lblT2GesFragAuswhl, lblT2GesFragAuswhl->text());

    grpBxTst1 = Named(new QGroupBox(this), "grpBxTst1");
    grpBxTst1->setGeometry(8, 262, 104, 48);
    grpBxTst1->setAutoFillBackground(true);
    chkLevelTst1 = Named(new QCheckBox(QString::fromUtf8(CapHard), grpBxTst1), "chkLevelTst1");
    chkLevelTst1->setGeometry(8, 12, 92, 26);
    connect(chkLevelTst1, &QCheckBox::clicked, this, &TFacesPage::chkLevelTst1Click);
    ShowFocusMarkOn(chkLevelTst1);

    // The grid, rows left to right in rising numbers.
    pnlBack = Named(new QWidget(this), "pnlBack");
    pnlBack->setGeometry(GridLeft, GridTop + StepY, GridColumns * StepX - GapX, BackRows * StepY - GapY);
    for (int n = TFacesEngine::FirstPicture; n <= TFacesEngine::LastPicture; ++n) {
        const bool top = n <= TopRowLast;
        const int i = top ? n - TFacesEngine::FirstPicture : n - TopRowLast - 1;
        auto *img = new TVELFacePicture(top ? static_cast<QWidget *>(this) : pnlBack);
        img->setObjectName(PictureName(n));
        img->setCursor(Qt::PointingHandCursor);
        if (top)
            img->move(GridLeft + i * StepX, GridTop);
        else
            img->move((i % GridColumns) * StepX, (i / GridColumns) * StepY);
        img->hide();
        connect(img, &TVELFacePicture::Clicked, this, [this, img] { Image2Click(img); });
        // A neutral name: the screen reader tells the faces apart, not what they show.
        img->setAccessibleName(QStringLiteral("Gesicht %1").arg(n - TFacesEngine::FirstPicture + 1));
        FImages[static_cast<std::size_t>(n - TFacesEngine::FirstPicture)] = img;
    }
    imgAbfragGesicht->setAccessibleName(QStringLiteral("Gesicht zum Merken"));
    GridKeys = new TGridKeyboard(QList<QWidget *>(FImages.begin(), FImages.end()), GridColumns, this);
    connect(GridKeys, &TGridKeyboard::Picked, this,
            [this](int index) { Image2Click(FImages.at(static_cast<std::size_t>(index))); });
    HideFaces();
    lblT2GesFragAuswhl->hide();
    // The part its controls play in the main window's look.
    MarkLook(this, {{"grpBxTst1", lrBackground | lrText},
                    {"chkLevelTst1", lrText},
                    {"grdT2L", lrGradientLeft},
                    {"ShpT2Dco1", lrDecoShape}});
}

TVELFacePicture *TFacesPage::Image(int Number) const {
    const int i = Number - TFacesEngine::FirstPicture;
    if (i < 0 || i >= static_cast<int>(FImages.size())) return nullptr;
    return FImages[static_cast<std::size_t>(i)];
}

int TFacesPage::LastGridPicture() const {
    return TFacesEngine::FirstPicture + static_cast<int>(FEngine.GridFaces().size()) - 1;
}

bool TFacesPage::Hard() const { return chkLevelTst1->checkState() != Qt::Unchecked; }

void TFacesPage::HideFaces() {
    imgAbfragGesicht->hide();
    lblT2GesFrageZ->show();
    for (TVELFacePicture *img : FImages) {
        img->hide();
        img->Clear();
    }
}

void TFacesPage::StartRunSteps() {
    FEngine.StartRun();
    Shell().DisplayTimer()->stop();
    Shell().ClearMessagePanel();
    Shell().AnzeigeAnfordergMind1ZeichenEigeb_Aus();
    lblT2GesFragAuswhl->hide();
    TVELPTstEinstellDta rec;
    GetEinstellDta(rec);
    StartRunStatistics(0, 0, rec);
    HideFaces();
}

void TFacesPage::GEStartRun() { StartRunSteps(); }

void TFacesPage::GEChangeOptions() {
    StartRunSteps();
    Shell().g0SetOnNaechster();
}

void TFacesPage::GENewTask() {
    Shell().DisplayTimer()->stop();
    Shell().ClearMessagePanel();
    HideFaces();
    imgAbfragGesicht->show();
    lblT2GesFrageZ->hide();
    lblT2GesFragAuswhl->hide();
    // The engine draws the shown face and the grid, one grid face its copy.
    FEngine.NewTask(Hard());
    imgAbfragGesicht->SetFace(FEngine.ShownFace());
    // The face is on screen before its time starts, and the time starts
    // before the grid is painted: the face is shown for the full time,
    // however long the grid takes.
    imgAbfragGesicht->repaint();
    QTimer *t = Shell().DisplayTimer();
    t->setInterval(TFacesEngine::DisplayTimeMs(PageParams.at(std::size_t(PageIndex())).iZeitMult, GlobalParams.iTimeMult));
    t->start();
    Shell().EnableNextButton(false, false);
    FEngine.SetAnswered(false);
    // The grid stays hidden until the display ends.
    for (int n = TFacesEngine::FirstPicture; n <= LastGridPicture(); ++n) Image(n)->SetFace(FEngine.GridFace(n));
}

void TFacesPage::GEEndDisplay() {
    Shell().DisplayTimer()->stop();
    imgAbfragGesicht->hide();
    lblT2GesFrageZ->show();
    lblT2GesFragAuswhl->show();
    for (int n = TFacesEngine::FirstPicture; n <= LastGridPicture(); ++n) Image(n)->show();
    // The grid is ready for the answer: its first face has the focus.
    if (isVisible()) GridKeys->FocusFirst();
}

void TFacesPage::GECheckAnswer(const QString &PictureName) {
    if (FEngine.Answered()) {
        Shell().NoDoubleEntryNotice();
        return;
    }
    // The task counts as answered before the shell reports it: the report
    // lets pending events through, and a second click among them must not
    // count again.
    const TAnswerOutcome outcome = FEngine.CheckAnswer(PictureNumberFromName(PictureName));
    if (!ReportAnswerOfCurrentTask(outcome)) return;
    // After a wrong click the right face is framed, and the one clicked.
    if (!outcome.Right) {
        if (TVELFacePicture *chosen = Image(FEngine.ChosenIndex())) chosen->SetMark(slmChosen);
        if (TVELFacePicture *right = Image(FEngine.TargetIndex())) right->SetMark(slmRight);
    }
    // The shown face comes back beside the grid, for comparing.
    imgAbfragGesicht->show();
    lblT2GesFrageZ->hide();
    lblT2GesFragAuswhl->hide();
    Shell().AnzeigeAnfordergMind1ZeichenEigeb_Aus();
    Shell().DisplayTimer()->stop();
    Shell().EnableNextButton(true, true);
}

void TFacesPage::Image2Click(QObject *Sender) {
    if (Sender) GECheckAnswer(Sender->objectName());
}

void TFacesPage::chkLevelTst1Click() { OptionsChanged(); }

void TFacesPage::ChangeOptions() { GEChangeOptions(); }

void TFacesPage::DoStartRun() { GEStartRun(); }

void TFacesPage::NewTask() { GENewTask(); }

void TFacesPage::DisplayTimerTick() { GEEndDisplay(); }

QList<TInstructionMarker> TFacesPage::InstructionMarkers() const {
    return {{1, nullptr}, {2, pnlT2Anzeig}, {3, Image(TFacesEngine::FirstPicture)}};
}

QStringList TFacesPage::HintSteps() const {
    return {QStringLiteral("(1)´Nächste Runde`-"), QStringLiteral(" klicken!"),
            QStringLiteral("(2) Gesicht einprägen"), QStringLiteral("(3) Wiedererkanntes "),
            QStringLiteral("Gesicht anklicken")};
}

void TFacesPage::GetEinstellDta(TVELPTstEinstellDta &rec) const {
    SetEinstellTstArt(rec, ttGE);
    rec.Setschwer(Hard());
    SetEinstellWerte(rec, -1, -1, -1, rec.schwer(), false);
}

// ---------------------------------------------------------------- options kept in the settings file

QList<TOwnOption> TFacesPage::OwnOptions() const {
    return {{QStringLiteral("GesichterStufe2"), QString::number(int(Hard()))}};
}

void TFacesPage::RestoreOwnOptions(const QHash<QString, QString> &Values) {
    bool hard = false;
    if (OptionBool(Values, QStringLiteral("GesichterStufe2"), hard)) chkLevelTst1->setChecked(hard);
}

QList<QWidget *> TFacesPage::OptionControls() const { return {chkLevelTst1}; }

// While the face is shown alone, the task is to memorise it; the answer
// names the face of the grid that was the same.
QString TFacesPage::SpokenTask() const {
    if (FEngine.Answered() || FEngine.TargetIndex() == 0 || imgAbfragGesicht->isHidden()) return {};
    return imgAbfragGesicht->accessibleName();
}

QString TFacesPage::SpokenSolution() const {
    const TVELFacePicture *right = Image(FEngine.TargetIndex());
    return right ? right->accessibleName() : QString();
}

} // namespace kog
