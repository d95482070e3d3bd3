#pragma once
// Shared declarations: the exercise settings record, the small enumerations of
// the flow, the global parameter record, the page parameters and the level.
#include "colors.h"
#include "kinds.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace kog {

enum TVELTxtOptionTst0 : std::uint8_t {
    Tst0OptnPseudoWo,
    Tst0OptnBu,
    Tst0OptnZahln,
    Tst0OptnBuUZahlnGr,
    Tst0OptnBuUZahlnGrKl,
    Tst0OptnNone,
};
enum TVELKOGTstWchselRichtg : std::uint8_t { wrHptTst2HptTst, wr2ZwTst, wrVonZwTst };
enum TSteuergState : std::uint8_t { ssTstProgramm, ssTrainManuell };
enum TT7AbfragListnLaengLvlWert : std::uint8_t { t7lvlKlein, t7lvlMittel, t7lvlGross };
enum TVELKOGHiGruBildMode : std::uint8_t { hgbaDfltBild, hgbaSteinfeld, hgbaEinfarbig, hgbaEigenBild };
// The display size: the toolkit's scale factor for every window of the game,
// set once at start-up (a change applies at the next start). agBildschirm
// takes the largest of the four steps whose enlarged window fits the screen.
enum TVELKOGAnzeigeGroesse : std::uint8_t { ag100, ag125, ag150, ag200, agBildschirm };
// Word kinds of the vocabulary processor.
enum TVELKOGWortArt : std::uint8_t {
    waObj,
    waName,
    waVok,
    waAbstr,
    waGes,
    waPseudoWort,
    waScrambld,
    waScrmbldWOVocs,
};

struct TT7AbfragListnLaengLvl {
    TT7AbfragListnLaengLvlWert Wert = t7lvlKlein;
};

// The exercise settings record: with which options an exercise ran. A value
// type. The private fields hold the options in a kind-independent form; the
// public views share storage as a variant part does: all one-byte views of the
// first column read and write the same byte, the integer views one integer and
// `Graphisch`/`EinkaufsModus` the Boolean after it. Reading a view other than
// the one of the tag sees the shared value.
class TVELPTstEinstellDta {
public:
    TVELTstArt FTstTypInt = ttMT; // tag of the variant part; always equal to FTstTyp

    // First byte.
    TVELTxtOptionTst0 OptionTst0() const { return static_cast<TVELTxtOptionTst0>(FVarByte[0]); }
    void SetOptionTst0(TVELTxtOptionTst0 v) { FVarByte[0] = static_cast<std::uint8_t>(v); }
    bool schwer() const { return FVarByte[0] != 0; }
    void Setschwer(bool v) { FVarByte[0] = v ? 1 : 0; }
    bool WESchwer() const { return FVarByte[0] != 0; }
    void SetWESchwer(bool v) { FVarByte[0] = v ? 1 : 0; }
    bool ZwischenTst() const { return FVarByte[0] != 0; }
    void SetZwischenTst(bool v) { FVarByte[0] = v ? 1 : 0; }
    // Second and third byte.
    TT7AbfragListnLaengLvl TstGroesse() const {
        return TT7AbfragListnLaengLvl{static_cast<TT7AbfragListnLaengLvlWert>(FVarByte[1])};
    }
    void SetTstGroesse(TT7AbfragListnLaengLvl v) { FVarByte[1] = static_cast<std::uint8_t>(v.Wert); }
    TVELKOGWortArt WoArt() const { return static_cast<TVELKOGWortArt>(FVarByte[2]); }
    void SetWoArt(TVELKOGWortArt v) { FVarByte[2] = static_cast<std::uint8_t>(v); }
    // The integer.
    std::int32_t NamensTxtNo() const { return FVarInt; }
    void SetNamensTxtNo(std::int32_t v) { FVarInt = v; }
    std::int32_t Kantengroesse() const { return FVarInt; }
    void SetKantengroesse(std::int32_t v) { FVarInt = v; }
    std::int32_t Stellen() const { return FVarInt; }
    void SetStellen(std::int32_t v) { FVarInt = v; }
    // The Boolean after the integer.
    bool Graphisch() const { return FVarBool; }
    void SetGraphisch(bool v) { FVarBool = v; }
    bool EinkaufsModus() const { return FVarBool; }
    void SetEinkaufsModus(bool v) { FVarBool = v; }

    bool operator==(const TVELPTstEinstellDta &) const = default;

private:
    TVELTstArt FTstTyp = ttMT;
    std::int32_t FInt1 = 0;
    std::int32_t FInt2 = 0;
    std::int32_t FTmSec = 0;
    bool FBool1 = false;
    bool FBool2 = false;
    std::uint8_t FVarByte[3] = {0, 0, 0};
    std::int32_t FVarInt = 0;
    bool FVarBool = false;

