/*
 * Checks how TeCoverPaintBox fills an area from its source: tiled with cut edge tiles, stretched,
 * or not at all when the source has no size, plus its scaled copies, raster copy modes and
 * repaints. Each test sets the source with SetImageSource, then the tile flag or copy mode, then
 * paints, either directly through Paint into an image via PaintInto or as a shown widget via grab.
 * PatternTile gives every pixel its own colour so a shifted tile fails a pixel comparison.
 * PaintCounter counts the widget's paint events.
 */
#include "tile_painter.h"

#include <QPainter>
#include <QtTest>

using namespace kog;

class TstTilePainter : public QObject {
    Q_OBJECT
private slots:
    void tilesCoverTheAreaWithCutTilesAtTheEdges_data();
    void tilesCoverTheAreaWithCutTilesAtTheEdges();
    void shownWidgetPaintsTheSameTiles();
    void sourceWithoutSizePaintsNothingAndReturns_data();
    void sourceWithoutSizePaintsNothingAndReturns();
    void stretchedSourceFillsTheWholeArea();
    void largePictureIsScaledOnceWhenSet();
    void newSourceIsNotHiddenByScaledCopiesOfTheOld();
    void copyModeActsLikeItsRasterOperation_data();
    void copyModeActsLikeItsRasterOperation();
    void onlyAChangedTileSettingRepaints();
};

namespace {

// A source whose every pixel is different, so a misplaced tile shows.
QImage PatternTile(int w, int h) {
    // Format_RGB32 matches the format that PaintInto paints into, so pixel values compare
    // directly. For sides up to 85 pixels, x * 3 and y * 3 stay below 256, so no two pixels share
    // a colour.
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x * 3, y * 3, (x + y) % 256));
    return img;
}

// Paints the box's area of the given size into a target that may be larger.
QImage PaintInto(TeCoverPaintBox &box, const QSize &size, QColor background = Qt::magenta, QSize targetSize = {}) {
    // A default QSize is invalid, so the target has the same size as the painted area unless a
    // larger target is asked for.
    QImage target(targetSize.isValid() ? targetSize : size, QImage::Format_RGB32);
    target.fill(background);
    QPainter p(&target);
    // Paint gets the area size, not the target size, so every pixel beyond the area keeps the
    // background colour.
    box.Paint(p, size);
    return target;
}

// Counts QEvent::Paint on the widget it filters. It returns false so the widget still paints.
class PaintCounter : public QObject {
public:
    int Count = 0;
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Paint) ++Count;
        return false;
    }
};

} // namespace

void TstTilePainter::tilesCoverTheAreaWithCutTilesAtTheEdges_data() {
    QTest::addColumn<QSize>("tile");
    QTest::addColumn<QSize>("area");
    QTest::newRow("80 x 80 tile, 160 x 160: whole tiles only") << QSize(80, 80) << QSize(160, 160);
    QTest::newRow("80 x 80 tile, 200 x 130: cut at right and bottom") << QSize(80, 80) << QSize(200, 130);
    QTest::newRow("30 x 17 tile, 61 x 35: one pixel of the third column") << QSize(30, 17) << QSize(61, 35);
    QTest::newRow("tile larger than the area") << QSize(80, 80) << QSize(50, 20);
}

void TstTilePainter::tilesCoverTheAreaWithCutTilesAtTheEdges() {
    QFETCH(QSize, tile);
    QFETCH(QSize, area);
    const QImage source = PatternTile(tile.width(), tile.height());
    TeCoverPaintBox box;
    box.SetImageSource(source);
    box.SetTileIt(true);
    // A larger target shows that nothing is painted beyond the area.
    const QImage target = PaintInto(box, area, Qt::magenta, area + QSize(9, 7));
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            // Inside the area, each pixel must equal the source pixel at its position modulo the
            // tile size. For the 30 x 17 tile in 61 x 35, pixel (60, 34) expects source (0, 0),
            // the only pixel of the third column and third row. Outside the area it must still be
            // magenta.
            const QRgb expected = x < area.width() && y < area.height()
                                      ? source.pixel(x % tile.width(), y % tile.height())
                                      : QColor(Qt::magenta).rgb();
            if (target.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel at %1, %2 is %3, not %4").arg(x).arg(y).arg(target.pixel(x, y), 8, 16).arg(expected, 8, 16)));
        }
    }
}

void TstTilePainter::shownWidgetPaintsTheSameTiles() {
    const QImage source = PatternTile(80, 80);
    TeCoverPaintBox box;
    box.SetImageSource(source);
    box.SetTileIt(true);
    box.resize(170, 95);
    // The grab is converted to RGB32 so its pixels can be compared with the source's values.
    const QImage shot = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), QSize(170, 95));
    // (80, 0) is the first pixel of the second tile. (169, 94) is the last pixel of the area and
    // maps to source (9, 14) in the cut bottom-right tile.
    for (const QPoint pt : {QPoint(0, 0), QPoint(79, 79), QPoint(80, 0), QPoint(165, 90), QPoint(169, 94)})
        QCOMPARE(shot.pixel(pt), source.pixel(pt.x() % 80, pt.y() % 80));
}

