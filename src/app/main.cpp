#include "command_line.h"
#include "display_scale.h"
#include "startup.h"

int main(int argc, char *argv[]) {
    // "--help" and "--version" answer before the application object, which
    // needs a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    if (const kog::TCommandLineAnswer early = kog::ReadCommandLine(arguments, false); early.Exit) {
        kog::PrintCommandLineAnswer(early);
        return early.ExitCode;
    }
    // The stored display size is the toolkit's scale factor, which it takes
    // only before the application object exists.
    kog::ApplyDisplaySize(argc, argv);
    kog::TKogApplication app(argc, argv);
    if (const kog::TCommandLineAnswer rest = kog::ReadCommandLine(app.arguments(), true); rest.Exit) {
        kog::PrintCommandLineAnswer(rest);
        return rest.ExitCode;
    }
    return kog::RunProgram(app);
}
