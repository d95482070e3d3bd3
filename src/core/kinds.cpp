/*
 * Maps each exercise kind to its tab, menu entry, notebook page, captions and help context by
 * reading rows of KindTable, and keeps the current kind in two unit variables. Static assertions
 * check at compile time the rules the lookups depend on: row order, rising tab numbers and one
 * page per kind. InitKindUnit resets the current kind to ttMT and clears the init flag. After
 * that, SetCurrTstArt4Init may run once, while GetTstArt4TabSetIdx may change the current kind at
 * any time.
 */
#include "kinds.h"

#include "declarations.h"
#include "kog_error.h"

#include <stdexcept>

namespace kog {

// Changed only by GetTstArt4TabSetIdx, SetCurrTstArt4Init and InitKindUnit; GetAktTstArt and
// GetAktMainTstArt read it.
TVELTstArt AktTstArt = ttMT;
bool AktTstArtInitDone = false;

namespace {

// What the table promises its readers.
constexpr bool TabNumbersRiseWithTheOrdinal() {
    // The tab rows must carry 1, 2, 3, … in table order; with the table that gives ttMT 1, ttGE 2,
    // ttSF 3, ttMM 4, ttRe 5, ttWO 6.
    int expected = 1;
    for (const TKindRow &row : KindTable) {
        if (row.Reach != erTab) continue;
        if (row.TabNo != expected) return false;
        ++expected;
    }
    return true;
}
static_assert(TabNumbersRiseWithTheOrdinal(), "tab n shows the n-th kind with a tab");

constexpr bool RowsInOrdinalOrder() {
    // KindRow indexes KindTable by the ordinal, which is only right while row i holds kind i.
    for (int i = 0; i < TstArtCount; ++i)
        if (KindTable.at(static_cast<std::size_t>(i)).Kind != i) return false;
    return true;
}
static_assert(RowsInOrdinalOrder(), "one row per kind, in ordinal order");

constexpr bool OneKindPerPage() {
    for (const TKindRow &a : KindTable) {
        // Distinct pages below PageEnde let GetTstArt4PageIdx return the single kind of a page.
        if (a.Page < 0 || a.Page >= PageEnde) return false;
        for (const TKindRow &b : KindTable)
            if (a.Kind != b.Kind && a.Page == b.Page) return false;
    }
    return true;
}
static_assert(OneKindPerPage(), "each kind has a page of its own before the page \"Ende\"");

} // namespace

int TVELKOGZuordnngsStrg::GetTabSetTabNo(TVELTstArt kind) {
    const TKindRow &row = KindRow(kind);
    // Only erTab rows count, so ttZwTst1 gives -1 here although its row holds the virtual tab
    // number 12.
    return row.Reach == erTab ? row.TabNo : -1;
}

bool TVELKOGZuordnngsStrg::HasTabSetIdx(TVELTstArt kind) { return GetTabSetTabNo(kind) != -1; }

bool TVELKOGZuordnngsStrg::IsMnuVisible(TVELTstArt kind) { return HasTabSetIdx(kind); }

QString TVELKOGZuordnngsStrg::GetMnuBezeichngLong(TVELTstArt kind) { return QString::fromUtf8(KindRow(kind).LongName); }

// Example: ttGE gives "&2.) Gesichter".
QString TVELKOGZuordnngsStrg::GetMnuCapNtry(TVELTstArt kind) {
    return QStringLiteral("&") + QString::number(GetTabSetTabNo(kind)) + QStringLiteral(".) ") +
           GetMnuBezeichngLong(kind);
}

QString TVELKOGZuordnngsStrg::GetTabSubTstCntAnzg(TVELTstArt kind) {
    return QString::fromUtf8(KindRow(kind).CountText);
}

QString TVELKOGZuordnngsStrg::GetBezeichngShort(TVELTstArt kind) { return QString::fromUtf8(KindRow(kind).ShortName); }

QString TVELKOGZuordnngsStrg::GetTabBezeichngShort(TVELTstArt kind) {
    // Example: ttMT gives "1.Buchst. 1-3".
    return QString::number(GetTabSetTabNo(kind)) + QStringLiteral(".") + GetBezeichngShort(kind) +
           QStringLiteral(" ") + GetTabSubTstCntAnzg(kind);
}

bool TVELKOGZuordnngsStrg::FindTstArt4TabSetIdx(int TabSetTabNo, TVELTstArt &TstArt) {
    // The range is checked before the search, so the virtual number 12 throws instead of returning
    // false.
    if (TabSetTabNo < 1 || TabSetTabNo > TabCount()) throw EKogError(QString::fromUtf8(txt::ErrInvalTstNo));
    for (const TKindRow &row : KindTable) {
        if (GetTabSetTabNo(row.Kind) == TabSetTabNo) {
            TstArt = row.Kind;
            return true;
        }
    }
    return false;
}

bool TVELKOGZuordnngsStrg::GetTstArt4TabSetIdx(int TabSetTabNo, TVELTstArt &TstArt) {
    if (!FindTstArt4TabSetIdx(TabSetTabNo, TstArt)) return false;
    // The current kind changes only when the lookup succeeds.
    AktTstArt = TstArt;
    return true;
}

TVELTstArt TVELKOGZuordnngsStrg::GetAktTstArt() { return AktTstArt; }

TVELTstArt TVELKOGZuordnngsStrg::GetAktMainTstArt() {
    // Example: while ttZwTst1 is current this yields ttWO, its MainKind.
    const TKindRow &row = KindRow(AktTstArt);
    return row.Reach == erIntermediate ? row.MainKind : AktTstArt;
}

void TVELKOGZuordnngsStrg::SetCurrTstArt4Init(TVELTstArt aTstArt) {
    // A second call throws until InitKindUnit clears the flag.
    if (AktTstArtInitDone) throw EKogError(QString::fromUtf8(txt::ErrAlreadyInit));
    AktTstArt = aTstArt;
    AktTstArtInitDone = true;
}

int TVELKOGZuordnngsStrg::GetNoteBkIdx(TVELTstArt kind) {
    // A kind without a tab and outside the intermediate tests lives on its own page.
    if (!ZwTstArtSet.Contains(kind) && !HasTabSetIdx(kind)) return GetPageIdx4TstArt(kind);
    const int tabNo = ZwTstArtSet.Contains(kind) ? GetZwTstTabNo(kind) : GetTabSetTabNo(kind);
    // Example: ttZwTst1 has tab 12, so entry 11 gives page 11; ttWO has tab 6, so entry 5 gives
    // page 7.
    return TabNo2NtbkIdx.at(static_cast<std::size_t>(tabNo - 1));
}

int GetZwTstTabNo(TVELTstArt kind) {
    if (!ZwTstArtSet.Contains(kind)) throw EKogError(QString::fromUtf8(txt::ErrUnknownZwTst));
    return KindRow(kind).TabNo;
}

int GetHelpCtx4TstArt(TVELTstArt kind) { return KindRow(kind).Help; }

QString GetNxtBtnCaption4Page(int pageIndex) {
    // In the table only the ttMM row sets nbbNS, so only page 4 gets "NÄCHSTES SPIEL"; pages
    // without a kind keep nbbNR.
    return PageParams.at(static_cast<std::size_t>(pageIndex)).NxtBtnBelegg == nbbNS ? QStringLiteral("NÄCHSTES SPIEL")
                                                                                   : QStringLiteral("NÄCHSTE RUNDE");
}

int GetNxtBtnSpacing4Page(int pageIndex) {
    return PageParams.at(static_cast<std::size_t>(pageIndex)).NxtBtnBelegg == nbbNS ? 2 : 4;
}

void InitKindUnit() {
    AktTstArt = ttMT;
    AktTstArtInitDone = false;
    // The run-time form of the static_assert in kinds.h.
    if (CountTstArtInSet(ZwTstArtSet) != 1) throw EKogError(QString::fromUtf8(txt::ErrInvalZwTstCnt));
}

QString NtbkPageCaption(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= NtbkPageCount) throw std::out_of_range("NtbkPageCaption");
    if (pageIndex == PageEnde) return QStringLiteral("Ende");
    // The pages of the intermediate tests are numbered from 0 in the order of the kinds.
    int zwTstNo = 0;
    for (const TKindRow &row : KindTable) {
        if (row.Reach != erIntermediate) continue;
        // Example: the first intermediate row, page 11, gives "Zwischentest0".
        if (row.Page == pageIndex) return QStringLiteral("Zwischentest") + QString::number(zwTstNo);
        ++zwTstNo;
    }
    // Every other page is numbered from 1: page 0 gives "Test 1".
    return QStringLiteral("Test ") + QString::number(pageIndex + 1);
}

} // namespace kog
