/*
 * Records each reported answer and counts it in the run statistics; a double entry only counts as
 * a notice.
 */
#include "fake_shell.h"

#include "run_stats.h"

namespace kog::test {

void TFakeShell::ReportAnswer(const TAnswerOutcome &Outcome) {
    if (Outcome.DoubleEntry) {
        NoDoubleEntryNotice();
        return;
    }
    Answers.append(Outcome);
    CountAnswer(Outcome.Right, Outcome.LevelBefore);
}

} // namespace kog::test
