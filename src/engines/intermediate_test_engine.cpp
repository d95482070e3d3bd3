#include "intermediate_test_engine.h"

namespace kog {

void TIntermediateTestEngine::NewTest() {
    for (std::size_t i = 0; i < LineCount; ++i) {
        FLeft[i] = FRandom.RandomInt(10);
        FRight[i] = FRandom.RandomInt(10);
    }
}

void TIntermediateTestEngine::SetLine(int Line, int LeftValue, int RightValue) {
    FLeft.at(static_cast<std::size_t>(Line - 1)) = LeftValue;
    FRight.at(static_cast<std::size_t>(Line - 1)) = RightValue;
}

bool TIntermediateTestEngine::ReadSum(const QString &Text, int &Sum) {
    bool ok = false;
    Sum = Text.trimmed().toInt(&ok);
    return ok;
}

int TIntermediateTestEngine::FirstWrongLine(const QStringList &Sums) const {
    // An empty or unreadable sum is no answer and keeps the test open, even
    // where both summands are 0.
    for (int line = 1; line <= LineCount; ++line) {
        int sum = 0;
        const QString text = line <= Sums.size() ? Sums.at(line - 1) : QString();
        if (!ReadSum(text, sum) || sum != Left(line) + Right(line)) return line;
    }
    return 0;
}

} // namespace kog
