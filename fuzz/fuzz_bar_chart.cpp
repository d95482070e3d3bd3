// The bar chart's scaling: any scores (every double, the damaged ones too),
// sizes, axis settings, zoom rectangles and pans. Every painting returns,
// no axis has more than MaxTicks ticks, the shown ranges stay finite and
// non-empty, and a zoom that takes effect never goes below the smallest range.
// The input: the chart's size and settings, the bars, then the gestures.
#include "bar_chart.h"
#include "fuzz_support.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <fuzzer/FuzzedDataProvider.h>
#include <sanitizer/lsan_interface.h>

#include <cmath>
#include <cstring>
#include <memory>

using namespace kog;

namespace {

// A size of the chart (read in a fixed order, so a seed means the same on
// every compiler).
QSize ChartSize(FuzzedDataProvider &in) {
    const int w = in.ConsumeIntegralInRange<int>(1, 640);
    const int h = in.ConsumeIntegralInRange<int>(1, 480);
    return {w, h};
}

// A point of the widget.
QPoint Point(FuzzedDataProvider &in, int Lo, int Hi) {
    const int x = in.ConsumeIntegralInRange<int>(Lo, Hi);
    const int y = in.ConsumeIntegralInRange<int>(Lo, Hi);
    return {x, y};
}

// A value for a bar: mostly something near the game's scores or moments,
// sometimes any bit pattern at all (NaN, infinities, the largest doubles).
double Value(FuzzedDataProvider &in, double Typical) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return Typical + in.ConsumeIntegralInRange<int>(-100000, 100000) / 100.0;
    case 1: return in.ConsumeIntegralInRange<int>(0, 1000) / 100.0;
    case 2: return in.ConsumeFloatingPoint<double>();
    default: {
        const auto bits = in.ConsumeIntegral<quint64>();
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    }
}

void CheckTicks(const TVELBarChart &Chart) {
    const std::vector<double> left = Chart.LeftTicks(Chart.size());
    if (left.size() > static_cast<size_t>(TVELBarChart::MaxTicks)) fuzz::Broken("too many left ticks");
    for (size_t i = 0; i < left.size(); ++i)
        if (!std::isfinite(left[i]) || (i > 0 && !(left[i] > left[i - 1]))) fuzz::Broken("left ticks out of order");
    const auto bottom = Chart.BottomTicks(Chart.size());
    if (bottom.size() > static_cast<size_t>(TVELBarChart::MaxTicks)) fuzz::Broken("too many bottom ticks");
    for (size_t i = 0; i < bottom.size(); ++i)
        if (!std::isfinite(bottom[i].first) || (i > 0 && !(bottom[i].first > bottom[i - 1].first)))
            fuzz::Broken("bottom ticks out of order");
}

void CheckRanges(const TVELBarChart &Chart) {
    if (!std::isfinite(Chart.XMin()) || !std::isfinite(Chart.XMax()) || !(Chart.XMax() > Chart.XMin()))
        fuzz::Broken("x range", QStringLiteral("%1 %2").arg(Chart.XMin()).arg(Chart.XMax()));
    if (!std::isfinite(Chart.YMin()) || !std::isfinite(Chart.YMax()) || !(Chart.YMax() > Chart.YMin()))
        fuzz::Broken("y range", QStringLiteral("%1 %2").arg(Chart.YMin()).arg(Chart.YMax()));
}

void Paint(const TVELBarChart &Chart) {
    CheckRanges(Chart);
    CheckTicks(Chart);
    const QImage picture = Chart.Picture();
    if (picture.size() != Chart.size()) fuzz::Broken("picture size");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept until the process ends: destroying it among the exit handlers,
    // after the toolkit's own statics are gone, would crash.
    static QApplication *const app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    // The font library reads its configuration at the first text and keeps
    // parts of it where the leak checker cannot see them, until the process
    // ends. Every font of the chart is loaded once here, with the leak
    // checker looking away: what a run leaks is still found.
    __lsan::ScopedDisabler fontSetUp;
    for (const bool dates : {false, true}) {
        TVELBarChart chart;
        chart.resize(300, 200);
        chart.SetDateTimeAxis(dates);
        chart.Picture();
        chart.SetEmptyText(QStringLiteral("Keine Ergebnisse"));
        chart.Picture();
        for (int i = 0; i < 12; ++i) chart.AddBar(i + 1, i % 10, QString(), QColor(11, 243, 14));
        chart.Picture();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider in(data, size);
    auto chart = std::make_unique<TVELBarChart>();
    chart->resize(ChartSize(in));
    const bool dates = in.ConsumeBool();
    chart->SetDateTimeAxis(dates);
    chart->SetMarksVisible(in.ConsumeBool());
    chart->SetTrendVisible(in.ConsumeBool());
    chart->SetBottomAxisEndPosition(in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(-999, 10084)
                                                     : in.ConsumeFloatingPoint<double>());
    if (in.ConsumeBool()) chart->SetEmptyText(QStringLiteral("Keine Ergebnisse"));

    // Moments around the game's time, or running numbers.
    const double moment = 1.7e12;
    const int mostBars = in.ConsumeBool() ? 2000 : 40;
    const int bars = in.ConsumeIntegralInRange<int>(0, mostBars);
    chart->BeginUpdate();
    for (int i = 0; i < bars && in.remaining_bytes() > 0; ++i) {
        const double x = in.ConsumeBool() ? (dates ? moment + i * 3600e3 : i + 1.0) : Value(in, dates ? moment : i);
        chart->AddBar(x, Value(in, 5.0), QString(), QColor(11, 243, 14));
    }
    chart->EndUpdate();
    Paint(*chart);

    // Gestures until the input runs out, at most 32 (the old hang needed ten
    // zooms into one spot).
    for (int step = 0; step < 32 && in.remaining_bytes() > 0; ++step) {
        const double x0 = chart->XMin(), x1 = chart->XMax(), y0 = chart->YMin(), y1 = chart->YMax();
        switch (in.ConsumeIntegralInRange<int>(0, 5)) {
        case 0:
        case 1: {
            const QRect plot = chart->PlotRect();
            const int w = in.ConsumeBool() ? TVELBarChart::MinZoomPixels : in.ConsumeIntegralInRange<int>(0, 2000);
            const int h = in.ConsumeBool() ? TVELBarChart::MinZoomPixels : in.ConsumeIntegralInRange<int>(0, 2000);
            const QPoint at = in.ConsumeBool() ? plot.center() : Point(in, -1000, 3000);
            chart->ZoomGesture(at, at + QPoint(w, h));
            const bool zoomed = chart->XMin() != x0 || chart->XMax() != x1 || chart->YMin() != y0 || chart->YMax() != y1;
            const double minX = dates ? TVELBarChart::MinDateTimeRange : TVELBarChart::MinXRange;
            if (zoomed && (chart->XMax() - chart->XMin() < minX || chart->YMax() - chart->YMin() < TVELBarChart::MinYRange))
                fuzz::Broken("zoomed below the smallest range");
            break;
        }
        case 2:
            chart->PanBy(Point(in, -5000, 5000));
            break;
        case 3: chart->UndoZoom(); break;
        case 4: chart->resize(ChartSize(in)); break;
        default: chart->SetBottomAxisEndPosition(in.ConsumeIntegralInRange<int>(-999, 10084)); break;
        }
        Paint(*chart);
    }
    return 0;
}
