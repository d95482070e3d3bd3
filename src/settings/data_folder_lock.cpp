#include "data_folder_lock.h"

#include <QLockFile>
#include <QSysInfo>
#include <QtGlobal>

namespace kog {

TDataFolderLock::TDataFolderLock() = default;

TDataFolderLock::~TDataFolderLock() { Release(); }

QString TDataFolderLock::LockFileName(const QString &folder) { return folder + QStringLiteral("kog.lock"); }

TDataFolderLock::TState TDataFolderLock::Acquire(const QString &folder) {
    if (FState == TState::Locked) return FState;
    FLock = std::make_unique<QLockFile>(LockFileName(folder));
    // The game holds the lock for hours: a lock file is never stale because
    // of its age, only because the process named in it no longer runs. A
    // running holder also keeps the file locked by the system, so a file
    // whose holder is gone can be told from a live one without trusting the
    // process number alone.
    FLock->setStaleLockTime(0);
    FHolderPid = 0;
    FHolderHost.clear();
    if (FLock->tryLock(0)) return FState = TState::Locked;
    if (FLock->error() != QLockFile::LockFailedError) {
        // Read-only folder, no space for the few bytes of the lock file:
        // the store reports its own failures when it writes, and a game
        // that cannot write cannot erase another one's results either.
        qWarning("kog: the lock file %s cannot be made (error %d)", qPrintable(FLock->fileName()),
                 static_cast<int>(FLock->error()));
        FLock.reset();
        return FState = TState::Unavailable;
    }
    if (!FLock->getLockInfo(&FHolderPid, &FHolderHost, nullptr)) {
        // A lock file without a readable holder (cut off by a power loss
        // right after it was made) is removed unless a running game keeps
        // it locked, then tried once more.
        if (FLock->removeStaleLockFile() && FLock->tryLock(0)) return FState = TState::Locked;
        FLock->getLockInfo(&FHolderPid, &FHolderHost, nullptr);
    }
    FLock.reset();
    return FState = TState::HeldByOther;
}

void TDataFolderLock::Release() {
    if (FLock) FLock->unlock();
    FLock.reset();
    FState = TState::Free;
}

bool TDataFolderLock::HolderOnOtherHost() const {
    return !FHolderHost.isEmpty() && FHolderHost != QSysInfo::machineHostName();
}

} // namespace kog
