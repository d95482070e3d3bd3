#include "fake_shell.h"

namespace kog::test {

void TFakeShell::ReportAnswer(bool Right, bool Adjust, int &Level, int MinLevel) {
    Answers.append({Right, Adjust, Level, MinLevel});
    if (Right) {
        if (MaxLevel == 0 || Level < MaxLevel) ++Level;
    } else if (Adjust && Level > MinLevel) {
        --Level;
    }
}

} // namespace kog::test
