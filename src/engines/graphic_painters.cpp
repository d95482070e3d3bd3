/*
 * Draws random abstract figures and builds the shuffled number table of the graphic recognition
 * exercise. RandomPictureFigure draws each field as an offset plus a RandomInt bounded by half or
 * all of the picture's size. DrawPictureFigure uses these fields to place a pie top left, an
 * ellipse bottom left, a rectangle top right and a triangle bottom right.
 */
#include "graphic_painters.h"

#include "canvas.h"

#include <QPainter>

#include <utility>

namespace kog {

TCardFigure RandomPictureFigure(int W, int H, TRandomSource &Random) {
    TCardFigure f;
    f.PieStartX = static_cast<qint16>(Random.RandomInt(W / 2));
    f.PieEndX = static_cast<qint16>(Random.RandomInt(W / 2));
    f.EllipseRight = static_cast<qint16>(10 + Random.RandomInt(W / 2));
    f.EllipseHeight = static_cast<qint16>(10 + Random.RandomInt(H / 2));
    // For the 60 x 53 grid pictures: RectWidth 15..28, since W / 2 - 16 = 14; RectHeight 4..51;
    // TriangleTopY 1..52.
    f.RectWidth = static_cast<qint16>(15 + Random.RandomInt(W / 2 - 16));
    f.RectHeight = static_cast<qint16>(4 + Random.RandomInt(H - 5));
    f.TriangleTopY = static_cast<qint16>(1 + Random.RandomInt(H - 1));
    return f;
}

void DrawPictureFigure(QPainter &Painter, QSize Size, const TCardFigure &F) {
    const int W = Size.width();
    const int H = Size.height();
    const int hw = W / 2;
    const int hh = H / 2;
    TCanvas c(Painter);
    // 1. White with a black frame.
    c.SetPenColor(cl::clBlack);
    c.SetBrushColor(cl::clWhite);
    c.FillRect(0, 0, W, H);
    c.Rectangle(0, 0, W, H);
    // 2. Yellow shapes.
    c.SetBrushColor(cl::clYellow);
    c.Pie(0, 0, hw, hh, F.PieStartX, 9, F.PieEndX, hh - 5);
    c.Ellipse(1, hh + 1, F.EllipseRight, hh + F.EllipseHeight);
    c.Rectangle(hw + 1, 0, hw + F.RectWidth, F.RectHeight);
    c.Polygon({QPoint(hw + 4, H - 1), QPoint(W - 5, H - 1), QPoint(3 * W / 4, F.TriangleTopY)});
}

void DrawPictureNumber(QPainter &Painter, QSize Size, int Number) {
    DrawNumberText(Painter, Size, 0, 0, Size.width(), Size.height(), QString::number(Number));
}

TNumberTable BuildNumberTable(TRandomSource &Random) {
    TNumberTable t{};
    const int base = 10 + Random.RandomInt(43);
    for (int k = 0; k < NumberTableSize; ++k) t[static_cast<std::size_t>(k)] = base + k;
    // j is redrawn until it differs from i, so each of the 201 steps exchanges two entries. The
    // table stays a permutation of base..base + 48, so values lie in 10..100.
    for (int s = 0; s < 201; ++s) {
        const int i = Random.RandomInt(47);
        int j = Random.RandomInt(47);
        while (j == i) j = Random.RandomInt(47);
        std::swap(t[static_cast<std::size_t>(i)], t[static_cast<std::size_t>(j)]);
    }
    return t;
}

} // namespace kog
