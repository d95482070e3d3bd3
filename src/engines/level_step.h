#pragma once
// The level of an exercise: the one rule by which an answer steps it, what an
// answer did, and the level state an engine keeps. The engine steps its own
// level when it takes an answer; the shell only counts the answer (with the
// level its task was set at) and shows right or wrong.
#include <limits>

namespace kog {

// The highest level of an exercise whose level has no upper bound.
inline constexpr int NoHighestLevel = std::numeric_limits<int>::max();

// The level after an answer: a right answer raises it by one while it is
// below the exercise's highest level; a wrong answer lowers it by one when
// the exercise adjusts its level, while it is above the lowest level.
constexpr int StepLevel(int Level, bool Right, bool Adjust, int MinLevel, int MaxLevel) {
    if (Right) return Level < MaxLevel ? Level + 1 : Level;
    return Adjust && Level > MinLevel ? Level - 1 : Level;
}

// What taking an answer did.
struct TAnswerOutcome {
    bool Right = false;
    // The task was answered already: nothing was judged and the level stayed.
    bool DoubleEntry = false;
    // The level the task was set at (the answer counts with it) and the level
    // after the step.
    int LevelBefore = 0;
    int LevelAfter = 0;
    bool operator==(const TAnswerOutcome &) const = default;
};

// The level of an exercise between its lowest and highest level, and whether
// the current task is answered. A task's answer is taken once.
class TExerciseLevel {
public:
    constexpr TExerciseLevel(int MinLevel, int MaxLevel, bool Adjust)
        : FMinLevel(MinLevel), FMaxLevel(MaxLevel), FAdjust(Adjust), FLevel(MinLevel) {}

    int Level() const { return FLevel; }
    int MinLevel() const { return FMinLevel; }
    int MaxLevel() const { return FMaxLevel; }
    // Puts the level where a test, a benchmark or a screenshot wants it;
    // in play only answers and new runs change it.
    void SetLevel(int Level) { FLevel = Level; }
    // Exercises whose highest level depends on their options (the word list).
    void SetMaxLevel(int MaxLevel) { FMaxLevel = MaxLevel; }
    // Brings the level into MinLevel..MaxLevel.
    void KeepInBounds();

    bool Answered() const { return FAnswered; }
    void SetAnswered(bool Value) { FAnswered = Value; }

    // A new run: the lowest level, nothing answered.
    void Restart() {
        FLevel = FMinLevel;
        FAnswered = false;
    }
    // Takes the answer to the current task: the task is answered and the
    // level steps. A second answer to the same task is a double entry and
    // changes nothing.
    TAnswerOutcome Answer(bool Right);

private:
    int FMinLevel;
    int FMaxLevel;
    bool FAdjust;
    int FLevel;
    bool FAnswered = false;
};

} // namespace kog
