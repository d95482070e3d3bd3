#pragma once
// Backups of the four result tables. Once a day, at the first start, and
// before the player deletes or replaces the stored results, the table files
// are copied through SQLite's online backup into a folder of their own below
// the data folder:
//   Sicherungen/2026-12-17/          the day's backup, made at its first start
//   Sicherungen/2026-12-17_153012/   a backup of that moment (before all
//                                    results were deleted or a backup was
//                                    put back)
// A backup is written into a hidden folder beside ("." + name + ".tmp") and
// renamed to its name only when every copy is complete and on the disk, so a
// half-written backup never stands under a backup's name.
//
// Once a day, after the day's backup, older backups are removed: the backups
// of the 7 most recent days that have one stay (all of them, those of a
// moment too), and of the older ones the newest of each of the 4 most recent
// ISO weeks that have one. Only folders whose name is a backup's name with a
// real date are ever removed, and none dated after today (a clock set back
// could otherwise remove the newest backups).
#include "kog_error.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

namespace kog {

class TLDM1;

// A backup that could not be made, checked or put back; the text is German
// and says why.
class EKogBackupError : public EKogError {
public:
    explicit EKogBackupError(const QString &text) : EKogError(text) {}
};

// The backups' folder below the data folder.
inline constexpr char BackupFolderLeaf[] = "Sicherungen";
// dataFolder + "Sicherungen/".
QString BackupRootFolder(const QString &dataFolder);

// The table files a backup holds, in the order they are copied.
QStringList BackupTableFileNames();

// "2026-12-17" for the day's backup; "2026-12-17_153012" for one of a moment.
QString DailyBackupName(const QDate &day);
QString MomentBackupName(const QDateTime &moment);
// True for the two names above with a real date (and time); `day` and
// `time` get them (the time is invalid for a day's backup).
bool ParseBackupName(const QString &name, QDate *day = nullptr, QTime *time = nullptr);

// The names of `names` (backup folders) that the rotation on `today`
// removes, oldest first. Names that are no backup's name are never among them.
QStringList BackupsToRemove(const QStringList &names, const QDate &today);

// Makes the backup `name` of the table files in `dataFolder` and returns its
// folder (with a trailing "/"). A table file that does not exist (or is
// shorter than 10 bytes, which the game treats as missing) is not copied.
// When no table file exists, nothing is made and an empty text comes back.
// Throws EKogBackupError (the reason, German) when a copy fails or the name
// is taken; nothing of the attempt then remains.
QString MakeBackup(const QString &dataFolder, const QString &name);

// What the daily backup did.
enum class TDailyBackupState : quint8 {
    Made,           // the day's backup was made (and the rotation ran)
    AlreadyMade,    // the day has its backup already
    NothingToCopy,  // no table file exists yet
    JournalPending, // a table has the journal of an interrupted change beside it:
                    // the game applies it when it opens the table, the backup
                    // follows at the next start
    Failed,         // see Failure
};
struct TDailyBackupResult {
    TDailyBackupState State = TDailyBackupState::Failed;
    QString Failure;     // German text for the player when Failed
    QStringList Removed; // backups the rotation removed
};
// The day's backup of the tables in `dataFolder` unless the day has one,
// then the rotation. Never throws.
TDailyBackupResult MakeDailyBackup(const QString &dataFolder, const QDate &today);

// The daily backup at the start of the game (the data folder is taken by
// this game, no table is open yet): nothing when the session stores nothing.
// Returns the text to tell the player, empty when there is nothing to say.
QString DailyBackupAtStart();

// One backup as the restore window lists it.
struct TBackupEntry {
    QString Name;     // folder name
    QString Folder;   // full path with a trailing "/"
    QDate Day;
    QTime Time;       // invalid for a day's backup
    qint64 Runs = -1; // rows of the results table in the copy; -1 when it cannot be read
};
// The backups in `dataFolder`, newest first, with the stored runs of each
// counted read-only.
QList<TBackupEntry> ListBackups(const QString &dataFolder);
// The backup's date as the player reads it: "17.12.2026", or
// "17.12.2026, 15:30 Uhr" for a backup of a moment.
QString BackupDateText(const TBackupEntry &entry);

// A backup of the tables of `data` as they stand now (changes still pending
// in memory are written first), named by the moment. Empty when no table
// file exists. Throws EKogBackupError.
QString BackupNow(TLDM1 &data);
// Checks read-only that every table file of the backup is an undamaged copy
// of its table with all its columns. Throws EKogBackupError naming the file
// and the reason.
void CheckBackup(const TLDM1 &data, const QString &backupFolder);
// Puts the backup's tables in place of the live ones, one table at a time,
// each through SQLite's online backup in one transaction of the live file;
// a table the backup does not hold is emptied (its file removed, as before
// the table was ever written). Then the tables of `data` are loaded afresh
// from the files. Returns a German line for each table that could not be
// put back (empty when all were).
QStringList RestoreBackup(TLDM1 &data, const QString &backupFolder);

} // namespace kog
