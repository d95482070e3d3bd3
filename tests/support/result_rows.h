#pragma once
// Stored results added by hand, as saving a run writes them.
#include "kinds.h"

#include <QDateTime>

namespace kog {
class TLDM1;
}

namespace kog::test {

// Appends one result to the open results table of Data: the next number,
// the date, the exercise, the score and the options of the run (-1 for an
// option the exercise does not have; by default the first option, 0; TZt
// the run's length in seconds, -1 without a count-down).
void AddResult(TLDM1 &Data, TVELTstArt Kind, const QDateTime &Dtm, double Score, int TP1 = 0, int TP2 = 0,
               bool Schalt1 = false, int TZt = -1);

} // namespace kog::test
