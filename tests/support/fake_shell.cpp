#include "fake_shell.h"

#include "run_stats.h"

namespace kog::test {

void TFakeShell::ReportAnswer(bool Right, bool Adjust, int &Level, int MinLevel) {
    Answers.append({Right, Adjust, Level, MinLevel});
    CountAnswer(Right, Level);
    if (Right) {
        if (MaxLevel == 0 || Level < MaxLevel) ++Level;
    } else if (Adjust && Level > MinLevel) {
        --Level;
    }
}

} // namespace kog::test
