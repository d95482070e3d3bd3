#pragma once
// The logic of the faces exercise: level, the faces of a task, the
// display time and the check of an answer. No widgets: the page paints the
// faces (face_painter.h) into its pictures Image2 .. Image<L+1> and
// imgAbfragGesicht. Taking an answer steps the level (3 to 35).
#include "face_painter.h"
#include "level_step.h"
#include "random.h"

#include <QString>

#include <vector>

namespace kog {

// The faces exercise's state: level, the shown face and the grid faces of a task.
class TFacesEngine {
public:
    explicit TFacesEngine(TRandomSource &Random) : FRandom(Random) {}

    static constexpr int MinLevel = 3;
    static constexpr int MaxLevel = 35;
    // The grid pictures are Image2 .. Image36.
    static constexpr int FirstPicture = 2;
    static constexpr int LastPicture = FirstPicture + MaxLevel - 1;
    // The pictures are 70 x 60 pixels.
    static constexpr int PictureWidth = 70;
    static constexpr int PictureHeight = 60;

    int Level() const { return FLevel.Level(); }
    // Tests, benchmarks and screenshots start from a level of their choice.
    void SetLevel(int Level) { FLevel.SetLevel(Level); }
    bool Answered() const { return FLevel.Answered(); }
    void SetAnswered(bool Value) { FLevel.SetAnswered(Value); }
    // The number n of the picture Image<n> that holds the copy (2..L+1); 0
    // before the first task.
    int TargetIndex() const { return FTargetIndex; }
    bool Hard() const { return FHard; }

    // GEStartRun and GEChangeOptions: not answered, level 3, no task.
    void StartRun();
    void ChangeOptions() { StartRun(); }

    // GENewTask: the shown face and the L grid faces; exactly one grid face
    // equals the shown face. Not answered yet.
    void NewTask(bool Hard);
    const TFaceParams &ShownFace() const { return FShown; }
    // The faces of Image2 .. Image<L+1>, in that order.
    const std::vector<TFaceParams> &GridFaces() const { return FGrid; }
    // The face of the picture Image<Number> (2..L+1).
    const TFaceParams &GridFace(int Number) const;

    // How long the face stays visible: iZeitMult + iTimeMult x 180 ms
    // (1805 ms for 5 and 10), whatever the level.
    static int DisplayTimeMs(int iZeitMult, int iTimeMult) { return iZeitMult + iTimeMult * 180; }

    // Whether the picture Image<Number> holds the copy of the shown face.
    bool IsRight(int Number) const { return FTargetIndex != 0 && Number == FTargetIndex; }
    bool IsRight(const QString &PictureName) const;
    // GECheckAnswer's engine part: takes the picture Image<Number> as the
    // task's answer and steps the level. The page first asks Answered() for
    // the double-entry notice.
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
    TFaceParams FShown;
    std::vector<TFaceParams> FGrid;
};

} // namespace kog
