#include "canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kog {

namespace {
// Pixel X covers [X, X + 1) in logical coordinates; its middle is X + 0.5.
constexpr qreal Mid = 0.5;

void Normalise(int &A1, int &A2) {
    if (A2 < A1) std::swap(A1, A2);
}
} // namespace

TCanvas::TCanvas(QPainter &Painter) : FPainter(Painter) {
    ApplyPen();
    ApplyBrush();
}

void TCanvas::SetPenColor(TColor Color) {
    FPenColor = Color;
    ApplyPen();
}

void TCanvas::SetPenWidth(int Width) {
    FPenWidth = std::max(1, Width);
    ApplyPen();
}

void TCanvas::SetBrushColor(TColor Color) {
    FBrushColor = Color;
    ApplyBrush();
}

void TCanvas::ApplyPen() {
    // A square cap makes a line from pixel middle to pixel middle cover both
    // end pixels whole, at any device pixel ratio.
    QPen pen(ToQColor(FPenColor), FPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    FPainter.setPen(pen);
}

void TCanvas::ApplyBrush() { FPainter.setBrush(QBrush(ToQColor(FBrushColor), Qt::SolidPattern)); }

int TCanvas::PointsToPixels(int PointSize) {
    // MulDiv(points, 96, 72): rounded to the nearest pixel.
    return static_cast<int>(std::lround(PointSize * 96.0 / 72.0));
}

void TCanvas::SetFont(const QString &Name, int PointSize, TColor Color, bool Bold) {
    FFont = QFont(Name);
    FFont.setPixelSize(std::max(1, PointsToPixels(PointSize)));
    FFont.setBold(Bold);
    FFontColor = Color;
}

bool TCanvas::ShapeRect(int X1, int Y1, int X2, int Y2, QRectF &Rect) {
    Normalise(X1, X2);
    Normalise(Y1, Y2);
    if (X2 - X1 < 1 || Y2 - Y1 < 1) return false;
    Rect = QRectF(X1 + Mid, Y1 + Mid, X2 - X1 - 1, Y2 - Y1 - 1);
    return true;
}

void TCanvas::FillRect(int X1, int Y1, int X2, int Y2) {
    Normalise(X1, X2);
    Normalise(Y1, Y2);
    if (X2 == X1 || Y2 == Y1) return;
    FPainter.fillRect(QRect(X1, Y1, X2 - X1, Y2 - Y1), ToQColor(FBrushColor));
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
    Normalise(X1, X2);
    Normalise(Y1, Y2);
    if (X2 - X1 < 1 || Y2 - Y1 < 1) return;
    // The outline is the box less its inside, a pen width in from each edge:
    // two fills, exact at every scale.
    const int w = FPenWidth;
    FPainter.fillRect(QRect(X1, Y1, X2 - X1, Y2 - Y1), ToQColor(FPenColor));
    if (X2 - X1 > 2 * w && Y2 - Y1 > 2 * w)
        FPainter.fillRect(QRect(X1 + w, Y1 + w, X2 - X1 - 2 * w, Y2 - Y1 - 2 * w), ToQColor(FBrushColor));
}

namespace {

// The device pixels whose middle lies inside the ellipse of a box in device
// coordinates, as one rectangle per run in a row; with a hole, those inside
// the inner ellipse are left out. Tangent pixels count as inside.
QVarLengthArray<QRect, 256> EllipseRuns(const QRectF &Outer, const QRectF &Inner) {
    // The first and last pixel of row Y inside the ellipse of R.
    auto run = [](const QRectF &R, int Y, int &X0, int &X1) {
        const double rx = R.width() / 2, ry = R.height() / 2;
        if (rx <= 0 || ry <= 0) return false;
        const double v = (Y + 0.5 - R.center().y()) / ry;
        if (std::abs(v) > 1) return false;
        const double hw = rx * std::sqrt(std::max(0.0, 1 - v * v));
        constexpr double Tie = 1e-6;
        X0 = static_cast<int>(std::ceil(R.center().x() - hw - 0.5 - Tie));
        X1 = static_cast<int>(std::floor(R.center().x() + hw - 0.5 + Tie));
        return X0 <= X1;
    };
    QVarLengthArray<QRect, 256> runs;
    auto add = [&runs](int Y, int X0, int X1) {
        if (X0 <= X1) runs.append(QRect(X0, Y, X1 - X0 + 1, 1));
    };
    const int top = static_cast<int>(std::floor(Outer.top()));
    const int bottom = static_cast<int>(std::ceil(Outer.bottom()));
    for (int y = top; y < bottom; ++y) {
        int x0 = 0, x1 = 0, h0 = 0, h1 = 0;
        if (!run(Outer, y, x0, x1)) continue;
        if (run(Inner, y, h0, h1)) {
            add(y, x0, std::min(x1, h0 - 1));
            add(y, std::max(x0, h1 + 1), x1);
        } else {
            add(y, x0, x1);
        }
    }
    return runs;
}

} // namespace

void TCanvas::EllipseRing(int X1, int Y1, int X2, int Y2, bool Fill) {
    // The outline is the ring between the box's ellipse and the one a pen
    // width inside it; the inside is filled with the brush. Both are filled
    // as runs of whole device pixels (those whose middle lies inside): the
    // ellipse stays symmetric and covers its box exactly at every scale, and
    // this is several times faster than Qt's curve stroker and filler.
    Normalise(X1, X2);
    Normalise(Y1, Y2);
    const QRectF outer(X1, Y1, X2 - X1, Y2 - Y1);
    const qreal w = FPenWidth;
    const QRectF inner = outer.adjusted(w, w, -w, -w);
    const bool hasInside = inner.width() > 0 && inner.height() > 0;
    const QTransform device = FPainter.deviceTransform();
    FPainter.save();
    FPainter.setPen(Qt::NoPen);
    if (device.type() <= QTransform::TxScale) {
        // Painted in device pixels: the world transform that undoes the rest.
        const QRectF o = device.mapRect(outer);
        const QRectF i = hasInside ? device.mapRect(inner) : QRectF();
        FPainter.setWorldTransform(device.inverted() * FPainter.worldTransform());
        FPainter.setBrush(ToQColor(FPenColor));
        // Filled: the whole ellipse in the pen's colour, the inside over it.
        const auto ring = EllipseRuns(o, Fill ? QRectF() : i);
        FPainter.drawRects(ring.constData(), static_cast<int>(ring.size()));
        if (Fill && hasInside) {
            FPainter.setBrush(ToQColor(FBrushColor));
            const auto inside = EllipseRuns(i, QRectF());
            FPainter.drawRects(inside.constData(), static_cast<int>(inside.size()));
        }
    } else {
        // Rotated or sheared: Qt's own ellipse fills, widened by 1/32 pixel
        // so that the tangent pixels at the four ends are taken.
        constexpr qreal Tie = 1.0 / 32;
        const QRectF o = outer.adjusted(-Tie, -Tie, Tie, Tie);
        const QRectF i = inner.adjusted(-Tie, -Tie, Tie, Tie);
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        ring.addEllipse(o);
        if (hasInside) ring.addEllipse(i);
        FPainter.setBrush(ToQColor(FPenColor));
        FPainter.drawPath(ring);
        if (Fill && hasInside) {
            FPainter.setBrush(ToQColor(FBrushColor));
            FPainter.drawEllipse(i);
        }
    }
    FPainter.restore();
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
    if (X1 == X2 || Y1 == Y2) return;
    EllipseRing(X1, Y1, X2, Y2, true);
}

TCanvas::TArcAngles TCanvas::ArcAngles(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
    Normalise(X1, X2);
    Normalise(Y1, Y2);
    const double cx = (X1 + X2) / 2.0;
    const double cy = (Y1 + Y2) / 2.0;
    const double rx = (X2 - X1) / 2.0;
    const double ry = (Y2 - Y1) / 2.0;
    // atan2(-dy / ry, dx / rx), multiplied through by rx * ry so that a flat
    // box (rx or ry of 0) needs no division.
    auto angle = [&](int X, int Y) {
        const double a = std::atan2(-(Y - cy) * rx, (X - cx) * ry) * 180.0 / std::numbers::pi;
        return a < 0 ? a + 360.0 : a;
    };
    const double a0 = angle(X3, Y3);
    const double a1 = angle(X4, Y4);
    int start = static_cast<int>(std::lround(a0 * 16.0));
    int end = static_cast<int>(std::lround(a1 * 16.0));
    int span = end - start;
    while (span <= 0) span += 360 * 16;
    while (start >= 360 * 16) start -= 360 * 16;
    return {start, span};
}

void TCanvas::Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
    QRectF r;
    if (!ShapeRect(X1, Y1, X2, Y2, r)) return;
    const TArcAngles a = ArcAngles(X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    if (a.Span >= 360 * 16) {
        // The whole outline, without the brush.
        EllipseRing(X1, Y1, X2, Y2, false);
        return;
    }
    FPainter.drawArc(r, a.Start, a.Span);
}

void TCanvas::Pie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
    QRectF r;
    if (!ShapeRect(X1, Y1, X2, Y2, r)) return;
    const TArcAngles a = ArcAngles(X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    if (a.Span >= 360 * 16) {
        Ellipse(X1, Y1, X2, Y2);
        return;
    }
    // The inside, then the outline as arc and two radii: square-capped lines
    // end on the middle pixel, where a join would reach past the sharp corner.
    FPainter.save();
    FPainter.setPen(Qt::NoPen);
    FPainter.drawPie(r, a.Start, a.Span);
    FPainter.restore();
    FPainter.save();
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawArc(r, a.Start, a.Span);
    FPainter.restore();
    const QPointF c = r.center();
    auto onEllipse = [&](int Angle16) {
        const double t = Angle16 / 16.0 * std::numbers::pi / 180.0;
        return QPointF(c.x() + r.width() / 2 * std::cos(t), c.y() - r.height() / 2 * std::sin(t));
    };
    FPainter.drawLine(c, onEllipse(a.Start));
    FPainter.drawLine(c, onEllipse(a.Start + a.Span));
}

void TCanvas::Polygon(std::initializer_list<QPoint> Points) {
    QPolygonF poly;
    poly.reserve(static_cast<qsizetype>(Points.size()));
    for (const QPoint &p : Points) poly << QPointF(p.x() + Mid, p.y() + Mid);
    if (poly.isEmpty()) return;
    // The inside with the brush, then every edge from point to point: a join
    // of the outline would reach past a sharp corner, separate square-capped
    // edges end on the corner pixel.
    FPainter.save();
    FPainter.setPen(Qt::NoPen);
    FPainter.drawPolygon(poly);
    FPainter.restore();
    for (qsizetype i = 0; i < poly.size(); ++i) {
        const QPointF &a = poly.at(i);
        const QPointF &b = poly.at((i + 1) % poly.size());
        if (a == b)
            DrawPixel(a.x() - Mid, a.y() - Mid);
        else
            FPainter.drawLine(a, b);
    }
}

void TCanvas::DrawPixel(qreal X, qreal Y) {
    // A pen-wide square on the pixel (QPainter's points round where its lines
    // truncate, so a point is filled as a square).
    const qreal w = FPenWidth;
    FPainter.fillRect(QRectF(X + Mid - w / 2, Y + Mid - w / 2, w, w), ToQColor(FPenColor));
}

void TCanvas::MoveTo(int X, int Y) { FPenPos = QPoint(X, Y); }

void TCanvas::LineTo(int X, int Y) {
    const QPoint from = FPenPos;
    FPenPos = QPoint(X, Y);
    const int dx = X - from.x();
    const int dy = Y - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0) return;
    // Stop one step before the end pixel; with the square cap the line covers
    // its first pixel and the one before the end whole.
    const double ex = X - static_cast<double>(dx) / steps;
    const double ey = Y - static_cast<double>(dy) / steps;
    if (steps == 1) {
        // Only the start pixel.
        DrawPixel(from.x(), from.y());
        return;
    }
    FPainter.drawLine(QPointF(from.x() + Mid, from.y() + Mid), QPointF(ex + Mid, ey + Mid));
}

void TCanvas::TextOut(int X, int Y, const QString &Text) {
    FPainter.save();
    FPainter.setFont(FFont);
    FPainter.setPen(ToQColor(FFontColor));
    const QFontMetrics fm(FFont);
    FPainter.drawText(QPoint(X, Y + fm.ascent()), Text);
    FPainter.restore();
}

int TCanvas::TextWidth(const QString &Text) const { return QFontMetrics(FFont).horizontalAdvance(Text); }

int TCanvas::TextHeight() const { return QFontMetrics(FFont).height(); }

} // namespace kog
