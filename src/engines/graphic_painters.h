#pragma once
// The pictures of the graphic recognition exercise: abstract figures over a
// whole picture (a variant of the card figure of the card field) and
// the number table. Number pictures use DrawNumberText of card_painters.h.
#include "card_painters.h"
#include "random.h"

#include <QSize>

#include <array>

class QPainter;

namespace kog {

// A figure for a whole picture of W x H; differs from RandomCardFigure only
// in EllipseHeight (10 + 0..H div 2 - 1).
TCardFigure RandomPictureFigure(int W, int H, TRandomSource &Random);
// The figure over the whole picture: white with a black frame, then a yellow
// pie, ellipse, rectangle and triangle.
void DrawPictureFigure(QPainter &Painter, QSize Size, const TCardFigure &Figure);
// A number over the whole picture (DrawNumberText at 0, 0, W, H).
void DrawPictureNumber(QPainter &Painter, QSize Size, int Number);

constexpr int NumberTableSize = 49;
using TNumberTable = std::array<int, NumberTableSize>;
// base := 10 + 0..42; entry k := base + k; then 201 swaps of two distinct
// positions from 0..46 (positions 47 and 48 are not shuffled).
TNumberTable BuildNumberTable(TRandomSource &Random);

} // namespace kog
