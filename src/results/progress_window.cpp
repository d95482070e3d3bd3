/*
 * Shows the progress window: a calendar of the last twelve months coloured by runs per day, the
 * current and longest streak, and a table with one row per numbered exercise. Fill computes a
 * TProgress with ProgressOf and hands it to the labels, to the calendar (which keeps only a
 * pointer to the window's member) and to FillRows; the data module must be set before Fill. A
 * click or Enter on a row opens the overall statistics on that exercise's last setting and then
 * fills the window afresh. ShowFortschritt opens the store, fills the window and shows it modally;
 * the export renders the content panel into a PNG.
 */
#include "progress_window.h"

#include "colors.h"
#include "contrast_color.h"
#include "dialog_service.h"
#include "kog_error.h"
#include "overall_statistics_window.h"
#include "result_store.h"
#include "string_utils.h"
#include "ui_helpers.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kog {

namespace {

const char *const TxtCaption = "Fortschritt";
const char *const TxtUeberschrift = "Ihr Fortschritt in allen Übungen";
const char *const TxtSerieAktuell = "Aktuelle Serie: %1";
const char *const TxtSerieLaengste = "Längste Serie: %1";
const char *const TxtHinweis =
    "Ein Klick auf eine Übung (oder die Eingabetaste) öffnet ihre Gesamtstatistik.";
const char *const TxtExport = "Als &PNG-Bild exportieren...";
const char *const TxtSchliessen = "&Schließen";
const char *const TxtExportCaption = "Fortschritt exportieren";
const char *const TxtPngFilter = "PNG-Bilder (*.png)";
const char *const TxtPngName = "Fortschritt.png";
const char *const TxtLegende = "Ergebnisse am Tag:";
const char *const TxtKeine = "keine";
const char *const TxtKalender = "Kalender der letzten zwölf Monate";
const char *const TxtKalenderBeschr = "An %1 von %2 Tagen wurde geübt.";
const char *const TxtTagTip = "%1: keine Ergebnisse";
const char *const TxtTagTip1 = "%1: 1 Ergebnis";
const char *const TxtTagTipN = "%1: %2 Ergebnisse";
const char *const TxtUebungen = "Übungen";
const char *const TxtNochNicht = "noch nicht gespielt";
const char *const TxtVerlauf = "%1 Kennzahlen von %2 bis %3, zuletzt %4";
const char *const TxtVerlauf1 = "1 Kennzahl: %1";
const char *const TxtKeineKennzahlen = "keine Kennzahlen";
// The column titles, one per column of the exercises table.
const char *const Headers[] = {"Übung", "Letzte 30 Kennzahlen", "Bestwert", "Zuletzt gespielt", "Trend (30 Tage)"};

// The day names at the rows of the calendar (Monday, Wednesday, Friday).
const char *const DayNames[] = {"Mo", "", "Mi", "", "Fr", "", ""};

// The calendar's card and its texts.
const QColor CardColor(255, 255, 255);
const QColor CardText(44, 44, 44);
const QColor CardFrame(160, 160, 160);
constexpr int CardPad = 8;
constexpr int DayNameWidth = 24;
constexpr int MonthRowHeight = 16;
constexpr int LegendHeight = 22;

// The line of the last scores, painted into its cell.
constexpr int ScoresRole = Qt::UserRole + 1;

QFont TextFont(bool bold = false) { return MakeFontPx("Arial", 13, bold); }

// Scores with two decimals, in the NumberLocale format.
QString ScoreText(double v) { return NumberLocale().toString(v, 'f', 2); }

// Paints the cells of the last scores: the usual cell background and selection, then a line
// through the scores on a 0 to 10 scale, with a dot on the newest one.
class TScoresDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text.clear(); // the text is for screen readers; the line is drawn
        // With the text cleared, drawControl paints only the cell's background, focus and
        // selection.
        const QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, p, opt.widget);
        const QVariantList scores = index.data(ScoresRole).toList();
        // A row without scores keeps just the plain cell.
        if (scores.isEmpty()) return;
        const QRectF r = QRectF(option.rect).adjusted(6, 4, -6, -4);
        const bool selected = option.state & QStyle::State_Selected;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // The base line at 0 and the scale up to 10.
        p->setPen(QPen(selected ? QColor(200, 200, 230) : QColor(200, 200, 200), 1));
        p->drawLine(r.bottomLeft(), r.bottomRight());
        const auto at = [&](int i, double v) {
            // Points are spread evenly from the left to the right edge: 3 scores in an area 100
            // pixels wide lie at 0, 50 and 100. A single score sits in the middle.
            const double x = scores.size() == 1 ? r.center().x()
                                                : r.left() + r.width() * i / static_cast<double>(scores.size() - 1);
            // Scores are clamped to 0 to 10, so a value outside that range stays on the area's
            // edge instead of leaving the cell.
            return QPointF(x, r.bottom() - r.height() * std::clamp(v, 0.0, 10.0) / 10.0);
        };
        QPainterPath path;
        for (int i = 0; i < scores.size(); ++i) {
            const QPointF pt = at(i, scores.at(i).toDouble());
            if (i == 0) path.moveTo(pt);
            else path.lineTo(pt);
        }
        // On a selected row the line takes the highlight's text colour, so it stays visible on the
        // dark highlight.
        const QColor line = selected ? option.palette.color(QPalette::HighlightedText) : QColor(0, 70, 140);
        p->setPen(QPen(line, 1.6));
        p->setBrush(Qt::NoBrush);
        p->drawPath(path);
        p->setBrush(line);
        p->drawEllipse(at(static_cast<int>(scores.size()) - 1, scores.last().toDouble()), 2.5, 2.5);
        p->restore();
    }
};

} // namespace

