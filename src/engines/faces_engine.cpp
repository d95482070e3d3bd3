/*
 * Runs the faces exercise's tasks on a TExerciseLevel. StartRun resets level and task. NewTask
 * fills a grid of Level faces, clamped to 3..35. CheckAnswer judges a picture number and steps the
 * level. Picture numbers are grid positions plus FirstPicture, so Image2 is position 0.
 */
#include "faces_engine.h"

#include "kog_error.h"
#include "picture_names.h"

#include <algorithm>

namespace kog {

void TFacesEngine::StartRun() {
    FLevel.Restart();
    FTargetIndex = 0;
    FChosenIndex = 0;
    FGrid.clear();
}

void TFacesEngine::NewTask(bool Hard) {
    FHard = Hard;
    const int count = std::clamp(FLevel.Level(), MinLevel, MaxLevel);
    FShown = RandomFace(Hard, FRandom);
    FGrid.clear();
    FGrid.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // A random face that happens to look like the shown one would be a
        // second right answer: draw it again.
        TFaceParams face = RandomFace(Hard, FRandom);
        while (SameFace(face, FShown)) face = RandomFace(Hard, FRandom);
        FGrid.push_back(face);
    }
    // The shown face overwrites position p after the loop, so exactly one grid face equals it; p =
    // 4 puts the copy in Image6.
    const int p = FRandom.RandomInt(count);
    FTargetIndex = FirstPicture + p;
    FGrid[static_cast<std::size_t>(p)] = FShown;
    FChosenIndex = 0;
    FLevel.SetAnswered(false);
}

const TFaceParams &TFacesEngine::GridFace(int Number) const {
    const int i = Number - FirstPicture;
    if (i < 0 || i >= static_cast<int>(FGrid.size())) throw EKogError(QStringLiteral("Inval. Image-No"));
    return FGrid[static_cast<std::size_t>(i)];
}

bool TFacesEngine::IsRight(const QString &PictureName) const { return IsRight(PictureNumberFromName(PictureName)); }

TAnswerOutcome TFacesEngine::CheckAnswer(int Number) {
    const TAnswerOutcome outcome = FLevel.Answer(IsRight(Number));
    if (!outcome.DoubleEntry) FChosenIndex = Number;
    return outcome;
}

} // namespace kog
