/*
 * Paints single shapes through TCanvas onto white RGB32 images, with a black pen and a red brush,
 * and checks the result pixel by pixel: the bounding box of all non-white pixels, the colour at
 * chosen points, or pen ink near a given angle of the box's ellipse. Most checks are data-driven,
 * and several run at device pixel ratios 1 and 2, so logical coordinates given to TCanvas must
 * land on the matching scaled device pixels. The remaining slots call TCanvas::ArcAngles and
 * TCanvas::PointsToPixels directly and compare the numbers.
 */
#include "canvas.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <numbers>

using namespace kog;

namespace {

// Every image starts in this colour, and Extent counts any other colour as ink.
const QRgb Paper = qRgb(255, 255, 255);
// The tests expect cl::clBlack and cl::clRed to paint exactly these two values.
const QRgb PenRgb = qRgb(0, 0, 0);
const QRgb BrushRgb = qRgb(255, 0, 0);

using Box = QList<int>; // x1, y1, x2, y2

// Kept as int in the data tables and cast back with Op(op).
enum class Op { FillRect, Rectangle, Ellipse, Arc, Pie, Polygon, Lines };

// start and end are read only by Arc and Pie; the box must hold four values.
struct Shape {
    Op op = Op::FillRect;
    Box box;
    QPoint start, end; // arcs and pies
};

void Paint(TCanvas &c, const Shape &s) {
    const int x1 = s.box[0], y1 = s.box[1], x2 = s.box[2], y2 = s.box[3];
    switch (s.op) {
    case Op::FillRect: c.FillRect(x1, y1, x2, y2); break;
    case Op::Rectangle: c.Rectangle(x1, y1, x2, y2); break;
    case Op::Ellipse: c.Ellipse(x1, y1, x2, y2); break;
    case Op::Arc: c.Arc(x1, y1, x2, y2, s.start.x(), s.start.y(), s.end.x(), s.end.y()); break;
    case Op::Pie: c.Pie(x1, y1, x2, y2, s.start.x(), s.start.y(), s.end.x(), s.end.y()); break;
    // A triangle with its base on the box's last row and its tip on the first; box 2,2,15,12 gives
    // (2,11), (14,11) and (8,2), the pen points checked in pixelsInsideAndOutside.
    case Op::Polygon: c.Polygon({QPoint(x1, y2 - 1), QPoint(x2 - 1, y2 - 1), QPoint((x1 + x2) / 2, y1)}); break;
    // For Lines the box is read as a start point and an end point rather than as two corners.
    case Op::Lines: c.MoveTo(x1, y1); c.LineTo(x2, y2); break;
    }
}

// The image has size * dpr device pixels and carries dpr, so the canvas draws in logical pixels;
// 40 x 30 at dpr 2 is an 80 x 60 image.
QImage PaintImage(const Shape &s, QSize size, qreal dpr) {
    QImage img((QSizeF(size) * dpr).toSize(), QImage::Format_RGB32);
    img.setDevicePixelRatio(dpr);
    // A freshly constructed QImage holds uninitialised data, so it is filled before anything is
    // painted.
    img.fill(Paper);
    QPainter p(&img);
    TCanvas c(p);
    c.SetPenColor(cl::clBlack);
    c.SetBrushColor(cl::clRed);
    Paint(c, s);
    // The painter is ended before the image is returned, so all drawing has reached the pixels.
    p.end();
    return img;
}

// The box (exclusive right and bottom) around every pixel that is not paper,
// in device pixels.
QRect Extent(const QImage &img) {
    // The bounds start inverted so the first ink pixel sets all four; x2 still -1 afterwards means
    // no ink at all.
    int x1 = img.width(), y1 = img.height(), x2 = -1, y2 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != Paper) {
                x1 = std::min(x1, x);
                y1 = std::min(y1, y);
                x2 = std::max(x2, x);
                y2 = std::max(y2, y);
            }
    // QRect built from two points includes both, so right() and bottom() are the last ink column
    // and row; an empty image gives a null QRect.
    return x2 < 0 ? QRect() : QRect(QPoint(x1, y1), QPoint(x2, y2));
}