    friend void SetEinstellTstArt(TVELPTstEinstellDta &, TVELTstArt);
    friend void SetEinstellWerte(TVELPTstEinstellDta &, std::int32_t, std::int32_t, std::int32_t, bool, bool);
    friend void GetEinstellWerte(const TVELPTstEinstellDta &, std::int32_t &, std::int32_t &, std::int32_t &,
                                 bool &, bool &);
    friend TVELTstArt GetEinstellTstArt(const TVELPTstEinstellDta &);
    friend void SetEinstellSicht(TVELPTstEinstellDta &);
};

void SetEinstellTstArt(TVELPTstEinstellDta &rec, TVELTstArt kind);
void SetEinstellWerte(TVELPTstEinstellDta &rec, std::int32_t FInt1, std::int32_t FInt2, std::int32_t FTmSec,
                      bool FBool1, bool FBool2);
void GetEinstellWerte(const TVELPTstEinstellDta &rec, std::int32_t &FInt1, std::int32_t &FInt2,
                      std::int32_t &FTmSec, bool &FBool1, bool &FBool2);
// The kind of the record (FTstTyp).
TVELTstArt GetEinstellTstArt(const TVELPTstEinstellDta &rec);
QString GetEinstellTstBezeichng(const TVELPTstEinstellDta &rec);

// Which of FInt1, FInt2, FBool1, FBool2 carry an option, and their captions.
struct TVELEinstellFeldInfo {
    bool bInt1 = false, bInt2 = false, bBool1 = false, bBool2 = false;
    QString sInt1, sInt2, sBool1, sBool2;
};
void GetEinstellFeldInfo(const TVELPTstEinstellDta &rec, TVELEinstellFeldInfo &info);
void GetEinstellWertListen(const TVELPTstEinstellDta &rec, QStringList &lstInt1, QStringList &lstInt2);
// Fills the public view of the record from its private fields (a record
// made from a stored result), as building the record from a page fills both.
void SetEinstellSicht(TVELPTstEinstellDta &rec);
// The number of the stories of the name texts.
inline constexpr int NamensTxtCount = 3;
// Where results are picked by their setting (the overall statistics): the
// entries offered for FInt1 and FInt2, and the stored value of the first
// entry of FInt1 (the return value). The lists of GetEinstellWertListen,
// whose stored value is the entry's index; for the name texts the numbers of
// the stories, which are stored as they are.
int GetEinstellAuswahlListen(const TVELPTstEinstellDta &rec, QStringList &lstInt1, QStringList &lstInt2);

int GetListnLaenge(TT7AbfragListnLaengLvlWert w);
int GetLvlFaktor(TT7AbfragListnLaengLvl lvl);

// Preference records.
struct TGroMoParams {
    TColor FclrGrossModeFarbe = 0;
    bool FAllowGrossMode = false;
    bool FGrossModeBeiStrt = false;
    TVELKOGHiGruBildMode FHiGruBildMode = hgbaDfltBild;
    QString FHiGruBildEigDatei;

    void SetclrGrossModeFarbe(TColor v) { FclrGrossModeFarbe = v; }
    void SetAllowGrossMode(bool v) { FAllowGrossMode = v; }
    void SetGrossModeBeiStrt(bool v) { FGrossModeBeiStrt = v; }
    void SetHiGruBildMode(TVELKOGHiGruBildMode v) { FHiGruBildMode = v; }
    void SetHiGruBildEigDatei(const QString &v) { FHiGruBildEigDatei = v; }
};
struct TFarbVuDeco {
    TColor clrDeco = 0;
    bool DecoAnzeigen = false;
    TColor clrFarbVerlaufEndFarbe = 0;
    bool FarbVerlaufAnzeigen = false;
};
struct TGesichtsAnzeigeOKOptionen {
    bool AnzgGesichtNie = false;
    bool NurBeiOK = false;
};
struct TVELKOGSndOptn {
    bool SndBeiOK = false;
    bool SndBeiFehler = false;
    bool SndBeiEnde = false;
};
struct TVELKOGZeitOptionen {
    bool ZtCountDownAn = false;
    std::int32_t ZtCountDownSec = 0;
};

using TTstDrchlfCntKOG = std::array<int, TstArtCount>;

