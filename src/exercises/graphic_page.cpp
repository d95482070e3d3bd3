#include "graphic_page.h"

#include "grid_keyboard.h"

#include "card_painters.h"
#include "page_decorations.h"
#include "picture_names.h"
#include "random.h"
#include "solution_marks.h"
#include "ui_helpers.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QPainter>
#include <QTimer>

namespace kog {

namespace {

// The grid: 6 rows of 8 pictures at the right of the page.
constexpr int GridColumns = 8;
constexpr int GridLeft = 122;
constexpr int GridTop = 4;
constexpr int GridStepX = TGraphicEngine::PictureWidth + 2;
constexpr int GridStepY = TGraphicEngine::PictureHeight + 1;

// How many pictures the task's grid has (0 before the first task).
int GridCount(const TGraphicEngine &e) {
    return static_cast<int>(e.Hard() ? e.GridFigures().size() : e.GridNumbers().size());
}

} // namespace

TGraphicPage::TGraphicPage(QWidget *parent) : TExercisePage(ttWE, parent), FEngine(Random::Source()) {
    const QSize picture(TGraphicEngine::PictureWidth, TGraphicEngine::PictureHeight);

    Panel14 = Named(new QFrame(this), "Panel14");
    Panel14->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel14->setLineWidth(2);
    Panel14->setGeometry(18, 40, picture.width() + 24, picture.height() + 24);
    SetBackground(Panel14, QColor(0, 128, 128));
    ImgOrgAbstr = Named(new TVELPaintedPicture(Panel14, [this](QPainter &p, const QSize &s) {
                            // Numbers leave the top row and left column to the ground: white.
                            FillPicture(p, s, cl::clWhite);
                            FEngine.PaintTarget(p, s);
                        }),
                        "ImgOrgAbstr");
    ImgOrgAbstr->setGeometry(12, 12, picture.width(), picture.height());

    for (int k = 0; k < TGraphicEngine::MaxLevel; ++k) {
        const int number = TGraphicEngine::FirstPicture + k;
        auto *img = new TVELPaintedPicture(this, [this, number](QPainter &p, const QSize &s) {
            if (number - TGraphicEngine::FirstPicture >= GridCount(FEngine)) return;
            FillPicture(p, s, cl::clWhite);
            FEngine.PaintGridPicture(p, s, number);
            PaintSolutionMark(p, s, SolutionMark(number));
        });
        img->setObjectName(PictureName(number));
        img->setGeometry(GridLeft + (k % GridColumns) * GridStepX, GridTop + (k / GridColumns) * GridStepY,
                         picture.width(), picture.height());
        img->SetClickable(true);
        connect(img, &TVELPaintedPicture::Clicked, this, &TGraphicPage::Image37Click);
        img->setAccessibleName(QStringLiteral("Figur %1").arg(k + 1));
        Images.at(static_cast<std::size_t>(k)) = img;
    }
    ImgOrgAbstr->setAccessibleName(QStringLiteral("Figur zum Merken"));
    GridKeys = new TGridKeyboard(QList<QWidget *>(Images.begin(), Images.end()), GridColumns, this);
    connect(GridKeys, &TGridKeyboard::Picked, this,
            [this](int index) { WECheckAnswer(Images.at(static_cast<std::size_t>(index))->objectName()); });

    grpBxTst6 = Named(new QGroupBox(this), "grpBxTst6");
    grpBxTst6->setGeometry(10, 250, 100, 44);
    // Alt+S ticks it.
    ChkLvlTst6 = Named(new QCheckBox(QStringLiteral("&Stufe 2"), grpBxTst6), "ChkLvlTst6");
    ChkLvlTst6->setFont(MakeFont("Arial", 12, false));
    ChkLvlTst6->setGeometry(8, 10, 88, 28);
    connect(ChkLvlTst6, &QCheckBox::clicked, this, &TGraphicPage::ChkLvlTst6Click);
    ShowFocusMarkOn(ChkLvlTst6);

    HidePictures();
}

TVELPaintedPicture *TGraphicPage::Image(int Number) const {
    return Images.at(static_cast<std::size_t>(Number - TGraphicEngine::FirstPicture));
}

TSolutionMark TGraphicPage::SolutionMark(int Number) const {
    // Only after a wrong answer: a right one needs no solution.
    if (!FEngine.Answered() || FEngine.ChosenIndex() == FEngine.TargetIndex()) return slmNone;
    if (Number == FEngine.TargetIndex()) return slmRight;
    return Number == FEngine.ChosenIndex() ? slmChosen : slmNone;
}

void TGraphicPage::HidePictures() {
    ImgOrgAbstr->hide();
    for (TVELPaintedPicture *img : Images) {
        img->hide();
        img->setAccessibleDescription(QString());
    }
}

void TGraphicPage::WEStartRun() {
    FEngine.StartRun();
    Shell().DisplayTimer()->stop();
    Shell().ClearMessagePanel();
    Shell().AnzeigeAnfordergMind1ZeichenEigeb_Aus();
    TVELPTstEinstellDta rec;
    SetEinstellTstArt(rec, ttWE);
    rec.SetWESchwer(ChkLvlTst6->isChecked());
    SetEinstellWerte(rec, -1, -1, -1, rec.WESchwer(), false);
    StartRunStatistics(0, 0, rec);
    HidePictures();
}

void TGraphicPage::WEChangeOptions() {
    WEStartRun();
    Shell().g0SetOnNaechster();
}

void TGraphicPage::WENewTask() {
    Shell().DisplayTimer()->stop();
    Shell().ClearMessagePanel();
    HidePictures();
    FEngine.NewTask(ChkLvlTst6->isChecked(), ImgOrgAbstr->size());
    ImgOrgAbstr->show();
    ImgOrgAbstr->update();
    // The grid is drawn now and stays hidden while the picture is shown, so
    // no click can answer early.
    for (TVELPaintedPicture *img : Images) img->update();
    QTimer *t = Shell().DisplayTimer();
    t->setInterval(TGraphicEngine::DisplayTimeMs(PageParams.at(std::size_t(PageIndex())).iZeitMult, GlobalParams.iTimeMult));
    t->start();
    Shell().EnableNextButton(false, false);
}

void TGraphicPage::WEEndDisplay() {
    Shell().DisplayTimer()->stop();
    ImgOrgAbstr->hide();
    const int count = GridCount(FEngine);
    for (int k = 0; k < count; ++k) Images.at(static_cast<std::size_t>(k))->show();
    // The grid is ready for the answer: its first figure has the focus.
    if (isVisible()) GridKeys->FocusFirst();
}

void TGraphicPage::WECheckAnswer(const QString &PictureName) {
    // No task shown yet: nothing to answer.
    if (FEngine.TargetIndex() == 0) return;
    if (FEngine.Answered()) {
        Shell().NoDoubleEntryNotice();
        return;
    }
    // The answer is taken before the shell is told: reporting lets pending
    // events run, and a second click among them is a double entry.
    const TAnswerOutcome outcome = FEngine.CheckAnswer(PictureNumberFromName(PictureName));
    if (!ReportAnswerOfCurrentTask(outcome)) return;
    // After a wrong click the right picture is framed, and the one clicked.
    if (!outcome.Right) {
        for (const int number : {FEngine.ChosenIndex(), FEngine.TargetIndex()})
            if (number >= TGraphicEngine::FirstPicture && number <= TGraphicEngine::LastPicture) {
                Image(number)->setAccessibleDescription(SolutionMarkDescription(SolutionMark(number)));
                Image(number)->update();
            }
    }
    // The picture seen stands beside the grid for comparison.
    ImgOrgAbstr->show();
    Shell().AnzeigeAnfordergMind1ZeichenEigeb_Aus();
    Shell().DisplayTimer()->stop();
    Shell().g0SetOnNaechster();
}

void TGraphicPage::Image37Click() {
    if (const QObject *picture = sender()) WECheckAnswer(picture->objectName());
}

void TGraphicPage::ChkLvlTst6Click() { OptionsChanged(); }

void TGraphicPage::DoStartRun() { WEStartRun(); }

void TGraphicPage::ChangeOptions() { WEChangeOptions(); }

void TGraphicPage::NewTask() { WENewTask(); }

void TGraphicPage::DisplayTimerTick() { WEEndDisplay(); }

void TGraphicPage::GetEinstellDta(TVELPTstEinstellDta &rec) const {
    SetEinstellTstArt(rec, ttWE);
    rec.SetWESchwer(ChkLvlTst6->isChecked());
    SetEinstellWerte(rec, -1, -1, -1, rec.WESchwer(), false);
}

QStringList TGraphicPage::HintSteps() const {
    return {QStringLiteral("( 1 ) ´Nächster`-Taste drücken!"), QStringLiteral("( 2 ) Zahl/(Bild) einprägen!"),
            QStringLiteral("( 3 ) Wiedererkannte Zahl/(Bild) anklicken!"), QString(),
            QStringLiteral(" Nächster Durchgang mit ´Nächster`!")};
}

QList<TInstructionMarker> TGraphicPage::InstructionMarkers() const {
    return {{1, nullptr}, {2, Panel14}, {3, Images.front()}};
}

// ---------------------------------------------------------------- options kept in the settings file

QList<TOwnOption> TGraphicPage::OwnOptions() const {
    return {{QStringLiteral("WiedererkennungStufe2"), QString::number(int(ChkLvlTst6->isChecked()))}};
}

void TGraphicPage::RestoreOwnOptions(const QHash<QString, QString> &Values) {
    bool hard = false;
    if (OptionBool(Values, QStringLiteral("WiedererkennungStufe2"), hard)) ChkLvlTst6->setChecked(hard);
}

QList<QWidget *> TGraphicPage::OptionControls() const { return {ChkLvlTst6}; }

// While the figure is shown alone, the task is to memorise it; the answer
// names the figure of the grid that was the same.
QString TGraphicPage::SpokenTask() const {
    if (FEngine.Answered() || FEngine.TargetIndex() == 0 || ImgOrgAbstr->isHidden()) return {};
    for (const TVELPaintedPicture *img : Images)
        if (img && !img->isHidden()) return {};
    return ImgOrgAbstr->accessibleName();
}

QString TGraphicPage::SpokenSolution() const {
    const int target = FEngine.TargetIndex();
    if (target < TGraphicEngine::FirstPicture || target > TGraphicEngine::LastPicture) return {};
    return Image(target)->accessibleName();
}

} // namespace kog
