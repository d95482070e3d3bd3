#pragma once
// The registry of the exercises: one row per exercise kind with everything
// the shell asks of an exercise. The shell builds its notebook pages, the
// exercise entries of the menu and of the selection panel, and the hint
// pictures by walking these rows; a new exercise is added by writing its
// engine and page and filling in its row.
#include "kinds.h"

#include <QList>

#include <array>

class QWidget;

namespace kog {

class TExercisePage;

// TExerciseRow: what the shell knows of one exercise beyond its row of the
// kind table (kinds.h), which gives its tab, how the player reaches it
// (Reach), its page, names, help context and exercise number.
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
    // The caption of the entry in "&Weitere Übungen" (erMoreMenu only).
    const char *MoreMenuCaption = nullptr;
    // The exercise's page in the help (the name of its file in the help
    // folder) and its title in the help's table of contents.
    const char *HelpPage = nullptr;
    const char *HelpTitle = nullptr;

    // How the player reaches the exercise (from the kind table).
    constexpr TExerciseReach Reach() const { return KindRow(Kind).Reach; }
};

using TExerciseRegistry = std::array<TExerciseRow, TstArtCount>;

// The rows, one per kind in the order of the kinds.
const TExerciseRegistry &ExerciseRegistry();
const TExerciseRow &ExerciseRow(TVELTstArt kind);
// The row of the exercise that lives on a notebook page; nullptr for a page without one.
const TExerciseRow *ExerciseRowOfPage(int pageIndex);

// The exercises of the submenu "&Weitere Übungen", in registry order. Their
// numbers in the statistics follow the tabs' (ExerciseNo, kinds.h).
QList<TVELTstArt> MoreMenuKinds();

// Makes the notebook page of the given index: the exercise's page from the
// registry, or a plain page where no exercise lives.
TExercisePage *CreateNtbkPage(int pageIndex, QWidget *parent);

} // namespace kog
