#pragma once
// The exercise kinds and the one table that describes each of them: its tab,
// how the player reaches it, its page, names, help context, the time
// multiplier and level caption of its page and the wording of the
// next-button. Everything the program derives from a kind (tab captions,
// menu captions, the tab-to-page table, the page parameters, the exercise
// numbers of the statistics) is computed from this table.
#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>

namespace kog {

enum TVELTstArt : std::uint8_t {
    ttMT = 0,     // memorise text
    ttGE = 1,     // faces
    ttSF = 2,     // bubble count
    ttNT = 3,     // name texts
    ttMM = 4,     // card field
    ttRe = 5,     // arithmetic
    ttWE = 6,     // graphic recognition
    ttWO = 7,     // word list
    ttZwTst1 = 8, // intermediate arithmetic test
};
inline constexpr int TstArtCount = 9;

// A set of kinds, one bit per ordinal.
class TVELTstArtSet {
public:
    constexpr TVELTstArtSet() = default;
    constexpr TVELTstArtSet(std::initializer_list<TVELTstArt> kinds) {
        for (auto k : kinds) FBits |= bit(k);
    }
    constexpr bool Contains(TVELTstArt k) const { return (FBits & bit(k)) != 0; }
    constexpr void Include(TVELTstArt k) { FBits |= bit(k); }
    constexpr void Exclude(TVELTstArt k) { FBits &= static_cast<std::uint16_t>(~bit(k)); }

private:
    static constexpr std::uint16_t bit(TVELTstArt k) {
        return static_cast<std::uint16_t>(1u << static_cast<unsigned>(k));
    }
    std::uint16_t FBits = 0;
};

// Which wording the next-button has on a page: "NÄCHSTE RUNDE" or "NÄCHSTES SPIEL".
enum TVELNxtBtnBelegg : std::uint8_t { nbbNR, nbbNS };

// How the player reaches an exercise: by its tab (with its entry under
// "&Übungen" and on the selection panel), by its entry in the submenu
// "&Weitere Übungen", only from another exercise (an intermediate test,
// which lives on its page under a virtual tab number), or not at all.
enum TExerciseReach : std::uint8_t { erNone, erTab, erMoreMenu, erIntermediate };

// One row of the kind table.
struct TKindRow {
    TVELTstArt Kind = ttMT;
    TExerciseReach Reach = erNone;
    // erTab: the tab number (1-based position in TabSet1; the numbers rise
    // with the ordinal). erIntermediate: the virtual tab number. Else -1.
    int TabNo = -1;
    const char *LongName = "";   // menu name
    const char *ShortName = "";  // middle part of the tab caption
    const char *CountText = "";  // last part of the tab caption
    int Page = 0;                // page of ntbkMain
    int Help = 0;                // help context while the kind is shown
    // erIntermediate: the exercise the test belongs to.
    TVELTstArt MainKind = ttMT;
    // Page parameters of the kind's page.
    int ZeitMult = 0;               // time multiplier of the display times
    const char *LevelCaption = "";  // caption of the level; empty: the page has no level
    TVELNxtBtnBelegg NxtBtn = nbbNR;
};

// One row per kind, in ordinal order.
inline constexpr std::array<TKindRow, TstArtCount> KindTable = {{
    {.Kind = ttMT, .Reach = erTab, .TabNo = 1, .LongName = "Merktext", .ShortName = "Buchst.", .CountText = "1-3",
     .Page = 0, .Help = 2001, .ZeitMult = 3, .LevelCaption = "Länge"},
    {.Kind = ttGE, .Reach = erTab, .TabNo = 2, .LongName = "Gesichter", .ShortName = "Gesicht.", .CountText = "1-2",
     .Page = 1, .Help = 2002, .ZeitMult = 5, .LevelCaption = "Anzahl Gesichter"},
    {.Kind = ttSF, .Reach = erTab, .TabNo = 3, .LongName = "Wieviel Blasen?", .ShortName = "Gruppe", .CountText = "",
     .Page = 2, .Help = 2003, .ZeitMult = 1, .LevelCaption = "Anzahl Blasen"},
    {.Kind = ttNT, .Reach = erMoreMenu, .TabNo = -1, .LongName = "Namenstexte", .ShortName = "Namenstexte",
     .CountText = "xxxxx", .Page = 3, .Help = 200, .ZeitMult = 7, .LevelCaption = "Anzahl Fragen"},
    {.Kind = ttMM, .Reach = erTab, .TabNo = 4, .LongName = "Kartenfeld", .ShortName = "Kartenfeld", .CountText = "1-8",
     .Page = 4, .Help = 2004, .ZeitMult = 24, .LevelCaption = "Anzahl Kästchen", .NxtBtn = nbbNS},
    {.Kind = ttRe, .Reach = erTab, .TabNo = 5, .LongName = "Rechnen", .ShortName = "Rechnen", .CountText = "1-12",
     .Page = 5, .Help = 2005, .ZeitMult = 10, .LevelCaption = "Anzahl Rechenzeilen"},
    {.Kind = ttWE, .Reach = erMoreMenu, .TabNo = -1, .LongName = "WiedererkennungGraph", .ShortName = "Wiedererk.",
     .CountText = "xxxxx", .Page = 6, .Help = 200, .ZeitMult = 5, .LevelCaption = "Anzahl Felder"},
    {.Kind = ttWO, .Reach = erTab, .TabNo = 6, .LongName = "Wortliste", .ShortName = "Worte", .CountText = "1-18",
     .Page = 7, .Help = 2006, .ZeitMult = 50, .LevelCaption = "Anzahl Worte"},
    {.Kind = ttZwTst1, .Reach = erIntermediate, .TabNo = 12, .LongName = "", .ShortName = "", .CountText = "",
     .Page = 11, .Help = 2011, .MainKind = ttWO},
}};

inline constexpr int NtbkPageCount = 16;
// The last page of the main notebook, "Ende"; no kind leads to it.
inline constexpr int PageEnde = NtbkPageCount - 1;

constexpr const TKindRow &KindRow(TVELTstArt kind) { return KindTable.at(static_cast<std::size_t>(kind)); }

// The number of kinds with a tab.
constexpr int TabCount() {
    int n = 0;
    for (const TKindRow &row : KindTable)
        if (row.Reach == erTab) ++n;
    return n;
}

// The kinds reached only from another exercise.
constexpr TVELTstArtSet IntermediateKinds() {
    TVELTstArtSet set;
    for (const TKindRow &row : KindTable)
        if (row.Reach == erIntermediate) set.Include(row.Kind);
    return set;
}

constexpr int CountTstArtInSet(const TVELTstArtSet &set) {
    int n = 0;
    for (int i = 0; i < TstArtCount; ++i)
        if (set.Contains(static_cast<TVELTstArt>(i))) ++n;
    return n;
}

// The number of an exercise where the player picks one by number (short and
// overall statistics): its tab number, and after the tabs the exercises of
// "&Weitere Übungen" in the order of the kinds (7, 8, ...); -1 for neither.
constexpr int ExerciseNo(TVELTstArt kind) {
    const TKindRow &row = KindRow(kind);
    if (row.Reach == erTab) return row.TabNo;
    if (row.Reach != erMoreMenu) return -1;
    int no = TabCount();
    for (const TKindRow &other : KindTable) {
        if (other.Reach == erMoreMenu) ++no;
        if (other.Kind == kind) break;
    }
    return no;
}

// The highest exercise number.
constexpr int ExerciseNoCount() {
    int n = 0;
    for (const TKindRow &row : KindTable)
        if (row.Reach == erTab || row.Reach == erMoreMenu) ++n;
    return n;
}

// The kind of an exercise number; false for a number without one. Changes nothing.
constexpr bool GetTstArt4ExerciseNo(int no, TVELTstArt &kind) {
    for (const TKindRow &row : KindTable) {
        if (no >= 1 && ExerciseNo(row.Kind) == no) {
            kind = row.Kind;
            return true;
        }
    }
    return false;
}

// Exception texts of the mapping.
namespace txt {
inline const char *const ErrInvalTstNo = "Inval. Tst-No";
inline const char *const ErrUnknownZwTst = "UnKnown ZwTst!";
inline const char *const ErrAlreadyInit = "Already Init: ZOrdngClssInitTstart";
inline const char *const ErrInvalZwTstCnt = "Inval. ZwTst.-Cnt";
} // namespace txt

// The intermediate kinds: exactly [ttZwTst1].
inline constexpr TVELTstArtSet ZwTstArtSet = IntermediateKinds();
static_assert(CountTstArtInSet(ZwTstArtSet) == 1, "exactly one intermediate test");

// Unit data.
extern TVELTstArt AktTstArt;      // the current kind; ttMT after start-up
extern bool AktTstArtInitDone;    // true once the current kind was initialised

// Stateless mapping; every operation is a class function.
class TVELKOGZuordnngsStrg {
public:
    static int GetTabSetTabNo(TVELTstArt kind);
    static bool HasTabSetIdx(TVELTstArt kind);
    static bool IsMnuVisible(TVELTstArt kind);
    static QString GetMnuBezeichngLong(TVELTstArt kind);
    static QString GetMnuCapNtry(TVELTstArt kind);
    static QString GetTabSubTstCntAnzg(TVELTstArt kind);
    static QString GetTabBezeichngShort(TVELTstArt kind);
    // The kind shown on a tab; makes it the current kind. Raises "Inval. Tst-No"
    // for a tab number outside 1 to the number of tabs.
    static bool GetTstArt4TabSetIdx(int TabSetTabNo, TVELTstArt &TstArt);
    // The same lookup without making the kind the current one.
    static bool FindTstArt4TabSetIdx(int TabSetTabNo, TVELTstArt &TstArt);
    static TVELTstArt GetAktTstArt();
    static TVELTstArt GetAktMainTstArt();
    static void SetCurrTstArt4Init(TVELTstArt aTstArt);
    static int GetNoteBkIdx(TVELTstArt kind);
    // Short name of the kind (the tab caption's middle part).
    static QString GetBezeichngShort(TVELTstArt kind);
};

int GetZwTstTabNo(TVELTstArt kind);
int GetHelpCtx4TstArt(TVELTstArt kind);
QString GetNxtBtnCaption4Page(int pageIndex);
int GetNxtBtnSpacing4Page(int pageIndex);

// Unit initialisation of the mapping; raises "Inval. ZwTst.-Cnt" when the
// intermediate set does not hold exactly one kind. Also used by tests to get
// back to the start-up state.
void InitKindUnit();

// The page of a kind in the notebook, for every kind (the pages of the
// kinds without a tab included).
constexpr int GetPageIdx4TstArt(TVELTstArt kind) { return KindRow(kind).Page; }
// The kind whose exercise lives on a page; false for pages without one.
constexpr bool GetTstArt4PageIdx(int pageIndex, TVELTstArt &kind) {
    for (const TKindRow &row : KindTable) {
        if (row.Page == pageIndex) {
            kind = row.Kind;
            return true;
        }
    }
    return false;
}
// The pages of the exercises started by the next-button and by a page change
// (every exercise page but those of the intermediate tests).
constexpr bool IsExercisePage(int pageIndex) {
    TVELTstArt kind = ttMT;
    return GetTstArt4PageIdx(pageIndex, kind) && !ZwTstArtSet.Contains(kind);
}

// Captions of the sixteen pages of the main notebook, by index: "Test 1" to
// "Test 15", the page of the intermediate test "Zwischentest0", the last
// page "Ende".
QString NtbkPageCaption(int pageIndex);

} // namespace kog
