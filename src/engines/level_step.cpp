/*
 * Keeps a level within bounds, with the upper bound never below the lowest so clamp gets an
 * ordered range, and takes one answer per task.
 */
#include "level_step.h"

#include <algorithm>

namespace kog {

void TExerciseLevel::KeepInBounds() { FLevel = std::clamp(FLevel, FMinLevel, std::max(FMinLevel, FMaxLevel)); }

TAnswerOutcome TExerciseLevel::Answer(bool Right) {
    if (FAnswered) return {false, true, FLevel, FLevel};
    FAnswered = true;
    const int before = FLevel;
    FLevel = StepLevel(FLevel, Right, FAdjust, FMinLevel, FMaxLevel);
    return {Right, false, before, FLevel};
}

} // namespace kog
