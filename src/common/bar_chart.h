#pragma once
// A bar chart of values over a numeric or date-time bottom axis: bars of their
// own colour drawn as hatched, translucent arrows, value labels on pointer
// lines, a moving-average line and a mark at the best value; zoom by dragging
// a rectangle with the left button (undone by dragging from bottom right to
// top left) and panning with the right button.
//
// The bottom axis ends at a share of the plot width (its end position in
// percent), so a value above 100 spreads the bars beyond the visible area.
// Bars should be added in ascending x (then only the visible ones are
// visited); where more bars than pixels meet, one line per pixel column
// stands for them, so painting costs the same for ten or ten thousand bars.
#include <QColor>
#include <QDateTime>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

namespace kog {

class TVELBarChart : public QWidget {
    Q_OBJECT
public:
    struct TBar {
        double X = 0;
        double Y = 0;
        QString Label; // empty: the value is shown
        QColor Color;
    };

    explicit TVELBarChart(QWidget *parent = nullptr);

    // --- the series ---
    void Clear();
    void AddBar(double X, double Y, const QString &Label, const QColor &Color);
    int BarCount() const { return static_cast<int>(FBars.size()); }
    const TBar &Bar(int Index) const { return FBars.at(static_cast<size_t>(Index)); }
    // Suspends repainting while bars are added; the last EndUpdate recomputes
    // the automatic ranges and repaints.
    void BeginUpdate();
    void EndUpdate();

    // --- the bottom axis ---
    // Date-time mode: x values are milliseconds since 1970-01-01 UTC and the
    // labels show local time in DateTimeFormat (a QDateTime format).
    bool DateTimeAxis() const { return FDateTimeAxis; }
    void SetDateTimeAxis(bool Value);
    QString DateTimeFormat() const { return FDateTimeFormat; }
    void SetDateTimeFormat(const QString &Value);
    // End of the bottom axis in percent of the plot width. Any value is kept;
    // the axis is drawn with at least 1 percent, so it never runs backwards.
    double BottomAxisEndPosition() const { return FEndPosition; }
    void SetBottomAxisEndPosition(double Percent);
    static constexpr double MinEndPosition = 1.0;

    // --- what is drawn besides the bars ---
    bool MarksVisible() const { return FMarksVisible; }
    void SetMarksVisible(bool Value);
    // The mean of the last TrendWindow values at every bar, as a line.
    bool TrendVisible() const { return FTrendVisible; }
    void SetTrendVisible(bool Value);
    static constexpr int TrendWindow = 10;
    // Moving average at every bar (the mean of it and up to nine before it).
    std::vector<double> Trend() const;
    // Index of the highest bar (the latest of equal ones), -1 without bars.
    int BestIndex() const;
    // Text of a value as the labels show it: up to three decimals with the
    // German decimal comma and no grouping, whatever the system locale.
    static QString ValueText(double Value);
    // Shown in place of the axes while the chart has no bars; empty: the
    // empty axes are drawn.
    QString EmptyText() const { return FEmptyText; }
    void SetEmptyText(const QString &Value);
    bool ShowsEmptyText() const { return FBars.empty() && !FEmptyText.isEmpty(); }

    // --- ranges, zoom and panning ---
    // The ranges shown: automatic from the data, or set by zoom and panning.
    double XMin() const { return FXMin; }
    double XMax() const { return FXMax; }
    double YMin() const { return FYMin; }
    double YMax() const { return FYMax; }
    bool Zoomed() const { return FZoomed; }
    // Back to the automatic ranges.
    void UndoZoom();
    // Shows the part of the chart inside the rectangle (widget pixels). A zoom
    // that would show less than the smallest range on either axis does
    // nothing: the labels could no longer tell their values apart.
    void ZoomToRect(const QRect &Pixels);
    // Smallest ranges a zoom may reach: the labels show three decimals, the
    // moments of the date-time axis go down to the second. Far from zero the
    // smallest range grows with the values (RelativeMinRange of the larger
    // end), so neighbouring ticks stay distinct doubles.
    static constexpr double MinXRange = 0.01;
    static constexpr double MinYRange = 0.01;
    static constexpr double MinDateTimeRange = 1000.0;
    static constexpr double RelativeMinRange = 1e-12;
    // Moves the shown part as a drag by `Delta` pixels moves it; a move that
    // would leave the range of numbers the chart can tell apart does nothing.
    void PanBy(const QPoint &Delta);
    // A drag of the left button from `From` to `To`: zoom when it goes right
    // and down by at least MinZoomPixels, undo the zoom when it goes left and up.
    void ZoomGesture(const QPoint &From, const QPoint &To);
    static constexpr int MinZoomPixels = 8;
    static QColor ZoomRectColor() { return QColor(128, 255, 0); }

