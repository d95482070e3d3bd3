#pragma once
// One game per data folder: a lock file in the per-user folder, held for the
// whole life of the game. Two games on the same folder would each rewrite the
// result tables and the settings from their own memory and erase what the
// other stored, so a second start is refused while the first one runs.
#include <QString>

#include <memory>

class QLockFile;

namespace kog {

class TDataFolderLock {
public:
    enum class TState {
        Free,        // not tried yet, or released
        Locked,      // this game holds the folder
        HeldByOther, // another game that still runs holds it
        Unavailable, // no lock file can be made (read-only folder, full disk)
    };

    TDataFolderLock();
    // Releases the lock (and removes the lock file).
    ~TDataFolderLock();
    TDataFolderLock(const TDataFolderLock &) = delete;
    TDataFolderLock &operator=(const TDataFolderLock &) = delete;

    // The lock file of a folder (given with a trailing "/").
    static QString LockFileName(const QString &folder);

    // Takes the lock file of `folder` without waiting. A lock file left
    // behind by a game that no longer runs (killed, crashed, power cut) is
    // not an obstacle: it is removed and the lock taken. Returns the state
    // reached; calling it again while locked changes nothing.
    TState Acquire(const QString &folder);
    // Gives the folder free again.
    void Release();

    TState State() const { return FState; }
    // When HeldByOther: the process that holds the folder and the computer
    // it runs on (empty when the lock file cannot be read).
    qint64 HolderPid() const { return FHolderPid; }
    QString HolderHost() const { return FHolderHost; }
    // True when the holder runs on another computer (a shared home folder).
    bool HolderOnOtherHost() const;

private:
    std::unique_ptr<QLockFile> FLock;
    TState FState = TState::Free;
    qint64 FHolderPid = 0;
    QString FHolderHost;
};

} // namespace kog
