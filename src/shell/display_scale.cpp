#include "display_scale.h"

#include "display_size.h"
#include "kog_error.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace kog {

namespace {

// The exercise area of the main window and room for its menu bar.
constexpr int ExerciseAreaWidth = 623;
constexpr int ExerciseAreaHeight = 431;
constexpr int MenuBarAllowance = 30;

const char *const ScaleFactorVariable = "QT_SCALE_FACTOR";

// In the child: the toolkit ends a process it cannot start (no display)
// with an abort, which would leave a crash report; the child just ends.
void ProbeMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &) {
    if (type == QtFatalMsg) ::_exit(3);
}

[[noreturn]] void RunProbeChild(int argc, char **argv, int writeFd) {
    // The child has nothing to tell the player: its messages go nowhere.
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (devNull >= 0) {
        ::dup2(devNull, STDERR_FILENO);
        ::dup2(devNull, STDOUT_FILENO);
    }
    qInstallMessageHandler(ProbeMessageHandler);
    std::vector<char *> args(argv, argv + argc);
    args.push_back(nullptr);
    int count = argc;
    QSize size;
    {
        QGuiApplication probe(count, args.data());
        if (const QScreen *screen = QGuiApplication::primaryScreen()) size = screen->availableGeometry().size();
    }
    char line[64];
    const int n = std::snprintf(line, sizeof line, "%d %d\n", size.width(), size.height());
    if (n > 0) (void)!::write(writeFd, line, static_cast<size_t>(n));
    // No exit handlers of the parent's copy run here.
    ::_exit(0);
}

} // namespace

QSize MainWindowMinimumSize() { return {ExerciseAreaWidth, ExerciseAreaHeight + MenuBarAllowance}; }

int FitScreenPercent(const QSize &available, const QSize &minimumWindow) {
    if (!available.isValid() || available.isEmpty()) return 100;
    for (const int percent : {200, 150, 125}) {
        const QSize needed = minimumWindow * (percent / 100.0) + WindowFrameAllowance;
        if (needed.width() <= available.width() && needed.height() <= available.height()) return percent;
    }
    return 100;
}

int ScalePercentFor(TVELKOGAnzeigeGroesse Groesse, const QSize &available) {
    return Groesse == agBildschirm ? FitScreenPercent(available) : AnzeigeGroessePercent(Groesse);
}

QSize ProbeAvailableScreenSize(int argc, char **argv, int timeoutMs) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return {};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return {};
    }
    if (child == 0) {
        ::close(fds[0]);
        RunProbeChild(argc, argv, fds[1]);
    }
    ::close(fds[1]);
    QByteArray answer;
    pollfd pfd{fds[0], POLLIN, 0};
    bool ended = false;
    // Read until the child closes its end (the answer is one short line).
    while (!ended) {
        const int ready = ::poll(&pfd, 1, timeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break; // no answer in time
        char buf[64];
        const ssize_t got = ::read(fds[0], buf, sizeof buf);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) ended = true;
        else answer.append(buf, got);
        if (answer.size() > 256) break;
    }
    ::close(fds[0]);
    // A child that hangs (a display that never answers) is ended.
    if (!ended) ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const QList<QByteArray> parts = answer.trimmed().split(' ');
    if (parts.size() != 2) return {};
    bool okW = false, okH = false;
    const QSize size(parts[0].toInt(&okW), parts[1].toInt(&okH));
    return okW && okH && size.isValid() && !size.isEmpty() ? size : QSize();
}

int ApplyDisplaySize(int argc, char **argv) {
    // The player's own choice in the environment wins.
    if (qEnvironmentVariableIsSet(ScaleFactorVariable)) return 0;
    TVELKOGAnzeigeGroesse groesse = ag100;
    try {
        groesse = ReadAnzeigeGroesseBeforeStart(SettingsFileNameBeforeStart(argc > 0 ? argv[0] : nullptr));
    } catch (const EKogError &) {
        return 100; // no settings to be found: the start reports it itself
    }
    const int percent =
        ScalePercentFor(groesse, groesse == agBildschirm ? ProbeAvailableScreenSize(argc, argv) : QSize());
    if (percent != 100) qputenv(ScaleFactorVariable, QByteArray::number(percent / 100.0));
    return percent;
}

} // namespace kog
