/*
 * Renders each decoration painter into a pixmap of a given place size and checks the result: how
 * much of it is opaque, whether figures are cut out with transparent corners, that the summands
 * background stays light under the numbers, and that a device pixel ratio of 2 draws the same
 * picture with twice the pixels. Render and OpaqueShare are the helpers every test goes through.
 */
#include "decoration_pictures.h"

#include <QPainter>
#include <QtTest>

using namespace kog;

// Lets the painter function pointer type serve as a test data column and be read back with QFETCH.
Q_DECLARE_METATYPE(kog::TDecorationPainter)

class TstDecorationPictures : public QObject {
    Q_OBJECT
private slots:
    void picturesFillTheirPlace_data();
    void picturesFillTheirPlace();
    void summandsPictureKeepsNumbersReadable();
    void hidpiPictureIsTheSameDrawingInFinerPixels();
};

namespace {

QImage Render(TDecorationPainter paint, const QSize &size, qreal dpr = 1.0) {
    // Converting to ARGB32 gives every picture the same pixel format, so alpha and colour reads
    // mean the same whatever format the pixmap came in.
    return DecorationPixmap(paint, size, dpr).toImage().convertToFormat(QImage::Format_ARGB32);
}

double OpaqueShare(const QImage &img) {
    qint64 opaque = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) opaque += qAlpha(img.pixel(x, y)) > 128;
    // Pixels with alpha above 128 count as opaque, and the 64-bit product keeps large sizes from
    // overflowing int.
    return double(opaque) / (qint64(img.width()) * img.height());
}

} // namespace

void TstDecorationPictures::picturesFillTheirPlace_data() {
    QTest::addColumn<TDecorationPainter>("paint");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("minShare"); // of opaque pixels
    QTest::addColumn<bool>("cutOut");     // transparent around the figure
    QTest::newRow("bust, on the memorise-text page") << &PaintBustPicture << QSize(110, 140) << 0.35 << true;
    QTest::newRow("bust, wider place: not squeezed") << &PaintBustPicture << QSize(220, 140) << 0.15 << true;
    QTest::newRow("frog") << &PaintFrogPicture << QSize(90, 72) << 0.35 << true;
    // A share of 1.0 asks for every pixel to be opaque, so pond and summands must fill their whole
    // place.
    QTest::newRow("pond") << &PaintPondPicture << QSize(305, 200) << 1.0 << false;
    QTest::newRow("summands") << &PaintSummandsPicture << QSize(160, 220) << 1.0 << false;
}

void TstDecorationPictures::picturesFillTheirPlace() {
    QFETCH(TDecorationPainter, paint);
    QFETCH(QSize, size);
    QFETCH(double, minShare);
    QFETCH(bool, cutOut);
    const QImage img = Render(paint, size);
    QCOMPARE(img.size(), size);
    QVERIFY2(OpaqueShare(img) >= minShare, QByteArray::number(OpaqueShare(img)));
    if (cutOut) {
        // Only the two top corners are checked, and a cut-out figure must leave both fully
        // transparent.
        for (const QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, 0)})
            QCOMPARE(qAlpha(img.pixel(corner)), 0);
    }
}

void TstDecorationPictures::summandsPictureKeepsNumbersReadable() {
    // Dark bold numbers lie on it: every pixel stays light.
    const QImage img = Render(&PaintSummandsPicture, QSize(180, 260));
    int darkest = 255;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) darkest = std::min(darkest, qGray(img.pixel(x, y)));
    QVERIFY2(darkest >= 200, QByteArray::number(darkest));
}

void TstDecorationPictures::hidpiPictureIsTheSameDrawingInFinerPixels() {
    const QImage normal = Render(&PaintFrogPicture, QSize(90, 72));
    const QImage fine = Render(&PaintFrogPicture, QSize(90, 72), 2.0);
    QCOMPARE(fine.size(), QSize(180, 144));
    // Scaled back down, the fine picture matches the normal one closely.
    const QImage down = fine.scaled(normal.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 diff = 0;
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x) {
            const QRgb a = normal.pixel(x, y), b = down.pixel(x, y);
            // Only alpha and green are compared, and smooth scaling blurs edges, so a mean below
            // 12 per pixel is accepted instead of exact equality.
            diff += std::abs(qAlpha(a) - qAlpha(b)) + std::abs(qGreen(a) - qGreen(b));
        }
    const double meanDiff = double(diff) / (normal.width() * normal.height());
    QVERIFY2(meanDiff < 12.0, QByteArray::number(meanDiff));
}

QTEST_MAIN(TstDecorationPictures)
#include "tst_decoration_pictures.moc"
