#pragma once
// Text colours that stay readable on a player-chosen background colour.
#include "colors.h"

namespace kog {

// True when the colour is bright enough to need dark text: with its red,
// green and blue parts R, G, B (a system colour resolved first),
// (trunc(2.2 R) + trunc(2.2 G) + B div 5) div 3 exceeds 180.
bool IsBrightColor(TColor color);

// Dark grey RGB(44, 44, 44) on a bright colour, light grey RGB(244, 244, 244) otherwise.
TColor ContrastTextColor(TColor color);

} // namespace kog
