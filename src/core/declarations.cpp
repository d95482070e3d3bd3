/*
 * Maps a test's settings record between its generic fields (two integers, a time, two flags) and
 * the settings each test kind understands, and supplies the labels and choice lists for those
 * fields. GetEinstellFeldInfo tells which generic fields a kind uses, GetEinstellAuswahlListen
 * fills their choices, and SetEinstellSicht copies the values into the kind's own settings. A
 * global parameter block also counts the runs of each test kind.
 */
#include "declarations.h"

namespace kog {

TGlobalParam GlobalParams;

// Writes the kind into both FTstTyp and FTstTypInt, so a kind set here leaves the two equal.
void SetEinstellTstArt(TVELPTstEinstellDta &rec, TVELTstArt kind) {
    rec.FTstTyp = kind;
    rec.FTstTypInt = kind;
}

void SetEinstellWerte(TVELPTstEinstellDta &rec, std::int32_t FInt1, std::int32_t FInt2, std::int32_t FTmSec,
                      bool FBool1, bool FBool2) {
    rec.FInt1 = FInt1;
    rec.FInt2 = FInt2;
    rec.FTmSec = FTmSec;
    rec.FBool1 = FBool1;
    rec.FBool2 = FBool2;
}

void GetEinstellWerte(const TVELPTstEinstellDta &rec, std::int32_t &FInt1, std::int32_t &FInt2,
                      std::int32_t &FTmSec, bool &FBool1, bool &FBool2) {
    FInt1 = rec.FInt1;
    FInt2 = rec.FInt2;
    FTmSec = rec.FTmSec;
    FBool1 = rec.FBool1;
    FBool2 = rec.FBool2;
}

TVELTstArt GetEinstellTstArt(const TVELPTstEinstellDta &rec) { return rec.FTstTyp; }

QString GetEinstellTstBezeichng(const TVELPTstEinstellDta &rec) {
    return TVELKOGZuordnngsStrg::GetMnuBezeichngLong(GetEinstellTstArt(rec));
}

void GetEinstellFeldInfo(const TVELPTstEinstellDta &rec, TVELEinstellFeldInfo &info) {
    const TVELTstArt kind = GetEinstellTstArt(rec);
    // For ttZwTst1 the info stays exactly as the caller passed it; every other kind starts from a
    // default-constructed info, so ttSF ends with no field in use.
    if (kind == ttZwTst1) return; // nothing is set for the intermediate test
    info = TVELEinstellFeldInfo{};
    switch (kind) {
    case ttMT: info.bInt1 = true; info.sInt1 = QStringLiteral("MerktextArt"); break;
    case ttGE: info.bBool1 = true; info.sBool1 = QStringLiteral("Stufe 2"); break;
    case ttSF: break;
    case ttNT: info.bInt1 = true; info.sInt1 = QStringLiteral("Text No"); break;
    case ttMM:
        info.bInt1 = true; info.sInt1 = QStringLiteral("Feldgroesse");
        info.bBool1 = true; info.sBool1 = QStringLiteral("Graphisch");
        break;
    case ttRe:
        info.bInt1 = true; info.sInt1 = QStringLiteral("Stellen");
        info.bBool1 = true; info.sBool1 = QStringLiteral("Einkauf");
        break;
    case ttWE: info.bBool1 = true; info.sBool1 = QStringLiteral("Stufe 2"); break;
    case ttWO:
        info.bInt1 = true; info.sInt1 = QStringLiteral("Wortart");
        info.bInt2 = true; info.sInt2 = QStringLiteral("Groesse");
        info.bBool1 = true; info.sBool1 = QStringLiteral("Zwischentest");
        break;
    case ttZwTst1: break;
    }
}

void GetEinstellWertListen(const TVELPTstEinstellDta &rec, QStringList &lstInt1, QStringList &lstInt2) {
    lstInt1.clear();
    lstInt2.clear();
    switch (GetEinstellTstArt(rec)) {
    case ttMT:
        lstInt1 << QStringLiteral("Pseudoworte") << QStringLiteral("Buchstaben") << QStringLiteral("Zahlen");
        break;
    case ttMM:
        lstInt1 << QStringLiteral("Größe 3") << QStringLiteral("Größe 4") << QStringLiteral("Größe 5")
                << QStringLiteral("Größe 6");
        break;
    case ttRe: {
        // With EinkaufsModus set the choices are "1" to "5", otherwise "1" to "7".
        const int n = rec.EinkaufsModus() ? 5 : 7;
        for (int i = 1; i <= n; ++i) lstInt1 << QString::number(i);
        break;
    }
    case ttWO:
        lstInt1 << QStringLiteral("Objekte") << QStringLiteral("Namen") << QStringLiteral("Vok.");
        lstInt2 << QStringLiteral("leicht") << QStringLiteral("mittel") << QStringLiteral("schwer");
        break;
    default: break;
    }
}

void SetEinstellSicht(TVELPTstEinstellDta &rec) {
    switch (rec.FTstTyp) {
    // Each kind reads exactly the generic fields GetEinstellFeldInfo marks as used for it, casting
    // integers directly to the kind's enums.
    case ttMT: rec.SetOptionTst0(static_cast<TVELTxtOptionTst0>(rec.FInt1)); break;
    case ttGE: rec.Setschwer(rec.FBool1); break;
    case ttSF: break;
    case ttNT: rec.SetNamensTxtNo(rec.FInt1); break;
    case ttMM:
        rec.SetKantengroesse(rec.FInt1);
        rec.SetGraphisch(rec.FBool1);
        break;
    case ttRe:
        rec.SetStellen(rec.FInt1);
        rec.SetEinkaufsModus(rec.FBool1);
        break;
    case ttWE: rec.SetWESchwer(rec.FBool1); break;
    case ttWO:
        rec.SetZwischenTst(rec.FBool1);
        // FInt2, labelled Groesse, feeds the level; FInt1, labelled Wortart, feeds the word kind.
        rec.SetTstGroesse(TT7AbfragListnLaengLvl{static_cast<TT7AbfragListnLaengLvlWert>(rec.FInt2)});
        rec.SetWoArt(static_cast<TVELKOGWortArt>(rec.FInt1));
        break;
    case ttZwTst1: break;
    }
}

int GetEinstellAuswahlListen(const TVELPTstEinstellDta &rec, QStringList &lstInt1, QStringList &lstInt2) {
    GetEinstellWertListen(rec, lstInt1, lstInt2);
    // Only ttNT gets choices here, "1" to NamensTxtCount, and returns 1; every other kind returns
    // 0 with the lists of GetEinstellWertListen.
    if (GetEinstellTstArt(rec) != ttNT) return 0;
    for (int no = 1; no <= NamensTxtCount; ++no) lstInt1 << QString::number(no);
    return 1;
}

int GetListnLaenge(TT7AbfragListnLaengLvlWert w) {
    switch (w) {
    // 24, 48 and 96 items; a value outside the enum yields 0.
    case t7lvlKlein: return 24;
    case t7lvlMittel: return 48;
    case t7lvlGross: return 96;
    }
    return 0;
}

int GetLvlFaktor(TT7AbfragListnLaengLvl lvl) {
    switch (lvl.Wert) {
    case t7lvlKlein: return 1;
    case t7lvlMittel: return 2;
    case t7lvlGross: return 3;
    }
    return 0;
}

void TGlobalParam::ResetTstDrchlfCnt() { FTstDrchlfCntKOG.fill(0); }

// Counters are indexed by the test kind's value; ResetTstDrchlfCnt zeroes all of them.
void TGlobalParam::IncTstDrchlfCnt(TVELTstArt index) { ++FTstDrchlfCntKOG.at(index); }

int TGlobalParam::GetTstDrchlfCnt(TVELTstArt index) const { return FTstDrchlfCntKOG.at(index); }

// Replaces every global parameter, the run counters included, with those of a default-constructed
// TGlobalParam.
void InitDeclarationsUnit() { GlobalParams = TGlobalParam{}; }

} // namespace kog
