/*
 * Holds one task of the graphic recognition exercise and the level it runs on. NewTask draws a new
 * number table and a target position p in 0..L-1. In number mode the grid shows the table's first
 * L entries, and entry p is the target. In Hard mode the grid holds random figures, with the seen
 * figure placed at p. PaintTarget and PaintGridPicture choose the number or figure painter by the
 * Hard flag of the last NewTask, so NewTask must come first. CheckAnswer judges each task once
 * through TExerciseLevel.
 */
#include "graphic_engine.h"

#include "kog_error.h"
#include "picture_names.h"

#include <algorithm>

namespace kog {

void TGraphicEngine::StartRun() {
    FLevel.Restart();
    FTargetIndex = 0;
    FChosenIndex = 0;
    FGridNumbers.clear();
    FGridFigures.clear();
}

void TGraphicEngine::NewTask(bool Hard, QSize Picture) {
    FHard = Hard;
    const int count = std::clamp(FLevel.Level(), MinLevel, MaxLevel);
    const int W = Picture.width();
    const int H = Picture.height();
    // 2. The table and the target.
    FTable = BuildNumberTable(FRandom);
    const int p = FRandom.RandomInt(count);
    FTargetIndex = FirstPicture + p;
    // The target number and the table draw happen in Hard mode too, so the random sequence before
    // the figures is the same in both modes.
    FTargetNumber = FTable[static_cast<std::size_t>(p)];
    // 3., 4. The seen picture and the grid.
    FGridNumbers.clear();
    FGridFigures.clear();
    if (Hard) {
        FTargetFigure = RandomPictureFigure(W, H, FRandom);
        FGridFigures.reserve(static_cast<std::size_t>(count));
        for (int k = 0; k < count; ++k) {
            // A random figure equal to the seen one would be a second right
            // answer: draw it again.
            TCardFigure f = RandomPictureFigure(W, H, FRandom);
            while (f == FTargetFigure) f = RandomPictureFigure(W, H, FRandom);
            FGridFigures.push_back(f);
        }
        FGridFigures[static_cast<std::size_t>(p)] = FTargetFigure;
    } else {
        FTargetFigure = TCardFigure{};
        // Table entries are distinct numbers, so only position p shows the target number; with L =
        // 5 the grid shows entries 0..4.
        FGridNumbers.assign(FTable.begin(), FTable.begin() + count);
    }
    FChosenIndex = 0;
    FLevel.SetAnswered(false);
}

void TGraphicEngine::PaintTarget(QPainter &Painter, QSize Size) const {
    if (FHard)
        DrawPictureFigure(Painter, Size, FTargetFigure);
    else
        DrawPictureNumber(Painter, Size, FTargetNumber);
}

void TGraphicEngine::PaintGridPicture(QPainter &Painter, QSize Size, int Number) const {
    const int i = Number - FirstPicture;
    const int count = static_cast<int>(FHard ? FGridFigures.size() : FGridNumbers.size());
    if (i < 0 || i >= count) throw EKogError(QStringLiteral("Inval. Image-No"));
    if (FHard)
        DrawPictureFigure(Painter, Size, FGridFigures[static_cast<std::size_t>(i)]);
    else
        DrawPictureNumber(Painter, Size, FGridNumbers[static_cast<std::size_t>(i)]);
}

bool TGraphicEngine::IsRight(const QString &PictureName) const { return IsRight(PictureNumberFromName(PictureName)); }

TAnswerOutcome TGraphicEngine::CheckAnswer(int Number) {
    const TAnswerOutcome outcome = FLevel.Answer(IsRight(Number));
    if (!outcome.DoubleEntry) FChosenIndex = Number;
    return outcome;
}

} // namespace kog