// Whether a pen pixel lies within one pixel of the point of the box's ellipse
// at the given angle (degrees, counter-clockwise from east as seen on screen).
bool PenNearAngle(const QImage &img, const Box &b, double degrees) {
    // The radius is half the box width less one, so the point falls on the centres of the
    // outermost pixels: box 0,0,20,20 gives middle (10, 10) and radius 9.5, and 0° lands on column
    // floor(19.5) = 19, the last column inside the box.
    const double cx = (b[0] + b[2]) / 2.0, cy = (b[1] + b[3]) / 2.0;
    const double rx = (b[2] - b[0] - 1) / 2.0, ry = (b[3] - b[1] - 1) / 2.0;
    const double t = degrees * std::numbers::pi / 180.0;
    const int px = static_cast<int>(std::floor(cx + rx * std::cos(t)));
    // y is subtracted because screen rows grow downwards: 90° gives row floor(10 - 9.5) = 0, the
    // top row.
    const int py = static_cast<int>(std::floor(cy - ry * std::sin(t)));
    // The 3 x 3 neighbourhood absorbs the rounding of the drawn curve.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q(px + dx, py + dy);
            if (img.rect().contains(q) && img.pixel(q) == PenRgb) return true;
        }
    return false;
}

} // namespace

// Each _data slot fills the table with which QtTest then runs the slot of the same name once per
// row.
class TstCanvas : public QObject {
    Q_OBJECT
private slots:
    void boxesLeaveRightAndBottomEdgeOut_data();
    void boxesLeaveRightAndBottomEdgeOut();
    void pixelsInsideAndOutside_data();
    void pixelsInsideAndOutside();
    void arcsRunCounterClockwiseBetweenRays_data();
    void arcsRunCounterClockwiseBetweenRays();
    void arcAnglesPerEllipse_data();
    void arcAnglesPerEllipse();
    void lineLeavesEndPixelOut_data();
    void lineLeavesEndPixelOut();
    void penWidthWidensLines();
    void textTopSitsAtY();
    void pointSizesBecomePixelsAt96Dpi();
    void flatBoxDrawsNothing();
    void ellipsesAreSymmetric_data();
    void ellipsesAreSymmetric();
    void rotatedPainterStillDrawsEllipses();
};

// Each row expects the ink to cover exactly the box, so the column x2 and the row y2 stay paper.
void TstCanvas::boxesLeaveRightAndBottomEdgeOut_data() {
    QTest::addColumn<int>("op");
    QTest::addColumn<Box>("box");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<Box>("extent"); // x1, y1, x2, y2 (exclusive), logical pixels
    QTest::addColumn<qreal>("dpr");
    // The suffix keeps the rows of the two scales apart in the test output.
    for (const qreal dpr : {1.0, 2.0}) {
        const QByteArray s = dpr == 1.0 ? " @1" : " @2";
        QTest::newRow("fillRect 0,0,10,10 covers 0..9" + s)
            << int(Op::FillRect) << Box{0, 0, 10, 10} << QPoint() << QPoint() << Box{0, 0, 10, 10} << dpr;
        QTest::newRow("rectangle 2,3,12,9" + s)
            << int(Op::Rectangle) << Box{2, 3, 12, 9} << QPoint() << QPoint() << Box{2, 3, 12, 9} << dpr;
        QTest::newRow("ellipse 0,0,10,10" + s)
            << int(Op::Ellipse) << Box{0, 0, 10, 10} << QPoint() << QPoint() << Box{0, 0, 10, 10} << dpr;
        QTest::newRow("ellipse 3,1,30,12" + s)
            << int(Op::Ellipse) << Box{3, 1, 30, 12} << QPoint() << QPoint() << Box{3, 1, 30, 12} << dpr;
        // Equal start and end points make the arc a whole ellipse, so its extent is the full box.
        QTest::newRow("full arc when start and end coincide" + s)
            << int(Op::Arc) << Box{1, 1, 21, 21} << QPoint(5, 5) << QPoint(5, 5) << Box{1, 1, 21, 21} << dpr;
        // Both points lie east of the middle (11, 11) on the same horizontal ray, which makes a
        // whole turn.
        QTest::newRow("full pie when both rays agree" + s)
            << int(Op::Pie) << Box{1, 1, 21, 21} << QPoint(30, 11) << QPoint(40, 11) << Box{1, 1, 21, 21} << dpr;
        QTest::newRow("triangle" + s)
            << int(Op::Polygon) << Box{2, 2, 15, 12} << QPoint() << QPoint() << Box{2, 2, 15, 12} << dpr;
    }
}

