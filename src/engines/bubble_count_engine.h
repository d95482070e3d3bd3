#pragma once
// TBubbleCountEngine: the logic of the bubble-count exercise: the level, the
// pond of ten lines with the bubbles of a task, the display time and the
// check of a count. No widgets.
#include "level_step.h"
#include "random.h"

#include <QChar>
#include <QString>
#include <QStringList>

namespace kog {

class TBubbleCountEngine {
public:
    explicit TBubbleCountEngine(TRandomSource &Random) : FRandom(Random) {}

    static constexpr int MinLevel = 7;
    static constexpr int StartLevelSum = 0;
    static constexpr int PondLines = 10;
    static constexpr int PondColumns = 39;
    static constexpr int PondPositions = PondLines * PondColumns;
    // A task holds at most as many bubbles as the level, and the pond has
    // room for no more than its positions.
    static constexpr int MaxLevel = PondPositions;
    // The bubble when the character field holds none.
    static constexpr char16_t DefaultBubble = u'o';

    int Level() const { return FLevel.Level(); }
    // Tests, benchmarks and screenshots start from a level of their choice.
    void SetLevel(int Level) { FLevel.SetLevel(Level); }
    int Count() const { return FCount; }
    const QStringList &Pond() const { return FPond; }
    bool Answered() const { return FLevel.Answered(); }
    void SetAnswered(bool Value) { FLevel.SetAnswered(Value); }

    // A new run: not answered, level 7, an empty pond.
    void StartRun();
    // The bubble a task uses: the first character of the field's text
    // without leading and trailing blanks, the default bubble when none is left.
    static QChar BubbleOf(const QString &FieldText);
    // The field's text after the player left it: exactly one character
    // (leading and trailing blanks aside) stays, anything else becomes "*".
    static QString CheckedBubbleField(const QString &FieldText);
    // A new task at the current level: level - 2 to level bubbles, each on
    // a position of its own, scattered over the pond.
    const QStringList &NewTask(QChar Bubble);
    // How long the pond stays visible, in milliseconds, from the page's time
    // multiplier and the global one.
    int DisplayTimeMs(int ZeitMult, int TimeMult) const;
    // The count as typed, read as a whole number (0 when it is none).
    static int ReadCount(const QString &Answer);
    bool IsRight(const QString &Answer) const { return ReadCount(Answer) == FCount; }
    // SFCheckAnswer's engine part: takes the count as the task's answer and
    // steps the level (up to MaxLevel, down to MinLevel).
    TAnswerOutcome CheckAnswer(const QString &Answer);

private:
    TRandomSource &FRandom;
    TExerciseLevel FLevel{MinLevel, MaxLevel, true};
    int FCount = 0;
    QStringList FPond;
};

} // namespace kog
