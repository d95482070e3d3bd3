/*
 * Paints the card-field boards through the canvas layer: whole-picture fills, grid lines, card
 * backs, found cells, number cards and figure cards. Each cell box starts one pixel past its grid
 * line. RandomCardFigure draws a figure's numbers once per deal, and DrawCardFigure paints from
 * the stored numbers, so a card looks the same on each turn. DrawNumberText reads the file-wide
 * enlarged-display flag on every call.
 */
#include "card_painters.h"

#include "canvas.h"

#include <QPainter>

namespace kog {

namespace {
// SetEnlargedDisplay affects every number card painted after it.
bool GEnlargedDisplay = false;

// Dark red of the card figure's ellipse: red 128, green 0, blue 0.
constexpr TColor DarkRed = RGB2Color(128, 0, 0);
} // namespace

void SetEnlargedDisplay(bool Enlarged) { GEnlargedDisplay = Enlarged; }
bool EnlargedDisplay() { return GEnlargedDisplay; }

void FillPicture(QPainter &Painter, QSize Size, TColor Color) {
    TCanvas c(Painter);
    c.SetPenColor(Color);
    // Pen and brush share one colour, so the outline blends into the fill.
    c.SetBrushColor(Color);
    c.Rectangle(0, 0, Size.width(), Size.height());
}

void DrawGrid(QPainter &Painter, QSize Size, int StepX, int StepY) {
    const int W = Size.width();
    const int H = Size.height();
    TCanvas c(Painter);
    c.SetPenColor(cl::clBlack);
    // A step of zero or less would never advance the loop, so no lines are drawn in that
    // direction.
    if (StepX > 0)
        for (int x = StepX; x < W; x += StepX) {
            c.MoveTo(x, 0);
            c.LineTo(x, H);
        }
    if (StepY > 0)
        for (int y = StepY; y < H; y += StepY) {
            c.MoveTo(0, y);
            c.LineTo(W, y);
        }
}

void DrawCardBack(QPainter &Painter, QSize, int Col, int Row, int CellW, int CellH, TColor Color) {
    // With CellW 49, column 2 is filled from x = 99 up to the grid line at 147.
    const int x1 = Col * CellW + 1;
    const int y1 = Row * CellH + 1;
    const int x2 = Col * CellW + CellW;
    const int y2 = Row * CellH + CellH;
    TCanvas c(Painter);
    c.SetPenColor(cl::clBlack);
    c.SetBrushColor(Color);
    c.FillRect(x1, y1, x2, y2);
    // The full outline: an arc whose start and end point coincide.
    c.Arc(x1, y1, x2, y2, x1, y1, x1, y1);
}

void PaintFoundCell(QPainter &Painter, QSize, int Col, int Row, int CellW, int CellH, TColor Color) {
    TCanvas c(Painter);
    c.SetBrushColor(Color);
    c.FillRect(Col * CellW + 1, Row * CellH + 1, Col * CellW + CellW, Row * CellH + CellH);
}

int NumberFontPointSize(int H, bool Enlarged) {
    const int k = H / 5;
    // H = 46 gives k = 9, so 18 points.
    if (!Enlarged) return 2 * k;
    // k x 1.5, halves to the even neighbour.
    const int twice = 3 * k; // 2 x (k x 1.5)
    // Enlarged, H = 70 gives k = 14, so 21 points. H = 46 gives 13.5, where twice is 27 and the
    // odd 13 rounds up to the even 14.
    if (twice % 2 == 0) return twice / 2;
    const int lower = twice / 2;
    return lower % 2 == 0 ? lower : lower + 1;
}

void DrawNumberText(QPainter &Painter, QSize, int X, int Y, int W, int H, const QString &Text) {
    TCanvas c(Painter);
    c.SetBrushColor(cl::clWhite);
    c.FillRect(X + 1, Y + 1, X + W, Y + H);
    c.SetFont(QStringLiteral("Arial"), NumberFontPointSize(H, GEnlargedDisplay), cl::clBlack, true);
    // The text starts a third of the spare width in from the left edge.
    c.TextOut(X + (W - c.TextWidth(Text)) / 3, Y + H / 5, Text);
}

TCardFigure RandomCardFigure(int CellW, int CellH, TRandomSource &Random) {
    TCardFigure f;
    f.PieStartX = static_cast<qint16>(Random.RandomInt(CellW / 2));
    f.PieEndX = static_cast<qint16>(Random.RandomInt(CellW / 2));
    f.EllipseRight = static_cast<qint16>(10 + Random.RandomInt(CellW / 2));
    f.EllipseHeight = static_cast<qint16>(10 + Random.RandomInt(CellH / 2 - 10));
    f.RectWidth = static_cast<qint16>(15 + Random.RandomInt(CellW / 2 - 16));
    f.RectHeight = static_cast<qint16>(4 + Random.RandomInt(CellH - 5));
    f.TriangleTopY = static_cast<qint16>(1 + Random.RandomInt(CellH - 1));
    return f;
}

void DrawCardFigure(QPainter &Painter, QSize, int X, int Y, int W, int H, const TCardFigure &F) {
    const int hw = W / 2;
    const int hh = H / 2;
    TCanvas c(Painter);
    // 1. White cell.
    c.SetPenColor(cl::clBlack);
    c.SetBrushColor(cl::clWhite);
    c.FillRect(X + 1, Y + 1, X + W, Y + H);
    // 2. Yellow pie in the upper left quarter.
    c.SetBrushColor(cl::clYellow);
    // The rectangle drawn next keeps this yellow brush, so the order of the steps matters.
    c.Pie(X + 1, Y + 1, X + hw, Y + hh, X + F.PieStartX, Y + 9, X + F.PieEndX, Y + hh - 5);
    // 3. Yellow rectangle in the upper right half.
    c.Rectangle(X + hw + 1, Y + 1, X + hw + F.RectWidth, Y + F.RectHeight);
    // 4. Dark red ellipse in the lower left quarter.
    c.SetBrushColor(DarkRed);
    c.Ellipse(X + 1, Y + hh + 1, X + F.EllipseRight, Y + hh + F.EllipseHeight);
    // 5. Red triangle in the lower right half.
    c.SetBrushColor(cl::clRed);
    // The base runs along the bottom row, from 4 pixels right of the middle to 5 pixels short of
    // the right edge. The apex sits at three quarters of the width, at the stored height.
    c.Polygon({QPoint(X + hw + 4, Y + H - 1), QPoint(X + W - 5, Y + H - 1), QPoint(X + 3 * W / 4, Y + F.TriangleTopY)});
}

} // namespace kog
