#include "exercise_registry.h"

#include "arithmetic_page.h"
#include "bubble_count_page.h"
#include "card_field_page.h"
#include "exercise_page.h"
#include "faces_page.h"
#include "graphic_page.h"
#include "intermediate_test_page.h"
#include "memorise_text_page.h"
#include "name_texts_page.h"
#include "word_list_page.h"

namespace kog {

namespace {

template <class Page> TExercisePage *Make(QWidget *parent) { return new Page(parent); }

const TExerciseRegistry Rows = {{
    {ttMT, "actnTstWo", "mnuUT1Buchst", "lblAuswhl_pnlBewegBu",
     &Make<TMemoriseTextPage>, erTab, nullptr, "merktext", "Merktext"},
    {ttGE, "actnTstGesichtr", "mnuUT2Gesi", "lblAuswhl_pnlBewegGes", &Make<TFacesPage>,
     erTab, nullptr, "gesichter", "Gesichter"},
    {ttSF, "actnTstGr", "mnuUT3Gr", "lblAuswhl_pnlBewegGr",
     &Make<TBubblePage>, erTab, nullptr, "blasen", "Wieviel Blasen?"},
    {ttNT, "actnTstNamTxt", "mnuUT7NamTxt", nullptr, &Make<TNameTextsPage>, erMoreMenu, "&Namenstexte",
     "namenstexte", "Namenstexte"},
    {ttMM, "actnTstKaFld", "mnuUT4KartFld", "lblAuswhl_pnlBewegKaFld", &Make<TCardFieldPage>, erTab,
     nullptr, "kartenfeld", "Kartenfeld"},
    {ttRe, "actnTstRe", "mnuUT5Re", "lblAuswhl_pnlBewegRe", &Make<TArithmeticPage>, erTab,
     nullptr, "rechnen", "Rechnen"},
    {ttWE, "actnTstWiedErk", "mnuUT8WiedErk", nullptr, &Make<TGraphicPage>,
     erMoreMenu, "&Wiedererkennung Graph", "wiedererkennung", "Wiedererkennung Graph"},
    {ttWO, "actnTstWoLst", "mnuUT6WoLi", "lblAuswhl_pnlBewegWoLst",
     &Make<TWordListPage>, erTab, nullptr, "wortliste", "Wortliste"},
    {ttZwTst1, nullptr, nullptr, nullptr, &Make<TIntermediatePage>, erNone, nullptr, "zwischenaufgabe",
     "Zwischenaufgabe"},
}};

} // namespace

const TExerciseRegistry &ExerciseRegistry() { return Rows; }

const TExerciseRow &ExerciseRow(TVELTstArt kind) { return Rows.at(static_cast<std::size_t>(kind)); }

const TExerciseRow *ExerciseRowOfPage(int pageIndex) {
    for (const TExerciseRow &row : Rows)
        if (GetPageIdx4TstArt(row.Kind) == pageIndex) return &row;
    return nullptr;
}

QList<TVELTstArt> MoreMenuKinds() {
    QList<TVELTstArt> kinds;
    for (const TExerciseRow &row : Rows)
        if (row.Reach == erMoreMenu) kinds << row.Kind;
    return kinds;
}

int ExerciseNo(TVELTstArt kind) {
    if (TVELKOGZuordnngsStrg::HasTabSetIdx(kind)) return TVELKOGZuordnngsStrg::GetTabSetTabNo(kind);
    const qsizetype more = MoreMenuKinds().indexOf(kind);
    if (more < 0) return -1;
    int tabs = 0;
    for (const TExerciseRow &row : Rows)
        if (row.Reach == erTab) ++tabs;
    return tabs + 1 + static_cast<int>(more);
}

TExercisePage *CreateNtbkPage(int pageIndex, QWidget *parent) {
    if (const TExerciseRow *row = ExerciseRowOfPage(pageIndex)) return row->CreatePage(parent);
    return new TExercisePage(pageIndex, parent);
}

} // namespace kog
