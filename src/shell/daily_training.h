#pragma once
// TDailyTraining: the daily training in the main window. It plays the
// exercises of the plan one after the other through the normal run cycle,
// with the count-down set to the plan's minutes for the training only. The
// run cycle hands it the end of each run's time (TakeTestEnd); it stores the
// run without a question, tells what comes next, starts the next exercise,
// and at the end records the training and shows the summary.
#include "daily_training_store.h"

#include <QDateTime>
#include <QObject>
#include <functional>

class QTimer;

namespace kog {

class TfrmMain;

class TDailyTraining : public QObject {
    Q_OBJECT
public:
    explicit TDailyTraining(TfrmMain &Main);

    bool Running() const { return FRunning; }
    const TTrainingPlan &Plan() const { return FPlan; }
    // The position in the plan of the exercise being played.
    int Position() const { return FPosition; }
    // The scores of the runs stored in this training so far.
    const QList<TTrainingScore> &Scores() const { return FScores; }

    // "Tagestraining...": the dialog with the stored plan; "Starten" keeps
    // the plan in the settings file and starts the training.
    void mnuTagestrainingClick();
    void Start(const TTrainingPlan &Plan);
    // The run cycle at the end of a run's time: during a training the run is
    // stored without a question (a run without answers is not stored, as
    // always) and the next step follows; false when no training runs (or the
    // player left its exercise), and the test end takes its usual way.
    bool TakeTestEnd();
    // Escape or "Tagestraining beenden": the training ends; a run in play is
    // offered for saving as on leaving the exercise, what is stored stays.
    void Abort();
    // The options were changed during the training: they set the player's own
    // count-down, while the training's count-down stays in force until it ends.
    void KeepCountDown();

    // The continuation after a test end: the notice and the next exercise,
    // or the summary after the last one.
    QTimer *tmrTagestrainingWeiter = nullptr;

    // The clock of the trained days (tests set their own).
    static std::function<QDateTime()> Now;

signals:
    void RunningChanged(bool Running);

public slots:
    void tmrTagestrainingWeiterTimer();

private:
    void StartExercise();
    void Finish();
    // The training is over: the player's own count-down and exercise choice come back.
    void Stop(bool RestoreNow = true);
    void RestoreCountDown();

    TfrmMain &FMain;
    bool FRunning = false;
    TTrainingPlan FPlan;
    int FPosition = 0;
    QList<TTrainingScore> FScores;
    bool FCountDownDue = false;
    bool FContinuationDue = false;
};

} // namespace kog
