#include "daily_training.h"

#include "daily_training_dialog.h"
#include "daily_training_next.h"
#include "daily_training_summary.h"
#include "dialog_service.h"
#include "ini_file.h"
#include "kog_error.h"
#include "main_window.h"
#include "run_stats.h"
#include "streak.h"
#include "tab_bar.h"

#include <QTimer>

namespace kog {

std::function<QDateTime()> TDailyTraining::Now = [] { return QDateTime::currentDateTime(); };

TDailyTraining::TDailyTraining(TfrmMain &Main) : QObject(&Main), FMain(Main) {
    setObjectName(QStringLiteral("DailyTraining"));
    tmrTagestrainingWeiter = new QTimer(this);
    tmrTagestrainingWeiter->setObjectName(QStringLiteral("tmrTagestrainingWeiter"));
    tmrTagestrainingWeiter->setSingleShot(true);
    tmrTagestrainingWeiter->setInterval(0);
    connect(tmrTagestrainingWeiter, &QTimer::timeout, this, &TDailyTraining::tmrTagestrainingWeiterTimer);
}

void TDailyTraining::mnuTagestrainingClick() {
    if (FRunning) return;
    const std::optional<TTrainingPlan> plan = ExecuteTagestrainingDialog(ReadTrainingPlan(SharedIni()));
    if (!plan) return;
    // A settings file that cannot be written is reported; the training is played all the same.
    try {
        WriteTrainingPlan(SharedIni(), *plan);
    } catch (const EKogError &e) {
        MessageDlg(e.Text(), TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
    }
    Start(*plan);
}

void TDailyTraining::Start(const TTrainingPlan &Plan) {
    if (FRunning || Plan.Uebungen.isEmpty()) return;
    FPlan = Plan;
    FPosition = 0;
    FScores.clear();
    FRunning = true;
    // The training chooses the exercises while it runs.
    FMain.TabBar()->setEnabled(false);
    FMain.DisableMnuNtryOO(true);
    emit RunningChanged(true);
    StartExercise();
}

void TDailyTraining::KeepCountDown() {
    if (FRunning) FMain.SetZeit4CntDwnOO(true, FPlan.Minuten * 60);
}

void TDailyTraining::StartExercise() {
    // Entering the exercise offers a run in play for saving with the
    // count-down it was played with; the training's count-down comes after.
    FMain.Go2HptTst4TstStart(FPlan.Uebungen.at(FPosition), false, true);
    FMain.SetZeit4CntDwnOO(true, FPlan.Minuten * 60);
}

bool TDailyTraining::TakeTestEnd() {
    if (!FRunning) return false;
    const TVELTstArt kind = TVELKOGZuordnngsStrg::GetAktMainTstArt();
    if (kind != FPlan.Uebungen.at(FPosition)) {
        // The player went to another exercise meanwhile: the training is
        // over and this run ends as any other, with the count-down it was
        // played with; the player's own comes back right after.
        Stop(false);
        FContinuationDue = true;
        tmrTagestrainingWeiter->start();
        return false;
    }
    const TStatParam stat = CalcStatParam();
    FMain.SaveAndReset(false);
    if (stat.iAnzVers > 0) FScores.append({kind, RoundKennzahl(stat.rKennzahl)});
    ++FPosition;
    FContinuationDue = true;
    tmrTagestrainingWeiter->start();
    return true;
}

void TDailyTraining::tmrTagestrainingWeiterTimer() {
    // Once per test end, whether the timer or a direct call comes first.
    tmrTagestrainingWeiter->stop();
    if (!FContinuationDue) return;
    FContinuationDue = false;
    if (FCountDownDue) RestoreCountDown();
    if (!FRunning) return;
    // The window was closed meanwhile.
    if (!FMain.isVisible()) {
        Stop();
        return;
    }
    if (FPosition >= FPlan.Uebungen.size()) {
        Finish();
        return;
    }
    if (!ShowTagestrainingWeiter(QString::fromUtf8(KindRow(FPlan.Uebungen.at(FPosition)).LongName))) {
        Stop();
        return;
    }
    if (FRunning) StartExercise();
}

void TDailyTraining::Abort() {
    if (!FRunning) return;
    tmrTagestrainingWeiter->stop();
    FMain.SpWerte();
    FMain.ResetRun(true);
    Stop();
}

void TDailyTraining::Finish() {
    Stop();
    // A training counts when a run of it was stored.
    if (FScores.isEmpty()) return;
    const QDateTime now = Now();
    QList<TCompletedTraining> earlier;
    QList<TTrainingSummaryRow> rows;
    int streak = 0;
    try {
        earlier = ReadTrainingHistory(SharedIni());
        AppendTrainingHistory(SharedIni(), {now, FScores});
    } catch (const EKogError &e) {
        MessageDlg(e.Text(), TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
    }
    QList<QDate> days{LocalDayOf(now)};
    for (const TCompletedTraining &t : earlier) days.append(LocalDayOf(t.Ende));
    streak = StreakOf(days, LocalDayOf(now)).Current;
    rows = TrainingSummaryRows(FPlan.Uebungen, FScores, earlier);
    ShowTagestrainingErgebnis(rows, streak);
}

void TDailyTraining::Stop(bool RestoreNow) {
    if (!FRunning) return;
    FRunning = false;
    tmrTagestrainingWeiter->stop();
    FContinuationDue = false;
    FCountDownDue = true;
    if (RestoreNow) RestoreCountDown();
    FMain.TabBar()->setEnabled(true);
    FMain.DisableMnuNtryOO(false);
    emit RunningChanged(false);
}

void TDailyTraining::RestoreCountDown() {
    // The player's own count-down, as the settings have it (never written here).
    FCountDownDue = false;
    FMain.SetZeit4CntDwnOO(GlobalParams.ZeitOpt.ZtCountDownAn, GlobalParams.ZeitOpt.ZtCountDownSec);
}

} // namespace kog
