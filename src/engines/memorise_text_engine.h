#pragma once
// TMemoriseTextEngine: the logic of the memorise-text exercise: level,
// display time, the string of a task and the check of an answer. No widgets.
#include "declarations.h"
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

    int Level() const { return FLevel; }
    int &LevelRef() { return FLevel; }
    int TimeFactor() const { return FTimeFactor; }
    // A factor outside 1..50 is stored as 10.
    void SetTimeFactor(int Factor);
    const QString &ExpectedText() const { return FExpectedText; }
    bool Answered() const { return FAnswered; }
    void SetAnswered(bool Value) { FAnswered = Value; }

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

    static QString GenerateText(TVELTxtOptionTst0 Kind, int Length, TRandomSource &Random);

    static constexpr const char *Consonants = "bcdfghjklmnpqrstvwxyz";
    static constexpr const char *Vowels = "aeiou";

private:
    TRandomSource &FRandom;
    int FLevel = MinLevel;
    int FTimeFactor = NormalTimeFactor;
    QString FExpectedText;
    bool FAnswered = false;
};

} // namespace kog
