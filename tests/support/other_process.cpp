/*
 * Runs a second copy of the test program as a helper process and talks to it over its standard
 * streams. Start launches this same executable with the switch, role and argument. In that copy,
 * ServeAsOtherProcess calls Take, prints one answer line and then blocks reading stdin. Start
 * reads that line to learn the outcome. End closes the copy's stdin so it exits normally, while
 * Kill ends it at once; both waits are bounded by the constants below.
 */
#include "other_process.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

#include <cstdio>

namespace kog::test {

namespace {
const char *const Switch = "--other-process";
const QByteArray Taken = "taken\n";
const QByteArray Refused = "refused\n";
// Generous bounds: a copy built with the sanitizers starts slowly on a busy
// machine. Nothing is measured; they only keep a broken copy from hanging.
constexpr int StartWaitMs = 60000;
constexpr int EndWaitMs = 60000;
} // namespace

int ServeAsOtherProcess(const QStringList &arguments,
                        const std::function<bool(const QString &, const QString &)> &Take) {
    const qsizetype at = arguments.indexOf(QLatin1String(Switch));
    // The switch must be followed by both values; if it is last, or has only one value after it,
    // this counts as an ordinary run.
    if (at < 0 || at + 2 >= arguments.size()) return -1;
    const bool ok = Take(arguments.at(at + 1), arguments.at(at + 2));
    // The newline is part of the answer: Start's read loop stops at it and compares the whole line
    // with Taken.
    std::fputs(ok ? Taken.constData() : Refused.constData(), stdout);
    std::fflush(stdout);
    if (!ok) return 1;
    // Holds until the test closes the input.
    QFile in;
    // readAll returns only at end of input, which comes when End closes the write channel.
    if (in.open(stdin, QIODevice::ReadOnly)) in.readAll();
    return 0;
}

TOtherProcess::~TOtherProcess() {
    if (FProcess.state() != QProcess::NotRunning) Kill();
}

bool TOtherProcess::Start(const QString &role, const QString &argument) {
    FError.clear();
    FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    FProcess.start(QCoreApplication::applicationFilePath(),
                   {QString::fromLatin1(Switch), role, argument.isEmpty() ? QStringLiteral("-") : argument});
    if (!FProcess.waitForStarted(StartWaitMs)) {
        FError = FProcess.errorString();
        return false;
    }
    QByteArray line;
    const QDeadlineTimer deadline(StartWaitMs);
    // The loop ends on a full line, the deadline, or the copy leaving Running; an early exit
    // leaves the line empty or partial, and that becomes the error.
    while (!line.endsWith('\n') && !deadline.hasExpired() && FProcess.state() == QProcess::Running) {
        if (!FProcess.canReadLine()) FProcess.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
        if (FProcess.canReadLine()) line = FProcess.readLine();
    }
    if (line == Taken) return true;
    FError = line.isEmpty() ? QStringLiteral("the copy gave no answer") : QString::fromUtf8(line).trimmed();
    return false;
}

void TOtherProcess::Kill() {
    FProcess.kill();
    FProcess.waitForFinished(EndWaitMs);
}

int TOtherProcess::End() {
    FProcess.closeWriteChannel();
    if (!FProcess.waitForFinished(EndWaitMs)) {
        Kill();
        return -1;
    }
    // A crash gives -1 whatever exitCode holds.
    return FProcess.exitStatus() == QProcess::NormalExit ? FProcess.exitCode() : -1;
}

} // namespace kog::test
