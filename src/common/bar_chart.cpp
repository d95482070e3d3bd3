/*
 * Implements TVELBarChart, a bar chart widget with a numeric or date-time bottom axis, value
 * labels, a moving-mean trend line and a marked best bar. Bars enter through AddBar and Clear.
 * Each change goes through Changed, which recomputes the automatic ranges, resets any zoom and
 * repaints; between BeginUpdate and EndUpdate it is deferred until the outermost EndUpdate.
 * Left-drag zooms and right-drag pans by replacing the view range FXMin..FYMax; UndoZoom restores
 * the automatic range. paintEvent and Picture share PaintChart, and every painter step maps values
 * to pixels through PlotRect and ToPixel, whose margins are cached from the automatic ranges.
 */
#include "bar_chart.h"

#include "ui_helpers.h"

#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace kog {

namespace {

// Date-time x values are milliseconds since the epoch, so a day is this many of them.
constexpr double DayMs = 24.0 * 3600.0 * 1000.0;
constexpr int MarkPointer = 12;    // length of the pointer line of a value label
constexpr int TickLength = 4;
constexpr int MinLabelGap = 6;     // pixels between two bottom-axis labels
constexpr int MinGridGap = 24;     // pixels between two lines of the left axis
// The trailing space separates the word from the value that follows it.
const char *const BestText = "Bestwert ";

QFont LabelFont() { return MakeFont("Arial", 11); }
QFont BestFont() { return MakeFont("Arial", 12, true); }
QFont EmptyTextFont() { return MakeFont("Arial", 12, true); }

// Numbers the player reads take the German format on every system.
const QLocale &GermanNumbers() {
    // Built once on first use and then shared.
    static const QLocale german = [] {
        QLocale l(QLocale::German, QLocale::Germany);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return german;
}

QColor WithAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// The ends of a shown range stay within half the largest double on each side,
// so the width of a range is a finite number.
constexpr double RangeLimit = std::numeric_limits<double>::max() / 2;

// Pixel positions of values far outside the shown range are held at this
// distance: far beyond any screen, and small enough for the painter and for
// the conversions to whole pixels.
constexpr double PixelLimit = 1e7;

double LimitPixel(double v) {
    // NaN, which arises for example from an infinite value minus itself, is put at pixel 0.
    if (std::isnan(v)) return 0;
    return std::clamp(v, -PixelLimit, PixelLimit);
}

// The moments a date-time axis can name: the years 1 to 9999.
constexpr double MinDateTimeMs = -62135596800000.0;
constexpr double MaxDateTimeMs = 253402300799999.0;

// The smallest range an axis may be zoomed to around [Lo, Hi].
double SmallestRange(double Lo, double Hi, double Floor) {
    // The larger of the absolute Floor and RelativeMinRange times the larger end magnitude, so far
    // from zero the smallest allowed width grows with the values.
    return std::max(Floor, std::max(std::fabs(Lo), std::fabs(Hi)) * TVELBarChart::RelativeMinRange);
}

// Makes [Lo, Hi] a range the axes can divide: ends within RangeLimit and a
// width that does not vanish in the rounding of the ends (far from zero a pad
// of one unit does).
void KeepDivisible(double &Lo, double &Hi) {
    // After clamping, a range that is too narrow is widened to twice the least width. A positive
    // Hi moves Lo down and otherwise Hi moves up, so the moved end stays inside RangeLimit.
    Lo = std::clamp(Lo, -RangeLimit, RangeLimit);
    Hi = std::clamp(Hi, -RangeLimit, RangeLimit);
    const double least = SmallestRange(Lo, Hi, 1e-300);
    if (Hi - Lo >= least) return;
    if (Hi > 0) Lo = Hi - 2 * least;
    else Hi = Lo + 2 * least;
}

// The values k * Step - Offset (k whole) that lie in [Lo, Hi], ascending and
// distinct, at most MaxTicks of them. Each one is computed from its k: adding
// the step again and again stops changing the value once the step is smaller
// than the rounding of the values, and such a loop never ends.
std::vector<double> StepTicks(double Lo, double Hi, double Step, double Offset = 0) {
    std::vector<double> ticks;
    // A non-positive, NaN or infinite step, a non-finite end or a reversed range yields no ticks.
    if (!(Step > 0) || !std::isfinite(Step) || !std::isfinite(Lo) || !std::isfinite(Hi) || !(Hi >= Lo)) return ticks;
    const double first = std::ceil((Lo + Offset) / Step - 1e-9);
    // The 1e-9 keeps an end that is a multiple of Step up to rounding. Example: Hi 0.3 with Step
    // 0.1 gives 2.9999999999999996; without the tolerance, floor would give 2 and the tick at 0.3
    // would be lost.
    const double last = std::floor((Hi + Offset) / Step + 1e-9);
    if (!std::isfinite(first) || !std::isfinite(last) || last < first) return ticks;
    // The count is capped at MaxTicks. When the cap applies, only the lowest ticks from first
    // onward are produced.
    const int count = static_cast<int>(std::min(last - first + 1, static_cast<double>(TVELBarChart::MaxTicks)));
    ticks.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double v = (first + i) * Step - Offset;
        // Where (first + i) * Step rounds to the same double as the previous tick, the value is
        // skipped, which keeps the list strictly rising.
        if (!std::isfinite(v) || (!ticks.empty() && !(v > ticks.back()))) continue;
        ticks.push_back(v);
    }
    return ticks;
}

} // namespace

