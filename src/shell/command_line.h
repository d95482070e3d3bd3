#pragma once
// The game's command line: "--help" and "--version" print their text and end
// the program before any window opens, and before the application object,
// which needs a display; anything else the game does not know is reported
// and ends it too. Qt's own options (-platform, -style, ...) are known only
// once the application object has taken them out of the arguments.
#include <QString>
#include <QStringList>

namespace kog {

struct TCommandLineAnswer {
    // The program ends at once with ExitCode, after printing Text.
    bool Exit = false;
    int ExitCode = 0;
    QString Text;
    // Text goes to the error output (a wrong argument), not to the standard output.
    bool ToStdErr = false;
};

// The version of the game, as the build sets it.
QString ProgramVersion();

// Reads the arguments (the first is the program's name). Before the
// application object exists (QtOptionsTaken false) only "--help" and
// "--version" are answered; afterwards an unknown option or an argument is
// an error.
TCommandLineAnswer ReadCommandLine(const QStringList &Arguments, bool QtOptionsTaken);

// Prints the answer's text where it belongs.
void PrintCommandLineAnswer(const TCommandLineAnswer &Answer);

} // namespace kog