// Set by tests; ShowFortschritt calls it once the window's event loop runs.
std::function<void(TfrmFortschritt *)> TfrmFortschritt::OnShown;

// ---------------------------------------------------------------- calendar

TVELProgressCalendar::TVELProgressCalendar(QWidget *parent) : QWidget(parent) {
    setFont(TextFont());
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(QString::fromUtf8(TxtKalender));
}

void TVELProgressCalendar::SetProgress(const TProgress *Progress) {
    FProgress = Progress;
    if (FProgress) {
        // Counts the days with at least one run for the description given to screen readers; 40
        // such days in a 371-day calendar read "An 40 von 371 Tagen wurde geübt."
        int played = 0;
        for (const int n : FProgress->DayRuns)
            if (n > 0) ++played;
        setAccessibleDescription(
            QString::fromUtf8(TxtKalenderBeschr).arg(played).arg(FProgress->DayRuns.size()));
    }
    // The number of weeks, and with it the size hint, follows the new progress.
    updateGeometry();
    update();
}

QColor TVELProgressCalendar::StepColor(TActivityStep Step) {
    // One blue in four lightness steps (about 94, 76, 53 and 27 per cent).
    switch (Step) {
    case asNone: return QColor(234, 237, 241);
    case asOne: return QColor(158, 199, 232);
    case asFew: return QColor(54, 128, 196);
    case asMany: return QColor(16, 52, 104);
    }
    // Fallback for a value outside the four steps.
    return QColor(234, 237, 241);
}

int TVELProgressCalendar::Weeks() const {
    // Without progress the width is laid out for 53 weeks.
    if (!FProgress || !FProgress->CalendarFirst.isValid()) return 53;
    // One column per started week: Today 370 days after CalendarFirst gives 52 full weeks plus
    // one, so 53 columns.
    return static_cast<int>(FProgress->CalendarFirst.daysTo(FProgress->Today) / 7) + 1;
}

QSize TVELProgressCalendar::sizeHint() const {
    // Margins, the month row, seven day rows and the legend; each cell is Cell wide, followed by
    // Gap.
    return QSize(2 * CardPad + DayNameWidth + Weeks() * (Cell + Gap),
                 2 * CardPad + MonthRowHeight + 7 * (Cell + Gap) + LegendHeight);
}