TVELBarChart::TVELBarChart(QWidget *parent) : QWidget(parent) {
    // PaintChart fills the whole widget, so Qt need not clear it first. ComputeAutoRange gives
    // valid ranges before any bar is added.
    setAttribute(Qt::WA_OpaquePaintEvent);
    ComputeAutoRange();
}

// ---------------------------------------------------------------- series

void TVELBarChart::Clear() {
    FBars.clear();
    // An empty list counts as sorted again, so VisibleBars can binary-search once more.
    FSorted = true;
    Changed();
}

void TVELBarChart::AddBar(double X, double Y, const QString &Label, const QColor &Color) {
    // Non-finite values are dropped without a repaint.
    if (!std::isfinite(X) || !std::isfinite(Y)) return;
    // One bar with a smaller X than the last clears FSorted until the next Clear. VisibleBars then
    // returns all bars and no trend is drawn.
    if (!FBars.empty() && X < FBars.back().X) FSorted = false;
    FBars.push_back({X, Y, Label, Color});
    Changed();
}

void TVELBarChart::BeginUpdate() { ++FUpdateCount; }

void TVELBarChart::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored; only the outermost EndUpdate runs
    // Changed, once for all changes made in between.
    if (FUpdateCount == 0) return;
    if (--FUpdateCount == 0) Changed();
}

void TVELBarChart::Changed() {
    if (FUpdateCount > 0) return;
    ComputeAutoRange();
    update();
}

void TVELBarChart::ComputeAutoRange() {
    // With no bars, a date axis shows the day up to now and a plain axis shows 0 to 1.
    if (FBars.empty()) {
        FBarStep = FDateTimeAxis ? DayMs / 2 : 1.0;
        if (FDateTimeAxis) {
            const double now = static_cast<double>(QDateTime::currentMSecsSinceEpoch());
            FAutoXMin = now - DayMs;
            FAutoXMax = now;
        } else {
            FAutoXMin = 0;
            FAutoXMax = 1;
        }
        FAutoYMin = 0;
        FAutoYMax = 1;
    } else {
        // y0 and y1 start at 0, so the y range always contains zero and bars stand on a zero
        // baseline.
        double x0 = FBars.front().X, x1 = x0, y0 = 0, y1 = 0;
        for (const TBar &b : FBars) {
            x0 = std::min(x0, b.X);
            x1 = std::max(x1, b.X);
            y0 = std::min(y0, b.Y);
            y1 = std::max(y1, b.Y);
        }
        // Half the mean distance of the bars at each end of the axis: the
        // outer bars stand wholly inside it, clear of the left axis. A single
        // bar (or bars at one x) gets a whole unit on each side.
        const bool spread = FBars.size() > 1 && x1 - x0 > 0;
        // FBarStep is the mean spacing of the bars. Example: bars at 0, 10 and 20 give a step of
        // 10, a pad of 5 and an x range of -5 to 25.
        FBarStep = spread ? (x1 - x0) / static_cast<double>(FBars.size() - 1) : (FDateTimeAxis ? DayMs / 2 : 1.0);
        const double pad = spread ? FBarStep / 2 : FBarStep;
        x0 -= pad;
        x1 += pad;
        // All values at zero, for example, give a y range of 0 to 1.
        if (y1 - y0 <= 1e-12) y1 = y0 + 1;
        KeepDivisible(x0, x1);
        KeepDivisible(y0, y1);
        FAutoXMin = x0;
        FAutoXMax = x1;
        FAutoYMin = y0;
        FAutoYMax = y1;
    }
    // Any data change drops the zoom and the cached margins, since the margins are measured from
    // the automatic ranges.
    FXMin = FAutoXMin;
    FXMax = FAutoXMax;
    FYMin = FAutoYMin;
    FYMax = FAutoYMax;
    FZoomed = false;
    FMarginsValid = false;
}

std::vector<double> TVELBarChart::Trend() const {
    // Each point is the mean of the bars in the last TrendWindow positions, or of fewer at the
    // start. With a window of 3, the values 3, 6, 9, 12 give 3, 4.5, 6, 9.
    std::vector<double> out(FBars.size());
    double sum = 0;
    for (size_t i = 0; i < FBars.size(); ++i) {
        sum += FBars[i].Y;
        // The bar leaving the window is subtracted, so each step costs one addition and one
        // subtraction.
        if (i >= TrendWindow) sum -= FBars[i - TrendWindow].Y;
        const size_t n = std::min<size_t>(i + 1, TrendWindow);
        if (std::isfinite(sum)) {
            out[i] = sum / static_cast<double>(n);
        } else {
            // Values near the ends of the doubles overflow the running sum:
            // the window is summed afresh, and its mean from scaled values.
            sum = 0;
            double mean = 0;
            for (size_t k = i + 1 - n; k <= i; ++k) {
                sum += FBars[k].Y;
                mean += FBars[k].Y / static_cast<double>(n);
            }
            out[i] = mean;
        }
    }
    return out;
}

int TVELBarChart::BestIndex() const {
    int best = -1;
    for (int i = 0; i < BarCount(); ++i)
        if (best < 0 || FBars[static_cast<size_t>(i)].Y >= FBars[static_cast<size_t>(best)].Y) best = i;
    return best;
}

