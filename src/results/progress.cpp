/*
 * Sums up the results table for the progress window in one pass. Each record adds to the total and
 * to the run count of its local day in the calendar. For an exercise with a number it also adds to
 * that exercise's runs, newest record, best score, window of last scores and trend points. After
 * the pass, each exercise gets its trend from TrendOf and its last setting from the fields of its
 * newest record. TLocalDays turns moments into local days, and the remaining functions name the
 * activity steps, the trends, the German months and the dates.
 */
#include "progress.h"

#include "result_store.h"

#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <deque>

namespace kog {

namespace {

// The local day of moments given in ms since 1970 UTC. Results come in date
// order, so the day found last is kept with the moments of its local
// midnights: most rows then cost two comparisons instead of a time-zone
// lookup.
class TLocalDays {
public:
    // Inside [FStart, FEnd) the cached day is returned at once; the initial FStart 1 and FEnd 0
    // form an empty range, so the first call always looks the day up.
    QDate operator()(qint64 Ms) {
        if (Ms >= FStart && Ms < FEnd) return FDay;
        FDay = LocalDayOf(QDateTime::fromMSecsSinceEpoch(Ms, Qt::UTC));
        // The range runs from the found day's local midnight to the next one, so every later
        // moment of the same day hits the cache.
        FStart = QDateTime(FDay, QTime(0, 0)).toMSecsSinceEpoch();
        FEnd = QDateTime(FDay.addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
        // A zone whose midnight does not exist on that day: keep this moment only.
        if (Ms < FStart || Ms >= FEnd) {
            FStart = Ms;
            FEnd = Ms + 1;
        }
        return FDay;
    }

private:
    QDate FDay;
    qint64 FStart = 1;
    qint64 FEnd = 0;
};

constexpr double MsPerDay = 86400000.0;

} // namespace

// Steps of the calendar: 0 or less none, 1 one, 2 and 3 few, 4 and more many; a count of 5 gives
// asMany.
TActivityStep ActivityStepOf(int Runs) {
    if (Runs <= 0) return asNone;
    if (Runs == 1) return asOne;
    if (Runs <= 3) return asFew;
    return asMany;
}

TTrend TrendOf(const std::vector<double> &Days, const std::vector<double> &Scores) {
    const size_t n = std::min(Days.size(), Scores.size());
    // Points beyond the shorter of the two vectors are ignored.
    if (n < static_cast<size_t>(TrendMinRuns)) return trKeineAngabe;
    double mx = 0, my = 0;
    for (size_t i = 0; i < n; ++i) {
        mx += Days[i];
        my += Scores[i];
    }
    mx /= static_cast<double>(n);
    my /= static_cast<double>(n);
    double sxx = 0, sxy = 0;
    // first and last track the earliest and latest moment, which need not be the first and last
    // entries.
    double first = Days[0], last = Days[0];
    for (size_t i = 0; i < n; ++i) {
        sxx += (Days[i] - mx) * (Days[i] - mx);
        sxy += (Days[i] - mx) * (Scores[i] - my);
        first = std::min(first, Days[i]);
        last = std::max(last, Days[i]);
    }
    // All runs at one moment: no line, nothing that rises or falls.
    if (sxx <= 0) return trGleichbleibend;
    // The slope sxy/sxx times the span of the moments is the rise of the fitted line across the
    // points. Example: days 0, 10, 20 with scores 5, 6, 7 give means 10 and 6, sxx 200, sxy 20,
    // slope 0.1 and a rise of 2, so steigend.
    const double rise = sxy / sxx * (last - first);
    if (rise >= TrendDeadBand) return trSteigend;
    if (rise <= -TrendDeadBand) return trFallend;
    return trGleichbleibend;
}

QString TrendText(TTrend Trend) {
    switch (Trend) {
    case trSteigend: return QStringLiteral("steigend");
    case trGleichbleibend: return QStringLiteral("gleichbleibend");
    case trFallend: return QStringLiteral("fallend");
    case trKeineAngabe: break;
    }
    // trKeineAngabe ends here, and so does any value outside the enum.
    return QStringLiteral("zu wenige Ergebnisse");
}

QString TrendArrow(TTrend Trend) {
    switch (Trend) {
    case trSteigend: return QStringLiteral("↗");
    case trGleichbleibend: return QStringLiteral("→");
    case trFallend: return QStringLiteral("↘");
    case trKeineAngabe: break;
    }
    return QStringLiteral("–");
}

int TProgress::CalendarRuns(const QDate &Day) const {
    // Days before CalendarFirst or after the last entry of DayRuns count as 0 runs.
    const qint64 i = CalendarFirst.daysTo(Day);
    return i >= 0 && i < static_cast<qint64>(DayRuns.size()) ? DayRuns[static_cast<size_t>(i)] : 0;
}

QDate CalendarStart(const QDate &Today) {
    // The first day of the month eleven months back, so the calendar spans twelve months including
    // Today's.
    const QDate first = QDate(Today.year(), Today.month(), 1).addMonths(-11);
    // dayOfWeek is 1 for Monday, so this steps back to the Monday of that week: a Thursday (4)
    // steps back 3 days, and a Monday stays.
    return first.addDays(1 - first.dayOfWeek());
}

TProgress ProgressOf(const TLDM1 &Data, const QDate &Today) {
    TProgress p;
    p.Today = Today;
    p.CalendarFirst = CalendarStart(Today);
    // One counter per day from CalendarFirst through Today inclusive.
    p.DayRuns.assign(static_cast<size_t>(p.CalendarFirst.daysTo(Today) + 1), 0);

    // One entry per exercise with a number, in the order of the numbers.
    std::vector<TVELTstArt> kinds;
    for (int i = 0; i < TstArtCount; ++i)
        if (ExerciseNo(static_cast<TVELTstArt>(i)) > 0) kinds.push_back(static_cast<TVELTstArt>(i));
    std::sort(kinds.begin(), kinds.end(), [](TVELTstArt a, TVELTstArt b) { return ExerciseNo(a) < ExerciseNo(b); });
    // entryOf maps a kind's index to its entry in p.Exercises, and to -1 for kinds without an
    // exercise number; rows of such kinds are left out below.
    int entryOf[TstArtCount];
    std::fill(std::begin(entryOf), std::end(entryOf), -1);
    for (size_t i = 0; i < kinds.size(); ++i) {
        TExerciseProgress e;
        e.Kind = kinds[i];
        SetEinstellTstArt(e.LastSetting, e.Kind);
        SetEinstellWerte(e.LastSetting, 0, 0, -1, false, false);
        p.Exercises.push_back(e);
        entryOf[kinds[i]] = static_cast<int>(i);
    }
    struct TWork {
        std::deque<double> Last;
        std::vector<double> TrendDays, TrendScores;
        int NewestSlot = -1;
        qint64 NewestMs = 0;
    };
    // Working state per entry, at the same index as in p.Exercises, kept apart from the result.
    std::vector<TWork> work(p.Exercises.size());

    const TVELClientDataSet &t = *Data.cdsErgeb;
    const TField &fDtm = t.FieldByName(QStringLiteral("FDtm"));
    const TField &fTstNr = t.FieldByName(QStringLiteral("FTstNr"));
    const TField &fScore = t.FieldByName(QStringLiteral("FKZWert"));
    const QDate trendFirst = Today.addDays(1 - TrendDays);
    // Trend moments are counted in days, with fractions, from the local midnight of the first
    // trend day; a run at noon on that day gives 0.5.
    const qint64 trendStartMs = QDateTime(trendFirst, QTime(0, 0)).toMSecsSinceEpoch();
    TLocalDays localDay;
    QList<QDate> days;
    // Because results come in date order, comparing with the previous day is enough to append each
    // day to days once.
    QDate lastDay;
    t.ForEachRecord([&](int slot) {
        // A row without a moment (damaged data) has no day; it still counts as a run of its exercise.
        const bool dated = !t.RawIsNull(slot, fDtm);
        const qint64 ms = t.RawInt(slot, fDtm);
        const QDate day = dated ? localDay(ms) : QDate();
        ++p.TotalRuns;
        if (day.isValid()) {
            if (day != lastDay) {
                days.append(day);
                lastDay = day;
            }
            const qint64 i = p.CalendarFirst.daysTo(day);
            if (i >= 0 && i < static_cast<qint64>(p.DayRuns.size())) ++p.DayRuns[static_cast<size_t>(i)];
        }
        const qint64 nr = t.RawInt(slot, fTstNr);
        // Rows without an exercise number, with one outside the kinds, or of a kind without an
        // entry count only in the total and the calendar.
        if (t.RawIsNull(slot, fTstNr) || nr < 0 || nr >= TstArtCount || entryOf[nr] < 0) return;
        TExerciseProgress &e = p.Exercises[static_cast<size_t>(entryOf[nr])];
        TWork &w = work[static_cast<size_t>(entryOf[nr])];
        ++e.Runs;
        // The newest dated record wins, and a later row with the same moment replaces an earlier
        // one; an undated record is kept only until a dated one comes.
        if (dated && (w.NewestSlot < 0 || ms >= w.NewestMs)) {
            w.NewestSlot = slot;
            w.NewestMs = ms;
            e.LastPlayed = day;
        } else if (w.NewestSlot < 0) {
            w.NewestSlot = slot;
        }
        // A score outside 0 to 10 was emptied at loading: it is no score.
        if (t.RawIsNull(slot, fScore)) return;
        const double score = t.RawFloat(slot, fScore);
        if (!std::isfinite(score)) return;
        e.Best = e.HasBest ? std::max(e.Best, score) : score;
        e.HasBest = true;
        w.Last.push_back(score);
        // The deque holds at most LastScoresShown scores; each score beyond that drops the oldest.
        if (w.Last.size() > static_cast<size_t>(LastScoresShown)) w.Last.pop_front();
        // Days after Today are kept out of the trend, as are undated rows.
        if (day.isValid() && day >= trendFirst && day <= Today) {
            w.TrendDays.push_back(static_cast<double>(ms - trendStartMs) / MsPerDay);
            w.TrendScores.push_back(score);
        }
    });
    // days holds each local day with a run, in the table's order.
    p.Streak = StreakOf(days, Today);

    const TField &fTP1 = t.FieldByName(QStringLiteral("FTP1"));
    const TField &fTP2 = t.FieldByName(QStringLiteral("FTP2"));
    const TField &fSchalt1 = t.FieldByName(QStringLiteral("FTPSchalt1"));
    const TField &fTZt = t.FieldByName(QStringLiteral("FTZt"));
    for (size_t i = 0; i < p.Exercises.size(); ++i) {
        TExerciseProgress &e = p.Exercises[i];
        const TWork &w = work[i];
        e.LastScores = QList<double>(w.Last.begin(), w.Last.end());
        e.Trend = TrendOf(w.TrendDays, w.TrendScores);
        // An exercise without runs keeps the setting made when its entry was created.
        if (w.NewestSlot < 0) continue;
        const int s = w.NewestSlot;
        // A null or non-positive count-down is passed on as -1.
        const qint64 tzt = t.RawIsNull(s, fTZt) ? -1 : t.RawInt(s, fTZt);
        SetEinstellWerte(e.LastSetting, static_cast<std::int32_t>(t.RawInt(s, fTP1)),
                         static_cast<std::int32_t>(t.RawInt(s, fTP2)),
                         tzt > 0 ? static_cast<std::int32_t>(tzt) : -1, t.RawInt(s, fSchalt1) != 0, false);
        SetEinstellSicht(e.LastSetting);
    }
    return p;
}

QString GermanMonthName(int Month) {
    static const char *const Names[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                        "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    // A month outside 1 to 12 gives an empty string.
    return Month >= 1 && Month <= 12 ? QString::fromUtf8(Names[Month - 1]) : QString();
}

QString GermanMonthShort(int Month) {
    static const char *const Names[] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                        "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    return Month >= 1 && Month <= 12 ? QString::fromUtf8(Names[Month - 1]) : QString();
}

QString GermanDate(const QDate &Day) { return Day.isValid() ? Day.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

} // namespace kog
