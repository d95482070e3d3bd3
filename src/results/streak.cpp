/*
 * Counts runs of consecutive calendar days. StreakOf drops invalid dates, sorts the rest and
 * removes duplicates before measuring. LocalDayOf and StreakText supply the day boundary and the
 * display text.
 */
#include "streak.h"

#include <QString>
#include <algorithm>

namespace kog {

TStreak StreakOf(const QList<QDate> &days, const QDate &today) {
    QList<QDate> sorted;
    sorted.reserve(days.size());
    for (const QDate &d : days)
        if (d.isValid()) sorted.append(d);
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());

    TStreak result;
    int run = 0;
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        // A run grows only when the previous distinct day is exactly one day earlier; days 1, 2,
        // 3, 5 give runs 1, 2, 3, 1, so Longest is 3.
        run = (i > 0 && sorted[i - 1].daysTo(sorted[i]) == 1) ? run + 1 : 1;
        result.Longest = std::max(result.Longest, run);
    }

    // Walk back from today (or from yesterday when today has no day yet).
    QDate day = today;
    // Because the walk starts at today and only goes backwards, days after today never count. With
    // today = 10 and days {8, 9}, the walk starts at 9 and Current is 2.
    if (!std::binary_search(sorted.cbegin(), sorted.cend(), day)) day = today.addDays(-1);
    while (std::binary_search(sorted.cbegin(), sorted.cend(), day)) {
        ++result.Current;
        day = day.addDays(-1);
    }
    return result;
}

QDate LocalDayOf(const QDateTime &moment) { return moment.toLocalTime().date(); }

QString StreakText(int days) {
    return days == 1 ? QStringLiteral("1 Tag in Folge") : QStringLiteral("%1 Tage in Folge").arg(days);
}

} // namespace kog