QRect TVELProgressCalendar::DayRect(const QDate &Day) const {
    // Days outside the calendar give an empty rectangle.
    if (!FProgress || !Day.isValid() || Day < FProgress->CalendarFirst || Day > FProgress->Today) return QRect();
    const qint64 i = FProgress->CalendarFirst.daysTo(Day);
    // Columns are weeks and rows are weekdays from Monday, since CalendarFirst is a Monday: day
    // index 10 lies in week 1, row 3 (Thursday).
    const int week = static_cast<int>(i / 7), weekday = static_cast<int>(i % 7);
    return QRect(CardPad + DayNameWidth + week * (Cell + Gap), CardPad + MonthRowHeight + weekday * (Cell + Gap),
                 Cell, Cell);
}

QDate TVELProgressCalendar::DayAt(const QPoint &Pos) const {
    if (!FProgress) return QDate();
    // Works as the inverse of DayRect: the position relative to the first cell is divided into a
    // column and a row of Cell plus Gap pixels.
    const int x = Pos.x() - CardPad - DayNameWidth, y = Pos.y() - CardPad - MonthRowHeight;
    if (x < 0 || y < 0) return QDate();
    const int week = x / (Cell + Gap), weekday = y / (Cell + Gap);
    // Points below the seventh row or in the gaps between cells hit no day.
    if (weekday > 6 || x % (Cell + Gap) >= Cell || y % (Cell + Gap) >= Cell) return QDate();
    const QDate day = FProgress->CalendarFirst.addDays(7 * week + weekday);
    // Cells after Today in the last column hit no day.
    return day <= FProgress->Today ? day : QDate();
}

bool TVELProgressCalendar::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QDate day = DayAt(help->pos());
        // Outside a day cell any shown tip is hidden; returning true keeps QWidget's own tooltip
        // handling from running.
        if (!day.isValid()) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        const int n = FProgress->CalendarRuns(day);
        const QString date = GermanDate(day);
        const QString text = n == 0   ? QString::fromUtf8(TxtTagTip).arg(date)
                             : n == 1 ? QString::fromUtf8(TxtTagTip1).arg(date)
                                      : QString::fromUtf8(TxtTagTipN).arg(date).arg(n);
        // Passing the cell's rectangle hides the tip once the mouse leaves that cell.
        QToolTip::showText(help->globalPos(), text, this, DayRect(day));
        return true;
    }
    return QWidget::event(event);
}

