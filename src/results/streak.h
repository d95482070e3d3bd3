#pragma once
// Streaks of days: how many days in a row the player trained (or played).
// One rule for the daily training's summary and the progress overview.
#include <QDate>
#include <QDateTime>
#include <QList>

namespace kog {

struct TStreak {
    // The run of consecutive days that ends today, or yesterday when today
    // has no day yet (a streak is not broken before the day is over).
    int Current = 0;
    // The longest run of consecutive days among all days given.
    int Longest = 0;
};

// Days may come in any order and more than once. Days after today (a clock
// that was set back) never count for the current streak; they count for the
// longest one, since they were real days when they were stored.
TStreak StreakOf(const QList<QDate> &days, const QDate &today);

// The day a moment belongs to: its local calendar date, so the day line lies
// at the player's midnight.
QDate LocalDayOf(const QDateTime &moment);

// The words the summary and the overview show: "1 Tag in Folge", "5 Tage in Folge".
QString StreakText(int days);

} // namespace kog