QString TVELBarChart::ValueText(double Value) {
    // Three decimals, then trailing zeros and a lone comma are cut. Examples: 2.5 gives "2,5", 3
    // gives "3", and -0.0004 gives "-0,000", then "-0", which becomes "0".
    QString s = GermanNumbers().toString(Value, 'f', 3);
    const QChar dp = QLatin1Char(',');
    if (s.contains(dp)) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(dp)) s.chop(1);
    }
    if (s == QStringLiteral("-0")) s = QStringLiteral("0");
    return s;
}

// ---------------------------------------------------------------- settings

void TVELBarChart::SetDateTimeAxis(bool Value) {
    // An unchanged value returns early, so the zoom is not reset.
    if (Value == FDateTimeAxis) return;
    FDateTimeAxis = Value;
    Changed();
}

void TVELBarChart::SetDateTimeFormat(const QString &Value) {
    FDateTimeFormat = Value;
    // Date labels change width with the format, so the bottom margin must be measured again.
    FMarginsValid = false;
    update();
}

void TVELBarChart::SetBottomAxisEndPosition(double Percent) {
    // A NaN or infinite percentage is ignored.
    if (!std::isfinite(Percent)) return;
    FEndPosition = Percent;
    update();
}

void TVELBarChart::SetEmptyText(const QString &Value) {
    FEmptyText = Value;
    update();
}

void TVELBarChart::SetMarksVisible(bool Value) {
    FMarksVisible = Value;
    update();
}

void TVELBarChart::SetTrendVisible(bool Value) {
    FTrendVisible = Value;
    update();
}

// ---------------------------------------------------------------- geometry

TVELBarChart::TAxisMargins TVELBarChart::Margins() const {
    // FMargins is reused until ComputeAutoRange or SetDateTimeFormat clears FMarginsValid.
    if (FMarginsValid) return FMargins;
    const QFontMetrics fm(LabelFont());
    TAxisMargins &m = FMargins;
    // From the automatic ranges, so zoom and panning keep the plot in place.
    const QString yWidest = ValueText(std::fabs(FAutoYMin) > std::fabs(FAutoYMax) ? FAutoYMin : FAutoYMax) +
                            QStringLiteral(",00");
    // The end with the larger magnitude gives the widest value label; the extra ",00" leaves room
    // for tick labels with more decimals.
    m.Left = fm.horizontalAdvance(yWidest) + TickLength + 6;
    // Room above the plot for a value label and its pointer above the highest bar.
    m.Top = fm.height() + MarkPointer + 6;
    m.Right = 10;
    // A fixed sample date-time formatted with FDateTimeFormat stands for the widest date label. A
    // numeric axis uses the integer part of its larger end plus one more digit.
    const QString xWidest =
        FDateTimeAxis ? QDateTime(QDate(2028, 12, 28), QTime(23, 58, 58)).toString(FDateTimeFormat)
                      : QString::number(std::trunc(std::max(std::fabs(FAutoXMin), std::fabs(FAutoXMax))), 'f', 0) +
                            QStringLiteral("0");
    // Bottom-axis labels are turned upright, so their text width sets the height of the bottom
    // margin.
    m.Bottom = fm.horizontalAdvance(xWidest) + TickLength + 8;
    FMarginsValid = true;
    return m;
}

QRect TVELBarChart::PlotRect(const QSize &Size) const {
    const TAxisMargins m = Margins();
    // At least one pixel in each direction, so divisions by the plot size never divide by zero.
    const int w = std::max(1, Size.width() - m.Left - m.Right);
    const int h = std::max(1, Size.height() - m.Top - m.Bottom);
    return QRect(m.Left, m.Top, w, h);
}

double TVELBarChart::AxisLeft(const QSize &Size) const { return PlotRect(Size).left(); }

double TVELBarChart::AxisRight(const QSize &Size) const {
    const QRect plot = PlotRect(Size);
    // FEndPosition is the percentage of the plot width at which FXMax sits, never less than
    // MinEndPosition. With a plot 400 pixels wide and 75, FXMax lies 300 pixels right of the left
    // axis.
    return plot.left() + plot.width() * std::max(FEndPosition, MinEndPosition) / 100.0;
}

QPointF TVELBarChart::ToPixel(double X, double Y, const QSize &Size) const {
    const QRect plot = PlotRect(Size);
    const double left = plot.left();
    const double right = left + plot.width() * std::max(FEndPosition, MinEndPosition) / 100.0;
    const double bottom = plot.top() + plot.height();
    // Linear mapping. Example: with FXMin 0, FXMax 10, left at 50 and right at 250, X 5 falls at
    // pixel 150. y is inverted because pixel rows grow downward.
    const double px = left + (X - FXMin) / (FXMax - FXMin) * (right - left);
    const double py = bottom - (Y - FYMin) / (FYMax - FYMin) * plot.height();
    return {LimitPixel(px), LimitPixel(py)};
}

double TVELBarChart::BarWidth(const QSize &Size) const {
    const double perUnit = (AxisRight(Size) - AxisLeft(Size)) / (FXMax - FXMin);
    // FBarStep in x units times pixels per unit times BarWidthPercent. The result is kept between
    // 1 pixel and PixelLimit, and a non-finite width becomes PixelLimit.
    const double width = FBarStep * perUnit * BarWidthPercent / 100.0;
    return std::isfinite(width) ? std::clamp(width, 1.0, PixelLimit) : PixelLimit;
}

