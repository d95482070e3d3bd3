#include "backup.h"

#include "program_folder.h"
#include "result_store.h"
#include "string_utils.h"
#include "table_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kog {

namespace {

const char *const MsgDailyFailed =
    "Die tägliche Sicherung der Ergebnisdaten ist fehlgeschlagen:\r\n%1\r\n"
    "Ordner: \"%2\"\r\n"
    "Das Spiel läuft normal weiter; beim nächsten Start wird die Sicherung erneut versucht.";
const char *const MsgNameTaken = "Eine Sicherung namens \"%1\" gibt es schon.";
const char *const MsgNoTableFile = "Die Sicherung enthält keine Tabellendatei.";
const char *const MsgShortFile = "Tabellendatei %1: leer oder abgeschnitten";
const char *const MsgNotAFile = "Tabellendatei %1: keine Datei";
const char *const MsgPendingNotWritten = "Noch nicht gespeicherte Änderungen konnten nicht geschrieben werden:\r\n%1";
const char *const MsgNotRemoved = "%1: Die Datei konnte nicht entfernt werden.";

// A table file shorter than this is treated by the game as missing.
constexpr qint64 MinTableFileSize = 10;

QString WithSlash(const QString &folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Why a folder could not be made or filled, as a German sentence.
QString FolderFault(int err) {
    switch (err) {
    case ENOSPC:
    case EDQUOT: return TableWriteFaultText(twfDiskFull);
    case EACCES:
    case EPERM:
    case EROFS: return QStringLiteral("Keine Schreibberechtigung für den Ordner der Sicherungen.");
    case ENOTDIR:
    case EEXIST: return QStringLiteral("An Stelle des Ordners liegt eine Datei.");
    default: return QStringLiteral("Der Ordner konnte nicht angelegt werden (Fehlernummer %1).").arg(err);
    }
}

// Why a copy failed: a write names only its reason (the file is a scratch
// copy), a read names the table file it could not read.
QString CopyFault(const EKogError &e) {
    if (const auto *w = dynamic_cast<const EKogTableWriteError *>(&e)) return TableWriteFaultText(w->Fault, w->Code);
    return e.Text();
}

void MakeFolder(const QString &folder) {
    const QFileInfo info(folder);
    if (info.isDir()) return;
    if (info.exists() || info.isSymLink()) throw EKogBackupError(FolderFault(ENOTDIR));
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0 && errno != EEXIST)
        throw EKogBackupError(FolderFault(errno));
}

// Puts a folder's entries (a rename, new files) on the disk.
void SyncFolder(const QString &folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The table files worth copying: those the game would load.
bool IsTableFile(const QFileInfo &info) { return info.isFile() && info.size() >= MinTableFileSize; }

// Newest first: by day, a day's backup (made at the first start) before
// the backups of a moment of that day, those by their time.
bool Newer(const QDate &dayA, const QTime &timeA, const QDate &dayB, const QTime &timeB) {
    if (dayA != dayB) return dayA > dayB;
    if (timeA.isValid() != timeB.isValid()) return timeA.isValid();
    return timeA > timeB;
}

// The tables of the result store with their file names.
QList<std::pair<const TVELClientDataSet *, QString>> Tables(const TLDM1 &data) {
    return {{data.cdsErgeb, QString::fromLatin1(TLDM1::FileNameErg)},
            {data.cdsBerch, QString::fromLatin1(TLDM1::FileNameBerch)},
            {data.cdsSprche, QString::fromLatin1(TLDM1::FileNameSprche)},
            {data.cdsWos, QString::fromLatin1(TLDM1::FileNameWos)}};
}

// The columns a table keeps in its file.
QStringList StoredColumnNames(const TClientDataSet &cds) {
    QStringList names;
    for (int i = 0; i < cds.FieldCount(); ++i)
        if (cds.Field(i).FieldKind() == fkData) names << cds.Field(i).FieldName();
    return names;
}

QString LiveFolder(const TLDM1 &data) { return WithSlash(data.FDtnPfad.isEmpty() ? ProgramDataFolder() : data.FDtnPfad); }

} // namespace

QString BackupRootFolder(const QString &dataFolder) {
    return WithSlash(dataFolder) + QString::fromLatin1(BackupFolderLeaf) + QLatin1Char('/');
}

QStringList BackupTableFileNames() {
    return {QString::fromLatin1(TLDM1::FileNameErg), QString::fromLatin1(TLDM1::FileNameBerch),
            QString::fromLatin1(TLDM1::FileNameSprche), QString::fromLatin1(TLDM1::FileNameWos)};
}

QString DailyBackupName(const QDate &day) {
    return QStringLiteral("%1-%2-%3")
        .arg(day.year(), 4, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

QString MomentBackupName(const QDateTime &moment) {
    const QTime t = moment.time();
    return DailyBackupName(moment.date()) + QStringLiteral("_%1%2%3")
                                                .arg(t.hour(), 2, 10, QLatin1Char('0'))
                                                .arg(t.minute(), 2, 10, QLatin1Char('0'))
                                                .arg(t.second(), 2, 10, QLatin1Char('0'));
}

bool ParseBackupName(const QString &name, QDate *day, QTime *time) {
    static const QRegularExpression form(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:_(\\d{2})(\\d{2})(\\d{2}))?$"));
    const QRegularExpressionMatch m = form.match(name);
    if (!m.hasMatch()) return false;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!d.isValid()) return false;
    QTime t;
    if (m.hasCaptured(4)) {
        t = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if (!t.isValid()) return false;
    }
    if (day) *day = d;
    if (time) *time = t;
    return true;
}

QStringList BackupsToRemove(const QStringList &names, const QDate &today) {
    struct TCopy {
        QString Name;
        QDate Day;
        QTime Time;
    };
    QList<TCopy> copies;
    for (const QString &name : names) {
        TCopy c{name, {}, {}};
        // Backups dated after today come from a clock that was (or is) wrong:
        // they are left alone.
        if (ParseBackupName(name, &c.Day, &c.Time) && c.Day <= today) copies << c;
    }
    std::sort(copies.begin(), copies.end(),
              [](const TCopy &a, const TCopy &b) { return Newer(a.Day, a.Time, b.Day, b.Time); });
    QList<QDate> keptDays;
    QList<int> keptWeeks;
    QStringList remove;
    for (const TCopy &c : copies) {
        if (keptDays.contains(c.Day)) continue;
        if (keptDays.size() < 7) {
            keptDays << c.Day;
            continue;
        }
        int year = 0;
        const int week = c.Day.weekNumber(&year);
        const int key = year * 100 + week;
        // The first copy met of a week is its newest.
        if (!keptWeeks.contains(key) && keptWeeks.size() < 4) {
            keptWeeks << key;
            continue;
        }
        remove << c.Name;
    }
    std::reverse(remove.begin(), remove.end());
    return remove;
}

QString MakeBackup(const QString &dataFolder, const QString &name) {
    const QString data = WithSlash(dataFolder);
    QStringList files;
    for (const QString &file : BackupTableFileNames())
        if (IsTableFile(QFileInfo(data + file))) files << file;
    if (files.isEmpty()) return {};

    const QString root = BackupRootFolder(data);
    MakeFolder(root);
    const QString target = root + name;
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() || targetInfo.isSymLink()) throw EKogBackupError(QString::fromUtf8(MsgNameTaken).arg(name));
    // The copies go into a hidden folder first; a leftover of an attempt
    // cut off under the same name goes.
    const QString scratch = root + QLatin1Char('.') + name + QStringLiteral(".tmp");
    const QFileInfo scratchInfo(scratch);
    if (scratchInfo.isDir() && !scratchInfo.isSymLink()) QDir(scratch).removeRecursively();
    else if (scratchInfo.exists() || scratchInfo.isSymLink()) QFile::remove(scratch);
    if (::mkdir(QFile::encodeName(scratch).constData(), 0777) != 0) throw EKogBackupError(FolderFault(errno));
    try {
        for (const QString &file : files) CopyTableFile(data + file, scratch + QLatin1Char('/') + file, {});
        SyncFolder(scratch);
        if (std::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(target).constData()) != 0)
            throw EKogBackupError(FolderFault(errno));
    } catch (const EKogError &e) {
        QDir(scratch).removeRecursively();
        throw EKogBackupError(CopyFault(e));
    }
    SyncFolder(root);
    return target + QLatin1Char('/');
}

