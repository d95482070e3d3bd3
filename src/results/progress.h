#pragma once
// The player's progress over all exercises, summed up from the stored results
// in one pass over the results table: runs per day for the calendar, the
// streaks of days with a stored run, and for each exercise its last scores,
// its best score, its last day and its trend.
#include "declarations.h"
#include "kinds.h"
#include "streak.h"

#include <QDate>
#include <QList>

#include <vector>

namespace kog {

class TLDM1;

// How many runs a day of the calendar had, in four steps: none, 1, 2 to 3, 4 and more.
enum TActivityStep : quint8 { asNone, asOne, asFew, asMany };
TActivityStep ActivityStepOf(int Runs);

// The direction of an exercise's scores over the last days (see TrendOf).
enum TTrend : quint8 { trKeineAngabe, trSteigend, trGleichbleibend, trFallend };

// The days the trend looks back on (today and the days before it).
inline constexpr int TrendDays = 30;
// The scores the small line of an exercise shows.
inline constexpr int LastScoresShown = 30;
// Fewer runs than this in the trend's days give no trend.
inline constexpr int TrendMinRuns = 3;
// The least rise or fall of the trend line that counts as a change (score points).
inline constexpr double TrendDeadBand = 0.5;

// The trend of scores at moments given in days: the least-squares line
// through the points rises by at least TrendDeadBand from the first to the
// last moment (steigend), falls by at least that much (fallend), or stays
// within it (gleichbleibend). Fewer than TrendMinRuns points: no trend.
TTrend TrendOf(const std::vector<double> &Days, const std::vector<double> &Scores);
// "steigend", "gleichbleibend", "fallend", "zu wenige Ergebnisse".
QString TrendText(TTrend Trend);
// An arrow for the trend: "↗", "→", "↘", "–".
QString TrendArrow(TTrend Trend);

// The progress of one exercise.
struct TExerciseProgress {
    TVELTstArt Kind = ttMT;
    int Runs = 0;                 // stored runs
    QList<double> LastScores;     // the last LastScoresShown scores, oldest first
    bool HasBest = false;         // a run with a score is stored
    double Best = 0;              // the best score, with HasBest
    QDate LastPlayed;             // local day of the newest run; invalid without one
    TTrend Trend = trKeineAngabe; // over the runs of the last TrendDays days
    // The setting of the newest run (kind, options, count-down): the overall
    // statistics open on it. Without a run: the kind alone, any run length.
    TVELPTstEinstellDta LastSetting;
};

struct TProgress {
    QDate Today;
    // The calendar: every day from CalendarFirst (a Monday) to Today, with its runs.
    QDate CalendarFirst;
    std::vector<int> DayRuns;
    int CalendarRuns(const QDate &Day) const;
    // Streaks of days with at least one stored run.
    TStreak Streak;
    // One entry per exercise the player picks by number, in that order.
    std::vector<TExerciseProgress> Exercises;
    int TotalRuns = 0;
};

// The first day of the calendar: the Monday of the week in which the month
// eleven months before Today's month begins (twelve months with Today's).
QDate CalendarStart(const QDate &Today);

// Sums up every stored result of the data module's results table (whatever
// the current selection) for the day Today. The table must be open.
TProgress ProgressOf(const TLDM1 &Data, const QDate &Today);

// The German month names, whatever the system's language: 1 "Januar" … 12 "Dezember".
QString GermanMonthName(int Month);
// The short names of the calendar: "Jan", "Feb", "Mär", … "Dez".
QString GermanMonthShort(int Month);
// A day as "17.12.2026".
QString GermanDate(const QDate &Day);

} // namespace kog
