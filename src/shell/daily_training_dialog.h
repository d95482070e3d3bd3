#pragma once
// The dialog "Tagestraining": the exercises of today's plan (ticked, in the
// order they are played), the minutes per exercise, and "Starten".
#include "daily_training_store.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace kog {

// The help context of the daily training's windows.
inline constexpr int HelpCtxTagestraining = 1020;

class TfrmTagestraining : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTagestraining(const TTrainingPlan &Plan, QWidget *parent = nullptr);

    // The plan as the dialog shows it now: the ticked exercises in list order.
    TTrainingPlan Plan() const;

    QLabel *lblUebungen = nullptr;
    QListWidget *lstUebungen = nullptr;
    QPushButton *btnHoch = nullptr;
    QPushButton *btnRunter = nullptr;
    QLabel *lblMinuten = nullptr;
    QSpinBox *spnMinuten = nullptr;
    QLabel *lblSpeichern = nullptr;
    QPushButton *btnStarten = nullptr;
    QPushButton *btnAbbrechen = nullptr;

    // Called with the dialog once it is on screen (tests work it from here).
    static std::function<void(TfrmTagestraining *)> OnShown;

private:
    void MoveCurrent(int Step);
    void UpdateButtons();
};

// Shows the dialog with the plan; the plan to play when the player starts,
// none when the dialog is cancelled.
std::optional<TTrainingPlan> ExecuteTagestrainingDialog(const TTrainingPlan &Plan);

} // namespace kog
