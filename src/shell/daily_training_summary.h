#pragma once
// The summary at the end of a daily training: each exercise's score today
// beside the average of the player's last seven trainings with an arrow, and
// the run of trained days.
#include "daily_training_store.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace kog {

enum class TTrainingTrend { Keiner, Steigend, Gleich, Fallend };

struct TTrainingSummaryRow {
    TVELTstArt Kind = ttMT;
    std::optional<double> Heute;  // none: the run had no answer and was not stored
    std::optional<double> Schnitt; // none: no earlier training has a score for it
    TTrainingTrend Trend = TTrainingTrend::Keiner;
};

// One row per exercise of the training, in its order. Today's score is set
// against the average of the last seven earlier trainings (Earlier holds the
// history before today's training); equal at the two decimals shown is level.
QList<TTrainingSummaryRow> TrainingSummaryRows(const QList<TVELTstArt> &Kinds, const QList<TTrainingScore> &Heute,
                                               const QList<TCompletedTraining> &Earlier);

// "↑ besser", "→ gleich", "↓ schlechter"; empty for none.
QString TrendText(TTrainingTrend Trend);

class TfrmTagestrainingErgebnis : public QDialog {
    Q_OBJECT
public:
    TfrmTagestrainingErgebnis(const QList<TTrainingSummaryRow> &Rows, int StreakDays, QWidget *parent = nullptr);

    QLabel *lblTitel = nullptr;
    QTableWidget *grdErgebnis = nullptr;
    QLabel *lblSerie = nullptr;
    QPushButton *btnSchliessen = nullptr;

    static std::function<void(TfrmTagestrainingErgebnis *)> OnShown;
};

// Shows the summary modally.
void ShowTagestrainingErgebnis(const QList<TTrainingSummaryRow> &Rows, int StreakDays);

} // namespace kog
