#include "run_stats.h"

#include "kog_error.h"

#include <cmath>

namespace kog {

TRunStats RunStats;

namespace {

const char *const ErrIntOverflow = "Integer overflow";

int CheckedMul(int a, int b) {
    int r = 0;
    if (__builtin_mul_overflow(a, b, &r)) throw EKogError(QString::fromLatin1(ErrIntOverflow));
    return r;
}

int CheckedAdd(int a, int b) {
    int r = 0;
    if (__builtin_add_overflow(a, b, &r)) throw EKogError(QString::fromLatin1(ErrIntOverflow));
    return r;
}

// Factor of the exercise kind applied to the raw score, by the options of the run.
double KindFactor(const TVELPTstEinstellDta &s) {
    switch (GetEinstellTstArt(s)) {
    case ttMT: return 1.5;
    case ttGE: return s.schwer() ? 1.6 : 0.8;
    case ttSF: return 0.9;
    case ttNT: return 1.0;
    case ttMM: {
        double f = (s.Kantengroesse() + 2) * 11.0;
        if (s.Graphisch()) f *= 1.4;
        return f;
    }
    case ttRe: {
        double f = s.Stellen() * 3.2;
        if (s.EinkaufsModus()) f *= 2.5;
        return f;
    }
    case ttWE: return 1.0;
    case ttWO: {
        double f = GetLvlFaktor(s.TstGroesse()) * 2.5;
        if (s.ZwischenTst()) f *= 1.9;
        return f;
    }
    case ttZwTst1: return 1.0;
    }
    return 1.0;
}

// The result record with the raw score s as the hold rule lets it through;
// nothing is changed.
TStatParam Compute(double &s) {
    const TRunStats &r = RunStats;
    TStatParam p;
    p.iMeanTime = r.FTicks;
    p.TstEinstllDta = r.FTstEinstellDta;
    p.iAnzVers = r.FAnzVers;
    p.iAnzVersOK = r.FAnzVersOK;
    p.iAnschlag = r.FAnschlag;

    if (r.FAnzVers > 0) {
        p.iProzVersOK = r.FAnzVersOK * 100 / r.FAnzVers;
        p.iAvrgTime = r.FTicks / r.FAnzVers;
        p.iAvrgTimeOK = r.FAnzVersOK > 0 ? r.FTicks / r.FAnzVersOK : 99999;
    }
    if (!r.FParam1Bedtg.isEmpty()) {
        // The mean of the levels answered: the start value of the sum is no
        // answer, and counting it would put the mean above the highest level.
        p.iAvrgAnz = r.FAnzVers > 0 ? (r.FAnzSumme - r.FAnzStart) / r.FAnzVers : 0;
        p.iAvrgAnzOK = r.FAnzVersOK > 0 ? r.FAnzSummeOK / r.FAnzVersOK : 0;
        p.iMaxAnz = r.FMaxAnz;
    }

    s = 0;
    if (r.FParam1Bedtg.isEmpty()) {
        s = 1.0;
    } else if (r.FAnschlag != 0) {
        s = std::pow(static_cast<double>(p.iAvrgAnz), 1.5) * r.FAnschlag / (p.iAvrgTimeOK * 100.0 + 900.0);
    } else if (p.iAvrgTime == 0) {
        s = 0;
    } else {
        const int zaehler = CheckedAdd(CheckedMul(CheckedMul(5, p.iMaxAnz), p.iMaxAnz),
                                       CheckedMul(p.iProzVersOK, p.iAvrgAnzOK));
        const int nenner = CheckedAdd(CheckedMul(p.iAvrgTimeOK, 30), 1000);
        s = static_cast<double>(zaehler) / static_cast<double>(nenner);
    }

    // A rise only counts once a right answer has followed.
    if (r.FKZGehalten < s && !r.FLetzteOK) s = r.FKZGehalten;
    return p;
}

} // namespace

void StartRunStats(int StartLevelSum, int FixedLevel, const TVELPTstEinstellDta &Settings, const QString &LevelLabel) {
    RunStats.FTicks = 0;
    RunStats.FAnzVers = 0;
    RunStats.FAnzVersOK = 0;
    RunStats.FAnzSummeOK = 0;
    RunStats.FMaxAnz = 0;
    RunStats.FAnzSumme = StartLevelSum;
    RunStats.FAnzStart = StartLevelSum;
    RunStats.FParam1Bedtg = LevelLabel;
    RunStats.FAnschlag = FixedLevel;
    RunStats.FTstEinstellDta = Settings;
    RunStats.FKZGehalten = 0;
}

void CountAnswer(bool Right, int Level) {
    ++RunStats.FAnzVers;
    RunStats.FLetzteOK = Right;
    if (Right) {
        ++RunStats.FAnzVersOK;
        RunStats.FAnzSummeOK += Level;
    }
    RunStats.FAnzSumme += Level;
    if (Level > RunStats.FMaxAnz) RunStats.FMaxAnz = Level;
}

void TickRunStats() { ++RunStats.FTicks; }

TStatParam CalcStatParam() {
    double s = 0;
    TStatParam p = Compute(s);
    s *= KindFactor(RunStats.FTstEinstellDta);
    s *= 2;
    if (s > 10) s = 10;
    p.rKennzahl = s;
    p.dDate = QDate::currentDate();
    return p;
}

void HoldRunScore() {
    double s = 0;
    Compute(s);
    RunStats.FKZGehalten = s;
}

double RoundKennzahl(double Value) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return std::nearbyint(Value * 100.0) / 100.0;
}

} // namespace kog
