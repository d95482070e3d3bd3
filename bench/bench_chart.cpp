// The chart of the overall statistics with 10,000 bars: our own bar chart
// beside Qt Charts (a bar series on a category axis, the nearest it offers),
// each set up, painted once, then zoomed and panned step by step with a
// repaint after every step. Targets: one zoom or pan step under 16 ms.
#include "bar_chart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Bars = 10000;
constexpr int Steps = 20;
const QSize ChartSize(346, 340); // the chart's size in the window as it opens
const QColor Green(11, 243, 14);

double Ms(const QElapsedTimer &t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// Gives a fixed, repeatable score from 2.0 up to 7.994 with no random generator: (i * 7919) % 1000
// picks 0..999, so for i = 1 it is 919 and the score is 2 + 6 * 0.919 = 7.514. At i = 9999 the
// product is 79,181,081, well inside int.
double Score(int i) { return 2.0 + 6.0 * ((i * 7919) % 1000) / 1000.0; }

// Mean divides by Steps, so it only holds when Add ran once per step. That is why the single undo
// timing is printed through worst.
struct TSteps {
    double worst = 0, sum = 0;
    void Add(double ms) {
        worst = std::max(worst, ms);
        sum += ms;
    }
    double Mean() const { return sum / Steps; }
};

// Times the fill and first paint together, then Steps zoom-and-pan pairs, each with a full
// repaint, and finally one undo back to the full view.
void OwnChart(bool dates, bool marks) {
    kog::TVELBarChart chart;
    chart.resize(ChartSize);
    chart.SetDateTimeAxis(dates);
    chart.SetMarksVisible(marks);
    QImage target(ChartSize, QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&] {
        QPainter p(&target);
        chart.PaintChart(p, ChartSize);
    };
    // With dates each bar lies 3600e3 * 7 = 25,200,000 ms (seven hours) after the one before,
    // starting at this moment; without them the x values are simply 1..Bars.
    const double t0 = QDateTime(QDate(2020, 1, 1), QTime(8, 0)).toMSecsSinceEpoch();

    QElapsedTimer t;
    t.start();
    chart.BeginUpdate();
    for (int i = 0; i < Bars; ++i) chart.AddBar(dates ? t0 + i * 3600e3 * 7 : i + 1, Score(i), QString(), Green);
    chart.EndUpdate();
    paint();
    const double first = Ms(t);

    // The plot rectangle is read once after the first paint. Every zoom step then uses the same
    // pixel rectangle: half its width, 10 px in from the left and 5 px in from top and bottom.
    const QRect plot = chart.PlotRect();
    TSteps zoom, pan, undo;
    for (int s = 0; s < Steps; ++s) {
        t.restart();
        chart.ZoomToRect(QRect(plot.left() + 10, plot.top() + 5, plot.width() / 2, plot.height() - 10));
        paint();
        zoom.Add(Ms(t));
        t.restart();
        chart.PanBy(QPoint(-15, 0));
        paint();
        pan.Add(Ms(t));
    }
    t.restart();
    chart.UndoZoom();
    paint();
    undo.Add(Ms(t));
    std::printf("own chart    %-6s marks %-3s  fill+paint %7.2f ms   zoom step %6.2f ms (worst %6.2f)   "
                "pan step %6.2f ms (worst %6.2f)   undo %6.2f ms\n",
                dates ? "dates" : "1..n", marks ? "on" : "off", first, zoom.Mean(), zoom.worst, pan.Mean(), pan.worst,
                undo.worst);
}

// The timed first figure here also covers building the value and category lists, the axes and the
// series, besides the first render.
void QtCharts() {
    QElapsedTimer t;
    t.start();
    auto *set = new QBarSet(QString());
    set->setColor(Green);
    QStringList categories;
    QList<qreal> values;
    for (int i = 0; i < Bars; ++i) {
        values << Score(i);
        categories << QString::number(i + 1);
    }
    set->append(values);
    auto *series = new QBarSeries;
    series->append(set);
    series->setBarWidth(0.45);
    series->setLabelsVisible(false);
    auto *chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    auto *x = new QBarCategoryAxis;
    x->append(categories);
    x->setLabelsAngle(-90);
    auto *y = new QValueAxis;
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    QChartView view(chart);
    view.resize(ChartSize);
    QImage target(ChartSize, QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&] {
        QPainter p(&target);
        view.render(&p);
    };
    paint();
    const double first = Ms(t);

    TSteps zoom, pan;
    for (int s = 0; s < Steps; ++s) {
        // The plot area is read afresh before each step, unlike the own chart, which keeps its
        // first rectangle.
        const QRectF area = chart->plotArea();
        t.restart();
        chart->zoomIn(QRectF(area.left() + 10, area.top() + 5, area.width() / 2, area.height() - 10));
        paint();
        zoom.Add(Ms(t));
        t.restart();
        chart->scroll(15, 0);
        paint();
        pan.Add(Ms(t));
    }
    std::printf("Qt Charts    1..n   marks off  fill+paint %7.2f ms   zoom step %6.2f ms (worst %6.2f)   "
                "pan step %6.2f ms (worst %6.2f)\n",
                first, zoom.Mean(), zoom.worst, pan.Mean(), pan.worst);
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    // Set before any chart exists, so anything made later that formats through the default QLocale
    // uses German conventions.
    QLocale::setDefault(QLocale(QLocale::German));
    std::printf("%d bars, chart %dx%d, %d zoom and %d pan steps, each with a full repaint\n", Bars, ChartSize.width(),
                ChartSize.height(), Steps, Steps);
    // Three set-ups of the own chart, while Qt Charts is only run once, numbered 1..n without
    // marks.
    OwnChart(false, true);
    OwnChart(false, false);
    OwnChart(true, true);
    QtCharts();
    return 0;
}
