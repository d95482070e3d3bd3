#pragma once
// TGraphicPage: page "Test 7", graphic recognition. A two-digit number, or
// with "Stufe 2" an abstract figure, is shown briefly; then a grid of
// pictures of the same kind appears and the player clicks the one seen.
#include "declarations.h"
#include "exercise_page.h"
#include "graphic_engine.h"
#include "solution_marks.h"

#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;

namespace kog {

class TGridKeyboard;
class TVELPaintedPicture;

class TGraphicPage : public TExercisePage {
    Q_OBJECT
public:
    explicit TGraphicPage(QWidget *parent = nullptr);

    const TGraphicEngine &Engine() const { return FEngine; }
    // The grid picture Image<Number> (37..84).
    TVELPaintedPicture *Image(int Number) const;
    // The frame over Image<Number>: after a wrong answer the right picture
    // and the one chosen are framed; otherwise none is.
    TSolutionMark SolutionMark(int Number) const;

    // Engine operations.
    void WEStartRun();
    void WEChangeOptions();
    void WENewTask();
    void WEEndDisplay();
    void WECheckAnswer(const QString &PictureName);

    // Shell hooks.
    void NewTask() override;
    void DisplayTimerTick() override;
    void GetEinstellDta(TVELPTstEinstellDta &rec) const override;
    QList<TOwnOption> OwnOptions() const override;
    void RestoreOwnOptions(const QHash<QString, QString> &Values) override;
    // The steps of the hint window; the page has no instruction picture.
    QStringList HintSteps() const override;
    QList<TInstructionMarker> InstructionMarkers() const override;
    QList<QWidget *> OptionControls() const override;
    QString SpokenTask() const override;
    QString SpokenSolution() const override;

    // Image37 .. Image84, in the order of their numbers.
    std::array<TVELPaintedPicture *, TGraphicEngine::MaxLevel> Images{};
    // Arrow keys and Space/Enter over the grid.
    TGridKeyboard *GridKeys = nullptr;
    QFrame *Panel14 = nullptr;
    TVELPaintedPicture *ImgOrgAbstr = nullptr;
    QGroupBox *grpBxTst6 = nullptr;
    QCheckBox *ChkLvlTst6 = nullptr;

public slots:
    // The click handler all grid pictures share.
    void Image37Click();
    void ChkLvlTst6Click();

protected:
    void DoStartRun() override;
    void ChangeOptions() override;

private:
    void HidePictures();

    TGraphicEngine FEngine;
};

} // namespace kog
