#pragma once
// The registry of the exercises: one row per exercise kind with everything
// the shell asks of an exercise. The shell builds its notebook pages, the
// exercise entries of the menu and of the selection panel, and the hint
// pictures by walking these rows; a new exercise is added by writing its
// engine and page and filling in its row.
#include "kinds.h"

#include <QList>

#include <array>
#include <cstdint>

class QWidget;

namespace kog {

class TExercisePage;

// How the player reaches an exercise: by its tab (with its entry under
// "&Übungen" and on the selection panel), by its entry in the submenu
// "&Weitere Übungen", or not by a choice of its own (the intermediate test).
enum TExerciseReach : std::uint8_t { erNone, erTab, erMoreMenu };

// TExerciseRow: what the shell knows of one exercise.
struct TExerciseRow {
    TVELTstArt Kind = ttMT;
    // Object names of the exercise action, its entry under "&Übungen" and
    // its label on the selection panel; nullptr for an exercise the player
    // does not choose from the menu.
    const char *ActionName = nullptr;
    const char *MenuItemName = nullptr;
    const char *SelLabelName = nullptr;
    // Makes the page of the exercise.
    TExercisePage *(*CreatePage)(QWidget *parent) = nullptr;
    TExerciseReach Reach = erNone;
    // The caption of the entry in "&Weitere Übungen" (erMoreMenu only).
    const char *MoreMenuCaption = nullptr;
    // The exercise's page in the help (the name of its file in the help
    // folder) and its title in the help's table of contents.
    const char *HelpPage = nullptr;
    const char *HelpTitle = nullptr;
};

using TExerciseRegistry = std::array<TExerciseRow, TstArtCount>;

// The rows, one per kind in the order of the kinds.
const TExerciseRegistry &ExerciseRegistry();
const TExerciseRow &ExerciseRow(TVELTstArt kind);
// The row of the exercise that lives on a notebook page; nullptr for a page without one.
const TExerciseRow *ExerciseRowOfPage(int pageIndex);

// The exercises of the submenu "&Weitere Übungen", in registry order.
QList<TVELTstArt> MoreMenuKinds();
// The number of an exercise where the player picks one by number (short and
// overall statistics): its tab number, and after the six tabs the exercises
// of "&Weitere Übungen" in their order (7, 8, ...); -1 for neither.
int ExerciseNo(TVELTstArt kind);

// Makes the notebook page of the given index: the exercise's page from the
// registry, or a plain page where no exercise lives.
TExercisePage *CreateNtbkPage(int pageIndex, QWidget *parent);

} // namespace kog
