#include "declarations.h"

namespace kog {

TGlobalParam GlobalParams;
std::array<TPageParam, NtbkPageCount> PageParams;
int iTstLevel = 0;
TPageSet ZwTstPageSet;
std::array<std::uint8_t, 16> TabNo2NtbkIdx{};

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

int GetListnLaenge(TT7AbfragListnLaengLvlWert w) {
    switch (w) {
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

void TGlobalParam::IncTstDrchlfCnt(TVELTstArt index) { ++FTstDrchlfCntKOG.at(index); }

int TGlobalParam::GetTstDrchlfCnt(TVELTstArt index) const { return FTstDrchlfCntKOG.at(index); }

void InitDeclarationsUnit() {
    // Every other field starts zeroed or empty.
    GlobalParams = TGlobalParam{};
    GlobalParams.iPageTimeHint = 0;
    GlobalParams.iTimeMult = 0;
    GlobalParams.bChkHinwAnzEin = false;
    GlobalParams.bchkRiFalschAnzEin = false;
    GlobalParams.bchkBxUhrEin = false;
    GlobalParams.iAnzMainTstPages = 0;
    GlobalParams.iAnzgeRndSegmCountDef = 0;
    GlobalParams.iAnzgeRndChangeDef = 0;
    iTstLevel = 0;

    GlobalParams.SteuergState = ssTrainManuell;
    GlobalParams.iAnzMainTstPages = 8;
    GlobalParams.iPageTimeHint = 180;
    GlobalParams.iAnzgeRndSegmCountDef = 20;
    GlobalParams.iAnzgeRndChangeDef = 10;
    GlobalParams.bChkSaveAbfrEin = true;
    ZwTstPageSet = TPageSet{11};

    struct PageRow {
        int zeitMult;
        const char *param1Bedtg;
        TVELNxtBtnBelegg belegg;
    };
    static const PageRow rows[NtbkPageCount] = {
        {3, "Länge", nbbNR},
        {5, "Anzahl Gesichter", nbbNR},
        {1, "Anzahl Blasen", nbbNR},
        {7, "Anzahl Fragen", nbbNR},
        {24, "Anzahl Kästchen", nbbNS},
        {10, "Anzahl Rechenzeilen", nbbNR},
        {5, "Anzahl Felder", nbbNR},
        {50, "Anzahl Worte", nbbNR},
        {24, "", nbbNR},
        {24, "", nbbNR},
        {0, "", nbbNR}, {0, "", nbbNR}, {0, "", nbbNR},
        {0, "", nbbNR}, {0, "", nbbNR}, {0, "", nbbNR},
    };
    for (int i = 0; i < NtbkPageCount; ++i) PageParams.at(static_cast<std::size_t>(i)).iZeitMult = rows[i].zeitMult;
    for (int i = 0; i < NtbkPageCount; ++i)
        PageParams.at(static_cast<std::size_t>(i)).sParam1Bedtg = QString::fromUtf8(rows[i].param1Bedtg);
    for (int i = 0; i < NtbkPageCount; ++i) PageParams.at(static_cast<std::size_t>(i)).NxtBtnBelegg = rows[i].belegg;
    for (auto &p : PageParams) p.sBedeutg.clear();

    TabNo2NtbkIdx = {0, 1, 2, 4, 5, 7, 0, 0, 0, 0, 0, 11, 0, 0, 0, 15};
}

} // namespace kog
