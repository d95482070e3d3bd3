/*
 * Builds and shows the end-of-training summary. TrainingSummaryRows turns the exercise kinds,
 * today's scores and the earlier trainings into rows, each with an optional score, an optional
 * average and a trend. The dialog's constructor lays these rows out as a read-only four-column
 * table under a title, with the streak text beside the close button. ShowTagestrainingErgebnis
 * runs the dialog modally and, if OnShown is set, hands the dialog to it once the event loop runs.
 */
#include "daily_training_summary.h"

#include "daily_training_dialog.h"
#include "streak.h"
#include "string_utils.h"
#include "ui_helpers.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace kog {

namespace {
const char *const TxtCaption = "Tagestraining – Ergebnis";
const char *const TxtTitel = "Das heutige Training ist geschafft!";
const char *const TxtSerie = "Trainiert: %1";
const char *const TxtSchliessen = "&Schließen";
const char *const TxtKeinWert = "–";
const char *const TxtSteigend = "↑ besser";
const char *const TxtGleich = "→ gleich";
const char *const TxtFallend = "↓ schlechter";
const char *const Spalten[] = {"Übung", "Heute", "Schnitt der letzten 7 Trainings", "Tendenz"};

// Scores are shown and compared with two decimals.
long long Hundredths(double v) { return std::llround(v * 100.0); }

// Formats with NumberLocale to two decimals; a missing value shows as a dash, so the cell is never
// blank.
QString ScoreText(const std::optional<double> &v) {
    return v ? NumberLocale().toString(*v, 'f', 2) : QString::fromUtf8(TxtKeinWert);
}
} // namespace

QList<TTrainingSummaryRow> TrainingSummaryRows(const QList<TVELTstArt> &Kinds, const QList<TTrainingScore> &Heute,
                                               const QList<TCompletedTraining> &Earlier) {
    QList<TTrainingSummaryRow> rows;
    // Rows follow the order of Kinds, one per kind, even when a kind has no score today.
    for (TVELTstArt kind : Kinds) {
        TTrainingSummaryRow row;
        row.Kind = kind;
        // The loop has no break: if Heute holds a kind twice, the last score wins. A kind missing
        // from Heute leaves row.Heute empty.
        for (const TTrainingScore &s : Heute)
            if (s.Kind == kind) row.Heute = s.Score;
        // The last argument limits the average to seven trainings.
        row.Schnitt = AverageOfLastTrainings(Earlier, kind, 7);
        // Trend stays Keiner when either value is missing, so TrendText gives empty text for that
        // row.
        if (row.Heute && row.Schnitt) {
            // Comparing rounded hundredths matches what the table shows: 3.456 and 3.46 both
            // become 346 and count as Gleich, while 3.454 becomes 345 and counts as Fallend
            // against 3.46.
            const long long today = Hundredths(*row.Heute), average = Hundredths(*row.Schnitt);
            row.Trend = today > average ? TTrainingTrend::Steigend
                        : today < average ? TTrainingTrend::Fallend
                                          : TTrainingTrend::Gleich;
        }
        rows.append(row);
    }
    return rows;
}

QString TrendText(TTrainingTrend Trend) {
    switch (Trend) {
    case TTrainingTrend::Steigend: return QString::fromUtf8(TxtSteigend);
    case TTrainingTrend::Gleich: return QString::fromUtf8(TxtGleich);
    case TTrainingTrend::Fallend: return QString::fromUtf8(TxtFallend);
    case TTrainingTrend::Keiner: break;
    }
    // Keiner, and any value outside the three named trends, yields an empty string.
    return {};
}

// Optional hook, empty unless assigned elsewhere; ShowTagestrainingErgebnis calls it with the
// dialog once its event loop runs.
std::function<void(TfrmTagestrainingErgebnis *)> TfrmTagestrainingErgebnis::OnShown;

