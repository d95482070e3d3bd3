/*
 * Keeps the daily training's plan and its history in two sections of the settings file. Every
 * ordinal read back passes TrainingKindOf, which accepts only in-range kinds whose row has a tab.
 * Each history entry is one string holding the UTC end time followed by kind=score pairs. Parsing
 * drops bad or repeated pairs, and it drops the whole entry when its time is invalid.
 * AppendTrainingHistory re-reads the history, trims it and rewrites the whole section inside one
 * BeginUpdate/EndUpdate bracket.
 */
#include "daily_training_store.h"

#include "ini_file.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace kog {

namespace {

const char *const KeyUebungen = "Uebungen";
const char *const KeyMinuten = "Minuten";
// History keys: "T" and the position, oldest first.
const char *const KeyTrainingPrefix = "T";
// The score of a stored run lies between 0 and 10.
constexpr double MaxScore = 10.0;

QString Sect(const char *name) { return QString::fromLatin1(name); }

// The kind of an ordinal written in the file, if it may be trained.
std::optional<TVELTstArt> TrainingKindOf(const QString &text) {
    bool ok = false;
    const int ordinal = text.trimmed().toInt(&ok);
    // The range check comes before the cast, so static_cast never yields a value outside the kind
    // table; text such as "3x" fails toInt and is rejected.
    if (!ok || ordinal < 0 || ordinal >= TstArtCount) return std::nullopt;
    const auto kind = static_cast<TVELTstArt>(ordinal);
    if (KindRow(kind).Reach != erTab) return std::nullopt;
    return kind;
}

// "2026-12-17T15:20:00Z;0=5.23;1=4.1"
QString HistoryValue(const TCompletedTraining &t) {
    // Written in UTC so the entry reads back the same whatever the local zone; each score is
    // written with two decimals, so 5.234 is stored as "5.23".
    QStringList parts{t.Ende.toUTC().toString(Qt::ISODate)};
    for (const TTrainingScore &s : t.Scores)
        parts << QStringLiteral("%1=%2").arg(static_cast<int>(s.Kind)).arg(s.Score, 0, 'f', 2);
    return parts.join(QLatin1Char(';'));
}

std::optional<TCompletedTraining> ParseHistoryValue(const QString &value) {
    const QStringList parts = value.split(QLatin1Char(';'));
    TCompletedTraining t;
    t.Ende = QDateTime::fromString(parts.value(0).trimmed(), Qt::ISODate);
    // Without a valid end time the whole entry is dropped, whatever its scores hold.
    if (!t.Ende.isValid()) return std::nullopt;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QStringList pair = parts.at(i).split(QLatin1Char('='));
        // A pair with no "=" or with two of them, such as "0=5=3", is skipped rather than guessed
        // at.
        if (pair.size() != 2) continue;
        const std::optional<TVELTstArt> kind = TrainingKindOf(pair.at(0));
        bool ok = false;
        const double score = pair.at(1).trimmed().toDouble(&ok);
        if (!kind || !ok || !std::isfinite(score) || score < 0 || score > MaxScore) continue;
        // Only the first score for a kind is kept: "0=5;0=6" gives 5 for kind 0.
        const bool twice = std::any_of(t.Scores.cbegin(), t.Scores.cend(),
                                       [&](const TTrainingScore &s) { return s.Kind == *kind; });
        if (!twice) t.Scores.append({*kind, score});
    }
    return t;
}

} // namespace

QList<TVELTstArt> TrainingKinds() {
    QList<TVELTstArt> kinds;
    for (const TKindRow &row : KindTable)
        if (row.Reach == erTab) kinds.append(row.Kind);
    // Table order is not tab order, so the kinds are sorted by TabNo.
    std::sort(kinds.begin(), kinds.end(), [](TVELTstArt a, TVELTstArt b) { return KindRow(a).TabNo < KindRow(b).TabNo; });
    return kinds;
}

TTrainingPlan DefaultTrainingPlan() { return TTrainingPlan{TrainingKinds(), TTrainingPlan::DefaultMinuten}; }

