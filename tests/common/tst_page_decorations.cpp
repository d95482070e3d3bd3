#include "page_decorations.h"

#include <QtTest>

#include <algorithm>

using namespace kog;

class TstPageDecorations : public QObject {
    Q_OBJECT
private slots:
    void gradientPaintsEqualBandsFromStartToEnd_data();
    void gradientPaintsEqualBandsFromStartToEnd();
};

void TstPageDecorations::gradientPaintsEqualBandsFromStartToEnd_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("bands");
    QTest::addColumn<QColor>("start");
    QTest::addColumn<QColor>("end");
    QTest::newRow("300 wide: 100 bands of 3") << 300 << 100 << QColor(Qt::black) << QColor(Qt::blue);
    QTest::newRow("250 wide: 100 bands of 2 or 3") << 250 << 100 << QColor(Qt::red) << QColor(Qt::black);
    QTest::newRow("623 wide: 100 bands of 6 or 7") << 623 << 100 << QColor(Qt::black) << QColor(Qt::yellow);
    QTest::newRow("100 wide: one pixel each") << 100 << 100 << QColor(Qt::black) << QColor(Qt::green);
    QTest::newRow("40 wide: 40 bands") << 40 << 40 << QColor(Qt::blue) << QColor(Qt::black);
    QTest::newRow("12 wide strip: 12 bands") << 12 << 12 << QColor(Qt::black) << QColor(Qt::white);
}

// The gradient runs from the start colour at the left edge to the end
// colour at the right edge in plain vertical bands of (as near as pixels
// allow) equal width: 100 of them, or one per pixel when narrower.
void TstPageDecorations::gradientPaintsEqualBandsFromStartToEnd() {
    QFETCH(int, width);
    QFETCH(int, bands);
    QFETCH(QColor, start);
    QFETCH(QColor, end);
    TVELGradientPanel g;
    g.resize(width, 30);
    g.SetColors(start, end);
    QCOMPARE(g.BandCount(), bands);
    const QImage img = g.grab().toImage();
    QCOMPARE(img.size(), QSize(width, 30));

    // Each column is one colour from top to bottom.
    for (int x = 0; x < width; ++x)
        for (int y = 1; y < 30; ++y) QCOMPARE(img.pixel(x, y), img.pixel(x, 0));
    // Runs of one colour along a row are the bands.
    QList<int> runs{1};
    for (int x = 1; x < width; ++x) {
        if (img.pixel(x, 0) == img.pixel(x - 1, 0))
            ++runs.last();
        else
            runs << 1;
    }
    QCOMPARE(int(runs.size()), bands);
    const auto [narrowest, widest] = std::minmax_element(runs.begin(), runs.end());
    QVERIFY2(*widest - *narrowest <= 1, qPrintable(QStringLiteral("%1 .. %2").arg(*narrowest).arg(*widest)));
    QCOMPARE(img.pixelColor(0, 15), start);
    QCOMPARE(img.pixelColor(width - 1, 15), end);
    // The colour moves steadily from start to end.
    const auto towardsEnd = [&](int x) {
        const QColor c = img.pixelColor(x, 0);
        return std::abs(c.red() - start.red()) + std::abs(c.green() - start.green()) + std::abs(c.blue() - start.blue());
    };
    for (int x = 1; x < width; ++x) QVERIFY(towardsEnd(x) >= towardsEnd(x - 1));
}

QTEST_MAIN(TstPageDecorations)
#include "tst_page_decorations.moc"