TfrmTagestrainingErgebnis::TfrmTagestrainingErgebnis(const QList<TTrainingSummaryRow> &Rows, int StreakDays,
                                                     QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmTagestrainingErgebnis"));
    setProperty("helpContext", HelpCtxTagestraining);
    setModal(true);
    setWindowTitle(QString::fromUtf8(TxtCaption));
    setFont(MakeFontPx("Arial", 13));

    lblTitel = new QLabel(QString::fromUtf8(TxtTitel), this);
    lblTitel->setObjectName(QStringLiteral("lblTitel"));
    lblTitel->setFont(MakeFontPx("Arial", 18, true));

    // One table row per summary row, in the given order; the four columns match the four Spalten
    // headers.
    grdErgebnis = new QTableWidget(static_cast<int>(Rows.size()), 4, this);
    grdErgebnis->setObjectName(QStringLiteral("grdErgebnis"));
    grdErgebnis->setAccessibleName(QStringLiteral("Ergebnisse der Übungen"));
    // The table is read-only and selects whole rows, one at a time. Tab leaves the table instead
    // of moving between cells, so the keyboard still reaches the button.
    grdErgebnis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdErgebnis->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdErgebnis->setSelectionMode(QAbstractItemView::SingleSelection);
    grdErgebnis->setTabKeyNavigation(false);
    grdErgebnis->verticalHeader()->hide();
    QStringList headers;
    for (const char *h : Spalten) headers << QString::fromUtf8(h);
    grdErgebnis->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < Rows.size(); ++r) {
        const TTrainingSummaryRow &row = Rows.at(r);
        // Cells follow the header order: the exercise's long name, today's score, the average and
        // the trend.
        const QString cells[] = {QString::fromUtf8(KindRow(row.Kind).LongName), ScoreText(row.Heute),
                                 ScoreText(row.Schnitt), TrendText(row.Trend)};
        for (int c = 0; c < 4; ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            // Scores are right-aligned so their decimals line up. The trend is green for Steigend,
            // red for Fallend and keeps the default colour otherwise.
            if (c == 1 || c == 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == 3 && row.Trend == TTrainingTrend::Steigend) item->setForeground(QColor(0, 110, 0));
            if (c == 3 && row.Trend == TTrainingTrend::Fallend) item->setForeground(QColor(170, 0, 0));
            grdErgebnis->setItem(r, c, item);
        }
    }
    // Columns are sized to their content before the header lengths below are read, so the width
    // and height come from the filled table.
    grdErgebnis->resizeColumnsToContents();
    grdErgebnis->horizontalHeader()->setStretchLastSection(true);
    grdErgebnis->setCurrentCell(0, 0);
    // The vertical header's length is the sum of all row heights; adding the horizontal header and
    // the frame on both sides gives a height that shows every row without scrolling.
    const int tableHeight = grdErgebnis->horizontalHeader()->height() +
                            grdErgebnis->verticalHeader()->length() + 2 * grdErgebnis->frameWidth();
    // As high as its rows: no empty space below the last exercise.
    grdErgebnis->setFixedHeight(tableHeight);
    grdErgebnis->setMinimumWidth(grdErgebnis->horizontalHeader()->length() + 2 * grdErgebnis->frameWidth() + 24);

    // StreakText turns the day count into the text put after "Trainiert:".
    lblSerie = new QLabel(QString::fromUtf8(TxtSerie).arg(StreakText(StreakDays)), this);
    lblSerie->setObjectName(QStringLiteral("lblSerie"));
    lblSerie->setFont(MakeFontPx("Arial", 16, true));

    btnSchliessen = new QPushButton(QString::fromUtf8(TxtSchliessen), this);
    btnSchliessen->setObjectName(QStringLiteral("btnSchliessen"));
    btnSchliessen->setAccessibleName(SpokenCaption(btnSchliessen->text()));
    btnSchliessen->setDefault(true);
    connect(btnSchliessen, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblSerie);
    buttons->addStretch();
    buttons->addWidget(btnSchliessen);
    auto *all = new QVBoxLayout(this);
    all->addWidget(lblTitel);
    all->addWidget(grdErgebnis);
    all->addLayout(buttons);
    // The streak is what the screen reader says with the button that has the focus.
    btnSchliessen->setAccessibleDescription(lblSerie->text());
    btnSchliessen->setFocus();
    adjustSize();
    CenterOnScreen(this);
}

void ShowTagestrainingErgebnis(const QList<TTrainingSummaryRow> &Rows, int StreakDays) {
    TfrmTagestrainingErgebnis dlg(Rows, StreakDays, QApplication::activeWindow());
    if (TfrmTagestrainingErgebnis::OnShown)
        QTimer::singleShot(0, &dlg, [&dlg] {
            if (TfrmTagestrainingErgebnis::OnShown) TfrmTagestrainingErgebnis::OnShown(&dlg);
        });
    // Returns nothing: the close button accepts, and that is the dialog's only way out.
    dlg.exec();
}

} // namespace kog