TTrainingPlan ReadTrainingPlan(const TVELIni &Ini) {
    const QString s = Sect(SectTagestraining);
    TTrainingPlan plan = DefaultTrainingPlan();
    // A missing key keeps the default list; a key whose kinds are all invalid or absent leaves
    // kinds empty, and the default list is kept as well.
    if (Ini.ValueExists(s, QLatin1String(KeyUebungen))) {
        QList<TVELTstArt> kinds;
        for (const QString &part : Ini.ReadString(s, QLatin1String(KeyUebungen), {}).split(QLatin1Char(','))) {
            const std::optional<TVELTstArt> kind = TrainingKindOf(part);
            if (kind && !kinds.contains(*kind)) kinds.append(*kind);
        }
        if (!kinds.isEmpty()) plan.Uebungen = kinds;
    }
    const int minutes = Ini.ReadInteger(s, QLatin1String(KeyMinuten), TTrainingPlan::DefaultMinuten);
    // Out-of-range values fall back rather than clamp: 0 or 31 become 2, not 1 or 30.
    plan.Minuten = minutes >= TTrainingPlan::MinMinuten && minutes <= TTrainingPlan::MaxMinuten
                       ? minutes
                       : TTrainingPlan::DefaultMinuten;
    return plan;
}

void WriteTrainingPlan(TVELIni &Ini, const TTrainingPlan &Plan) {
    QStringList kinds;
    for (TVELTstArt kind : Plan.Uebungen) kinds << QString::number(static_cast<int>(kind));
    const QString s = Sect(SectTagestraining);
    // The bracket makes both keys reach the file in one write.
    Ini.BeginUpdate();
    Ini.WriteString(s, QLatin1String(KeyUebungen), kinds.join(QLatin1Char(',')));
    Ini.WriteInteger(s, QLatin1String(KeyMinuten), Plan.Minuten);
    Ini.EndUpdate();
}

QList<TCompletedTraining> ReadTrainingHistory(const TVELIni &Ini) {
    const QString s = Sect(SectTagestrainingVerlauf);
    QStringList keys;
    Ini.ReadSection(s, keys);
    QList<TCompletedTraining> history;
    for (const QString &key : keys) {
        if (!key.startsWith(QLatin1String(KeyTrainingPrefix))) continue;
        // Keys without the "T" prefix are ignored, as are values that fail to parse.
        if (std::optional<TCompletedTraining> t = ParseHistoryValue(Ini.ReadString(s, key, {}))) history.append(*t);
    }
    // Removes from the front, which holds the oldest: 405 entries lose their first 5.
    if (history.size() > MaxTrainingHistory) history.remove(0, history.size() - MaxTrainingHistory);
    return history;
}

void AppendTrainingHistory(TVELIni &Ini, const TCompletedTraining &Training) {
    QList<TCompletedTraining> history = ReadTrainingHistory(Ini);
    history.append(Training);
    if (history.size() > MaxTrainingHistory) history.remove(0, history.size() - MaxTrainingHistory);
    const QString s = Sect(SectTagestrainingVerlauf);
    Ini.BeginUpdate();
    // The section is erased first so keys of dropped entries do not survive; the entries are then
    // renumbered from T001.
    Ini.EraseSection(s);
    for (qsizetype i = 0; i < history.size(); ++i)
        Ini.WriteString(s, QStringLiteral("%1%2").arg(QLatin1String(KeyTrainingPrefix)).arg(i + 1, 3, 10, QLatin1Char('0')),
                        HistoryValue(history.at(i)));
    Ini.EndUpdate();
}

std::optional<double> AverageOfLastTrainings(const QList<TCompletedTraining> &History, TVELTstArt Kind, int Count) {
    double sum = 0;
    int n = 0;
    // Walks newest first, and n counts matching scores: trainings without a score for the kind are
    // passed over without using up Count. With Count 7, if the last ten trainings hold seven
    // scores for the kind, the average is of those seven.
    for (auto it = History.crbegin(); it != History.crend() && n < Count; ++it)
        for (const TTrainingScore &s : it->Scores)
            if (s.Kind == Kind) {
                sum += s.Score;
                ++n;
            }
    // Also reached when Count is zero or negative, because the loop never runs.
    if (n == 0) return std::nullopt;
    return sum / n;
}

} // namespace kog
