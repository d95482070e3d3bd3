#pragma once
// The logic of the word-list exercise: the level, the choice list drawn from
// the built-in word lists, the words to memorise, the display time and the
// check of the player's selection. No widgets.
#include "declarations.h"
#include "level_step.h"
#include "random.h"
#include "string_list.h"
#include "vocabulary_processor.h"

#include <QList>
#include <QString>
#include <functional>

namespace kog {

// What a new task shows: the choice list (one string per entry position) and
// the lines of the memo, "-" and a word each, in the order drawn.
struct TWordListTask {
    TVELStringList Auswahl;
    TVELStringList Fragen;
};

// What the check of a selection found: the answer's outcome (right when the
// selection equals the shown set; a double entry judges nothing else) and the
// positions of the choice list that were shown but not selected, ascending.
struct TWordListAnswer : TAnswerOutcome {
    QList<int> Missed;
};

class TWordListEngine {
public:
    TWordListEngine(TVELVProc &VProc, TRandomSource &Random) : FVProc(VProc), FRandom(Random) {}

    static constexpr int MinLevel = 2;
    static constexpr int StartLevelSum = 0;
    // How a missed entry of the choice list reads after the check.
    static QString MarkMissed(const QString &Choice) { return QStringLiteral(">> *") + Choice; }

    int Level() const { return FLevel.Level(); }
    // Tests, benchmarks and screenshots start from a level of their choice.
    void SetLevel(int Level) { FLevel.SetLevel(Level); }
    // The most words the choice list of size Groesse can serve: the highest
    // level with that list size.
    static int MaxLevel(TT7AbfragListnLaengLvlWert Groesse);

    TVELKOGWortArt WortArt() const { return FWortArt; }
    TT7AbfragListnLaengLvlWert ListnLaengLvl() const { return FListnLaengLvl; }
    const TVELStringList &Entries() const { return FEntries; }
    bool Answered() const { return FLevel.Answered(); }
    void SetAnswered(bool Value) { FLevel.SetAnswered(Value); }

    // A new run: not answered, level 2.
    void StartRun();
    // Another word kind or list size: a new run with these options.
    void ChangeOptions(TVELKOGWortArt Art, TT7AbfragListnLaengLvlWert Groesse);

    // Fills the entry list with 24, 48 or 96 words, a quarter from each of the
    // four lists of the word kind, scattered at random.
    void BuildWordEntries(TVELKOGWortArt Art, TT7AbfragListnLaengLvlWert Groesse);
    // The draw behind BuildWordEntries: EntryCount entries, EntryCount / 4 from
    // each of four lists of WordCount words that Word(list, index) yields.
    // Raises EKogError when a list holds fewer words than the draw takes.
    static TVELStringList DrawEntries(int EntryCount, int WordCount,
                                      const std::function<QString(int, int)> &Word, TRandomSource &Random);

    // A new task at the current level: builds the entries and lets the
    // vocabulary processor derive the choice list and pick the words to show.
    TWordListTask NewTask(TVELKOGWortArt Art, TT7AbfragListnLaengLvlWert Groesse);
    // How long the words stay visible, in milliseconds, from the page's time
    // multiplier and the global one.
    int DisplayTimeMs(int ZeitMult, int TimeMult) const;

    // Judges the selected positions of the choice list. The first call after a
    // task answers it and steps the level (up to the highest level of the list
    // size, down to MinLevel); later calls only report the double entry.
    TWordListAnswer CheckAnswer(const QList<int> &Selected);

private:
    void SetListnLaengLvl(TT7AbfragListnLaengLvlWert Groesse);

    TVELVProc &FVProc;
    TRandomSource &FRandom;
    TExerciseLevel FLevel{MinLevel, MaxLevel(t7lvlKlein), true};
    TVELKOGWortArt FWortArt = waObj;
    TT7AbfragListnLaengLvlWert FListnLaengLvl = t7lvlKlein;
    TVELStringList FEntries;
};

} // namespace kog
