// The bar chart: where bars stand, the axis end, zoom, undo and panning, labels.
#include "bar_chart.h"

#include <QImage>
#include <QLocale>
#include <QtTest>

using namespace kog;

namespace {

const QColor Green(11, 243, 14);

bool IsGreenish(QRgb c) { return qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 40; }

// Counts the pixels of exactly this colour.
int CountColor(const QImage &img, const QColor &c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (c.rgb() & 0xFFFFFF)) ++n;
    return n;
}

struct TChart {
    TVELBarChart w;
    explicit TChart(const QList<double> &ys, bool trend = false, bool marks = false) {
        w.resize(500, 320);
        w.SetTrendVisible(trend);
        w.SetMarksVisible(marks);
        w.BeginUpdate();
        for (int i = 0; i < ys.size(); ++i) w.AddBar(i + 1, ys[i], QString(), Green);
        w.EndUpdate();
    }
};

} // namespace

class TstBarChart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German)); }

    // Running numbers stand evenly; date-times stand at their moments. The
    // outer bars stand on the ends of the axis, the last at its end position.
    void barsStandAtTheirValues_data() {
        QTest::addColumn<bool>("dates");
        QTest::addColumn<QList<double>>("xs");
        const double t0 = QDateTime(QDate(2026, 2, 1), QTime(9, 0)).toMSecsSinceEpoch();
        QTest::newRow("running numbers") << false << QList<double>{1, 2, 3, 4};
        QTest::newRow("moments") << true << QList<double>{t0, t0 + 3600e3, t0 + 4 * 3600e3, t0 + 10 * 3600e3};
    }
    void barsStandAtTheirValues() {
        QFETCH(bool, dates);
        QFETCH(QList<double>, xs);
        TVELBarChart w;
        w.resize(600, 300);
        w.SetDateTimeAxis(dates);
        w.SetMarksVisible(false);
        w.SetTrendVisible(false);
        for (double x : xs) w.AddBar(x, 5, QString(), Green);
        const QRect plot = w.PlotRect();
        const double left = w.ToPixel(xs.first(), 0).x();
        const double right = w.ToPixel(xs.last(), 0).x();
        QCOMPARE(left, double(plot.left()));
        QVERIFY(qAbs(right - (plot.left() + plot.width() * 0.85)) < 0.01);
        for (double x : xs) {
            const double expected = left + (x - xs.first()) / (xs.last() - xs.first()) * (right - left);
            QVERIFY(qAbs(w.ToPixel(x, 0).x() - expected) < 0.01);
        }
        // Painted: green inside the inner bars, not between them.
        const QImage img = w.Picture();
        const int midY = int(w.ToPixel(0, 2.5).y());
        for (int i = 1; i < xs.size() - 1; ++i)
            QVERIFY2(IsGreenish(img.pixel(int(w.ToPixel(xs[i], 0).x()), midY)), qPrintable(QString::number(i)));
        const int between = int((w.ToPixel(xs[1], 0).x() + w.ToPixel(xs[2], 0).x()) / 2);
        QVERIFY(!IsGreenish(img.pixel(between, midY)));
        // The bottom-axis labels name the values in their format.
        const auto ticks = w.BottomTicks(w.size());
        QVERIFY(!ticks.empty());
        if (dates)
            QCOMPARE(ticks.front().second,
                     QDateTime::fromMSecsSinceEpoch(qint64(ticks.front().first)).toString(QStringLiteral("dd-MM-yy hh:mm:ss")));
        else
            QCOMPARE(ticks.front().second, QStringLiteral("1"));
    }

    // "Spreizung" below 1 percent would leave no axis or turn it round.
    void axisEndPositionSpreadsAndStaysPositive_data() {
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("used");
        QTest::newRow("at creation") << 85.0 << 85.0;
        QTest::newRow("spread beyond the plot") << 300.0 << 300.0;
        QTest::newRow("zero") << 0.0 << 1.0;
        QTest::newRow("lowest value of the spin") << -999.0 << 1.0;
    }
    void axisEndPositionSpreadsAndStaysPositive() {
        QFETCH(double, end);
        QFETCH(double, used);
        TChart c({2, 4, 6});
        c.w.SetBottomAxisEndPosition(end);
        QCOMPARE(c.w.BottomAxisEndPosition(), end);
        const QRect plot = c.w.PlotRect();
        const double a = c.w.ToPixel(1, 0).x(), b = c.w.ToPixel(3, 0).x();
        QVERIFY(b > a);
        QVERIFY(qAbs(b - (plot.left() + plot.width() * used / 100)) < 0.01);
        c.w.Picture(); // paints without trouble
    }

    // Left drag right and down zooms into the rectangle; left drag from bottom
    // right to top left brings back the whole chart; the right button pans.
    void mouseZoomsUndoesAndPans() {
        TChart c({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        c.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c.w));
        const QRect plot = c.w.PlotRect();
        const QPoint a = plot.topLeft() + QPoint(plot.width() / 4, 10);
        const QPoint b = plot.topLeft() + QPoint(plot.width() / 2, plot.height() - 10);
        const double xMin = c.w.XMin(), xMax = c.w.XMax();

        // Too small a drag does nothing.
        QTest::mousePress(&c.w, Qt::LeftButton, {}, a);
        QTest::mouseRelease(&c.w, Qt::LeftButton, {}, a + QPoint(3, 3));
        QVERIFY(!c.w.Zoomed());

        // While dragging, the rectangle is drawn dashed in its colour.
        QTest::mousePress(&c.w, Qt::LeftButton, {}, a);
        QMouseEvent move(QEvent::MouseMove, b, c.w.mapToGlobal(b), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&c.w, &move);
        QVERIFY(CountColor(c.w.Picture(), TVELBarChart::ZoomRectColor()) > 100);
        QTest::mouseRelease(&c.w, Qt::LeftButton, {}, b);
        QVERIFY(c.w.Zoomed());
        QVERIFY(c.w.XMin() > xMin && c.w.XMax() < xMax);
        QCOMPARE(CountColor(c.w.Picture(), TVELBarChart::ZoomRectColor()), 0);
        const double zoomedSpan = c.w.XMax() - c.w.XMin();

        // Right button: the shown part moves with the mouse, its size stays.
        const double before = c.w.XMin();
        QTest::mousePress(&c.w, Qt::RightButton, {}, b);
        QMouseEvent pan(QEvent::MouseMove, b + QPoint(-40, 0), c.w.mapToGlobal(b + QPoint(-40, 0)), Qt::NoButton,
                        Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(&c.w, &pan);
        QTest::mouseRelease(&c.w, Qt::RightButton, {}, b + QPoint(-40, 0));
        QVERIFY(c.w.XMin() > before);
        QVERIFY(qAbs((c.w.XMax() - c.w.XMin()) - zoomedSpan) < 1e-9);

        // A drag up and to the right neither zooms nor undoes.
        const double kept = c.w.XMin();
        QTest::mousePress(&c.w, Qt::LeftButton, {}, a + QPoint(0, 50));
        QTest::mouseRelease(&c.w, Qt::LeftButton, {}, a + QPoint(60, 0));
        QCOMPARE(c.w.XMin(), kept);

        // From bottom right to top left: everything again.
        QTest::mousePress(&c.w, Qt::LeftButton, {}, b);
        QTest::mouseRelease(&c.w, Qt::LeftButton, {}, a);
        QVERIFY(!c.w.Zoomed());
        QCOMPARE(c.w.XMin(), xMin);
        QCOMPARE(c.w.XMax(), xMax);
    }

    // Value labels in German, the moving average of the last ten, the best
    // bar (the latest of equal ones) marked with its value.
    void labelsTrendAndBest() {
        QCOMPARE(TVELBarChart::ValueText(4.07), QStringLiteral("4,07"));
        QCOMPARE(TVELBarChart::ValueText(5.0), QStringLiteral("5"));
        QCOMPARE(TVELBarChart::ValueText(1.3385), QStringLiteral("1,339"));

        QList<double> ys;
        for (int i = 1; i <= 12; ++i) ys << i;
        ys[5] = 12; // ties with the last
        TChart c(ys, true, true);
        const std::vector<double> trend = c.w.Trend();
        QCOMPARE(trend[0], 1.0);
        QCOMPARE(trend[1], 1.5);
        double sum = 0;
        for (int i = 2; i < 12; ++i) sum += ys[i];
        QCOMPARE(trend[11], sum / 10);
        QCOMPARE(c.w.BestIndex(), 11);

        const QColor labelBox(255, 255, 225);
        const QColor trendLine(0, 0, 128);
        QVERIFY(CountColor(c.w.Picture(), labelBox) > 50);
        QVERIFY(CountColor(c.w.Picture(), trendLine) > 20);
        c.w.SetMarksVisible(false);
        c.w.SetTrendVisible(false);
        QCOMPARE(CountColor(c.w.Picture(), labelBox), 0);
        QCOMPARE(CountColor(c.w.Picture(), trendLine), 0);
        QVERIFY(CountColor(c.w.Picture(), QColor(200, 0, 0)) > 10); // the best mark stays
    }

    // Ten thousand bars fill the plot as lines; an empty chart just has axes.
    void manyOrNoBarsPaint() {
        QList<double> ys;
        for (int i = 0; i < 10000; ++i) ys << (i % 100) / 10.0;
        TChart many(ys, true, true);
        const QImage img = many.w.Picture();
        const QRect plot = many.w.PlotRect();
        int greenColumns = 0;
        for (int x = plot.left() + 2; x < plot.left() + plot.width() * 0.85 - 2; ++x) {
            bool green = false;
            for (int y = plot.top(); y < plot.top() + plot.height() && !green; ++y) green = IsGreenish(img.pixel(x, y));
            greenColumns += green;
        }
        QVERIFY(greenColumns > plot.width() * 0.8);

        TChart none({});
        const QImage empty = none.w.Picture();
        int green = 0;
        for (int y = 0; y < empty.height(); ++y)
            for (int x = 0; x < empty.width(); ++x) green += IsGreenish(empty.pixel(x, y));
        QCOMPARE(green, 0);
        QCOMPARE(none.w.BestIndex(), -1);
    }
};

QTEST_MAIN(TstBarChart)
#include "tst_bar_chart.moc"