void TVELProgressCalendar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(CardFrame, 1));
    p.setBrush(CardColor);
    // The card is drawn even without progress; the half-pixel inset keeps the one-pixel frame
    // inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    if (!FProgress) return;
    // Texts and cells are drawn without antialiasing, so the cells stay sharp on the pixel grid.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(font());
    const QFontMetrics fm(font());
    p.setPen(CardText);
    for (int d = 0; d < 7; ++d) {
        // Each day name is centred vertically on its row, in a rectangle two pixels taller than
        // the cell above and below.
        const QRect row(CardPad, CardPad + MonthRowHeight + d * (Cell + Gap) - 2, DayNameWidth - 4, Cell + 4);
        p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(DayNames[d]));
    }
    // The month names above the week in which each month begins (the first
    // week holds the first month's first day); a name that would run into
    // the one before is left out.
    int freeFrom = 0;
    for (QDate day = FProgress->CalendarFirst; day <= FProgress->Today; day = day.addDays(1)) {
        if (day.day() != 1) continue;
        const QRect cell = DayRect(day);
        const int x = cell.left();
        const QString name = GermanMonthShort(day.month());
        // freeFrom is 4 pixels past the end of the last name drawn; a name is also dropped where
        // it would reach the right margin.
        if (x >= freeFrom && x + fm.horizontalAdvance(name) <= width() - CardPad) {
            p.drawText(QPoint(x, CardPad + fm.ascent()), name);
            freeFrom = x + fm.horizontalAdvance(name) + 4;
        }
    }
    for (QDate day = FProgress->CalendarFirst; day <= FProgress->Today; day = day.addDays(1)) {
        const QRect r = DayRect(day);
        // Each day's colour follows its run count through ActivityStepOf.
        p.fillRect(r, StepColor(ActivityStepOf(FProgress->CalendarRuns(day))));
    }
    // Today is framed, so the player finds the end of the calendar.
    p.setPen(QPen(CardText, 1));
    p.setBrush(Qt::NoBrush);
    // Widened by one pixel on the top and left, so the outline encloses the cell.
    p.drawRect(DayRect(FProgress->Today).adjusted(-1, -1, 0, 0));

    // The legend: the four steps with their numbers.
    int x = CardPad + DayNameWidth;
    // The legend sits in the last LegendHeight pixels above the bottom margin.
    const int y = height() - CardPad - LegendHeight + 6;
    const QString legend = QString::fromUtf8(TxtLegende);
    p.setPen(CardText);
    p.drawText(QRect(x, y - 2, fm.horizontalAdvance(legend) + 2, Cell + 4), Qt::AlignLeft | Qt::AlignVCenter, legend);
    x += fm.horizontalAdvance(legend) + 10;
    const std::pair<TActivityStep, QString> steps[] = {{asNone, QString::fromUtf8(TxtKeine)},
                                                       {asOne, QStringLiteral("1")},
                                                       {asFew, QStringLiteral("2–3")},
                                                       {asMany, QStringLiteral("4 und mehr")}};
    // Each step is drawn as a swatch, then its text, then 12 pixels of space, from left to right.
    for (const auto &[step, text] : steps) {
        p.fillRect(QRect(x, y, Cell, Cell), StepColor(step));
        x += Cell + 4;
        p.drawText(QRect(x, y - 2, fm.horizontalAdvance(text) + 2, Cell + 4), Qt::AlignLeft | Qt::AlignVCenter, text);
        x += fm.horizontalAdvance(text) + 12;
    }
}

// ---------------------------------------------------------------- window

TfrmFortschritt::TfrmFortschritt(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFortschritt"));
    setWindowTitle(QString::fromUtf8(TxtCaption));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);
    setProperty("helpContext", FHelpContext);
    setFont(TextFont());
    BuildControls();
}

