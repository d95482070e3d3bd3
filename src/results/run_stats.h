#pragma once
// The statistics of the run in progress and the result record computed from
// them, with its score (a number from 0 to 10).
#include "declarations.h"

#include <QDate>
#include <QString>

namespace kog {

// Which stored results of the current selection DelErgRcd4Zeit deletes.
enum TVELKOGErgRcdDelMethode : quint8 { dmErste10, dmErste20, dmNeuesten };

// The result record of a run.
struct TStatParam {
    int iMeanTime = 0; // total time in ticks
    TVELPTstEinstellDta TstEinstllDta;
    int iTabTstSubNr = 0;
    int iAvrgTime = 0;   // ticks per answer
    int iAvrgTimeOK = 0; // ticks per right answer, 99999 without right answers
    int iAnzVers = 0;
    int iAnzVersOK = 0;
    int iProzVersOK = 0;
    int iAvrgAnz = 0;    // mean level of the answers (the start value of the sum left out)
    int iAvrgAnzOK = 0;
    int iMaxAnz = 0;
    double rKennzahl = 0;
    int iAnschlag = 0; // the fixed level of the run, 0 when the level changes
    QDate dDate;
};

// What is counted while a run goes on.
struct TRunStats {
    int FTicks = 0;          // ticks of the statistics timer since the start
    int FAnzVers = 0;        // answers
    int FAnzVersOK = 0;      // right answers
    int FAnzSumme = 0;       // sum of the levels of all answers (plus the start value)
    int FAnzStart = 0;       // the start value of that sum, which is no answer
    int FAnzSummeOK = 0;     // sum of the levels of the right answers
    int FMaxAnz = 0;         // highest level answered
    bool FLetzteOK = false;  // whether the latest answer was right
    QString FParam1Bedtg;    // label of the level; empty: the page has no level
    int FAnschlag = 0;       // fixed level, 0 when the level changes
    TVELPTstEinstellDta FTstEinstellDta;
    double FKZGehalten = 0;  // the raw score last accepted
};

extern TRunStats RunStats;

// Resets the run statistics for a new run; the latest-answer flag stays.
void StartRunStats(int StartLevelSum, int FixedLevel, const TVELPTstEinstellDta &Settings, const QString &LevelLabel);
// Counts one answer, given with the level at which its task was set.
void CountAnswer(bool Right, int Level);
void TickRunStats();
// Computes the result record of the run in progress; changes nothing. A rise
// of the raw score over the held one only counts once the latest answer was
// right. Throws EKogError when the integer part of the score overflows.
TStatParam CalcStatParam();
// Records the raw score CalcStatParam lets through now as the held score.
// The run clock does it on every tick; nothing else does, so the short
// statistics and saving never change the score the run goes on with.
void HoldRunScore();
// The score as stored and shown: two decimals, halves to the even neighbour.
double RoundKennzahl(double Value);

} // namespace kog