// TGlobalParam: the program-wide switches and preferences (one instance,
// GlobalParams). The values below are those of the start-up, before the
// settings file is read: the fields the settings file holds start false or
// 0 and get their values (and defaults) from the file.
struct TGlobalParam {
    TTstDrchlfCntKOG FTstDrchlfCntKOG{};
    TSteuergState SteuergState = ssTrainManuell;
    int iPageTimeHint = 180;
    int iTimeMult = 0; // 10 once the main window exists
    bool bChkHinwAnzEin = false;
    bool bChkSaveAbfrEin = true;
    bool bchkRiFalschAnzEin = false;
    bool bchkBxUhrEin = false;
    int iAnzAblaufSeitn = 0;
    int iAnzMainTstPages = 8;
    int iAnzgeRndSegmCountDef = 20;
    int iAnzgeRndChangeDef = 10;
    bool bLoadedSession = false;
    QString sSessionName; // at most 38 characters
    int iSessionNr = 0;
    bool bAblaufRunning = false;
    bool bFirstTstStart = false;
    TGroMoParams GroMoParams;
    TColor clrBereichtrenner = 0;
    TColor clrTstHintergrdFarbe = 0;
    TFarbVuDeco FarbVuDeco;
    TGesichtsAnzeigeOKOptionen AnzeigeGesichtOK;
    TVELKOGSndOptn SndOpt;
    TVELKOGZeitOptionen ZeitOpt;
    TVELKOGAnzeigeGroesse AnzeigeGroesse = ag100;

    void ResetTstDrchlfCnt();
    void IncTstDrchlfCnt(TVELTstArt index);
    int GetTstDrchlfCnt(TVELTstArt index) const;
};

// TPageParam: the time multiplier and level caption of one notebook page.
struct TPageParam {
    int iZeitMult = 0;
    TVELNxtBtnBelegg NxtBtnBelegg = nbbNR;
    const char *sBedeutg = "";     // empty for every page
    const char *sParam1Bedtg = ""; // at most 20 characters
};

// A set of page indexes 0..31.
class TPageSet {
public:
    constexpr TPageSet() = default;
    constexpr TPageSet(std::initializer_list<int> pages) {
        for (int p : pages) Include(p);
    }
    constexpr bool Contains(int page) const {
        return page >= 0 && page < 32 && (FBits & (1u << static_cast<unsigned>(page))) != 0;
    }
    constexpr void Include(int page) {
        if (page >= 0 && page < 32) FBits |= 1u << static_cast<unsigned>(page);
    }

private:
    std::uint32_t FBits = 0;
};

extern TGlobalParam GlobalParams;

namespace detail {
// Pages 8 and 9 hold no exercise; they keep the time multiplier they always had.
constexpr int SparePageZeitMult(int page) { return page == 8 || page == 9 ? 24 : 0; }

constexpr std::array<TPageParam, NtbkPageCount> MakePageParams() {
    std::array<TPageParam, NtbkPageCount> params{};
    for (int page = 0; page < NtbkPageCount; ++page) params.at(static_cast<std::size_t>(page)).iZeitMult = SparePageZeitMult(page);
    for (const TKindRow &row : KindTable) {
        TPageParam &p = params.at(static_cast<std::size_t>(row.Page));
        p.iZeitMult = row.ZeitMult;
        p.NxtBtnBelegg = row.NxtBtn;
        p.sParam1Bedtg = row.LevelCaption;
    }
    return params;
}

constexpr TPageSet MakeZwTstPageSet() {
    TPageSet pages;
    for (const TKindRow &row : KindTable)
        if (ZwTstArtSet.Contains(row.Kind)) pages.Include(row.Page);
    return pages;
}

// Index = tab number minus 1: the pages of the tabs, of the virtual tab
// numbers of the intermediate tests and, as number 16, the page "Ende".
constexpr std::array<std::uint8_t, 16> MakeTabNo2NtbkIdx() {
    std::array<std::uint8_t, 16> idx{};
    for (const TKindRow &row : KindTable)
        if (row.Reach == erTab || row.Reach == erIntermediate)
            idx.at(static_cast<std::size_t>(row.TabNo - 1)) = static_cast<std::uint8_t>(row.Page);
    idx.at(15) = static_cast<std::uint8_t>(PageEnde);
    return idx;
}
} // namespace detail

// The parameters of the notebook pages, by page index, from the kind table.
inline constexpr std::array<TPageParam, NtbkPageCount> PageParams = detail::MakePageParams();
// The pages of the intermediate tests: {11}.
inline constexpr TPageSet ZwTstPageSet = detail::MakeZwTstPageSet();
// Tab number to page index: 0, 1, 2, 4, 5, 7, 0, 0, 0, 0, 0, 11, 0, 0, 0, 15.
inline constexpr std::array<std::uint8_t, 16> TabNo2NtbkIdx = detail::MakeTabNo2NtbkIdx();

// Unit initialisation of the declarations (runs before any window exists);
// tests call it to get back to the start-up state.
void InitDeclarationsUnit();

} // namespace kog