void TstTilePainter::sourceWithoutSizePaintsNothingAndReturns_data() {
    QTest::addColumn<QImage>("source");
    QTest::addColumn<bool>("tile");
    // A source of no width or height once made the tile loop step by zero for ever.
    QTest::newRow("no picture, tiled") << QImage() << true;
    QTest::newRow("0 x 80, tiled") << QImage(0, 80, QImage::Format_RGB32) << true;
    QTest::newRow("80 x 0, tiled") << QImage(80, 0, QImage::Format_RGB32) << true;
    QTest::newRow("0 x 0, stretched") << QImage(0, 0, QImage::Format_RGB32) << false;
    QImage quarterPixel(1, 1, QImage::Format_RGB32);
    quarterPixel.fill(Qt::black);
    quarterPixel.setDevicePixelRatio(4); // a quarter of a logical pixel: a step of 0
    QTest::newRow("1 x 1 at ratio 4, tiled") << quarterPixel << true;
}

// The result must equal an all-magenta image of the same size and format, so even one painted
// pixel fails. The test finishing at all shows that Paint returned.
void TstTilePainter::sourceWithoutSizePaintsNothingAndReturns() {
    QFETCH(QImage, source);
    QFETCH(bool, tile);
    TeCoverPaintBox box;
    box.SetImageSource(source);
    box.SetTileIt(tile);
    const QImage target = PaintInto(box, QSize(160, 160));
    QImage untouched(target.size(), target.format());
    untouched.fill(Qt::magenta);
    QCOMPARE(target, untouched);
}

void TstTilePainter::stretchedSourceFillsTheWholeArea() {
    // Four coloured quarters, stretched without keeping the proportions.
    QImage source(40, 40, QImage::Format_RGB32);
    // Each temporary QPainter ends with its statement, which finishes its fill before the next
    // painter opens on the same image.
    QPainter(&source).fillRect(0, 0, 20, 20, Qt::red);
    QPainter(&source).fillRect(20, 0, 20, 20, Qt::green);
    QPainter(&source).fillRect(0, 20, 20, 20, Qt::blue);
    QPainter(&source).fillRect(20, 20, 20, 20, Qt::yellow);
    TeCoverPaintBox box;
    box.SetImageSource(source);
    // Tiling is off by default, so this source is stretched.
    QVERIFY(!box.TileIt());
    // 300 x 100 comes twice, so painting again at a size already used must give the same quarters.
    for (const QSize size : {QSize(300, 100), QSize(120, 240), QSize(300, 100)}) {
        const QImage target = PaintInto(box, size);
        const int w = size.width(), h = size.height();
        QCOMPARE(QColor(target.pixel(5, 5)), QColor(Qt::red));
        QCOMPARE(QColor(target.pixel(w - 5, 5)), QColor(Qt::green));
        QCOMPARE(QColor(target.pixel(5, h - 5)), QColor(Qt::blue));
        QCOMPARE(QColor(target.pixel(w - 5, h - 5)), QColor(Qt::yellow));
    }
    // At a device pixel ratio of 2 the picture fills the doubled pixels as well.
    QImage hidpi(QSize(600, 200), QImage::Format_RGB32);
    hidpi.setDevicePixelRatio(2);
    hidpi.fill(Qt::magenta);
    {
        QPainter p(&hidpi);
        // The target has a device pixel ratio of 2, so 300 x 100 logical pixels cover all 600 x
        // 200 device pixels. (597, 197) is near the device-pixel corner.
        box.Paint(p, QSize(300, 100));
    }
    QCOMPARE(QColor(hidpi.pixel(2, 2)), QColor(Qt::red));
    QCOMPARE(QColor(hidpi.pixel(597, 197)), QColor(Qt::yellow));
}

// A picture larger than the screen is brought to the screen's size when it is
// set; the stretched paint starts from that copy and still shows the whole
// picture, and the source itself stays as it was given.
void TstTilePainter::largePictureIsScaledOnceWhenSet() {
    QImage source(1200, 900, QImage::Format_RGB32);
    QPainter(&source).fillRect(0, 0, 600, 900, Qt::red);
    QPainter(&source).fillRect(600, 0, 600, 900, Qt::blue);
    TeCoverPaintBox box;
    // The second argument is the size the picture is brought down to. 1200 x 900 becomes 400 x
    // 300, a third on each side, so the red and blue halves keep their split.
    box.SetImageSource(source, QSize(400, 300));
    QCOMPARE(box.ImageSource().size(), QSize(1200, 900));
    QCOMPARE(box.PreparedSource().size(), QSize(400, 300));
    // Going between two sizes (the small window, big mode) and back.
    for (const QSize size : {QSize(400, 300), QSize(160, 90), QSize(400, 300), QSize(160, 90)}) {
        const QImage target = PaintInto(box, size);
        QCOMPARE(QColor(target.pixel(3, 3)), QColor(Qt::red));
        QCOMPARE(QColor(target.pixel(size.width() - 3, size.height() - 3)), QColor(Qt::blue));
    }
    // At exactly the prepared size, the painted area must match the prepared copy pixel for pixel.
    QCOMPARE(PaintInto(box, QSize(400, 300)), box.PreparedSource().convertToFormat(QImage::Format_RGB32));
    // A picture no larger than the size stays as it is.
    box.SetImageSource(source, QSize(1920, 1080));
    // Equal cache keys mean the prepared source shares the given image's data rather than being a
    // scaled copy.
    QCOMPARE(box.PreparedSource().cacheKey(), source.cacheKey());
}