std::pair<int, int> TVELBarChart::VisibleBars(double X0, double X1) const {
    // When sorted, the bars with X in [X0, X1] are found by binary search as a half-open index
    // range; otherwise all bars are returned.
    if (!FSorted) return {0, BarCount()};
    const auto lo = std::lower_bound(FBars.begin(), FBars.end(), X0, [](const TBar &b, double x) { return b.X < x; });
    const auto hi = std::upper_bound(FBars.begin(), FBars.end(), X1, [](double x, const TBar &b) { return x < b.X; });
    return {static_cast<int>(lo - FBars.begin()), static_cast<int>(hi - FBars.begin())};
}

double TVELBarChart::NiceStep(double MinStep) const {
    if (!(MinStep > 0) || !std::isfinite(MinStep)) return 1;
    // Picks the smallest of 1, 2, 5 or 10 times the power of ten below MinStep that is not smaller
    // than it. Example: 0.037 has base 0.01 and gives 0.05. The 1e-9 keeps an exact 0.05 from
    // being pushed to 0.1 by rounding.
    const double base = std::pow(10.0, std::floor(std::log10(MinStep)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * base >= MinStep * (1 - 1e-9)) return m * base;
    return 10 * base;
}

double TVELBarChart::DateStep(double MinStep) const {
    constexpr double S = 1000, M = 60 * S, H = 60 * M, D = DayMs;
    const double steps[] = {S,      2 * S,  5 * S,  10 * S, 15 * S, 30 * S,  M,       2 * M,   5 * M,
                            10 * M, 15 * M, 30 * M, H,      2 * H,  3 * H,   6 * H,   12 * H,  D,
                            2 * D,  7 * D,  14 * D, 30 * D, 61 * D, 91 * D,  182 * D, 365 * D};
    // The first step on this scale not below MinStep. Example: a minimum of 40 minutes gives one
    // hour. Above a year, whole multiples of 365 days are used.
    for (const double s : steps)
        if (s >= MinStep) return s;
    return std::ceil(MinStep / (365 * D)) * 365 * D;
}

std::vector<std::pair<double, QString>> TVELBarChart::BottomTicks(const QSize &Size) const {
    std::vector<std::pair<double, QString>> ticks;
    const QRect plot = PlotRect(Size);
    const double perUnit = (AxisRight(Size) - AxisLeft(Size)) / (FXMax - FXMin);
    if (!(perUnit > 0) || !std::isfinite(perUnit)) return ticks;
    // Rotated labels take their font height along the axis, so label height plus gap, converted to
    // x units, is the least step between ticks.
    const double minStep = (QFontMetrics(LabelFont()).height() + MinLabelGap) / perUnit;
    // The part of the axis inside the plot.
    const double x0 = FXMin + (plot.left() - AxisLeft(Size)) / perUnit;
    const double x1 = FXMin + (plot.left() + plot.width() - AxisLeft(Size)) / perUnit;
    double lo = std::max(FXMin, x0), hi = std::min(FXMax, x1);
    if (FDateTimeAxis) {
        // Kept to the years a QDateTime can represent before any conversion.
        lo = std::max(lo, MinDateTimeMs);
        hi = std::min(hi, MaxDateTimeMs);
        if (!(hi >= lo)) return ticks;
        const double step = DateStep(minStep);
        // Steps of a day and more start at local midnight.
        const double offset =
            QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(lo)).offsetFromUtc() * 1000.0;
        for (const double t : StepTicks(lo, hi, step, offset))
            ticks.emplace_back(t, QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::round(t))).toString(FDateTimeFormat));
    } else {
        // If every bar sits on a whole x, or there are no bars, the step is at least 1, so no
        // fractional labels fall between bar positions.
        bool integral = true;
        for (const TBar &b : FBars)
            if (b.X != std::floor(b.X)) {
                integral = false;
                break;
            }
        double step = NiceStep(minStep);
        if (integral) step = std::max(step, 1.0);
        for (const double t : StepTicks(lo, hi, step)) ticks.emplace_back(t, ValueText(t));
    }
    return ticks;
}

std::vector<double> TVELBarChart::LeftTicks(const QSize &Size) const {
    // The minimum step is the value range that spans MinGridGap pixels of plot height, so grid
    // lines are at least that far apart.
    return StepTicks(FYMin, FYMax, NiceStep((FYMax - FYMin) * MinGridGap / PlotRect(Size).height()));
}

// ---------------------------------------------------------------- zoom and panning

void TVELBarChart::UndoZoom() {
    FXMin = FAutoXMin;
    FXMax = FAutoXMax;
    FYMin = FAutoYMin;
    FYMax = FAutoYMax;
    FZoomed = false;
    // RangeChanged is emitted even when the range was not zoomed.
    emit RangeChanged();
    update();
}

