#include "background_pictures.h"

#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

using namespace kog;

class TstBackgroundPictures : public QObject {
    Q_OBJECT
private slots:
    void builtInPicturesLoadFromTheResources();
    void tileContinuesAcrossItsEdges_data();
    void tileContinuesAcrossItsEdges();
};

namespace {

int Distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// How visible the seam between two copies of the tile side by side is,
// measured against the steps inside the tile: the mean colour step from the
// last column to the first, divided by the largest mean step between two
// neighbouring columns inside. At most 1 means the seam looks like any column
// boundary of the tile itself. Transposing the picture measures the rows.
double SeamRatio(const QImage &tile) {
    const int w = tile.width(), h = tile.height();
    auto columnStep = [&](int left, int right) {
        double sum = 0;
        for (int y = 0; y < h; ++y) sum += Distance(tile.pixel(left, y), tile.pixel(right, y));
        return sum / h;
    };
    double inner = 0;
    for (int x = 0; x + 1 < w; ++x) inner = std::max(inner, columnStep(x, x + 1));
    return columnStep(w - 1, 0) / std::max(inner, 1.0);
}

QImage Transposed(const QImage &img) {
    return img.transformed(QTransform(0, 1, 1, 0, 0, 0));
}

} // namespace

void TstBackgroundPictures::builtInPicturesLoadFromTheResources() {
    QCOMPARE(ParkPicture().size(), QSize(2560, 1920));
    QCOMPARE(StoneTile().size(), QSize(80, 80));
    // The same picture object every time: decoded once.
    QCOMPARE(ParkPicture().cacheKey(), ParkPicture().cacheKey());
    // Calm colours, no test pattern: the sky is blue at the top, the meadow green at the bottom.
    const QColor sky = ParkPicture().pixelColor(1280, 40), meadow = ParkPicture().pixelColor(1280, 1880);
    QVERIFY2(sky.blue() > sky.red() && sky.blue() > 150, qPrintable(sky.name()));
    QVERIFY2(meadow.green() > meadow.red() && meadow.green() > meadow.blue(), qPrintable(meadow.name()));
}

void TstBackgroundPictures::tileContinuesAcrossItsEdges_data() {
    QTest::addColumn<QImage>("tile");
    QTest::addColumn<bool>("seamless");
    QTest::newRow("the stone tile") << StoneTile() << true;
    // The measure itself: a field of stones cut at a place where it does not
    // repeat shows a seam, and so does a plain gradient.
    QImage field(160, 160, QImage::Format_RGB32);
    QPainter(&field).drawTiledPixmap(field.rect(), QPixmap::fromImage(StoneTile()));
    QTest::newRow("stones cut off the repeat") << field.copy(3, 11, 69, 61) << false;
    QImage gradient(80, 80, QImage::Format_RGB32);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) gradient.setPixel(x, y, qRgb(x * 3, y * 3, 128));
    QTest::newRow("gradient") << gradient << false;
}

void TstBackgroundPictures::tileContinuesAcrossItsEdges() {
    QFETCH(QImage, tile);
    QFETCH(bool, seamless);
    const double across = SeamRatio(tile), down = SeamRatio(Transposed(tile));
    const QByteArray detail = QByteArray::number(across) + " / " + QByteArray::number(down);
    if (seamless) QVERIFY2(across <= 1.0 && down <= 1.0, detail);
    else QVERIFY2(across > 1.0 || down > 1.0, detail);
}

QTEST_MAIN(TstBackgroundPictures)
#include "tst_background_pictures.moc"
