/*
 * Holds one compile-time row per exercise kind and answers lookups over it. Make<Page> gives each
 * page class a plain factory function, so the rows stay constexpr. A static check walks the rows
 * against the kind table: row i must carry kind i, and its names must be present exactly as the
 * kind's reach requires. Lookup by kind indexes the array directly, lookup by page scans the rows,
 * and CreateNtbkPage falls back to a plain page.
 */
#include "exercise_registry.h"

#include "arithmetic_page.h"
#include "bubble_count_page.h"
#include "card_field_page.h"
#include "exercise_page.h"
#include "faces_page.h"
#include "graphic_page.h"
#include "intermediate_test_page.h"
#include "memorise_text_page.h"
#include "name_texts_engine.h"
#include "name_texts_page.h"
#include "word_list_page.h"

namespace kog {

namespace {

// Each instantiation is an ordinary function of the type CreatePage expects, usable in a constexpr
// initializer.
template <class Page> TExercisePage *Make(QWidget *parent) { return new Page(parent); }

// The overall statistics offer the name texts' stories by number.
static_assert(TNameTextsEngine::TextCount == NamensTxtCount);

// Designated initializers must follow the member order of TExerciseRow; fields left out stay
// nullptr, so the ttZwTst1 row has no action, menu entry, label or caption.
constexpr TExerciseRegistry Rows = {{
    {.Kind = ttMT, .ActionName = "actnTstWo", .MenuItemName = "mnuUT1Buchst", .SelLabelName = "lblAuswhl_pnlBewegBu",
     .CreatePage = &Make<TMemoriseTextPage>, .HelpPage = "merktext", .HelpTitle = "Merktext"},
    {.Kind = ttGE, .ActionName = "actnTstGesichtr", .MenuItemName = "mnuUT2Gesi",
     .SelLabelName = "lblAuswhl_pnlBewegGes", .CreatePage = &Make<TFacesPage>, .HelpPage = "gesichter",
     .HelpTitle = "Gesichter"},
    {.Kind = ttSF, .ActionName = "actnTstGr", .MenuItemName = "mnuUT3Gr", .SelLabelName = "lblAuswhl_pnlBewegGr",
     .CreatePage = &Make<TBubblePage>, .HelpPage = "blasen", .HelpTitle = "Wieviel Blasen?"},
    {.Kind = ttNT, .ActionName = "actnTstNamTxt", .MenuItemName = "mnuUT7NamTxt",
     .CreatePage = &Make<TNameTextsPage>, .MoreMenuCaption = "&Namenstexte", .HelpPage = "namenstexte",
     .HelpTitle = "Namenstexte"},
    {.Kind = ttMM, .ActionName = "actnTstKaFld", .MenuItemName = "mnuUT4KartFld",
     .SelLabelName = "lblAuswhl_pnlBewegKaFld", .CreatePage = &Make<TCardFieldPage>, .HelpPage = "kartenfeld",
     .HelpTitle = "Kartenfeld"},
    {.Kind = ttRe, .ActionName = "actnTstRe", .MenuItemName = "mnuUT5Re", .SelLabelName = "lblAuswhl_pnlBewegRe",
     .CreatePage = &Make<TArithmeticPage>, .HelpPage = "rechnen", .HelpTitle = "Rechnen"},
    {.Kind = ttWE, .ActionName = "actnTstWiedErk", .MenuItemName = "mnuUT8WiedErk",
     .CreatePage = &Make<TGraphicPage>, .MoreMenuCaption = "&Wiedererkennung Graph", .HelpPage = "wiedererkennung",
     .HelpTitle = "Wiedererkennung Graph"},
    {.Kind = ttWO, .ActionName = "actnTstWoLst", .MenuItemName = "mnuUT6WoLi",
     .SelLabelName = "lblAuswhl_pnlBewegWoLst", .CreatePage = &Make<TWordListPage>, .HelpPage = "wortliste",
     .HelpTitle = "Wortliste"},
    {.Kind = ttZwTst1, .CreatePage = &Make<TIntermediatePage>, .HelpPage = "zwischenaufgabe",
     .HelpTitle = "Zwischenaufgabe"},
}};

// What the shell relies on: a row per kind in the order of the kinds; an
// action with a menu entry for every exercise the player chooses, a label on
// the selection panel for those with a tab, a caption for those of
// "&Weitere Übungen".
constexpr bool RowsFitTheKindTable() {
    for (int i = 0; i < TstArtCount; ++i) {
        const TExerciseRow &row = Rows.at(static_cast<std::size_t>(i));
        const TExerciseReach reach = row.Reach();
        const bool chosen = reach == erTab || reach == erMoreMenu;
        // Swapping two rows, for example, fails here, since ExerciseRow indexes by kind.
        if (row.Kind != i) return false;
        // A row gets an action and a menu entry exactly when its kind is reached by tab or by the
        // "&Weitere Übungen" menu.
        if ((row.ActionName != nullptr) != chosen || (row.MenuItemName != nullptr) != chosen) return false;
        if ((row.SelLabelName != nullptr) != (reach == erTab)) return false;
        // The rows with a caption, ttNT and ttWE, must therefore be the only ones whose reach is
        // erMoreMenu.
        if ((row.MoreMenuCaption != nullptr) != (reach == erMoreMenu)) return false;
    }
    return true;
}
// Any row that breaks these rules stops the build.
static_assert(RowsFitTheKindTable(), "each registry row fits its row of the kind table");

} // namespace

const TExerciseRegistry &ExerciseRegistry() { return Rows; }

// std::array::at throws std::out_of_range for a kind outside 0 .. TstArtCount - 1.
const TExerciseRow &ExerciseRow(TVELTstArt kind) { return Rows.at(static_cast<std::size_t>(kind)); }

// Linear scan; the first row whose kind maps to the page index wins.
const TExerciseRow *ExerciseRowOfPage(int pageIndex) {
    for (const TExerciseRow &row : Rows)
        if (GetPageIdx4TstArt(row.Kind) == pageIndex) return &row;
    return nullptr;
}

// With the rows as written and the check above, this yields ttNT, then ttWE.
QList<TVELTstArt> MoreMenuKinds() {
    QList<TVELTstArt> kinds;
    for (const TExerciseRow &row : Rows)
        if (row.Reach() == erMoreMenu) kinds << row.Kind;
    return kinds;
}

TExercisePage *CreateNtbkPage(int pageIndex, QWidget *parent) {
    if (const TExerciseRow *row = ExerciseRowOfPage(pageIndex)) return row->CreatePage(parent);
    // A page index without a registry row still gets a page, so the notebook has no gaps.
    return new TExercisePage(pageIndex, parent);
}

} // namespace kog
