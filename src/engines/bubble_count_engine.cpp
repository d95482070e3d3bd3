#include "bubble_count_engine.h"

#include <vector>

namespace kog {

void TBubbleCountEngine::StartRun() {
    FLevel.Restart();
    FCount = 0;
    FPond.clear();
}

QChar TBubbleCountEngine::BubbleOf(const QString &FieldText) {
    const QString t = FieldText.trimmed();
    // Half of a pair of UTF-16 units cannot stand for a bubble of its own.
    if (t.isEmpty() || t.at(0).isSurrogate()) return QChar(DefaultBubble);
    return t.at(0);
}

QString TBubbleCountEngine::CheckedBubbleField(const QString &FieldText) {
    return FieldText.trimmed().size() == 1 ? FieldText : QStringLiteral("*");
}

const QStringList &TBubbleCountEngine::NewTask(QChar Bubble) {
    // A level set beyond the pond elsewhere comes back into it.
    FLevel.KeepInBounds();
    FLevel.SetAnswered(false);
    FCount = FLevel.Level() - 2 + FRandom.RandomInt(3);
    FPond = QStringList(PondLines, QString(PondColumns, u' '));
    // Each bubble takes one of the positions still free, so every bubble is
    // seen on a place of its own and placing ends after Count draws.
    std::vector<int> free(PondPositions);
    for (int i = 0; i < PondPositions; ++i) free[static_cast<std::size_t>(i)] = i;
    for (int placed = 0; placed < FCount; ++placed) {
        const auto k = static_cast<std::size_t>(FRandom.RandomInt(static_cast<int>(free.size())));
        const int pos = free[k];
        free[k] = free.back();
        free.pop_back();
        FPond[pos / PondColumns][pos % PondColumns] = Bubble;
    }
    return FPond;
}

TAnswerOutcome TBubbleCountEngine::CheckAnswer(const QString &Answer) { return FLevel.Answer(IsRight(Answer)); }

int TBubbleCountEngine::DisplayTimeMs(int ZeitMult, int TimeMult) const {
    return (ZeitMult / 4 + TimeMult * 17) * FLevel.Level();
}

int TBubbleCountEngine::ReadCount(const QString &Answer) {
    bool ok = false;
    const int n = Answer.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace kog
