#pragma once
// The board painters of the card-field exercise, shared with the graphic
// recognition exercise. Each takes the painter and the
// picture's size in logical pixels (the boards are 296 x 280 and 297 x 280);
// boxes leave their right and bottom edge out, as on the canvas layer.
#include "colors.h"
#include "random.h"

#include <QSize>
#include <QString>
#include <QtGlobal>

class QPainter;

namespace kog {

// The picture on a card: seven 16-bit integers, in this order.
struct TCardFigure {
    qint16 PieStartX = 0;
    qint16 PieEndX = 0;
    qint16 EllipseRight = 0;
    qint16 EllipseHeight = 0;
    qint16 RectWidth = 0;
    qint16 RectHeight = 0;
    qint16 TriangleTopY = 0;

    bool operator==(const TCardFigure &) const = default;
};

// The enlarged-display flag of the number painter: cleared at unit start, set
// by start-up when the system enlarges fonts; the number painter then uses
// smaller fonts. One flag for the program.
void SetEnlargedDisplay(bool Enlarged);
bool EnlargedDisplay();

// Solid pen and brush in the colour; rectangle (0, 0)-(W, H).
void FillPicture(QPainter &Painter, QSize Size, TColor Color);
// Black lines x = k * StepX (k >= 1, x < W) from top to bottom, then
// y = k * StepY (y < H) from left to right.
void DrawGrid(QPainter &Painter, QSize Size, int StepX, int StepY);
// The back of the card in column Col, row Row: the cell's inside filled in the
// colour, then the black outline of the ellipse inscribed in it.
void DrawCardBack(QPainter &Painter, QSize Size, int Col, int Row, int CellW, int CellH, TColor Color);
// The cell's inside filled in the colour (a found pair: red).
void PaintFoundCell(QPainter &Painter, QSize Size, int Col, int Row, int CellW, int CellH, TColor Color);

// The font size of the number painter for a cell of height H, in points:
// 2 x (H div 5), or (H div 5) x 1.5 rounded half to even when enlarged.
int NumberFontPointSize(int H, bool Enlarged);
// White cell (X + 1, Y + 1)-(X + W, Y + H) and the text in bold black Arial at
// X + (W - text width) div 3, Y + H div 5.
void DrawNumberText(QPainter &Painter, QSize Size, int X, int Y, int W, int H, const QString &Text);

// A figure for a cell of CellW x CellH.
TCardFigure RandomCardFigure(int CellW, int CellH, TRandomSource &Random);
// The figure in the cell at (X, Y) of W x H.
void DrawCardFigure(QPainter &Painter, QSize Size, int X, int Y, int W, int H, const TCardFigure &Figure);

} // namespace kog