void TVELBarChart::ZoomToRect(const QRect &Pixels) {
    // The dragged pixel rectangle is mapped back to values by inverting ToPixel. Its top edge
    // gives the upper y value ny1.
    const QRect r = Pixels.normalized();
    if (r.width() < 1 || r.height() < 1) return;
    const QRect plot = PlotRect();
    const double left = AxisLeft(size()), right = AxisRight(size());
    const double bottom = plot.top() + plot.height();
    const double xPer = (FXMax - FXMin) / (right - left);
    const double yPer = (FYMax - FYMin) / plot.height();
    const double nx0 = FXMin + (r.left() - left) * xPer;
    const double nx1 = FXMin + (r.left() + r.width() - left) * xPer;
    const double ny0 = FYMin + (bottom - (r.top() + r.height())) * yPer;
    const double ny1 = FYMin + (bottom - r.top()) * yPer;
    if (!std::isfinite(nx0) || !std::isfinite(nx1) || !std::isfinite(ny0) || !std::isfinite(ny1)) return;
    // A range narrower than SmallestRange, with MinDateTimeRange as the floor for date axes, or a
    // non-finite one is refused and the view stays as it was.
    if (!(nx1 - nx0 >= SmallestRange(nx0, nx1, FDateTimeAxis ? MinDateTimeRange : MinXRange))) return;
    if (!(ny1 - ny0 >= SmallestRange(ny0, ny1, MinYRange))) return;
    FXMin = nx0;
    FXMax = nx1;
    FYMin = ny0;
    FYMax = ny1;
    FZoomed = true;
    emit RangeChanged();
    update();
}

void TVELBarChart::PanBy(const QPoint &Delta) {
    const QRect plot = PlotRect();
    const double xPer = (FXMax - FXMin) / (AxisRight(size()) - AxisLeft(size()));
    const double yPer = (FYMax - FYMin) / plot.height();
    // Dragging right lowers the x range, so the content follows the mouse. Example: 10 pixels with
    // 0.5 units per pixel shifts the range by 5. y is added because pixel rows grow downward.
    const double nx0 = FXMin - Delta.x() * xPer, nx1 = FXMax - Delta.x() * xPer;
    const double ny0 = FYMin + Delta.y() * yPer, ny1 = FYMax + Delta.y() * yPer;
    // Far enough out the ends of a range would round together or overflow.
    const auto keeps = [](double Lo, double Hi, double Span) {
        // The moved range must keep its width within 0.1% and stay inside RangeLimit; otherwise
        // this pan step is dropped.
        return std::isfinite(Lo) && std::isfinite(Hi) && std::fabs(Hi - Lo - Span) <= Span * 1e-3 &&
               std::max(std::fabs(Lo), std::fabs(Hi)) <= RangeLimit;
    };
    if (!keeps(nx0, nx1, FXMax - FXMin) || !keeps(ny0, ny1, FYMax - FYMin)) return;
    FXMin = nx0;
    FXMax = nx1;
    FYMin = ny0;
    FYMax = ny1;
    FZoomed = true;
    emit RangeChanged();
    update();
}

void TVELBarChart::ZoomGesture(const QPoint &From, const QPoint &To) {
    const int dx = To.x() - From.x(), dy = To.y() - From.y();
    // A drag up and to the left undoes the zoom. A drag down and to the right by at least
    // MinZoomPixels on both axes zooms. Any other drag does nothing.
    if (dx < 0 && dy < 0) UndoZoom();
    else if (dx >= MinZoomPixels && dy >= MinZoomPixels) ZoomToRect(QRect(From, To));
}

void TVELBarChart::mousePressEvent(QMouseEvent *event) {
    const QPoint pos = event->position().toPoint();
    // Only one drag runs at a time: a left press starts a zoom only while no pan runs, and a right
    // press starts a pan only while no zoom runs.
    if (event->button() == Qt::LeftButton && !FPanDrag) {
        FZoomDrag = true;
        FDragFrom = FDragTo = pos;
    } else if (event->button() == Qt::RightButton && !FZoomDrag) {
        FPanDrag = true;
        FPanLast = pos;
        setCursor(Qt::ClosedHandCursor);
    }
    event->accept();
}

void TVELBarChart::mouseMoveEvent(QMouseEvent *event) {
    const QPoint pos = event->position().toPoint();
    if (FZoomDrag) {
        // Repaints so PaintChart draws the dashed rectangle at the new corner.
        FDragTo = pos;
        update();
    } else if (FPanDrag) {
        PanBy(pos - FPanLast);
        FPanLast = pos;
    }
    event->accept();
}

void TVELBarChart::mouseReleaseEvent(QMouseEvent *event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && FZoomDrag) {
        FZoomDrag = false;
        // The repaint after ZoomGesture clears the dashed rectangle even when the zoom was
        // refused.
        ZoomGesture(FDragFrom, pos);
        update();
    } else if (event->button() == Qt::RightButton && FPanDrag) {
        FPanDrag = false;
        unsetCursor();
    }
    event->accept();
}

// ---------------------------------------------------------------- painting

void TVELBarChart::paintEvent(QPaintEvent *) {
    QPainter p(this);
    PaintChart(p, size());
}