void TstCanvas::boxesLeaveRightAndBottomEdgeOut() {
    QFETCH(int, op);
    QFETCH(Box, box);
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(Box, extent);
    QFETCH(qreal, dpr);
    const QImage img = PaintImage({Op(op), box, start, end}, QSize(40, 30), dpr);
    // The logical extent is scaled to device pixels and made inclusive: box 0,0,10,10 at dpr 2
    // must give (0,0)-(19,19), twenty device pixels wide.
    const QRect want(QPoint(int(extent[0] * dpr), int(extent[1] * dpr)),
                     QPoint(int(extent[2] * dpr) - 1, int(extent[3] * dpr) - 1));
    QCOMPARE(Extent(img), want);
}

// Each row names logical points that must show the pen colour, the brush colour or untouched
// paper.
void TstCanvas::pixelsInsideAndOutside_data() {
    QTest::addColumn<int>("op");
    QTest::addColumn<Box>("box");
    QTest::addColumn<QList<QPoint>>("pen");
    QTest::addColumn<QList<QPoint>>("brush");
    QTest::addColumn<QList<QPoint>>("paper");
    QTest::newRow("fillRect uses the brush only")
        << int(Op::FillRect) << Box{0, 0, 10, 10} << QList<QPoint>{}
        << QList<QPoint>{{0, 0}, {9, 0}, {0, 9}, {9, 9}, {5, 5}} << QList<QPoint>{{10, 0}, {0, 10}, {10, 10}};
    QTest::newRow("rectangle: pen outline, brush inside")
        << int(Op::Rectangle) << Box{2, 3, 12, 9} << QList<QPoint>{{2, 3}, {11, 3}, {2, 8}, {11, 8}, {6, 3}, {2, 5}}
        << QList<QPoint>{{3, 4}, {10, 7}, {6, 6}} << QList<QPoint>{{12, 5}, {6, 9}, {1, 3}, {6, 2}};
    // On a 21 x 21 box the outline touches the middle of each side at rows and columns 0 and 20,
    // while the four corners and column 21 stay paper.
    QTest::newRow("ellipse: corners stay free, middle filled")
        << int(Op::Ellipse) << Box{0, 0, 21, 21} << QList<QPoint>{{10, 0}, {10, 20}, {0, 10}, {20, 10}}
        << QList<QPoint>{{10, 10}, {5, 10}, {15, 10}} << QList<QPoint>{{0, 0}, {20, 0}, {0, 20}, {20, 20}, {21, 10}};
    QTest::newRow("full arc has no brush")
        << int(Op::Arc) << Box{0, 0, 21, 21} << QList<QPoint>{{10, 0}, {10, 20}, {0, 10}, {20, 10}}
        << QList<QPoint>{} << QList<QPoint>{{10, 10}, {5, 10}, {0, 0}};
    // The three pen points are the triangle's corners as Paint builds them from the box.
    QTest::newRow("triangle: base and tip on the points")
        << int(Op::Polygon) << Box{2, 2, 15, 12} << QList<QPoint>{{2, 11}, {14, 11}, {8, 2}}
        << QList<QPoint>{{8, 8}} << QList<QPoint>{{2, 2}, {14, 2}, {8, 12}};
}

