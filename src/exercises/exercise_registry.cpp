#include "exercise_registry.h"

#include "arithmetic_engine.h"
#include "arithmetic_page.h"
#include "bubble_count_engine.h"
#include "bubble_count_page.h"
#include "card_field_page.h"
#include "exercise_page.h"
#include "faces_engine.h"
#include "faces_page.h"
#include "graphic_engine.h"
#include "graphic_page.h"
#include "intermediate_test_page.h"
#include "memorise_text_engine.h"
#include "memorise_text_page.h"
#include "name_texts_page.h"
#include "word_list_engine.h"
#include "word_list_page.h"

namespace kog {

namespace {

template <class Page> TExercisePage *Make(QWidget *parent) { return new Page(parent); }

// Highest levels: the grids of the faces and of graphic recognition hold at
// most 35 and 48 pictures.
constexpr int FacesMaxLevel = TFacesEngine::MaxLevel;
constexpr int GraphicMaxLevel = TGraphicEngine::MaxLevel;
// The card field counts the pairs found in a game; it never steps down.
constexpr int CardFieldMinLevel = 0;

const TExerciseRegistry Rows = {{
    {ttMT, TMemoriseTextEngine::MinLevel, 0, "actnTstWo", "mnuUT1Buchst", "lblAuswhl_pnlBewegBu",
     &Make<TMemoriseTextPage>, erTab, nullptr, "merktext", "Merktext"},
    {ttGE, TFacesEngine::MinLevel, FacesMaxLevel, "actnTstGesichtr", "mnuUT2Gesi", "lblAuswhl_pnlBewegGes", &Make<TFacesPage>,
     erTab, nullptr, "gesichter", "Gesichter"},
    {ttSF, TBubbleCountEngine::MinLevel, TBubbleCountEngine::MaxLevel, "actnTstGr", "mnuUT3Gr", "lblAuswhl_pnlBewegGr",
     &Make<TBubblePage>, erTab, nullptr, "blasen", "Wieviel Blasen?"},
    {ttNT, 0, 0, "actnTstNamTxt", "mnuUT7NamTxt", nullptr, &Make<TNameTextsPage>, erMoreMenu, "&Namenstexte",
     "namenstexte", "Namenstexte"},
    {ttMM, CardFieldMinLevel, 0, "actnTstKaFld", "mnuUT4KartFld", "lblAuswhl_pnlBewegKaFld", &Make<TCardFieldPage>, erTab,
     nullptr, "kartenfeld", "Kartenfeld"},
    {ttRe, TArithmeticEngine::MinLevel, 0, "actnTstRe", "mnuUT5Re", "lblAuswhl_pnlBewegRe", &Make<TArithmeticPage>, erTab,
     nullptr, "rechnen", "Rechnen"},
    {ttWE, TGraphicEngine::MinLevel, GraphicMaxLevel, "actnTstWiedErk", "mnuUT8WiedErk", nullptr, &Make<TGraphicPage>,
     erMoreMenu, "&Wiedererkennung Graph", "wiedererkennung", "Wiedererkennung Graph"},
    // The word list's highest level depends on the size of its choice list;
    // its page keeps the level within it.
    {ttWO, TWordListEngine::MinLevel, 0, "actnTstWoLst", "mnuUT6WoLi", "lblAuswhl_pnlBewegWoLst",
     &Make<TWordListPage>, erTab, nullptr, "wortliste", "Wortliste"},
    {ttZwTst1, 0, 0, nullptr, nullptr, nullptr, &Make<TIntermediatePage>, erNone, nullptr, "zwischenaufgabe",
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
