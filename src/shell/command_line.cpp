/*
 * Answers the command line with QCommandLineParser: help and version are answered at any stage,
 * while other arguments are judged only once Qt has removed its own options. ReadCommandLine
 * builds the answer, and PrintCommandLineAnswer writes it to the chosen output.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

#ifndef KOG_VERSION
#error "KOG_VERSION comes from the project's version in CMake"
#endif

namespace kog {

namespace {

const char *const HelpText =
    "Aufruf: %1 [Option]\n"
    "Quellwerk KOG: Übungen für Gedächtnis und Konzentration.\n"
    "Ohne Option startet das Spiel.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     zeigt diese Hilfe und beendet das Programm\n"
    "  -v, --version  zeigt die Version und beendet das Programm\n";

const char *const MsgWrongArgument = "%1: %2\nMit \"%1 --help\" sehen Sie die möglichen Optionen.\n";
const char *const MsgUnknownOption = "unbekannte Option \"%1\"";
const char *const MsgUnexpectedArgument = "unerwartetes Argument \"%1\"";

} // namespace

QString ProgramVersion() { return QStringLiteral(KOG_VERSION); }

TCommandLineAnswer ReadCommandLine(const QStringList &Arguments, bool QtOptionsTaken) {
    // With an empty list the messages name "kog"; otherwise they use only the file name of the
    // first argument, without its directory.
    const QString program =
        Arguments.isEmpty() ? QStringLiteral("kog") : QFileInfo(Arguments.first()).fileName();
    QCommandLineParser parser;
    // A single dash before several letters is one option, so "-hv" is the unknown option "hv", not
    // -h and -v together.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(help);
    parser.addOption(version);

    TCommandLineAnswer answer;
    const auto wrong = [&](const QString &what) {
        answer.Exit = true;
        answer.ExitCode = 1;
        answer.ToStdErr = true;
        answer.Text = QString::fromUtf8(MsgWrongArgument).arg(program, what);
        return answer;
    };
    // The parser's own messages are English: the game words them itself.
    const bool parsed = parser.parse(Arguments.isEmpty() ? QStringList{program} : Arguments);
    // Help and version win over any other argument.
    if (parser.isSet(help)) {
        answer.Exit = true;
        answer.Text = QString::fromUtf8(HelpText).arg(program);
        return answer;
    }
    if (parser.isSet(version)) {
        answer.Exit = true;
        answer.Text = QStringLiteral("Quellwerk KOG %1\n").arg(ProgramVersion());
        return answer;
    }
    // Before Qt has taken out its options, arguments like -platform would look unknown, so nothing
    // else is judged yet.
    if (!QtOptionsTaken) return answer;
    if (!parsed) {
        const QStringList unknown = parser.unknownOptionNames();
        // A failure without an unknown option name is reported in the parser's own error text.
        if (unknown.isEmpty()) return wrong(parser.errorText());
        const QString name = unknown.first();
        // Names longer than one letter get "--", so "-x" is shown as "-x" but "-xyz" is shown as
        // "--xyz".
        return wrong(QString::fromUtf8(MsgUnknownOption)
                         .arg((name.size() > 1 ? QStringLiteral("--") : QStringLiteral("-")) + name));
    }
    if (!parser.positionalArguments().isEmpty())
        return wrong(QString::fromUtf8(MsgUnexpectedArgument).arg(parser.positionalArguments().first()));
    return answer;
}

void PrintCommandLineAnswer(const TCommandLineAnswer &Answer) {
    std::FILE *to = Answer.ToStdErr ? stderr : stdout;
    // Converted to the local 8-bit encoding and flushed at once, because the program may end right
    // after printing.
    std::fputs(Answer.Text.toLocal8Bit().constData(), to);
    std::fflush(to);
}

} // namespace kog
