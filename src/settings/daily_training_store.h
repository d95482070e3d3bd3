#pragma once
// The daily training's plan and the history of completed trainings, kept in
// the settings file in sections of their own (the result tables keep their
// columns). Plain data and the functions that read and write it; reading
// accepts any text in the file and makes a sound value of it.
#include "kinds.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace kog {

class TVELIni;

inline const char *const SectTagestraining = "TAGESTRAINING";
inline const char *const SectTagestrainingVerlauf = "TAGESTRAININGVERLAUF";

// The plan: which exercises are played, in which order, and how long each.
struct TTrainingPlan {
    static constexpr int MinMinuten = 1;
    static constexpr int MaxMinuten = 30;
    static constexpr int DefaultMinuten = 2;

    QList<TVELTstArt> Uebungen; // never empty, no kind twice, only kinds with a tab
    int Minuten = DefaultMinuten;
    bool operator==(const TTrainingPlan &) const = default;
};

// The exercises a plan may hold: those with a tab, in tab order.
QList<TVELTstArt> TrainingKinds();
// Every exercise with a tab, two minutes each.
TTrainingPlan DefaultTrainingPlan();

// An unknown or doubled kind is left out; a plan left empty becomes the
// default one; minutes that are no number or outside 1 to 30 become 2.
TTrainingPlan ReadTrainingPlan(const TVELIni &Ini);
void WriteTrainingPlan(TVELIni &Ini, const TTrainingPlan &Plan);

// One exercise of a completed training and the score its stored run got.
struct TTrainingScore {
    TVELTstArt Kind = ttMT;
    double Score = 0;
    bool operator==(const TTrainingScore &) const = default;
};

// A completed training: when it ended and the scores of its exercises (an
// exercise whose run had no answer was not stored and has no score).
struct TCompletedTraining {
    QDateTime Ende;
    QList<TTrainingScore> Scores;
    bool operator==(const TCompletedTraining &) const = default;
};

// The history keeps this many trainings, the newest.
inline constexpr int MaxTrainingHistory = 400;

// Oldest first. Entries that cannot be read are left out.
QList<TCompletedTraining> ReadTrainingHistory(const TVELIni &Ini);
// Adds the training and keeps the newest MaxTrainingHistory, in one write.
void AppendTrainingHistory(TVELIni &Ini, const TCompletedTraining &Training);

// The average score of the kind over the last Count trainings of the history
// that have a score for it; none when no training has one.
std::optional<double> AverageOfLastTrainings(const QList<TCompletedTraining> &History, TVELTstArt Kind,
                                             int Count = 7);

} // namespace kog
