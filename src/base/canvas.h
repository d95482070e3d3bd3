#pragma once
// The canvas layer: a small class over a QPainter that speaks the language of
// a classic 2-D canvas, so the painters of faces, cards and figures read like
// the drawings they describe.
//
// - Boxes are given by two corners (X1, Y1)-(X2, Y2) whose right and bottom
//   edge lie OUTSIDE the shape: the box (0, 0, 10, 10) covers the pixels 0..9.
// - Arcs and pies are given by a box and two points; they run counter-clockwise
//   (as seen on the screen) from the ray through the start point to the ray
//   through the end point. Equal rays give the full ellipse.
// - Lines run from the pen position (MoveTo) to a point (LineTo); the end pixel
//   is not drawn.
// - Font sizes are points, set as pixels at 96 dpi, so a picture looks the same
//   on every screen.
//
// Coordinates are logical pixels: painting into a picture with a device pixel
// ratio of 2 gives the same shapes at twice the resolution, with lines two
// device pixels wide. The layer paints without antialiasing (crisp pixel
// shapes) unless the caller sets the painter's hint.
#include "colors.h"

#include <QFont>
#include <QPoint>
#include <QRectF>
#include <QString>

#include <initializer_list>

class QPainter;

namespace kog {

// A painter that draws boxes, arcs, lines and text the classic canvas way.
class TCanvas {
public:
    explicit TCanvas(QPainter &Painter);

    QPainter &Painter() { return FPainter; }

    // Pen and brush (both solid).
    void SetPenColor(TColor Color);
    void SetPenWidth(int Width);
    void SetBrushColor(TColor Color);
    TColor PenColor() const { return FPenColor; }
    int PenWidth() const { return FPenWidth; }
    TColor BrushColor() const { return FBrushColor; }

    // Font: name, size in points (set in pixels at 96 dpi), colour, bold.
    void SetFont(const QString &Name, int PointSize, TColor Color, bool Bold);
    const QFont &Font() const { return FFont; }
    // Pixels of a point size at 96 dpi, rounded to the nearest pixel.
    static int PointsToPixels(int PointSize);

    // Fills the box with the brush, no outline.
    void FillRect(int X1, int Y1, int X2, int Y2);
    // Outline with the pen, inside with the brush.
    void Rectangle(int X1, int Y1, int X2, int Y2);
    // The ellipse inscribed in the box: outline with the pen, inside with the brush.
    void Ellipse(int X1, int Y1, int X2, int Y2);
    // The outline of the inscribed ellipse from the ray through (X3, Y3)
    // counter-clockwise to the ray through (X4, Y4).
    void Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);
    // The same piece of the ellipse closed by two radii, filled with the brush.
    void Pie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);
    // A closed polygon through the points (pixel positions), filled with the brush.
    void Polygon(std::initializer_list<QPoint> Points);

    void MoveTo(int X, int Y);
    // A line from the pen position to (X, Y), without the end pixel; the pen
    // position becomes (X, Y).
    void LineTo(int X, int Y);
    QPoint PenPos() const { return FPenPos; }

    // Writes the text with the top of its character cell at Y.
    void TextOut(int X, int Y, const QString &Text);
    int TextWidth(const QString &Text) const;
    int TextHeight() const;

    // Qt's angles of an arc given by a box and two points, in 1/16 degree:
    // each point's ray becomes atan2(-dy / ry, dx / rx) on the ellipse of the
    // box (dx, dy from the box's middle, rx, ry its half width and height);
    // the span runs counter-clockwise and is a whole turn when the rays agree.
    struct TArcAngles {
        int Start = 0;
        int Span = 0;
    };
    static TArcAngles ArcAngles(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);

private:
    // The path rectangle of a box: through the middles of its outer pixels.
    // Empty when the box has no pixel in one direction.
    static bool ShapeRect(int X1, int Y1, int X2, int Y2, QRectF &Rect);
    void ApplyPen();
    void DrawPixel(qreal X, qreal Y);
    void EllipseRing(int X1, int Y1, int X2, int Y2, bool Fill);
    void ApplyBrush();

    QPainter &FPainter;
    TColor FPenColor = cl::clBlack;
    int FPenWidth = 1;
    TColor FBrushColor = cl::clWhite;
    TColor FFontColor = cl::clBlack;
    QFont FFont;
    QPoint FPenPos;
};

} // namespace kog
