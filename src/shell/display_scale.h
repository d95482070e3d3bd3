#pragma once
// The display size at start-up: the stored "Anzeigegröße" becomes the
// toolkit's scale factor (QT_SCALE_FACTOR), which has to be set before the
// application object is made; every window, font and picture of the game is
// then drawn at that size, crisply, as on a screen of higher resolution.
//
// "an Bildschirm anpassen" needs the size of the screen, which the toolkit
// only knows once an application object exists. A child process asks for it
// (ProbeAvailableScreenSize): it makes a bare application object of its own,
// reads the primary screen's free area and ends. The game's own application
// object is then made once, with the factor already set. This keeps the game
// clear of a second application object in one process (the toolkit's global
// state, the session bus, the accessibility bridge) and of a restart.
#include "declarations.h"

#include <QSize>

namespace kog {

// The main window's smallest size at 100 %, in the toolkit's pixels: the
// exercise area and the menu bar above it.
QSize MainWindowMinimumSize();
// Room for the window manager's title bar and borders around the window,
// which no scale factor of the game enlarges.
inline constexpr QSize WindowFrameAllowance{16, 40};

// The largest of the steps 200, 150, 125 % at which a window of
// `minimumWindow` (at 100 %) with its frame fits into `available`; 100 when
// none does or the size is unknown.
int FitScreenPercent(const QSize &available, const QSize &minimumWindow = MainWindowMinimumSize());

// The percentage a display size comes to on a screen whose free area is
// `available` (asked for only with agBildschirm).
int ScalePercentFor(TVELKOGAnzeigeGroesse Groesse, const QSize &available);

// The free area of the primary screen at the toolkit's own scale, asked in a
// child process (see above) with the arguments of the program; an invalid
// size when it cannot be learnt within `timeoutMs` (no display, a hanging
// server). To be called before the application object exists.
QSize ProbeAvailableScreenSize(int argc, char **argv, int timeoutMs = 5000);

// Called in main() before the application object: reads the stored display
// size and sets QT_SCALE_FACTOR for it. A QT_SCALE_FACTOR the player set in
// the environment is left as it is. Returns the percentage in force.
int ApplyDisplaySize(int argc, char **argv);

} // namespace kog
