#pragma once
// TIntermediateTestEngine: the five additions of the intermediate test and
// the check of the player's sums. No widgets.
#include "random.h"

#include <QString>
#include <QStringList>
#include <array>

namespace kog {

class TIntermediateTestEngine {
public:
    explicit TIntermediateTestEngine(TRandomSource &Random) : FRandom(Random) {}

    static constexpr int LineCount = 5;

    // Draws new summands 0..9, line by line, the left one before the right one.
    void NewTest();
    // Summands of line 1..5.
    int Left(int Line) const { return FLeft.at(static_cast<std::size_t>(Line - 1)); }
    int Right(int Line) const { return FRight.at(static_cast<std::size_t>(Line - 1)); }
    // Sets the summands of a line (tests).
    void SetLine(int Line, int LeftValue, int RightValue);

    // The sum as typed, when it is a whole number.
    static bool ReadSum(const QString &Text, int &Sum);
    // The first line (1..5) whose sum is wrong, empty or no number; 0 when
    // every line is right. Sums holds the five typed sums, line 1 first.
    int FirstWrongLine(const QStringList &Sums) const;

private:
    TRandomSource &FRandom;
    std::array<int, LineCount> FLeft{};
    std::array<int, LineCount> FRight{};
};

} // namespace kog
