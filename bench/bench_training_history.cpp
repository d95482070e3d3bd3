// The end of a daily training with a full history (400 trainings of six
// exercises) in a settings file that also holds the other sections: reading
// the history, adding the training (the section is rewritten in one write),
// the summary's rows and the streak.
#include "daily_training_store.h"
#include "daily_training_summary.h"
#include "ini_file.h"
#include "streak.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kog;

namespace {
double Ms(const QElapsedTimer &t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("V.ini"));
    const QList<TVELTstArt> kinds = TrainingKinds();
    const QDateTime start(QDate(2025, 11, 1), QTime(18, 0));
    {
        TVELIni ini(file);
        ini.BeginUpdate();
        for (int i = 0; i < 24; ++i)
            ini.WriteString(QStringLiteral("STARTPARAM"), QStringLiteral("Key%1").arg(i), QStringLiteral("1"));
        for (int i = 0; i < 40; ++i)
            ini.WriteString(QStringLiteral("UEBUNGSOPTIONEN"), QStringLiteral("Opt%1").arg(i), QStringLiteral("3"));
        // The history is filled in the same update: one write for all of it.
        for (int i = 0; i < MaxTrainingHistory; ++i) {
            TCompletedTraining t{start.addDays(i), {}};
            for (TVELTstArt k : kinds) t.Scores.append({k, (i * 7 + int(k)) % 100 / 10.0});
            AppendTrainingHistory(ini, t);
        }
        ini.EndUpdate();
    }
    std::vector<double> times;
    for (int round = 0; round < 20; ++round) {
        TVELIni ini(file);
        QElapsedTimer timer;
        timer.start();
        const QList<TCompletedTraining> earlier = ReadTrainingHistory(ini);
        const QDateTime now = start.addDays(MaxTrainingHistory + round);
        QList<TTrainingScore> today;
        for (TVELTstArt k : kinds) today.append({k, 5.0});
        AppendTrainingHistory(ini, {now, today});
        QList<QDate> days{LocalDayOf(now)};
        for (const TCompletedTraining &t : earlier) days.append(LocalDayOf(t.Ende));
        const int streak = StreakOf(days, LocalDayOf(now)).Current;
        const QList<TTrainingSummaryRow> rows = TrainingSummaryRows(kinds, today, earlier);
        times.push_back(Ms(timer));
        if (rows.size() != kinds.size() || streak <= 0 || earlier.size() != MaxTrainingHistory) {
            std::fprintf(stderr, "unexpected result\n");
            return 1;
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("end of a training, history of %d: median %.2f ms, max %.2f ms (20 rounds)\n", MaxTrainingHistory,
                times[times.size() / 2], times.back());
    return 0;
}
