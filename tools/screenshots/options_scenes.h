#pragma once
// Scenes of the options dialog: scene "options".
#include <QString>

namespace kog {
class TfrmMain;
}

// Opens the options dialog from the menu and takes one shot per page, then
// one of the main window with changed colours behind the dialog.
void OptionsScenes(kog::TfrmMain *w, const QString &outDir);