QImage TVELBarChart::Picture(double DevicePixelRatio) const {
    // A non-positive or non-finite ratio is taken as 1. The image holds that many physical pixels
    // per logical pixel, and painting uses the widget's logical size.
    const double dpr = DevicePixelRatio > 0 && std::isfinite(DevicePixelRatio) ? DevicePixelRatio : 1.0;
    QImage img((QSizeF(size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::white);
    QPainter p(&img);
    PaintChart(p, size());
    return img;
}

std::pair<int, int> TVELBarChart::BarsInPlot(const QSize &Size, const QRect &Plot) const {
    const double perUnit = (AxisRight(Size) - AxisLeft(Size)) / (FXMax - FXMin);
    // The x range is widened by half a bar plus one pixel on each side, so bars partly inside the
    // plot are still painted.
    const double halfBar = BarWidth(Size) / 2 + 1;
    const double x0 = FXMin + (Plot.left() - halfBar - AxisLeft(Size)) / perUnit;
    const double x1 = FXMin + (Plot.left() + Plot.width() + halfBar - AxisLeft(Size)) / perUnit;
    return VisibleBars(x0, x1);
}

void TVELBarChart::PaintChart(QPainter &P, const QSize &Size) const {
    P.save();
    P.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    if (ShowsEmptyText()) {
        PaintEmptyText(P, Size);
    } else {
        const QRect plot = PlotRect(Size);
        PaintAxes(P, Size, plot);
        // Bars and trend are clipped to the plot. Value labels and the best marker are not, so
        // they can reach into the margins; the best bar is drawn last, on top of the rest.
        const auto [first, last] = BarsInPlot(Size, plot);
        const int best = BestIndex();

        P.save();
        P.setClipRect(plot);
        PaintBars(P, Size, plot, first, last);
        if (FTrendVisible) PaintTrend(P, Size, plot, first, last);
        P.restore();
        PaintMarks(P, Size);
        if (best >= first && best < last) PaintBest(P, Size, plot, best);
    }

    // The zoom rectangle is drawn over the chart and over the empty text alike.
    if (FZoomDrag) {
        P.setPen(QPen(ZoomRectColor(), 1, Qt::DashLine));
        P.setBrush(Qt::NoBrush);
        P.drawRect(QRect(FDragFrom, FDragTo).normalized());
    }
    // The chart's own dotted border.
    P.setPen(QPen(QColor(96, 96, 96), 1, Qt::DotLine));
    P.setBrush(Qt::NoBrush);
    P.drawRect(QRect(0, 0, Size.width() - 1, Size.height() - 1));
    P.restore();
}

void TVELBarChart::PaintAxes(QPainter &P, const QSize &Size, const QRect &Plot) const {
    const QFont font = LabelFont();
    const QFontMetrics fm(font);
    P.setFont(font);
    const double bottom = Plot.top() + Plot.height();

    // Left axis: lines across the plot at nice values.
    for (const double v : LeftTicks(Size)) {
        // Only the y pixel is used, so any x value serves here.
        const double y = ToPixel(0, v, Size).y();
        P.setPen(QPen(QColor(210, 210, 210), 1, Qt::DotLine));
        P.drawLine(QPointF(Plot.left(), y), QPointF(Plot.left() + Plot.width(), y));
        P.setPen(Qt::black);
        P.drawLine(QPointF(Plot.left() - TickLength, y), QPointF(Plot.left(), y));
        // The label box runs from the widget's left edge to just before the tick and is
        // right-aligned against it.
        const QRectF box(0, y - fm.height() / 2.0, Plot.left() - TickLength - 3, fm.height());
        P.drawText(box, Qt::AlignRight | Qt::AlignVCenter, ValueText(v));
    }

    // Bottom axis: ticks and labels turned by 90 degrees, read upwards.
    P.setPen(Qt::black);
    for (const auto &[x, text] : BottomTicks(Size)) {
        const double px = ToPixel(x, 0, Size).x();
        P.drawLine(QPointF(px, bottom), QPointF(px, bottom + TickLength));
        const int w = fm.horizontalAdvance(text);
        P.save();
        // After the -90 degree turn the text runs upward. Its box spans -w to 0, so the end of the
        // label meets the tick below the axis.
        P.translate(px, bottom + TickLength + 2);
        P.rotate(-90);
        P.drawText(QRectF(-w, -fm.height() / 2.0, w, fm.height()), Qt::AlignRight | Qt::AlignVCenter, text);
        P.restore();
    }
    P.drawLine(QPointF(Plot.left(), Plot.top()), QPointF(Plot.left(), bottom));
    P.drawLine(QPointF(Plot.left(), bottom), QPointF(Plot.left() + Plot.width(), bottom));
}

void TVELBarChart::PaintBars(QPainter &P, const QSize &Size, const QRect &Plot, int First, int Last) const {
    if (First >= Last) return;
    const double width = BarWidth(Size);
    // The baseline is value 0, or the nearer end of the y range when zero is out of view.
    const double base = ToPixel(0, std::clamp(0.0, FYMin, FYMax), Size).y();
    // Bars at least 3 pixels wide are drawn as arrows; narrower ones fall back to one line per
    // pixel column.
    if (width >= 3) {
        P.setRenderHint(QPainter::Antialiasing, true);
        for (int i = First; i < Last; ++i) {
            const TBar &b = FBars[static_cast<size_t>(i)];
            const QPointF top = ToPixel(b.X, b.Y, Size);
            const double height = base - top.y(); // negative for values below zero
            // Bars less than half a pixel high are skipped.
            if (std::fabs(height) < 0.5) continue;
            const double dir = height > 0 ? 1 : -1;
            // The head is at most 60% of the width and at most half the bar's height. dir flips it
            // for negative bars so the tip always points away from the baseline.
            const double head = std::min(width * 0.6, std::fabs(height) * 0.5) * dir;
            const double half = width / 2, shaft = width * 0.3;
            const double x = top.x();
            const QPolygonF arrow{
                {x - shaft, base},       {x - shaft, top.y() + head}, {x - half, top.y() + head}, {x, top.y()},
                {x + half, top.y() + head}, {x + shaft, top.y() + head}, {x + shaft, base},
            };
            P.setPen(Qt::NoPen);
            // Each arrow is drawn twice: a faint fill at a third of BarAlpha, then a vertical
            // hatch with a darker outline.
            P.setBrush(WithAlpha(b.Color, BarAlpha / 3));
            P.drawPolygon(arrow);
            P.setBrush(QBrush(WithAlpha(b.Color, BarAlpha), Qt::VerPattern));
            P.setPen(QPen(WithAlpha(b.Color.darker(150), BarAlpha), 1));
            P.drawPolygon(arrow);
        }
        P.setRenderHint(QPainter::Antialiasing, false);
        return;
    }
    // More bars than room: per pixel column one line as high as its highest bar.
    const int cols = Plot.width();
    std::vector<int> top(static_cast<size_t>(cols), INT_MAX), bot(static_cast<size_t>(cols), INT_MIN);
    std::vector<int> owner(static_cast<size_t>(cols), -1);
    for (int i = First; i < Last; ++i) {
        const TBar &b = FBars[static_cast<size_t>(i)];
        const QPointF t = ToPixel(b.X, b.Y, Size);
        const int y0 = static_cast<int>(std::floor(std::min(t.y(), base)));
        const int y1 = static_cast<int>(std::ceil(std::max(t.y(), base)));
        // The columns a bar covers span its width and are clipped to the plot.
        const int c0 = std::max(0, static_cast<int>(std::floor(t.x() - width / 2)) - Plot.left());
        const int c1 = std::min(cols - 1, static_cast<int>(std::floor(t.x() + width / 2)) - Plot.left());
        for (int c = c0; c <= c1; ++c) {
            auto &tp = top[static_cast<size_t>(c)];
            if (y0 < tp || owner[static_cast<size_t>(c)] < 0) {
                tp = std::min(tp, y0);
                owner[static_cast<size_t>(c)] = i;
            }
            bot[static_cast<size_t>(c)] = std::max(bot[static_cast<size_t>(c)], y1);
        }
    }
    // One batch of lines per colour: far cheaper than a fill per column.
    std::vector<std::pair<QRgb, QVector<QLine>>> batches;
    for (int c = 0; c < cols; ++c) {
        const int i = owner[static_cast<size_t>(c)];
        if (i < 0) continue;
        const QRgb rgb = FBars[static_cast<size_t>(i)].Color.rgb();
        // Batches are found by a linear search on the colour value.
        auto it = std::find_if(batches.begin(), batches.end(), [rgb](const auto &b) { return b.first == rgb; });
        if (it == batches.end()) it = batches.insert(batches.end(), {rgb, QVector<QLine>()});
        const int x = Plot.left() + c;
        // The line ends one pixel above the bottom, but it is always at least one pixel long.
        it->second.append(QLine(x, top[static_cast<size_t>(c)], x, std::max(top[static_cast<size_t>(c)], bot[static_cast<size_t>(c)] - 1)));
    }
    P.setRenderHint(QPainter::Antialiasing, false);
    for (const auto &[rgb, lines] : batches) {
        // FlatCap keeps each line from reaching past its end points.
        P.setPen(QPen(WithAlpha(QColor::fromRgb(rgb), BarAlpha), 1, Qt::SolidLine, Qt::FlatCap));
        P.drawLines(lines);
    }
}

std::vector<std::pair<int, QRectF>> TVELBarChart::MarkBoxes(const QSize &Size) const {
    std::vector<std::pair<int, QRectF>> boxes;
    if (!FMarksVisible) return boxes;
    const QRect plot = PlotRect(Size);
    const auto [first, last] = BarsInPlot(Size, plot);
    const int best = BestIndex();
    const QFontMetrics fm(LabelFont());
    const double base = ToPixel(0, std::clamp(0.0, FYMin, FYMax), Size).y();
    const double plotLeft = plot.left(), plotRight = plot.left() + plot.width();
    const double plotTop = plot.top(), plotBottom = plot.top() + plot.height();
    double lastRight = -1e300;
    // Labels that would overlap the one before are left out. A label that did
    // not fit tells how far on the next one can start, so the bars crowded
    // in between are passed over without measuring their texts.
    double skipUntil = -1e300;
    for (int i = first; i < last; ++i) {
        if (i == best) continue; // the best bar carries its own label
        const TBar &b = FBars[static_cast<size_t>(i)];
        const QPointF t = ToPixel(b.X, b.Y, Size);
        if (t.x() < plotLeft || t.x() > plotRight) continue;
        // A bar whose top the zoom cut off has no label: it would point at
        // nothing and, below the plot, cover the bottom-axis labels.
        if (t.y() < plotTop - 0.5 || t.y() > plotBottom + 0.5) continue;
        // A bar within 2 pixels of the last label's right edge, or before skipUntil, is passed
        // over without measuring its text.
        if (t.x() - 2 <= lastRight || t.x() < skipUntil) continue;
        const QString text = b.Label.isEmpty() ? ValueText(b.Y) : b.Label;
        const int w = fm.horizontalAdvance(text) + 6, h = fm.height() + 2;
        // Example: with lastRight at 100 and a label 40 wide, skipUntil becomes 122, the first x
        // at which a label of that width could fit.
        if (t.x() - w / 2.0 <= lastRight + 2) {
            skipUntil = lastRight + 2 + w / 2.0;
            continue;
        }
        // Bars above the baseline get their label above them; bars below get it underneath.
        const bool up = t.y() <= base;
        const double end = up ? t.y() - MarkPointer : t.y() + MarkPointer;
        QRectF box(t.x() - w / 2.0, up ? end - h : end, w, h);
        // Next to the left axis the label leans to the right of its bar
        // rather than being cut by the axis.
        if (box.left() < plotLeft + 1) box.moveLeft(plotLeft + 1);
        // The box is kept below the widget's top edge and above the plot bottom.
        if (box.top() < 0) box.moveTop(0);
        if (box.bottom() > plotBottom) box.moveBottom(plotBottom);
        boxes.emplace_back(i, box);
        lastRight = box.right();
    }
    return boxes;
}

void TVELBarChart::PaintMarks(QPainter &P, const QSize &Size) const {
    const QFont font = LabelFont();
    P.setFont(font);
    for (const auto &[i, box] : MarkBoxes(Size)) {
        const TBar &b = FBars[static_cast<size_t>(i)];
        const QPointF t = ToPixel(b.X, b.Y, Size);
        // The pointer runs from the bar's top to the box edge nearest it.
        const double end = box.bottom() <= t.y() ? box.bottom() : box.top();
        P.setPen(QPen(QColor(90, 90, 90), 1, Qt::DotLine));
        P.drawLine(QPointF(t.x(), t.y()), QPointF(t.x(), end));
        P.setPen(QColor(150, 150, 150));
        P.setBrush(QColor(255, 255, 225));
        P.drawRect(box);
        P.setPen(Qt::black);
        P.drawText(box, Qt::AlignCenter, b.Label.isEmpty() ? ValueText(b.Y) : b.Label);
    }
}

void TVELBarChart::PaintEmptyText(QPainter &P, const QSize &Size) const {
    P.setFont(EmptyTextFont());
    P.setPen(QColor(64, 64, 64));
    P.drawText(QRect(QPoint(0, 0), Size).adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, FEmptyText);
}

void TVELBarChart::PaintTrend(QPainter &P, const QSize &Size, const QRect &Plot, int First, int Last) const {
    // No trend is drawn for unsorted bars or fewer than two bars. One bar beyond each side of the
    // visible range is included, so the clipped line reaches the plot edges.
    if (FBars.size() < 2 || !FSorted) return;
    const std::vector<double> trend = Trend();
    const int from = std::max(0, First - 1), to = std::min(BarCount(), Last + 1);
    if (to - from < 2) return;
    QPolygonF line;
    // Up to two points per pixel column are drawn as they are. Beyond that, each column's points
    // are averaged into one point at the column's centre.
    if (to - from <= 2 * Plot.width()) {
        line.reserve(to - from);
        for (int i = from; i < to; ++i) line << ToPixel(FBars[static_cast<size_t>(i)].X, trend[static_cast<size_t>(i)], Size);
    } else {
        // Many points per pixel column: the line goes through their mean.
        int col = INT_MIN, count = 0;
        double sum = 0, px = 0;
        const auto flush = [&] {
            if (count > 0) line << QPointF(px, sum / count);
        };
        for (int i = from; i < to; ++i) {
            const QPointF pt = ToPixel(FBars[static_cast<size_t>(i)].X, trend[static_cast<size_t>(i)], Size);
            const int c = static_cast<int>(std::floor(pt.x()));
            if (c != col) {
                flush();
                col = c;
                px = c + 0.5;
                sum = 0;
                count = 0;
            }
            sum += pt.y();
            ++count;
        }
        flush();
    }
    P.setRenderHint(QPainter::Antialiasing, true);
    P.setPen(QPen(QColor(0, 0, 128), 2, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    P.setBrush(Qt::NoBrush);
    P.drawPolyline(line);
    P.setRenderHint(QPainter::Antialiasing, false);
}

void TVELBarChart::PaintBest(QPainter &P, const QSize &Size, const QRect &Plot, int Best) const {
    const TBar &b = FBars[static_cast<size_t>(Best)];
    const QPointF t = ToPixel(b.X, b.Y, Size);
    // The marker is skipped when the best bar's top lies outside the plot, with one pixel of
    // tolerance vertically.
    if (t.x() < Plot.left() || t.x() > Plot.left() + Plot.width()) return;
    if (t.y() < Plot.top() - 1 || t.y() > Plot.top() + Plot.height() + 1) return;
    const QColor red(200, 0, 0);
    P.setRenderHint(QPainter::Antialiasing, true);
    P.setPen(QPen(Qt::white, 1));
    P.setBrush(red);
    P.drawEllipse(t, 4.5, 4.5);
    P.setRenderHint(QPainter::Antialiasing, false);
    const QFont font = BestFont();
    const QFontMetrics fm(font);
    const QString text = QString::fromUtf8(BestText) + ValueText(b.Y);
    const int w = fm.horizontalAdvance(text) + 8, h = fm.height() + 2;
    QRectF box(t.x() - w / 2.0, t.y() - MarkPointer - h, w, h);
    // The label is held inside the widget horizontally. The max keeps the upper bound at least 1
    // when the label is wider than the widget, so the clamp range stays valid.
    box.moveLeft(std::clamp(box.left(), 1.0, std::max(1.0, Size.width() - w - 1.0)));
    if (box.top() < 1) box.moveTop(1);
    P.setPen(QPen(red, 1));
    P.drawLine(t, QPointF(t.x(), box.bottom()));
    P.setBrush(Qt::white);
    P.drawRect(box);
    P.setFont(font);
    P.drawText(box, Qt::AlignCenter, text);
}

} // namespace kog
