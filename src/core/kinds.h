#pragma once
// The exercise kinds and the one place that turns a kind into its tab, page,
// names, help context and next-button wording.
#include <QString>
#include <cstdint>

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

// Exception texts of the mapping.
namespace txt {
inline const char *const ErrInvalTstNo = "Inval. Tst-No";
inline const char *const ErrUnknownZwTst = "UnKnown ZwTst!";
inline const char *const ErrAlreadyInit = "Already Init: ZOrdngClssInitTstart";
inline const char *const ErrInvalZwTstCnt = "Inval. ZwTst.-Cnt";
} // namespace txt

// Unit data.
extern TVELTstArtSet ZwTstArtSet; // the intermediate kinds: exactly [ttZwTst1]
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
    static bool GetTstArt4TabSetIdx(int TabSetTabNo, TVELTstArt &TstArt);
    static TVELTstArt GetAktTstArt();
    static TVELTstArt GetAktMainTstArt();
    static void SetCurrTstArt4Init(TVELTstArt aTstArt);
    static int GetNoteBkIdx(TVELTstArt kind);
    // Short name of the kind (the tab caption's middle part).
    static QString GetBezeichngShort(TVELTstArt kind);
};

int GetZwTstTabNo(TVELTstArt kind);
int CountTstArtInSet(const TVELTstArtSet &set);
int GetHelpCtx4TstArt(TVELTstArt kind);
QString GetNxtBtnCaption4Page(int pageIndex);
int GetNxtBtnSpacing4Page(int pageIndex);

// Unit initialisation of the mapping; raises "Inval. ZwTst.-Cnt" when the
// intermediate set does not hold exactly one kind. Also used by tests to get
// back to the start-up state.
void InitKindUnit();

// The page of a kind in the notebook, for every kind (the pages of the
// kinds without a tab included).
int GetPageIdx4TstArt(TVELTstArt kind);
// Pages 0 to 7 hold the exercises started by the next-button and by a page change.
bool IsExercisePage(int pageIndex);
// The kind whose exercise lives on a page; false for pages without one.
bool GetTstArt4PageIdx(int pageIndex, TVELTstArt &kind);

// Captions of the sixteen pages of the main notebook, by index.
QString NtbkPageCaption(int pageIndex);
inline constexpr int NtbkPageCount = 16;

} // namespace kog
