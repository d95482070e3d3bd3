/*
 * Builds each task of the word-list exercise. Words from the word lists are scattered over random
 * positions of a new entry list, which TVELVProc turns into the choice list and into as many
 * questions as the current level. The level is capped by MaxLevel for the chosen list length.
 * CheckAnswer reads FEntries and the asked set that NewTask leaves behind, so it is only
 * meaningful after a NewTask.
 */
#include "word_list_engine.h"

#include "kog_error.h"
#include "word_lists.h"

#include <algorithm>
#include <vector>

namespace kog {

// Example: a list length of 300 gives a top level of 256.
int TWordListEngine::MaxLevel(TT7AbfragListnLaengLvlWert Groesse) {
    // More words than entries cannot be shown, and every shown position must fit the sets.
    return std::min(GetListnLaenge(Groesse), TVELVProc::MaxNtrys);
}

void TWordListEngine::SetListnLaengLvl(TT7AbfragListnLaengLvlWert Groesse) {
    FListnLaengLvl = Groesse;
    FLevel.SetMaxLevel(MaxLevel(Groesse));
}

void TWordListEngine::StartRun() { FLevel.Restart(); }

void TWordListEngine::ChangeOptions(TVELKOGWortArt Art, TT7AbfragListnLaengLvlWert Groesse) {
    // Changing the options starts a new run at the start level before the kind and the length
    // change.
    StartRun();
    FWortArt = Art;
    SetListnLaengLvl(Groesse);
}

TVELStringList TWordListEngine::DrawEntries(int EntryCount, int WordCount,
                                            const std::function<QString(int, int)> &Word, TRandomSource &Random) {
    // Integer division: when EntryCount is not a multiple of WortListenAnzahl, the positions left
    // over keep empty strings.
    const int perList = EntryCount / WortListenAnzahl;
    // Each list gives perList distinct words: with fewer words the draw below could never end.
    if (WordCount < perList)
        throw EKogError(QStringLiteral("Zu wenige Wörter je Liste: %1 vorhanden, %2 gebraucht!")
                            .arg(WordCount)
                            .arg(perList));

    std::vector<QString> entries(static_cast<std::size_t>(EntryCount));
    std::vector<bool> occupied(static_cast<std::size_t>(EntryCount), false);
    for (int list = 0; list < WortListenAnzahl; ++list) {
        std::vector<bool> drawn(static_cast<std::size_t>(WordCount), false);
        for (int n = 0; n < perList; ++n) {
            // An index already drawn from this list is drawn again; this ends because WordCount is
            // at least perList.
            int index = Random.RandomInt(WordCount);
            while (drawn[static_cast<std::size_t>(index)]) index = Random.RandomInt(WordCount);
            drawn[static_cast<std::size_t>(index)] = true;
            // Redraws until it finds a free position. One always exists, since perList *
            // WortListenAnzahl never exceeds EntryCount.
            int pos = Random.RandomInt(EntryCount);
            while (occupied[static_cast<std::size_t>(pos)]) pos = Random.RandomInt(EntryCount);
            occupied[static_cast<std::size_t>(pos)] = true;
            entries[static_cast<std::size_t>(pos)] = Word(list, index);
        }
    }
    TVELStringList result;
    for (const QString &e : entries) result.Add(e);
    return result;
}

void TWordListEngine::BuildWordEntries(TVELKOGWortArt Art, TT7AbfragListnLaengLvlWert Groesse) {
    FEntries = DrawEntries(GetListnLaenge(Groesse), GetWortListenLaenge(Art),
                           [Art](int List, int Index) { return GetWortAusListe(Art, List, Index); }, FRandom);
}

TWordListTask TWordListEngine::NewTask(TVELKOGWortArt Art, TT7AbfragListnLaengLvlWert Groesse) {
    FWortArt = Art;
    SetListnLaengLvl(Groesse);
    // A level set beyond the list elsewhere comes back into it.
    FLevel.KeepInBounds();
    BuildWordEntries(Art, Groesse);

    TWordListTask task;
    // The processor is reset and filled in the order it needs: entries and kind, then answers,
    // then questions, because the question draw refuses an empty answer list.
    FVProc.Init();
    FVProc.AddNtrys(FEntries);
    FVProc.SetWortArt(Art);
    FVProc.GetAntwrtAuswahlListe(task.Auswahl);
    FVProc.GetFragListe(task.Fragen, FLevel.Level());
    FLevel.SetAnswered(false);
    return task;
}

int TWordListEngine::DisplayTimeMs(int ZeitMult, int TimeMult) const {
    // Example: ZeitMult 1, TimeMult 1 and level 4 give (1 + 7) * 40 = 320 ms.
    return (ZeitMult + TimeMult * 7) * (FLevel.Level() * 10);
}

TWordListAnswer TWordListEngine::CheckAnswer(const QList<int> &Selected) {
    // A second answer to the same task counts as wrong without looking at the selection.
    if (FLevel.Answered()) return {FLevel.Answer(false), {}};
    const int count = FEntries.Count();
    TVELTstNtryByteSet chosen;
    for (int pos : Selected) {
        // Any position outside the list throws before the level is touched. A position given twice
        // only sets its bit once.
        if (pos < 0 || pos >= count || pos >= TVELVProc::MaxNtrys)
            throw EKogError(QStringLiteral("Auswahlposition %1 außerhalb der Liste!").arg(pos));
        chosen.set(static_cast<std::size_t>(pos));
    }
    TWordListAnswer answer{FLevel.Answer(FVProc.IsEingabeObOK(chosen)), {}};
    for (int i = 0; i < count; ++i) {
        // Missed lists the asked positions that were not chosen; wrongly chosen extra positions
        // are not listed.
        if (!chosen.test(static_cast<std::size_t>(i)) && FVProc.IsAntwortIdxInFrageSet(i)) answer.Missed << i;
    }
    return answer;
}

} // namespace kog
