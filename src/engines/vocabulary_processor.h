#pragma once
// TVELVProc: the vocabulary processor behind the word-list exercise. It takes
// the entries of a run, derives the answers the player chooses from, draws
// the entries to memorise, remembers which were asked, judges the player's
// choice and lists the solution.
#include "declarations.h"
#include "random.h"
#include "string_list.h"

#include <QString>
#include <bitset>
#include <cstdint>

namespace kog {

// Answers are the words themselves, or translations of them.
enum TVELVocMode : std::uint8_t { vmWoOnly, vmUebersetzg };

// Kinds of translation a caller may ask the solution list for; all give the same list.
enum TVELUebersetzgsTyp : std::uint8_t {
    uetErstWort,
    uetErstHauptbedtg,
    uetAlleHauptBedtg,
    uetErstNebenbedtg,
    uetAlleNebenBedtg,
};

// A set of entry numbers 0..255.
using TVELTstNtryByteSet = std::bitset<256>;

class TVELVProc {
public:
    // The most entries a run may hold: every entry number must fit the sets.
    static constexpr int MaxNtrys = 256;

    // Draws from Random; the program passes its one random source.
    explicit TVELVProc(TRandomSource &Source = Random::Source());

    // Empty the entry, answer and question lists. The asked set stays until the
    // next query is drawn, so the solution still shows the last query.
    void Clear();
    void Init() { Clear(); }

    // The entry list becomes a copy of Ntrys.
    void AddNtrys(const TStringList &Ntrys);

    TVELKOGWortArt WortArt() const { return FWortArt; }
    // waVok switches to translations, every other kind to the words themselves.
    void SetWortArt(TVELKOGWortArt Value);
    TVELVocMode Mode() const { return FMode; }
    int NtryCount() const { return FNtryList.Count(); }

    // Builds the answers (one per entry, in entry order) and puts them into
    // OutAntwListe in place of its content.
    void GetAntwrtAuswahlListe(TStringList &OutAntwListe);
    // Draws Anzahl distinct entries and puts one line per drawn entry, "-" and
    // the entry (for vocabulary its English side), in drawing order into
    // OutFragListe in place of its content. Needs the answers built first.
    void GetFragListe(TStringList &OutFragListe, int Anzahl);
    // True when the chosen entry numbers are exactly the asked ones.
    bool IsEingabeObOK(const TVELTstNtryByteSet &GewaehlteAbfrageWoNrn) const;
    // True when I lies in 0..255 and was asked.
    bool IsAntwortIdxInFrageSet(int I) const;
    // The asked entries without any "*", sorted without regard to case in the
    // user's locale, in place of the content of OutErgListe. Leaves OutErgListe
    // untouched while nothing has been asked.
    void GetErgebnisListe(TStringList &OutErgListe, TVELUebersetzgsTyp UebersetzgsTyp) const;

    void BuildAntwList();
    void BuildFragList();
    // The first German meaning of a vocabulary entry: after the first "=", up to
    // the first ";", without a leading "*".
    static QString GetErstBedtg(const QString &Ntry);

    const TVELTstNtryByteSet &AbfrageWoNrn() const { return FMemoAbfrageWoNrn; }

private:
    TRandomSource &FRandom;
    TVELStringList FNtryList;
    TVELTstNtryByteSet FMemoAbfrageWoNrn;
    TVELVocMode FMode = vmWoOnly;
    TVELStringList FAntwList;
    TVELStringList FFragList;
    TVELKOGWortArt FWortArt = waObj;
    std::int32_t FFrageAnzahl = 0;
};

} // namespace kog