void TfrmFortschritt::BuildControls() {
    // The page colour of the exercises, with texts in its contrasting colour.
    const TColor page = GlobalParams.clrTstHintergrdFarbe;
    const QColor text = ToQColor(ContrastTextColor(page));
    SetBackground(this, ToQColor(page));

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(10, 10, 10, 10);
    root->setSpacing(8);

    pnlInhalt = new QWidget;
    pnlInhalt->setObjectName(QStringLiteral("pnlInhalt"));
    // The content panel gets the page colour too, since ExportPicture renders only this panel.
    SetBackground(pnlInhalt, ToQColor(page));
    auto *content = new QVBoxLayout(pnlInhalt);
    content->setContentsMargins(4, 4, 4, 4);
    content->setSpacing(8);

    lblUeberschrift = new QLabel(QString::fromUtf8(TxtUeberschrift));
    lblUeberschrift->setObjectName(QStringLiteral("lblUeberschrift"));
    lblUeberschrift->setFont(MakeFontPx("Arial", 19, true));
    auto *streaks = new QHBoxLayout;
    lblSerieAktuell = new QLabel;
    lblSerieAktuell->setObjectName(QStringLiteral("lblSerieAktuell"));
    lblSerieAktuell->setFont(TextFont(true));
    lblSerieLaengste = new QLabel;
    lblSerieLaengste->setObjectName(QStringLiteral("lblSerieLaengste"));
    lblSerieLaengste->setFont(TextFont(true));
    streaks->addWidget(lblSerieAktuell);
    streaks->addSpacing(30);
    streaks->addWidget(lblSerieLaengste);
    streaks->addStretch(1);
    for (QLabel *l : {lblUeberschrift, lblSerieAktuell, lblSerieLaengste}) SetTextColor(l, text);

    pbKalender = new TVELProgressCalendar;
    pbKalender->setObjectName(QStringLiteral("pbKalender"));

    grdUebungen = new QTableWidget(0, colCount);
    grdUebungen->setObjectName(QStringLiteral("grdUebungen"));
    grdUebungen->setAccessibleName(QString::fromUtf8(TxtUebungen));
    grdUebungen->setFont(TextFont());
    QStringList headers;
    for (const char *h : Headers) headers << QString::fromUtf8(h);
    grdUebungen->setHorizontalHeaderLabels(headers);
    grdUebungen->horizontalHeader()->setFont(TextFont(true));
    grdUebungen->verticalHeader()->hide();
    grdUebungen->verticalHeader()->setDefaultSectionSize(26);
    grdUebungen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdUebungen->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdUebungen->setSelectionMode(QAbstractItemView::SingleSelection);
    grdUebungen->setTabKeyNavigation(false);
    grdUebungen->setAlternatingRowColors(true);
    grdUebungen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdUebungen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only the scores column is painted by TScoresDelegate; the table is its parent.
    grdUebungen->setItemDelegateForColumn(colVerlauf, new TScoresDelegate(grdUebungen));
    // A light table with dark text on any page colour; the selected row in dark blue.
    QPalette pal = grdUebungen->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::AlternateBase, QColor(238, 241, 245));
    pal.setColor(QPalette::Text, QColor(20, 20, 20));
    pal.setColor(QPalette::Highlight, QColor(0, 51, 120));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    // The inactive group is set as well, so the selected row keeps its colours when the table
    // loses focus.
    pal.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0, 51, 120));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::white);
    grdUebungen->setPalette(pal);
    // Every column has room for its title and its longest text; the table is as wide as its columns.
    const int widths[] = {170, 200, 80, 130, 160};
    // The fixed width is the sum of the column widths plus the frame on both sides; with the
    // scroll bars off, no part of the table is hidden.
    int tableWidth = 2 * grdUebungen->frameWidth();
    for (int c = 0; c < colCount; ++c) {
        grdUebungen->setColumnWidth(c, widths[c]);
        tableWidth += widths[c];
    }
    grdUebungen->setFixedWidth(tableWidth);
    // Any spare width goes to the trend column.
    grdUebungen->horizontalHeader()->setStretchLastSection(true);
    // eventFilter catches Enter on the table.
    grdUebungen->installEventFilter(this);
    // A click anywhere in a row opens that row's statistics.
    connect(grdUebungen, &QTableWidget::cellClicked, this, [this](int row, int) { OpenRow(row); });

    lblHinweis = new QLabel(QString::fromUtf8(TxtHinweis));
    lblHinweis->setObjectName(QStringLiteral("lblHinweis"));
    lblHinweis->setWordWrap(true);
    SetTextColor(lblHinweis, text);

    content->addWidget(lblUeberschrift);
    content->addLayout(streaks);
    content->addWidget(pbKalender, 0, Qt::AlignLeft);
    content->addWidget(grdUebungen);
    root->addWidget(pnlInhalt);
    // The hint sits outside the content panel, so the exported picture leaves it out.
    root->addWidget(lblHinweis);

    auto *buttons = new QHBoxLayout;
    btnExport = new QPushButton(QString::fromUtf8(TxtExport));
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnSchliessen = new QPushButton(QString::fromUtf8(TxtSchliessen));
    btnSchliessen->setObjectName(QStringLiteral("btnSchliessen"));
    for (QPushButton *b : {btnExport, btnSchliessen}) {
        // With autoDefault off, neither button becomes the dialog's default button for Enter.
        b->setAutoDefault(false);
        b->setFont(TextFont(true));
        NameByCaption(b, b->text());
    }
    buttons->addStretch(1);
    buttons->addWidget(btnExport);
    buttons->addWidget(btnSchliessen);
    root->addLayout(buttons);
    setTabOrder(grdUebungen, btnExport);
    setTabOrder(btnExport, btnSchliessen);

    connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    // Closing accepts; ShowFortschritt does not use the result of exec.
    connect(btnSchliessen, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmFortschritt::Fill(const QDate &Today) {
    // Fill needs SetLDM1 first.
    if (!FLDM1) throw EKogError(QString::fromUtf8(txt::ErrNoInit));
    // FProgress keeps its address across fills, so the pointer held by the calendar stays valid.
    FProgress = ProgressOf(*FLDM1, Today);
    lblSerieAktuell->setText(QString::fromUtf8(TxtSerieAktuell).arg(StreakText(FProgress.Streak.Current)));
    lblSerieLaengste->setText(QString::fromUtf8(TxtSerieLaengste).arg(StreakText(FProgress.Streak.Longest)));
    pbKalender->SetProgress(&FProgress);
    FillRows();
}

void TfrmFortschritt::FillRows() {
    // The current row, at least 0, is remembered and set again after filling, clamped to the new
    // row count.
    const int current = std::max(0, grdUebungen->currentRow());
    grdUebungen->setRowCount(static_cast<int>(FProgress.Exercises.size()));
    for (int r = 0; r < grdUebungen->rowCount(); ++r) {
        const TExerciseProgress &e = FProgress.Exercises[static_cast<size_t>(r)];
        // Items are kept and given new texts: the window is filled afresh
        // from inside a click on one of them.
        const auto set = [&](int col, const QString &s) {
            QTableWidgetItem *item = grdUebungen->item(r, col);
            if (!item) {
                item = new QTableWidgetItem;
                // The alignment is set only when an item is created; reused items keep it.
                if (col == colBestwert) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                grdUebungen->setItem(r, col, item);
            }
            item->setText(s);
            return item;
        };
        set(colUebung, TVELKOGZuordnngsStrg::GetMnuBezeichngLong(e.Kind));
        // What the line shows, in words (for screen readers; the line is drawn in its place).
        QString line = QString::fromUtf8(TxtKeineKennzahlen);
        QVariantList scores;
        for (const double v : e.LastScores) scores << v;
        // One score shows its value; several show their count, lowest, highest and newest.
        if (e.LastScores.size() == 1) {
            line = QString::fromUtf8(TxtVerlauf1).arg(ScoreText(e.LastScores.first()));
        } else if (!e.LastScores.isEmpty()) {
            const auto [lo, hi] = std::minmax_element(e.LastScores.begin(), e.LastScores.end());
            line = QString::fromUtf8(TxtVerlauf)
                       .arg(e.LastScores.size())
                       .arg(ScoreText(*lo), ScoreText(*hi), ScoreText(e.LastScores.last()));
        }
        set(colVerlauf, line)->setData(ScoresRole, scores);
        set(colBestwert, e.HasBest ? ScoreText(e.Best) : QStringLiteral("–"));
        set(colZuletzt, e.LastPlayed.isValid() ? GermanDate(e.LastPlayed) : QString::fromUtf8(TxtNochNicht));
        set(colTrend, e.Runs > 0 ? TrendArrow(e.Trend) + QLatin1Char(' ') + TrendText(e.Trend) : QStringLiteral("–"));
    }
    // Every row is seen without scrolling.
    grdUebungen->setFixedHeight(grdUebungen->horizontalHeader()->sizeHint().height() +
                                grdUebungen->rowCount() * grdUebungen->verticalHeader()->defaultSectionSize() +
                                2 * grdUebungen->frameWidth());
    // With whole-row selection this marks the remembered row again.
    if (grdUebungen->rowCount() > 0) grdUebungen->setCurrentCell(std::min(current, grdUebungen->rowCount() - 1), 0);
}

QString TfrmFortschritt::CellText(int Row, int Column) const {
    // A cell without an item gives an empty string.
    const QTableWidgetItem *item = grdUebungen->item(Row, Column);
    return item ? item->text() : QString();
}

bool TfrmFortschritt::eventFilter(QObject *watched, QEvent *event) {
    // Enter on a row does what a click does.
    if (watched == grdUebungen && event->type() == QEvent::KeyPress) {
        const auto *ke = static_cast<QKeyEvent *>(event);
        // Only acts with a current row; other keys go on to QDialog's filter.
        if (IsEnterKey(ke->key()) && grdUebungen->currentRow() >= 0) {
            OpenRow(grdUebungen->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmFortschritt::OpenRow(int Row) {
    // Without the overall statistics window, or with a row out of range, nothing happens.
    if (!FGesStat || Row < 0 || Row >= static_cast<int>(FProgress.Exercises.size())) return;
    const TExerciseProgress &e = FProgress.Exercises[static_cast<size_t>(Row)];
    try {
        FGesStat->Init(e.LastSetting);
        FGesStat->ShowModal();
        // Results may have been deleted there.
        Fill(FProgress.Today);
    } catch (const EKogError &err) {
        // An error of the statistics window or of the refill is shown, and the progress window
        // stays open.
        MessageDlg(err.Text(), TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
    }
    // Focus returns to the table in either case.
    grdUebungen->setFocus();
}

QImage TfrmFortschritt::ExportPicture(double DevicePixelRatio) {
    // A ratio that is not positive or not finite falls back to 1.
    const double dpr = DevicePixelRatio > 0 && std::isfinite(DevicePixelRatio) ? DevicePixelRatio : 1.0;
    pnlInhalt->ensurePolished();
    // Before the panel has been laid out its size is empty, so the size hint is used.
    const QSize size = pnlInhalt->size().isEmpty() ? pnlInhalt->sizeHint() : pnlInhalt->size();
    QImage img((QSizeF(size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    // 3780 dots per metre are 96 dots per inch (3780 × 0.0254 ≈ 96); scaling by the ratio keeps
    // the picture at its logical size.
    img.setDotsPerMeterX(static_cast<int>(std::lround(3780 * dpr)));
    img.setDotsPerMeterY(static_cast<int>(std::lround(3780 * dpr)));
    // render is called without DrawWindowBackground, so the page colour is filled in first.
    img.fill(ToQColor(GlobalParams.clrTstHintergrdFarbe));
    // The picture shows the rows as they are, without the selection's mark.
    const QList<QTableWidgetSelectionRange> selected = grdUebungen->selectedRanges();
    grdUebungen->clearSelection();
    pnlInhalt->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    // The earlier selection is restored after rendering.
    for (const QTableWidgetSelectionRange &r : selected) grdUebungen->setRangeSelected(r, true);
    return img;
}

// The picture is rendered at the window's own pixel ratio.
bool TfrmFortschritt::ExportPng(const QString &FileName) { return WritePngFile(ExportPicture(devicePixelRatioF()), FileName); }

void TfrmFortschritt::btnExportClick() {
    const QString file = ChooseExportFile(this, QString::fromUtf8(TxtExportCaption), QString::fromUtf8(TxtPngName),
                                          QString::fromUtf8(TxtPngFilter));
    // An empty name means the choice was cancelled.
    if (!file.isEmpty()) ExportPng(file);
}

void ShowFortschritt(TLDM1 *Ldm, TfrmGesStatKOGMED *GesStat, QWidget *Parent) {
    // Without a data module nothing is shown.
    if (!Ldm) return;
    TfrmFortschritt frm(Parent);
    frm.SetLDM1(Ldm);
    frm.SetOverallStatistics(GesStat);
    try {
        // The table must be open before ProgressOf reads it; an error here is shown, and the
        // window is not shown.
        Ldm->Open();
        frm.Fill(QDate::currentDate());
    } catch (const EKogError &e) {
        MessageDlg(e.Text(), TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
        return;
    }
    // The size follows the fixed width and height of the table.
    frm.adjustSize();
    CenterOnScreen(&frm);
    frm.grdUebungen->setFocus();
    if (TfrmFortschritt::OnShown) {
        // The zero-delay timer fires only once exec runs its event loop, so the hook sees the
        // window on screen; the hook is checked again in case it was cleared in the meantime.
        QTimer::singleShot(0, &frm, [&frm] {
            if (TfrmFortschritt::OnShown) TfrmFortschritt::OnShown(&frm);
        });
    }
    // The window lives on the stack, and exec blocks until it is closed.
    frm.exec();
}

} // namespace kog