void TstCanvas::pixelsInsideAndOutside() {
    QFETCH(int, op);
    QFETCH(Box, box);
    QFETCH(QList<QPoint>, pen);
    QFETCH(QList<QPoint>, brush);
    QFETCH(QList<QPoint>, paper);
    // A full turn for the arc: both points on the same ray.
    const QImage img = PaintImage({Op(op), box, QPoint(30, 10), QPoint(30, 10)}, QSize(30, 25), 1.0);
    for (const QPoint &p : pen) QVERIFY2(img.pixel(p) == PenRgb, qPrintable(QString("pen at %1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint &p : brush) QVERIFY2(img.pixel(p) == BrushRgb, qPrintable(QString("brush at %1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint &p : paper) QVERIFY2(img.pixel(p) == Paper, qPrintable(QString("paper at %1,%2").arg(p.x()).arg(p.y())));
}

void TstCanvas::arcsRunCounterClockwiseBetweenRays_data() {
    // Box (0, 0, 20, 20): middle (10, 10). East, north, west and south points
    // lie far out on the axes; on screen "counter-clockwise" goes east → north.
    const QPoint e(40, 10), n(10, -20), w(-20, 10), s(10, 40);
    QTest::addColumn<int>("op");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<QList<int>>("drawnAt");    // degrees where the curve must be
    QTest::addColumn<QList<int>>("notDrawnAt"); // degrees where it must not
    // The quadrant rows check midpoints such as 45° and 135°, away from the rays at 0°, 90°, 180°
    // and 270°, so a pie's two radii never touch a checked point.
    for (const int op : {int(Op::Arc), int(Op::Pie)}) {
        const QByteArray k = op == int(Op::Arc) ? "arc " : "pie ";
        QTest::newRow(k + "quadrant 1: east to north") << op << e << n << QList<int>{45} << QList<int>{135, 225, 315};
        QTest::newRow(k + "quadrant 2: north to west") << op << n << w << QList<int>{135} << QList<int>{45, 225, 315};
        QTest::newRow(k + "quadrant 3: west to south") << op << w << s << QList<int>{225} << QList<int>{45, 135, 315};
        QTest::newRow(k + "quadrant 4: south to east") << op << s << e << QList<int>{315} << QList<int>{45, 135, 225};
        // Counter-clockwise from north passes west and south before reaching east, so only the
        // first quadrant stays empty.
        QTest::newRow(k + "three quadrants: north to east")
            << op << n << e << QList<int>{135, 225, 315} << QList<int>{45};
        QTest::newRow(k + "start equals end: full turn")
            << op << QPoint(3, 3) << QPoint(3, 3) << QList<int>{45, 135, 225, 315} << QList<int>{};
        // From the middle (10, 10) the rays to (1, 60) and (20, 60) point just left and right of
        // straight down, at about 260° and 281°, so the short run between them covers 270° and
        // nothing above the middle.
        QTest::newRow(k + "smile: lower left to lower right")
            << op << QPoint(1, 60) << QPoint(20, 60) << QList<int>{270} << QList<int>{90, 45, 135};
    }
}

void TstCanvas::arcsRunCounterClockwiseBetweenRays() {
    QFETCH(int, op);
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(QList<int>, drawnAt);
    QFETCH(QList<int>, notDrawnAt);
    const Box box{0, 0, 20, 20};
    // The image is slightly larger than the box so the outline is not clipped.
    const QImage img = PaintImage({Op(op), box, start, end}, QSize(24, 24), 1.0);
    for (int a : drawnAt) QVERIFY2(PenNearAngle(img, box, a), qPrintable(QString("missing at %1°").arg(a)));
    for (int a : notDrawnAt) QVERIFY2(!PenNearAngle(img, box, a), qPrintable(QString("drawn at %1°").arg(a)));
}

// Expected values are in Qt's sixteenths of a degree; a qtStart of -1 leaves the start unchecked.
void TstCanvas::arcAnglesPerEllipse_data() {
    QTest::addColumn<Box>("box");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<int>("qtStart");
    QTest::addColumn<int>("qtSpan");
    QTest::newRow("quadrant 1") << Box{0, 0, 20, 20} << QPoint(20, 10) << QPoint(10, 0) << 0 << 90 * 16;
    QTest::newRow("quadrant 2") << Box{0, 0, 20, 20} << QPoint(10, 0) << QPoint(0, 10) << 90 * 16 << 90 * 16;
    QTest::newRow("quadrant 3") << Box{0, 0, 20, 20} << QPoint(0, 10) << QPoint(10, 20) << 180 * 16 << 90 * 16;
    QTest::newRow("quadrant 4") << Box{0, 0, 20, 20} << QPoint(10, 20) << QPoint(20, 10) << 270 * 16 << 90 * 16;
    // Two equal points give no ray, so only the full span is checked.
    QTest::newRow("equal points: whole turn") << Box{0, 0, 20, 20} << QPoint(3, 4) << QPoint(3, 4) << -1 << 360 * 16;
    // (20, 10) and (30, 10) both lie east of the middle (10, 10), so the arc starts at 0 and runs
    // a whole turn.
    QTest::newRow("same ray: whole turn") << Box{0, 0, 20, 20} << QPoint(20, 10) << QPoint(30, 10) << 0 << 360 * 16;
    // On a 40 x 20 ellipse the corner (40, 0) lies on the parametric angle
    // 45°, not on the circle's 26.6°.
    QTest::newRow("wide ellipse: corner ray is 45°") << Box{0, 0, 40, 20} << QPoint(40, 0) << QPoint(0, 0) << 45 * 16 << 90 * 16;
    // The box has zero width; (9, 10) lies east of its middle (5, 10) and (0, 10) west of it, so
    // the expected run is half a turn from 0°.
    QTest::newRow("flat box needs no division") << Box{5, 0, 5, 20} << QPoint(9, 10) << QPoint(0, 10) << 0 << 180 * 16;
}

void TstCanvas::arcAnglesPerEllipse() {
    QFETCH(Box, box);
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(int, qtStart);
    QFETCH(int, qtSpan);
    const auto a = TCanvas::ArcAngles(box[0], box[1], box[2], box[3], start.x(), start.y(), end.x(), end.y());
    // A start is checked only where the row gives one.
    if (qtStart >= 0) QCOMPARE(a.Start, qtStart);
    QCOMPARE(a.Span, qtSpan);
}

// Each row draws from the first point to the second, which must stay free.
void TstCanvas::lineLeavesEndPixelOut_data() {
    QTest::addColumn<Box>("line"); // from x, y to x, y
    QTest::addColumn<QList<QPoint>>("drawn");
    QTest::addColumn<QList<QPoint>>("free");
    QTest::newRow("horizontal") << Box{1, 1, 10, 1} << QList<QPoint>{{1, 1}, {5, 1}, {9, 1}} << QList<QPoint>{{10, 1}, {0, 1}};
    QTest::newRow("vertical") << Box{2, 3, 2, 12} << QList<QPoint>{{2, 3}, {2, 11}} << QList<QPoint>{{2, 12}, {2, 2}};
    QTest::newRow("leftwards") << Box{12, 4, 3, 4} << QList<QPoint>{{12, 4}, {4, 4}} << QList<QPoint>{{3, 4}, {13, 4}};
    QTest::newRow("diagonal") << Box{3, 3, 9, 9} << QList<QPoint>{{3, 3}, {6, 6}, {8, 8}} << QList<QPoint>{{9, 9}};
    // A line one pixel long draws only its first pixel.
    QTest::newRow("one step draws the start only") << Box{4, 4, 5, 4} << QList<QPoint>{{4, 4}} << QList<QPoint>{{5, 4}};
    // A line of no length draws nothing, not even its start.
    QTest::newRow("no length draws nothing") << Box{4, 4, 4, 4} << QList<QPoint>{} << QList<QPoint>{{4, 4}};
}

void TstCanvas::lineLeavesEndPixelOut() {
    QFETCH(Box, line);
    QFETCH(QList<QPoint>, drawn);
    QFETCH(QList<QPoint>, free);
    // Each logical point is checked at the top-left device pixel it maps to: (9, 1) at dpr 2 is
    // device pixel (18, 2).
    for (const qreal dpr : {1.0, 2.0}) {
        const QImage img = PaintImage({Op::Lines, line, {}, {}}, QSize(16, 16), dpr);
        for (const QPoint &p : drawn) {
            const QPoint d(int(p.x() * dpr), int(p.y() * dpr));
            QVERIFY2(img.pixel(d) == PenRgb, qPrintable(QString("drawn %1,%2 @%3").arg(p.x()).arg(p.y()).arg(dpr)));
        }
        for (const QPoint &p : free) {
            const QPoint d(int(p.x() * dpr), int(p.y() * dpr));
            QVERIFY2(img.pixel(d) == Paper, qPrintable(QString("free %1,%2 @%3").arg(p.x()).arg(p.y()).arg(dpr)));
        }
    }
}

// No pen colour is set, so the test expects the canvas's default pen to paint PenRgb; a width of 3
// must ink rows 9 to 11, rows 7 and 13 stay paper, and rows 8 and 12 are not checked.
void TstCanvas::penWidthWidensLines() {
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Paper);
    QPainter p(&img);
    TCanvas c(p);
    c.SetPenWidth(3);
    c.MoveTo(2, 10);
    c.LineTo(18, 10);
    p.end();
    QCOMPARE(img.pixel(10, 9), PenRgb);
    QCOMPARE(img.pixel(10, 10), PenRgb);
    QCOMPARE(img.pixel(10, 11), PenRgb);
    QCOMPARE(img.pixel(10, 7), Paper);
    QCOMPARE(img.pixel(10, 13), Paper);
}

void TstCanvas::textTopSitsAtY() {
    QImage img(120, 60, QImage::Format_RGB32);
    img.fill(Paper);
    QPainter p(&img);
    TCanvas c(p);
    c.SetFont("Arial", 20, cl::clBlack, true);
    c.TextOut(10, 12, "47");
    // Width and height are read while the painter is still active, before p.end().
    const int width = c.TextWidth("47");
    const int height = c.TextHeight();
    p.end();
    const QRect ink = Extent(img);
    QVERIFY(!ink.isEmpty());
    // The ink lies in the character cell that starts at (10, 12).
    QVERIFY(ink.top() >= 12);
    QVERIFY(ink.bottom() < 12 + height);
    QVERIFY(ink.left() >= 10);
    // Two pixels of slack are allowed past the reported text width.
    QVERIFY(ink.right() < 10 + width + 2);
    // Digits stand on the baseline and reach about 0.7 of the pixel size (27).
    QVERIFY2(ink.height() >= 17 && ink.height() <= 22, qPrintable(QString::number(ink.height())));
}

// Each point size is scaled by 96 / 72 and rounded: 20 points give 26.67, rounded to 27 pixels; 9,
// 15 and 36 give whole numbers.
void TstCanvas::pointSizesBecomePixelsAt96Dpi() {
    QCOMPARE(TCanvas::PointsToPixels(9), 12);
    QCOMPARE(TCanvas::PointsToPixels(15), 20);
    QCOMPARE(TCanvas::PointsToPixels(20), 27);
    QCOMPARE(TCanvas::PointsToPixels(36), 48);
}

// Each box is zero pixels wide, and even the pen outline must not appear.
void TstCanvas::flatBoxDrawsNothing() {
    for (const Op op : {Op::FillRect, Op::Rectangle, Op::Ellipse, Op::Arc, Op::Pie}) {
        const QImage img = PaintImage({op, Box{5, 2, 5, 12}, QPoint(0, 0), QPoint(9, 9)}, QSize(12, 14), 1.0);
        QVERIFY(Extent(img).isEmpty());
    }
}

void TstCanvas::ellipsesAreSymmetric_data() {
    QTest::addColumn<Box>("box");
    QTest::addColumn<qreal>("dpr");
    for (const qreal dpr : {1.0, 2.0}) {
        const QByteArray s = dpr == 1.0 ? " @1" : " @2";
        QTest::newRow("circle 0,0,21,21" + s) << Box{0, 0, 21, 21} << dpr;
        QTest::newRow("wide 0,0,30,11" + s) << Box{0, 0, 30, 11} << dpr;
        QTest::newRow("tall 0,0,6,25" + s) << Box{0, 0, 6, 25} << dpr;
        // A box as small as 4 x 2 must still come out symmetric.
        QTest::newRow("pupil 0,0,4,2" + s) << Box{0, 0, 4, 2} << dpr;
    }
}

void TstCanvas::ellipsesAreSymmetric() {
    QFETCH(Box, box);
    QFETCH(qreal, dpr);
    for (const Op op : {Op::Ellipse, Op::Arc}) {
        // The image is exactly the box, so a mirror maps the ellipse onto itself.
        QImage img = PaintImage({op, box, QPoint(0, 0), QPoint(0, 0)}, QSize(box[2], box[3]), dpr);
        img.setDevicePixelRatio(1.0);
        QCOMPARE(img.mirrored(true, false), img);
        QCOMPARE(img.mirrored(false, true), img);
        // The ink must reach all four edges of the image, so the ellipse touches each side of its
        // box.
        QCOMPARE(Extent(img), img.rect());
    }
}

// translate(30, 20) followed by rotate(180) maps a logical point (x, y) to device (30 - x, 20 -
// y), so the box 5,2,25,18 maps onto 5..25 by 2..18 again.
void TstCanvas::rotatedPainterStillDrawsEllipses() {
    // Half a turn about the picture's middle maps the box onto itself.
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(Paper);
    QPainter p(&img);
    p.translate(30, 20);
    p.rotate(180);
    TCanvas c(p);
    c.SetBrushColor(cl::clRed);
    c.Ellipse(5, 2, 25, 18);
    p.end();
    const QRect ink = Extent(img);
    // The ink must cover columns 5 to 24 and rows 2 to 17 within one pixel, the box without its
    // right and bottom edge.
    QVERIFY(std::abs(ink.left() - 5) <= 1 && std::abs(ink.right() - 24) <= 1);
    QVERIFY(std::abs(ink.top() - 2) <= 1 && std::abs(ink.bottom() - 17) <= 1);
    // The middle of the ellipse must be filled with the brush even under the rotated painter.
    QCOMPARE(img.pixel(15, 10), BrushRgb);
}

// QTEST_MAIN, not the GUI-less form the other tests use, gives these tests an application object
// with fonts for TextOut.
QTEST_MAIN(TstCanvas)
#include "tst_canvas.moc"