// The scaled copies belong to the picture they were made from: a new picture
// at the same sizes shows itself, not the old one.
void TstTilePainter::newSourceIsNotHiddenByScaledCopiesOfTheOld() {
    QImage red(80, 60, QImage::Format_RGB32), green(80, 60, QImage::Format_RGB32);
    red.fill(Qt::red);
    green.fill(Qt::green);
    TeCoverPaintBox box;
    box.SetImageSource(red);
    // The red picture is painted at both sizes first, so the green picture must show at those same
    // sizes afterwards.
    PaintInto(box, QSize(200, 100));
    PaintInto(box, QSize(100, 50));
    box.SetImageSource(green);
    for (const QSize size : {QSize(200, 100), QSize(100, 50)})
        QCOMPARE(QColor(PaintInto(box, size).pixel(10, 10)), QColor(Qt::green));
}

void TstTilePainter::copyModeActsLikeItsRasterOperation_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QRgb>("expected");
    // Source 0x00F0F0 (cyan-ish) over destination 0x808080 (grey).
    QTest::newRow("SrcCopy") << int(tmdSrcCopy) << qRgb(0x00, 0xF0, 0xF0);
    // Each row's expected colour is the per-channel bit operation on 0x00F0F0 and 0x808080. For
    // example, xor gives 0x00 ^ 0x80 = 0x80 and 0xF0 ^ 0x80 = 0x70. "not (src or dst)" gives ~0x80
    // = 0x7F and ~0xF0 = 0x0F.
    QTest::newRow("NotSrcCopy") << int(tmdNotSrcCopy) << qRgb(0xFF, 0x0F, 0x0F);
    QTest::newRow("SrcAnd") << int(tmdSrcAnd) << qRgb(0x00, 0x80, 0x80);
    QTest::newRow("SrcPaint (or)") << int(tmdSrcPaint) << qRgb(0x80, 0xF0, 0xF0);
    QTest::newRow("SrcInvert (xor)") << int(tmdSrcInvert) << qRgb(0x80, 0x70, 0x70);
    QTest::newRow("SrcErase (src and not dst)") << int(tmdSrcErase) << qRgb(0x00, 0x70, 0x70);
    QTest::newRow("NotSrcErase (not (src or dst))") << int(tmdNotSrcErase) << qRgb(0x7F, 0x0F, 0x0F);
    QTest::newRow("MergePaint (not src or dst)") << int(tmdMergePaint) << qRgb(0xFF, 0x8F, 0x8F);
    QTest::newRow("DstInvert") << int(tmdDstInvert) << qRgb(0x7F, 0x7F, 0x7F);
    QTest::newRow("Blackness") << int(tmdBlackness) << qRgb(0, 0, 0);
    QTest::newRow("Whiteness") << int(tmdWhiteness) << qRgb(0xFF, 0xFF, 0xFF);
}

void TstTilePainter::copyModeActsLikeItsRasterOperation() {
    QFETCH(int, mode);
    QFETCH(QRgb, expected);
    QImage source(10, 10, QImage::Format_RGB32);
    source.fill(qRgb(0x00, 0xF0, 0xF0));
    TeCoverPaintBox box;
    box.SetImageSource(source);
    box.SetTileIt(true);
    box.SetCopyMode(static_cast<TVELImgTileMode>(mode));
    // With 10-pixel tiles in 25 x 25, (24, 24) lies in the cut third tile, so the mode must apply
    // to edge tiles as well.
    const QImage target = PaintInto(box, QSize(25, 25), QColor(0x80, 0x80, 0x80));
    QCOMPARE(QColor(target.pixel(3, 3)), QColor(expected));
    QCOMPARE(QColor(target.pixel(24, 24)), QColor(expected));
}

void TstTilePainter::onlyAChangedTileSettingRepaints() {
    TeCoverPaintBox box;
    box.SetImageSource(PatternTile(80, 80));
    box.resize(160, 160);
    // The widget must be shown and exposed for a SetTileIt change to produce a real paint event.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    PaintCounter counter;
    box.installEventFilter(&counter);
    // Pending paints from showing are drained before the count is reset, so only paints caused by
    // the calls below are counted.
    QCoreApplication::processEvents();
    counter.Count = 0;
    // Tiling is already off after SetImageSource alone, so this call must not repaint.
    box.SetTileIt(false); // unchanged
    QCoreApplication::processEvents();
    QCOMPARE(counter.Count, 0);
    box.SetTileIt(true);
    // QTRY_COMPARE waits for the queued repaint. Exactly one paint is expected for the one change.
    QTRY_COMPARE(counter.Count, 1);
    QVERIFY(box.TileIt());
}

QTEST_MAIN(TstTilePainter)
#include "tst_tile_painter.moc"