TDailyBackupResult MakeDailyBackup(const QString &dataFolder, const QDate &today) {
    TDailyBackupResult result;
    const QString data = WithSlash(dataFolder);
    const QString root = BackupRootFolder(data);
    const QString name = DailyBackupName(today);
    const QFileInfo made(root + name);
    if (made.exists() || made.isSymLink()) {
        result.State = TDailyBackupState::AlreadyMade;
        return result;
    }
    // A copy taken now would bypass what the game does with such a journal
    // (keeping the file as it is and telling the player).
    for (const QString &file : BackupTableFileNames()) {
        if (TableFileHasHotJournal(data + file)) {
            result.State = TDailyBackupState::JournalPending;
            return result;
        }
    }
    try {
        if (MakeBackup(data, name).isEmpty()) {
            result.State = TDailyBackupState::NothingToCopy;
            return result;
        }
    } catch (const EKogError &e) {
        result.State = TDailyBackupState::Failed;
        result.Failure = QString::fromUtf8(MsgDailyFailed).arg(e.Text(), PathForMessage(root));
        return result;
    }
    result.State = TDailyBackupState::Made;
    // Only after a new backup stands do older ones go.
    QStringList names;
    for (const QFileInfo &entry : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        names << entry.fileName();
    for (const QString &old : BackupsToRemove(names, today))
        if (QDir(root + old).removeRecursively()) result.Removed << old;
    return result;
}

QString DailyBackupAtStart() {
    // Without a writable folder nothing is stored, and the player was told.
    if (!ProgramUserFolderWritable()) return {};
    const TDailyBackupResult result = MakeDailyBackup(ProgramDataFolder(), QDate::currentDate());
    return result.State == TDailyBackupState::Failed ? result.Failure : QString();
}

QList<TBackupEntry> ListBackups(const QString &dataFolder) {
    const QString root = BackupRootFolder(dataFolder);
    QList<TBackupEntry> entries;
    for (const QFileInfo &info : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        TBackupEntry e;
        e.Name = info.fileName();
        if (!ParseBackupName(e.Name, &e.Day, &e.Time)) continue;
        e.Folder = root + e.Name + QLatin1Char('/');
        const QFileInfo results(e.Folder + QString::fromLatin1(TLDM1::FileNameErg));
        if (!results.exists() && !results.isSymLink()) {
            e.Runs = 0;
        } else {
            try {
                e.Runs = TableFileRowCount(results.filePath());
            } catch (const EKogError &) {
                e.Runs = -1;
            }
        }
        entries << e;
    }
    std::sort(entries.begin(), entries.end(),
              [](const TBackupEntry &a, const TBackupEntry &b) { return Newer(a.Day, a.Time, b.Day, b.Time); });
    return entries;
}

QString BackupDateText(const TBackupEntry &entry) {
    const QString day = QStringLiteral("%1.%2.%3")
                            .arg(entry.Day.day(), 2, 10, QLatin1Char('0'))
                            .arg(entry.Day.month(), 2, 10, QLatin1Char('0'))
                            .arg(entry.Day.year(), 4, 10, QLatin1Char('0'));
    if (!entry.Time.isValid()) return day;
    return day + QStringLiteral(", %1:%2 Uhr")
                     .arg(entry.Time.hour(), 2, 10, QLatin1Char('0'))
                     .arg(entry.Time.minute(), 2, 10, QLatin1Char('0'));
}

QString BackupNow(TLDM1 &data) {
    // The backup holds what the game shows: what waits in memory goes into
    // the files first.
    const QStringList pending = data.WritePendingChanges();
    if (!pending.isEmpty())
        throw EKogBackupError(QString::fromUtf8(MsgPendingNotWritten).arg(pending.join(QStringLiteral("\r\n"))));
    const QString folder = LiveFolder(data);
    const QString root = BackupRootFolder(folder);
    QDateTime moment = QDateTime::currentDateTime();
    // Two backups within one second: the later one takes the next free second.
    for (;;) {
        const QFileInfo taken(root + MomentBackupName(moment));
        if (!taken.exists() && !taken.isSymLink()) break;
        moment = moment.addSecs(1);
    }
    return MakeBackup(folder, MomentBackupName(moment));
}

void CheckBackup(const TLDM1 &data, const QString &backupFolder) {
    const QString folder = WithSlash(backupFolder);
    bool any = false;
    for (const auto &[cds, file] : Tables(data)) {
        const QFileInfo info(folder + file);
        // A table that had no file when the backup was made.
        if (!info.exists() && !info.isSymLink()) continue;
        any = true;
        if (!info.isFile()) throw EKogBackupError(QString::fromUtf8(MsgNotAFile).arg(PathForMessage(info.filePath())));
        if (info.size() < MinTableFileSize)
            throw EKogBackupError(QString::fromUtf8(MsgShortFile).arg(PathForMessage(info.filePath())));
        try {
            CheckTableFile(info.filePath(), StoredColumnNames(*cds));
        } catch (const EKogError &e) {
            throw EKogBackupError(e.Text());
        }
    }
    if (!any) throw EKogBackupError(QString::fromUtf8(MsgNoTableFile));
}

QStringList RestoreBackup(TLDM1 &data, const QString &backupFolder) {
    const QString folder = WithSlash(backupFolder);
    const QString live = LiveFolder(data);
    QStringList failures;
    for (const auto &[cds, file] : Tables(data)) {
        const QString source = folder + file;
        const QString target = live + file;
        try {
            if (QFileInfo(source).isFile()) {
                RestoreTableFile(source, target);
            } else if ((QFileInfo::exists(target) || QFileInfo(target).isSymLink()) && !QFile::remove(target)) {
                failures << QString::fromUtf8(MsgNotRemoved).arg(PathForMessage(target));
            }
        } catch (const EKogTableWriteError &e) {
            failures << PathForMessage(target) + QStringLiteral(": ") + TableWriteFaultText(e.Fault, e.Code);
        } catch (const EKogError &e) {
            failures << e.Text();
        }
    }
    // The tables in memory still hold the old state: load what the files hold now.
    data.Reload();
    return failures;
}

} // namespace kog
