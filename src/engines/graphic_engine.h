#pragma once
// The logic of the graphic recognition exercise: level, the number
// table and the pictures of a task, the display time and the check of an
// answer. No widgets: the page draws the pictures (graphic_painters.h) into
// ImgOrgAbstr and Image37 .. Image<36+L>. Taking an answer steps the level
// (3 to 48).
#include "graphic_painters.h"
#include "level_step.h"
#include "random.h"

#include <QSize>
#include <QString>

#include <vector>

namespace kog {

// The graphic recognition exercise's state: level, the seen picture and the grid.
class TGraphicEngine {
public:
    explicit TGraphicEngine(TRandomSource &Random) : FRandom(Random) {}

    static constexpr int MinLevel = 3;
    static constexpr int MaxLevel = 48;
    // The grid pictures are Image37 .. Image84, 60 x 53 pixels, 6 rows of 8.
    static constexpr int FirstPicture = 37;
    static constexpr int LastPicture = FirstPicture + MaxLevel - 1;
    static constexpr int PictureWidth = 60;
    static constexpr int PictureHeight = 53;

    int Level() const { return FLevel.Level(); }
    // Tests, benchmarks and screenshots start from a level of their choice.
    void SetLevel(int Level) { FLevel.SetLevel(Level); }
    bool Answered() const { return FLevel.Answered(); }
    void SetAnswered(bool Value) { FLevel.SetAnswered(Value); }
    // "Stufe 2" of the task: figures instead of numbers.
    bool Hard() const { return FHard; }
    // The number n of the picture Image<n> that holds the seen picture
    // (37..36+L); 0 before the first task.
    int TargetIndex() const { return FTargetIndex; }
    int TargetNumber() const { return FTargetNumber; }
    const TCardFigure &TargetFigure() const { return FTargetFigure; }
    const TNumberTable &NumberTable() const { return FTable; }

    // WEStartRun and WEChangeOptions: not answered, level 3, no task.
    void StartRun();
    void ChangeOptions() { StartRun(); }

    // WENewTask: a new number table, the seen picture and the L grid pictures
    // for pictures of the given size (that of ImgOrgAbstr). Not answered yet.
    void NewTask(bool Hard, QSize Picture = QSize(PictureWidth, PictureHeight));
    // The pictures of Image37 .. Image<36+L>, in that order: numbers in number
    // mode, figures with "Stufe 2".
    const std::vector<int> &GridNumbers() const { return FGridNumbers; }
    const std::vector<TCardFigure> &GridFigures() const { return FGridFigures; }
    // Draws the seen picture, or the grid picture Image<Number>, into a picture.
    void PaintTarget(QPainter &Painter, QSize Size) const;
    void PaintGridPicture(QPainter &Painter, QSize Size, int Number) const;

    // (iZeitMult + iTimeMult x 50) x 3 ms: 1515 ms for 5 and 10, whatever the level.
    static int DisplayTimeMs(int iZeitMult, int iTimeMult) { return (iZeitMult + iTimeMult * 50) * 3; }

    bool IsRight(int Number) const { return FTargetIndex != 0 && Number == FTargetIndex; }
    bool IsRight(const QString &PictureName) const;
    // WECheckAnswer's engine part: takes the picture Image<Number> as the
    // task's answer and steps the level.
    TAnswerOutcome CheckAnswer(int Number);
    // The number of the picture the player chose for the task (0: not
    // answered yet); with TargetIndex() it shows the solution after a wrong
    // answer.
    int ChosenIndex() const { return FChosenIndex; }

private:
    TRandomSource &FRandom;
    TExerciseLevel FLevel{MinLevel, MaxLevel, true};
    bool FHard = false;
    int FTargetIndex = 0;
    int FChosenIndex = 0;
    int FTargetNumber = 0;
    TCardFigure FTargetFigure;
    TNumberTable FTable{};
    std::vector<int> FGridNumbers;
    std::vector<TCardFigure> FGridFigures;
};

} // namespace kog
