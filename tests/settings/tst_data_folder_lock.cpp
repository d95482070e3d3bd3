// One game per data folder: the lock file in the per-user folder.
#include "data_folder_lock.h"
#include "other_process.h"
#include "unprivileged.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace kog;
using TState = TDataFolderLock::TState;

Q_DECLARE_METATYPE(TDataFolderLock::TState)

class TstDataFolderLock : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;
    QString FFolder;

    QString LockFile() const { return TDataFolderLock::LockFileName(FFolder); }
    void WriteLockFile(const QByteArray &content) {
        QFile f(LockFile());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(content), content.size());
    }

private slots:
    void init() {
        FFolder = FDir.filePath(QStringLiteral("%1/").arg(QTest::currentTestFunction()));
        QDir(FFolder).removeRecursively();
        QVERIFY(QDir().mkpath(FFolder));
    }

    void lockFileLivesInTheFolder() {
        QCOMPARE(TDataFolderLock::LockFileName(QStringLiteral("/d/Quellwerk/kog/")),
                 QStringLiteral("/d/Quellwerk/kog/kog.lock"));
    }

    // Two games in one program (as a test builds them): the second is refused
    // until the first lets go; then it gets the folder.
    void secondHolderWaitsForTheFirst() {
        TDataFolderLock first, second;
        QCOMPARE(first.Acquire(FFolder), TState::Locked);
        QVERIFY(QFile::exists(LockFile()));
        QCOMPARE(first.Acquire(FFolder), TState::Locked);
        QCOMPARE(second.Acquire(FFolder), TState::HeldByOther);
        QCOMPARE(second.HolderPid(), QCoreApplication::applicationPid());
        QVERIFY(!second.HolderOnOtherHost());
        QCOMPARE(first.State(), TState::Locked);
        first.Release();
        QVERIFY(!QFile::exists(LockFile()));
        QCOMPARE(second.Acquire(FFolder), TState::Locked);
    }

    void lockEndsWithItsOwner() {
        {
            TDataFolderLock lock;
            QCOMPARE(lock.Acquire(FFolder), TState::Locked);
        }
        QVERIFY(!QFile::exists(LockFile()));
        TDataFolderLock next;
        QCOMPARE(next.Acquire(FFolder), TState::Locked);
    }

    // A game in another process holds the folder for as long as it runs, and
    // an ordinary end gives it free.
    void runningGameInAnotherProcessHoldsTheFolder() {
        test::TOtherProcess other;
        QVERIFY2(other.Start(QStringLiteral("lock"), FFolder), qPrintable(other.Error()));
        TDataFolderLock lock;
        QCOMPARE(lock.Acquire(FFolder), TState::HeldByOther);
        QCOMPARE(lock.HolderPid(), other.Pid());
        QVERIFY(!lock.HolderOnOtherHost());
        QCOMPARE(other.End(), 0);
        QVERIFY(!QFile::exists(LockFile()));
        QCOMPARE(lock.Acquire(FFolder), TState::Locked);
    }

    // A killed game leaves its lock file behind; it must not lock the player
    // out for good.
    void lockOfAKilledGameDoesNotBlock() {
        test::TOtherProcess other;
        QVERIFY2(other.Start(QStringLiteral("lock"), FFolder), qPrintable(other.Error()));
        other.Kill();
        QVERIFY(QFile::exists(LockFile()));
        TDataFolderLock lock;
        QCOMPARE(lock.Acquire(FFolder), TState::Locked);
        // The lock is this game's now: another one is refused.
        TDataFolderLock second;
        QCOMPARE(second.Acquire(FFolder), TState::HeldByOther);
        QCOMPARE(second.HolderPid(), QCoreApplication::applicationPid());
    }

    // Lock files that name no running holder (cut short by a power loss,
    // damaged) do not block either.
    void unreadableLockFileDoesNotBlock_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no process number") << QByteArray("kog\nkog\n");
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x01", 4);
    }
    void unreadableLockFileDoesNotBlock() {
        QFETCH(QByteArray, content);
        WriteLockFile(content);
        TDataFolderLock lock;
        QCOMPARE(lock.Acquire(FFolder), TState::Locked);
    }

    // A game on another computer that shares the home folder cannot be seen
    // from here: its lock is kept, and the player hears which computer it is.
    void lockOfAnotherComputerIsKept() {
        const QByteArray host = "rechner-im-flur";
        QVERIFY(QSysInfo::machineHostName().toUtf8() != host);
        WriteLockFile("4711\nkog\n" + host + "\n");
        TDataFolderLock lock;
        QCOMPARE(lock.Acquire(FFolder), TState::HeldByOther);
        QCOMPARE(lock.HolderPid(), 4711);
        QCOMPARE(lock.HolderHost(), QString::fromUtf8(host));
        QVERIFY(lock.HolderOnOtherHost());
        QVERIFY(QFile::exists(LockFile()));
    }

    // A folder that takes no file gives no lock; the game then stores
    // nothing, and another game cannot be harmed by it.
    void readOnlyFolderGivesNoLock() {
        QVERIFY(QFile::setPermissions(FFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                   QFileDevice::ReadOther | QFileDevice::ExeOther));
        TState state = TState::Free;
        {
            test::TUnprivileged nobody;
            if (nobody.Active()) {
                TDataFolderLock lock;
                state = lock.Acquire(FFolder);
            }
        }
        QVERIFY(QFile::setPermissions(FFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner));
        if (state == TState::Free) QSKIP("cannot drop the super-user's rights");
        QCOMPARE(state, TState::Unavailable);
        QVERIFY(!QFile::exists(LockFile()));
    }
};

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // The second copy: holds the folder's lock until it is ended or killed.
    TDataFolderLock held;
    const int served = test::ServeAsOtherProcess(app.arguments(), [&held](const QString &, const QString &folder) {
        return held.Acquire(folder) == TState::Locked;
    });
    if (served >= 0) return served;
    TstDataFolderLock tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_data_folder_lock.moc"
