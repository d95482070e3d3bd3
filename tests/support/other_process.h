#pragma once
// A second copy of the running test program, for what only another process
// shows: a lock it holds, a lock it leaves behind when it is killed. The
// test's main() hands its arguments to ServeAsOtherProcess() first; in the
// copy that runs the role it was started for, holds what the role took and
// ends when the test closes its input (or kills it).
#include <QProcess>
#include <QString>

#include <functional>

namespace kog::test {

// In main(), after the application object exists: when the program was
// started as a second copy ("--other-process <role> <argument>"), calls
// Take(role, argument), reports to the test whether it succeeded, waits
// until its input is closed and returns the exit code (0 when Take
// succeeded). Returns -1 in an ordinary test run.
int ServeAsOtherProcess(const QStringList &arguments,
                        const std::function<bool(const QString &role, const QString &argument)> &Take);

class TOtherProcess {
public:
    TOtherProcess() = default;
    // Kills a copy that still runs.
    ~TOtherProcess();
    TOtherProcess(const TOtherProcess &) = delete;
    TOtherProcess &operator=(const TOtherProcess &) = delete;

    // Starts the copy in `role` and waits until it has taken what the role
    // takes. False (with the reason in Error()) when it did not start or
    // its Take failed.
    bool Start(const QString &role, const QString &argument = QString());
    qint64 Pid() const { return FProcess.processId(); }
    // Ends it with SIGKILL, as a crash or the system would: nothing of its
    // own clean-up runs.
    void Kill();
    // Closes its input: it ends the ordinary way. Returns its exit code
    // (-1 when it crashed or did not end).
    int End();
    QString Error() const { return FError; }

private:
    QProcess FProcess;
    QString FError;
};

} // namespace kog::test
