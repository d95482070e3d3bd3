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
    // A system locale with the decimal point: the chart's numbers stay German.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Running numbers stand evenly; date-times stand at their moments. The
    // axis reaches half a bar distance beyond the outer bars and ends at its
    // end position.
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
        const double halfStep = (right - left) / (xs.size() - 1) / 2;
        QVERIFY(qAbs(left - (plot.left() + halfStep)) < 0.01);
        QVERIFY(qAbs(right + halfStep - (plot.left() + plot.width() * 0.85)) < 0.01);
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
        QVERIFY(qAbs(c.w.ToPixel(c.w.XMax(), 0).x() - (plot.left() + plot.width() * used / 100)) < 0.01);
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

    // Keeps the rule: the first bar stands wholly right of the left axis and
    // carries its value label, however many bars share the plot.
    void firstBarStandsClearOfTheAxisWithItsLabel_data() {
        QTest::addColumn<bool>("dates");
        QTest::addColumn<int>("count");
        QTest::newRow("three running numbers") << false << 3;
        QTest::newRow("forty running numbers") << false << 40;
        QTest::newRow("three moments") << true << 3;
    }
    void firstBarStandsClearOfTheAxisWithItsLabel() {
        QFETCH(bool, dates);
        QFETCH(int, count);
        TVELBarChart w;
        w.resize(500, 320);
        w.SetDateTimeAxis(dates);
        w.SetTrendVisible(false);
        const double t0 = QDateTime(QDate(2026, 2, 1), QTime(9, 0)).toMSecsSinceEpoch();
        w.BeginUpdate();
        for (int i = 0; i < count; ++i)
            w.AddBar(dates ? t0 + i * 3600e3 : i + 1, 4.07 + (i == count - 1 ? 2 : 0), QString(), Green);
        w.EndUpdate();
        const QRect plot = w.PlotRect();
        const double x = w.ToPixel(w.Bar(0).X, 0).x();
        QVERIFY2(x - w.BarWidth(w.size()) / 2 > plot.left(), qPrintable(QString::number(x)));
        const auto boxes = w.MarkBoxes(w.size());
        QVERIFY(!boxes.empty());
        QCOMPARE(boxes.front().first, 0);
        const QRectF box = boxes.front().second;
        QVERIFY(box.left() > plot.left());
        QVERIFY(box.left() <= x && box.right() >= x);
        // Painted: the green of the first bar shows just right of the axis.
        const QImage img = w.Picture();
        const int midY = int(w.ToPixel(0, 2).y());
        QVERIFY(IsGreenish(img.pixel(int(x), midY)));
    }

    // Keeps the rule: after a zoom that cuts off the foot of the bars, no value
    // label lies below the plot over the bottom-axis labels, and bars whose
    // top is out of view have none.
    void zoomedLabelsStayInsideThePlot() {
        TChart c({0, 0, 3, 4, 0, 5, 6, 0}, false, true);
        const QRect plot = c.w.PlotRect();
        // From the value 2 upwards, over the whole width.
        const int y2 = int(c.w.ToPixel(0, 2).y());
        c.w.ZoomToRect(QRect(QPoint(plot.left(), plot.top()), QPoint(plot.left() + plot.width(), y2)));
        QVERIFY(c.w.Zoomed());
        QVERIFY(c.w.YMin() > 1.5);
        const auto boxes = c.w.MarkBoxes(c.w.size());
        QVERIFY(!boxes.empty());
        const QRect zoomedPlot = c.w.PlotRect();
        for (const auto &[i, box] : boxes) {
            QVERIFY2(c.w.Bar(i).Y >= c.w.YMin(), qPrintable(QString::number(i)));
            QVERIFY(box.bottom() <= zoomedPlot.top() + zoomedPlot.height());
        }
        // No label box colour among the bottom-axis labels.
        const QImage img = c.w.Picture();
        const QImage below = img.copy(0, zoomedPlot.top() + zoomedPlot.height() + 1, img.width(),
                                      img.height() - zoomedPlot.top() - zoomedPlot.height() - 1);
        QCOMPARE(CountColor(below, QColor(255, 255, 225)), 0);
    }

    // Keeps the rule: the chart's numbers use the decimal comma and no
    // grouping whatever the system locale.
    void numbersAreGermanInAnyLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    }
    void numbersAreGermanInAnyLocale() {
        QFETCH(QLocale, locale);
        const QLocale before;
        QLocale::setDefault(locale);
        QCOMPARE(TVELBarChart::ValueText(4.07), QStringLiteral("4,07"));
        QCOMPARE(TVELBarChart::ValueText(1234.5), QStringLiteral("1234,5"));
        QCOMPARE(TVELBarChart::ValueText(-0.0001), QStringLiteral("0"));
        QLocale::setDefault(before);
    }

    // Keeps the rule: a chart without bars says so in words, with no empty
    // axes; the first bar brings the axes back.
    void emptyChartShowsItsText() {
        TChart c({});
        const QImage axes = c.w.Picture();
        c.w.SetEmptyText(QStringLiteral("Nichts da"));
        QVERIFY(c.w.ShowsEmptyText());
        const QImage text = c.w.Picture();
        const QRect plot = c.w.PlotRect();
        // The left axis line is gone, dark writing stands in the middle.
        const int axisX = plot.left();
        const int axisY = plot.top() + plot.height() / 4;
        QVERIFY(qGray(axes.pixel(axisX, axisY)) < 100);
        QCOMPARE(qGray(text.pixel(axisX, axisY)), 255);
        int dark = 0;
        const QRect middle(text.width() / 4, text.height() / 3, text.width() / 2, text.height() / 3);
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x) dark += qGray(text.pixel(x, y)) < 128;
        QVERIFY(dark > 30);
        c.w.AddBar(1, 2, QString(), Green);
        QVERIFY(!c.w.ShowsEmptyText());
        QVERIFY(qGray(c.w.Picture().pixel(c.w.PlotRect().left(), axisY)) < 100);
    }

    // The picture has the pixel density asked for: at 2 twice the pixels in
    // each direction, the same chart.
    void pictureAtPixelDensity_data() {
        QTest::addColumn<double>("dpr");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }
    void pictureAtPixelDensity() {
        QFETCH(double, dpr);
        TChart c({2, 4, 6});
        const QImage img = c.w.Picture(dpr);
        QCOMPARE(img.size(), (QSizeF(c.w.size()) * dpr).toSize());
        QCOMPARE(img.devicePixelRatio(), dpr);
        const QPointF mid = c.w.ToPixel(2, 2);
        QVERIFY(IsGreenish(img.pixel(int(mid.x() * dpr), int(mid.y() * dpr))));
    }

    // Keeps the rule: every axis has a bounded number of ticks and painting
    // returns for any finite value, however large, and for ranges that the
    // toolkit's doubles cannot tell apart.
    void extremeValuesPaintWithBoundedTicks_data() {
        QTest::addColumn<QList<double>>("ys");
        QTest::addColumn<double>("x"); // 0: at the running numbers
        QTest::newRow("1e308") << QList<double>{2, 1e308, 3} << 0.0;
        QTest::newRow("-8e306") << QList<double>{2, -8e306, 3} << 0.0;
        QTest::newRow("8e306") << QList<double>{8e306, 4} << 0.0;
        QTest::newRow("both ends of the doubles") << QList<double>{1.7976931348623157e308, -1.7976931348623157e308} << 0.0;
        QTest::newRow("tiny beside large") << QList<double>{1e-300, 1e300, 5e-324} << 0.0;
        QTest::newRow("one huge value") << QList<double>{1e300} << 0.0;
        QTest::newRow("equal values far from zero") << QList<double>{1e16, 1e16 + 2, 1e16 + 4} << 0.0;
        QTest::newRow("one bar far out on the bottom axis") << QList<double>{5} << 2.4e298;
    }
    void extremeValuesPaintWithBoundedTicks() {
        QFETCH(QList<double>, ys);
        QFETCH(double, x);
        TChart c(ys, true, true);
        if (x != 0) {
            c.w.Clear();
            c.w.AddBar(x, ys.first(), QString(), Green);
        }
        QCOMPARE(c.w.BarCount(), ys.size());
        QVERIFY(c.w.XMax() > c.w.XMin() && c.w.YMax() > c.w.YMin());
        const auto bounded = [&c] {
            return c.w.LeftTicks(c.w.size()).size() <= size_t(TVELBarChart::MaxTicks) &&
                   c.w.BottomTicks(c.w.size()).size() <= size_t(TVELBarChart::MaxTicks);
        };
        QVERIFY(bounded());
        QVERIFY(!c.w.LeftTicks(c.w.size()).empty());
        c.w.Picture();
        // Zoomed into a corner and panned: still bounded.
        const QRect plot = c.w.PlotRect();
        c.w.ZoomToRect(QRect(plot.topLeft() + QPoint(2, 2), QSize(8, 8)));
        QVERIFY(bounded());
        c.w.Picture();
        c.w.PanBy(QPoint(-300, 200));
        QVERIFY(bounded());
        c.w.Picture();
        c.w.UndoZoom();
        QVERIFY(bounded());
        c.w.Picture();
    }

    // Values a chart can be handed that are no numbers are left out.
    void nonFiniteValuesAreLeftOut() {
        TChart c({2, qInf(), -qInf(), qQNaN(), 3});
        QCOMPARE(c.w.BarCount(), 2);
        c.w.AddBar(qQNaN(), 4, QString(), Green);
        QCOMPARE(c.w.BarCount(), 2);
        c.w.Picture();
    }

    // Keeps the rule: zooming again and again into one spot stops at the
    // smallest range; the axes keep a bounded number of distinct ticks.
    void zoomingIntoOneSpotStopsAtTheSmallestRange_data() {
        QTest::addColumn<bool>("dates");
        QTest::newRow("running numbers") << false;
        QTest::newRow("moments") << true;
    }
    void zoomingIntoOneSpotStopsAtTheSmallestRange() {
        QFETCH(bool, dates);
        TVELBarChart w;
        w.resize(500, 320);
        w.SetDateTimeAxis(dates);
        const double t0 = QDateTime(QDate(2026, 2, 1), QTime(9, 0)).toMSecsSinceEpoch();
        w.BeginUpdate();
        for (int i = 0; i < 10; ++i) w.AddBar(dates ? t0 + i * 3600e3 : i + 1, 4.07 + i * 0.37, QString(), Green);
        w.EndUpdate();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect plot = w.PlotRect();
        const QPoint spot = plot.center();
        double lastYSpan = w.YMax() - w.YMin();
        int zooms = 0;
        for (int i = 0; i < 30; ++i) {
            QTest::mousePress(&w, Qt::LeftButton, {}, spot);
            QTest::mouseRelease(&w, Qt::LeftButton, {}, spot + QPoint(8, 8));
            const auto left = w.LeftTicks(w.size());
            const auto bottom = w.BottomTicks(w.size());
            QVERIFY2(left.size() <= size_t(TVELBarChart::MaxTicks), qPrintable(QString::number(i)));
            QVERIFY2(bottom.size() <= size_t(TVELBarChart::MaxTicks), qPrintable(QString::number(i)));
            // Neighbouring ticks stand at distinct values.
            for (size_t k = 1; k < left.size(); ++k) QVERIFY(left[k] > left[k - 1]);
            for (size_t k = 1; k < bottom.size(); ++k) QVERIFY(bottom[k].first > bottom[k - 1].first);
            QVERIFY(w.YMax() - w.YMin() >= TVELBarChart::MinYRange);
            QVERIFY(w.XMax() - w.XMin() >= (dates ? TVELBarChart::MinDateTimeRange : TVELBarChart::MinXRange));
            zooms += w.YMax() - w.YMin() < lastYSpan;
            lastYSpan = w.YMax() - w.YMin();
            w.repaint();
        }
        QVERIFY(w.Zoomed());
        QVERIFY(zooms >= 1 && zooms < 30);
        // Panning the smallest range moves it and keeps its size.
        const double span = w.YMax() - w.YMin();
        w.PanBy(QPoint(0, 40));
        QVERIFY(qAbs((w.YMax() - w.YMin()) - span) < span * 1e-6);
        w.Picture();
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