    // --- geometry, for painting and for tests ---
    // The plot area of a chart of `Size` (inside the axis labels).
    QRect PlotRect(const QSize &Size) const;
    QRect PlotRect() const { return PlotRect(size()); }
    // Pixel position of a value in a chart of `Size`.
    QPointF ToPixel(double X, double Y, const QSize &Size) const;
    QPointF ToPixel(double X, double Y) const { return ToPixel(X, Y, size()); }
    // Width of a bar in pixels (45 percent of the mean distance of the bars).
    // The axis reaches half that distance beyond the outer bars, so the first
    // bar stands clear of the left axis with room for its value label.
    double BarWidth(const QSize &Size) const;
    static constexpr double BarWidthPercent = 45.0;
    static constexpr int BarAlpha = 168; // 34 percent transparent
    // Positions of the bottom-axis labels in the shown range, with their texts.
    std::vector<std::pair<double, QString>> BottomTicks(const QSize &Size) const;
    // Values of the left-axis lines in the shown range, ascending.
    std::vector<double> LeftTicks(const QSize &Size) const;
    // No axis has more ticks than this, whatever the values and the zoom.
    static constexpr int MaxTicks = 1000;

    // The value labels drawn: the bar index and the label's box. A label
    // stands only over a bar whose top is in the shown range, and never
    // leaves the plot downwards, so it cannot cover the bottom-axis labels.
    std::vector<std::pair<int, QRectF>> MarkBoxes(const QSize &Size) const;

    // Paints the whole chart into any painter (widget, picture, printer).
    void PaintChart(QPainter &P, const QSize &Size) const;
    // The chart as shown, as a picture of the widget's size with the given
    // pixel density (2: twice the pixels in each direction, as crisp as on a
    // screen of that density).
    QImage Picture(double DevicePixelRatio = 1.0) const;

    QSize sizeHint() const override { return {400, 300}; }
    QSize minimumSizeHint() const override { return {120, 100}; }

signals:
    // The shown ranges changed by zoom, undo or panning.
    void RangeChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct TAxisMargins {
        int Left = 0, Top = 0, Right = 0, Bottom = 0;
    };
    // Room for the axis labels; measured once per change of the automatic
    // ranges or the label format, as every pixel position depends on it.
    TAxisMargins Margins() const;
    mutable TAxisMargins FMargins;
    mutable bool FMarginsValid = false;
    double AxisLeft(const QSize &Size) const;
    double AxisRight(const QSize &Size) const;
    void ComputeAutoRange();
    void Changed();
    // Indexes [first, last) of the bars whose x lies in [x0, x1].
    std::pair<int, int> VisibleBars(double X0, double X1) const;
    double NiceStep(double MinStep) const;
    double DateStep(double MinStep) const;

    void PaintAxes(QPainter &P, const QSize &Size, const QRect &Plot) const;
    void PaintBars(QPainter &P, const QSize &Size, const QRect &Plot, int First, int Last) const;
    void PaintMarks(QPainter &P, const QSize &Size) const;
    void PaintEmptyText(QPainter &P, const QSize &Size) const;
    // The bars whose centre may reach into the plot.
    std::pair<int, int> BarsInPlot(const QSize &Size, const QRect &Plot) const;
    void PaintTrend(QPainter &P, const QSize &Size, const QRect &Plot, int First, int Last) const;
    void PaintBest(QPainter &P, const QSize &Size, const QRect &Plot, int Best) const;

    std::vector<TBar> FBars;
    bool FSorted = true;
    int FUpdateCount = 0;
    bool FDateTimeAxis = false;
    QString FDateTimeFormat = QStringLiteral("dd-MM-yy hh:mm:ss");
    double FEndPosition = 85.0;
    bool FMarksVisible = true;
    bool FTrendVisible = true;

    QString FEmptyText;

    double FAutoXMin = 0, FAutoXMax = 1, FAutoYMin = 0, FAutoYMax = 1;
    double FBarStep = 1; // mean distance of neighbouring bars on the x axis
    double FXMin = 0, FXMax = 1, FYMin = 0, FYMax = 1;
    bool FZoomed = false;

    // Mouse gestures.
    bool FZoomDrag = false;
    QPoint FDragFrom, FDragTo;
    bool FPanDrag = false;
    QPoint FPanLast;
};

} // namespace kog
