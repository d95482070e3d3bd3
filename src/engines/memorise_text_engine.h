#pragma once
// TMemoriseTextEngine: the logic of the memorise-text exercise: level,
// display time, the string of a task and the check of an answer. No widgets.
#include "declarations.h"
#include "level_step.h"
#include "random.h"

#include <QString>

namespace kog {

class TMemoriseTextEngine {
public:
    explicit TMemoriseTextEngine(TRandomSource &Random) : FRandom(Random) {}

    static constexpr int MinLevel = 3;
    static constexpr int StartLevelSum = 3;
    static constexpr int NormalTimeFactor = 10;
    static constexpr int VisualTimeFactor = 1;

    int Level() const { return FLevel.Level(); }
    // Tests, benchmarks and screenshots start from a level of their choice.
    void SetLevel(int Level) { FLevel.SetLevel(Level); }
    int TimeFactor() const { return FTimeFactor; }
    // A factor outside 1..50 is stored as 10.
    void SetTimeFactor(int Factor);
    const QString &ExpectedText() const { return FExpectedText; }
    bool Answered() const { return FLevel.Answered(); }
    void SetAnswered(bool Value) { FLevel.SetAnswered(Value); }

    // A new run: not answered, level 3.
    void StartRun();
    // The string of a new task at the current level; not answered yet.
    QString NewTask(TVELTxtOptionTst0 Kind);
    // How long the string stays visible, in milliseconds, from the page's
    // time multiplier and the global one.
    int DisplayTimeMs(int ZeitMult, int TimeMult) const;
    // The answer as compared: as typed for mixed letters and digits with case,
    // else in upper case.
    static QString NormaliseAnswer(const QString &Answer, TVELTxtOptionTst0 Kind);
    bool IsRight(const QString &Answer, TVELTxtOptionTst0 Kind) const;
    // Where the answer, compared as IsRight compares it, first differs from
    // the expected text: the index of the first wrong or missing character
    // (the text's length when the answer has a character too many); -1 when
    // they are equal.
    int FirstWrongChar(const QString &Answer, TVELTxtOptionTst0 Kind) const;
    // MTCheckAnswer's engine part: takes the answer to the task and steps the
    // level (no upper bound; down to MinLevel).
    TAnswerOutcome CheckAnswer(const QString &Answer, TVELTxtOptionTst0 Kind);

    static QString GenerateText(TVELTxtOptionTst0 Kind, int Length, TRandomSource &Random);

    static constexpr const char *Consonants = "bcdfghjklmnpqrstvwxyz";
    static constexpr const char *Vowels = "aeiou";

private:
    TRandomSource &FRandom;
    TExerciseLevel FLevel{MinLevel, NoHighestLevel, true};
    int FTimeFactor = NormalTimeFactor;
    QString FExpectedText;
};

} // namespace kog
