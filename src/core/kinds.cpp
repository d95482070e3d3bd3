#include "kinds.h"

#include "declarations.h"
#include "kog_error.h"

#include <array>

namespace kog {

TVELTstArtSet ZwTstArtSet;
TVELTstArt AktTstArt = ttMT;
bool AktTstArtInitDone = false;

namespace {

struct KindRow {
    int tab;          // 1-based tab number, -1 without tab
    const char *longName;
    const char *shortName;
    const char *countText;
    int page;         // page of ntbkMain
    int help;         // help context while the kind is shown
};

// One row per kind, in ordinal order.
const std::array<KindRow, TstArtCount> KindTable = {{
    {1, "Merktext", "Buchst.", "1-3", 0, 2001},
    {2, "Gesichter", "Gesicht.", "1-2", 1, 2002},
    {3, "Wieviel Blasen?", "Gruppe", "", 2, 2003},
    {-1, "Namenstexte", "Namenstexte", "xxxxx", 3, 200},
    {4, "Kartenfeld", "Kartenfeld", "1-8", 4, 2004},
    {5, "Rechnen", "Rechnen", "1-12", 5, 2005},
    {-1, "WiedererkennungGraph", "Wiedererk.", "xxxxx", 6, 200},
    {6, "Wortliste", "Worte", "1-18", 7, 2006},
    {-1, "", "", "", 11, 2011},
}};

const KindRow &Row(TVELTstArt kind) { return KindTable.at(static_cast<std::size_t>(kind)); }

const std::array<const char *, NtbkPageCount> PageCaptions = {
    "Test 1", "Test 2", "Test 3",  "Test 4",  "Test 5",       "Test 6",  "Test 7",  "Test 8",
    "Test 9", "Test 10", "Test 11", "Zwischentest0", "Test 13", "Test 14", "Test 15", "Ende"};

constexpr int CardFieldPage = 4;

} // namespace

int TVELKOGZuordnngsStrg::GetTabSetTabNo(TVELTstArt kind) { return Row(kind).tab; }

bool TVELKOGZuordnngsStrg::HasTabSetIdx(TVELTstArt kind) { return GetTabSetTabNo(kind) != -1; }

bool TVELKOGZuordnngsStrg::IsMnuVisible(TVELTstArt kind) { return HasTabSetIdx(kind); }

QString TVELKOGZuordnngsStrg::GetMnuBezeichngLong(TVELTstArt kind) {
    return QString::fromUtf8(Row(kind).longName);
}

QString TVELKOGZuordnngsStrg::GetMnuCapNtry(TVELTstArt kind) {
    return QStringLiteral("&") + QString::number(GetTabSetTabNo(kind)) + QStringLiteral(".) ") +
           GetMnuBezeichngLong(kind);
}

QString TVELKOGZuordnngsStrg::GetTabSubTstCntAnzg(TVELTstArt kind) {
    return QString::fromUtf8(Row(kind).countText);
}

QString TVELKOGZuordnngsStrg::GetBezeichngShort(TVELTstArt kind) {
    return QString::fromUtf8(Row(kind).shortName);
}

QString TVELKOGZuordnngsStrg::GetTabBezeichngShort(TVELTstArt kind) {
    return QString::number(GetTabSetTabNo(kind)) + QStringLiteral(".") + GetBezeichngShort(kind) +
           QStringLiteral(" ") + GetTabSubTstCntAnzg(kind);
}

bool TVELKOGZuordnngsStrg::GetTstArt4TabSetIdx(int TabSetTabNo, TVELTstArt &TstArt) {
    if (TabSetTabNo < 1 || TabSetTabNo > 6) throw EKogError(QString::fromUtf8(txt::ErrInvalTstNo));
    for (int i = 0; i < TstArtCount; ++i) {
        const auto kind = static_cast<TVELTstArt>(i);
        if (GetTabSetTabNo(kind) == TabSetTabNo) {
            TstArt = kind;
            AktTstArt = kind;
            return true;
        }
    }
    return false;
}

TVELTstArt TVELKOGZuordnngsStrg::GetAktTstArt() { return AktTstArt; }

TVELTstArt TVELKOGZuordnngsStrg::GetAktMainTstArt() {
    return AktTstArt == ttZwTst1 ? ttWO : AktTstArt;
}

void TVELKOGZuordnngsStrg::SetCurrTstArt4Init(TVELTstArt aTstArt) {
    if (AktTstArtInitDone) throw EKogError(QString::fromUtf8(txt::ErrAlreadyInit));
    AktTstArt = aTstArt;
    AktTstArtInitDone = true;
}

int TVELKOGZuordnngsStrg::GetNoteBkIdx(TVELTstArt kind) {
    // A kind without a tab and outside the intermediate tests lives on its own page.
    if (!ZwTstArtSet.Contains(kind) && !HasTabSetIdx(kind)) return Row(kind).page;
    const int tabNo = ZwTstArtSet.Contains(kind) ? GetZwTstTabNo(kind) : GetTabSetTabNo(kind);
    return TabNo2NtbkIdx.at(static_cast<std::size_t>(tabNo - 1));
}

int GetZwTstTabNo(TVELTstArt kind) {
    if (kind == ttZwTst1) return 12;
    throw EKogError(QString::fromUtf8(txt::ErrUnknownZwTst));
}

int CountTstArtInSet(const TVELTstArtSet &set) {
    int n = 0;
    for (int i = 0; i < TstArtCount; ++i)
        if (set.Contains(static_cast<TVELTstArt>(i))) ++n;
    return n;
}

int GetHelpCtx4TstArt(TVELTstArt kind) { return Row(kind).help; }

QString GetNxtBtnCaption4Page(int pageIndex) {
    return pageIndex == CardFieldPage ? QStringLiteral("NÄCHSTES SPIEL") : QStringLiteral("NÄCHSTE RUNDE");
}

int GetNxtBtnSpacing4Page(int pageIndex) { return pageIndex == CardFieldPage ? 2 : 4; }

void InitKindUnit() {
    ZwTstArtSet = TVELTstArtSet{ttZwTst1};
    AktTstArt = ttMT;
    AktTstArtInitDone = false;
    if (CountTstArtInSet(ZwTstArtSet) != 1) throw EKogError(QString::fromUtf8(txt::ErrInvalZwTstCnt));
}

int GetPageIdx4TstArt(TVELTstArt kind) { return Row(kind).page; }

bool IsExercisePage(int pageIndex) { return pageIndex >= 0 && pageIndex <= GetPageIdx4TstArt(ttWO); }

bool GetTstArt4PageIdx(int pageIndex, TVELTstArt &kind) {
    for (int i = 0; i < TstArtCount; ++i) {
        if (KindTable.at(static_cast<std::size_t>(i)).page == pageIndex) {
            kind = static_cast<TVELTstArt>(i);
            return true;
        }
    }
    return false;
}

QString NtbkPageCaption(int pageIndex) {
    return QString::fromUtf8(PageCaptions.at(static_cast<std::size_t>(pageIndex)));
}

} // namespace kog
