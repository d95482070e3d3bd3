#include "table_file.h"

#include "string_utils.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace kog {

namespace {

const char *const TableName = "records";

// Date-times outside the years 1..9999 are not kept.
constexpr qint64 MinDateTimeMs = -62135596800000LL;
constexpr qint64 MaxDateTimeMs = 253402300799999LL;

QString Quoted(const QString &name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

const char *DeclaredType(TFieldType type) {
    switch (type) {
    case ftInteger: return "INTEGER";
    case ftFloat: return "REAL";
    case ftDateTime: return "DATETIME";
    case ftBoolean: return "BOOLEAN";
    case ftString: return "VARCHAR";
    case ftMemo: return "TEXT";
    }
    return "TEXT";
}

// Owns an open connection and a statement; closes both on every exit path.
struct TDb {
    sqlite3 *Db = nullptr;
    sqlite3_stmt *Stmt = nullptr;
    ~TDb() { Close(); }
    void Close() {
        if (Stmt) sqlite3_finalize(Stmt);
        Stmt = nullptr;
        if (Db) sqlite3_close(Db);
        Db = nullptr;
    }
};

// SQLite's unix layer takes path names of at most 512 bytes, far below the
// system's limit (4096): a player whose data folder lies deeper could store
// nothing. SQLite therefore opens a table file by a short name: its folder is
// held open, and the file is named through that handle as
// "/proc/self/fd/<handle>/<file name>". The journal lies beside it under the
// same short name. A layer of our own passes such names on as they stand
// (SQLite's own would resolve the handle back into the long path); everything
// else is SQLite's unix layer.
int ShortFullPathname(sqlite3_vfs *, const char *zPath, int nOut, char *zOut) {
    const std::size_t n = std::strlen(zPath);
    if (zPath[0] != '/' || n >= static_cast<std::size_t>(nOut)) return SQLITE_CANTOPEN;
    std::memcpy(zOut, zPath, n + 1);
    return SQLITE_OK;
}

const char *ShortNameVfs() {
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs v{};
        if (const sqlite3_vfs *unixVfs = sqlite3_vfs_find(nullptr)) v = *unixVfs;
        v.pNext = nullptr;
        v.zName = "kog-short-names";
        v.xFullPathname = ShortFullPathname;
        return v;
    }();
    static const bool registered = vfs.xOpen && sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    return registered ? vfs.zName : nullptr;
}

// The name by which SQLite opens a table file, and the folder handle it
// needs for as long as the connection lives (declare it before the
// connection, so the connection is closed first). Symbolic links of the file
// and its folders are resolved first, as SQLite does itself, so the journal
// lies beside the real file. Where the short name cannot be made (no /proc),
// the path itself is used.
class TShortName {
public:
    explicit TShortName(const QString &fileName) : FName(QFile::encodeName(fileName)) {
        const char *vfs = ShortNameVfs();
        if (!vfs) return;
        QByteArray real = Resolved(FName);
        const qsizetype slash = real.lastIndexOf('/');
        if (slash < 0) return;
        const QByteArray folder = slash == 0 ? QByteArray("/") : real.left(slash);
        const QByteArray base = real.mid(slash + 1);
        FFolder = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (FFolder < 0) return;
        const QByteArray viaHandle = "/proc/self/fd/" + QByteArray::number(FFolder) + '/' + base;
        struct stat viaProc {}, direct {};
        // The handle must lead to the same folder (no /proc, or a different one).
        if (::stat(("/proc/self/fd/" + QByteArray::number(FFolder)).constData(), &viaProc) != 0 ||
            ::fstat(FFolder, &direct) != 0 || viaProc.st_dev != direct.st_dev || viaProc.st_ino != direct.st_ino) {
            ::close(FFolder);
            FFolder = -1;
            return;
        }
        FName = viaHandle;
        FVfs = vfs;
    }
    ~TShortName() {
        if (FFolder >= 0) ::close(FFolder);
    }
    TShortName(const TShortName &) = delete;
    TShortName &operator=(const TShortName &) = delete;

    const char *Name() const { return FName.constData(); }
    const char *Vfs() const { return FVfs; }

private:
    // The path with every symbolic link resolved; for a file that does not
    // exist yet its folder's path and its own name.
    static QByteArray Resolved(const QByteArray &path) {
        if (char *real = ::realpath(path.constData(), nullptr)) {
            QByteArray r(real);
            std::free(real);
            return r;
        }
        const qsizetype slash = path.lastIndexOf('/');
        const QByteArray folder = slash > 0 ? path.left(slash) : QByteArray(slash == 0 ? "/" : ".");
        if (char *real = ::realpath(folder.constData(), nullptr)) {
            QByteArray r(real);
            std::free(real);
            if (!r.endsWith('/')) r += '/';
            return r + path.mid(slash + 1);
        }
        return path;
    }

    QByteArray FName;
    const char *FVfs = nullptr;
    int FFolder = -1;
};

qint64 GReadLimitMs = 10000;
int GBusyTimeoutMs = 3000;

// The longest text or blob a table file may hand to the reader; memo texts
// of the game stay far below it.
constexpr int MaxValueBytes = 16 * 1024 * 1024;

[[noreturn]] void Fail(const QString &fileName, const QString &what) {
    throw EKogTableFileError(QStringLiteral("Tabellendatei %1: %2").arg(PathForMessage(fileName), what));
}

[[noreturn]] void FailAccess(const QString &fileName, const QString &what) {
    throw EKogTableFileAccessError(QStringLiteral("Tabellendatei %1: %2").arg(PathForMessage(fileName), what));
}

TTableWriteFault FaultOf(int rc, int sysErr) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return twfLocked;
    case SQLITE_FULL: return twfDiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return twfNoPermission;
    default: break;
    }
    switch (sysErr) {
    case ENOSPC:
    case EDQUOT: return twfDiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return twfNoPermission;
    default: return twfOther;
    }
}

[[noreturn]] void FailWrite(const QString &fileName, TTableWriteFault fault, int code) {
    throw EKogTableWriteError(QStringLiteral("Tabellendatei %1: %2").arg(fileName, TableWriteFaultText(fault, code)),
                              fault, code);
}

// Fails with the connection's last error, sorted by its cause; SQLite's own
// English text never reaches the player.
[[noreturn]] void FailWriteDb(sqlite3 *db, const QString &fileName) {
    const int rc = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
    const int sysErr = db ? sqlite3_system_errno(db) : 0;
    FailWrite(fileName, FaultOf(rc, sysErr), sysErr != 0 ? sysErr : rc);
}

[[noreturn]] void FailWriteErrno(const QString &fileName, int err) { FailWrite(fileName, FaultOf(SQLITE_OK, err), err); }

// The file a name stands for: a symbolic link is followed to its target, so
// writing replaces the target and the link stays.
QString ResolvedTarget(const QString &fileName) {
    const QFileInfo info(fileName);
    if (!info.isSymLink()) return fileName;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

// An existing file without any write bit is read-only by the player's
// choice: it is not written, also not by the super-user.
void CheckWritable(const QString &fileName, const QByteArray &path) {
    struct stat sb {};
    if (::stat(path.constData(), &sb) != 0) return;
    if ((sb.st_mode & 0222) == 0 || ::access(path.constData(), W_OK) != 0) FailWrite(fileName, twfNoPermission, EACCES);
}

// A German reason for an error of the system that is not about the content.
QString AccessReason(int err) {
    switch (err) {
    case EACCES:
    case EPERM: return QStringLiteral("keine Berechtigung zum Lesen");
    case EIO: return QStringLiteral("Ein-/Ausgabefehler beim Lesen");
    case ENOMEM: return QStringLiteral("zu wenig Arbeitsspeicher");
    case ELOOP: return QStringLiteral("zu viele symbolische Verknüpfungen");
    default: return QStringLiteral("Systemfehler %1").arg(err);
    }
}

// Errors of SQLite that come from the system around the file, not from what
// it holds.
bool IsAccessError(int rc) {
    switch (rc & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_PERM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_AUTH: return true;
    default: return false;
    }
}

// A German reason for an access error of SQLite (the player reads it).
QString ReadAccessReason(int rc) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return QStringLiteral("von einem anderen Programm gesperrt");
    case SQLITE_NOMEM: return QStringLiteral("zu wenig Arbeitsspeicher");
    case SQLITE_IOERR: return QStringLiteral("Ein-/Ausgabefehler beim Lesen");
    case SQLITE_CANTOPEN: return QStringLiteral("kann nicht geöffnet werden");
    default: return QStringLiteral("keine Berechtigung zum Lesen");
    }
}

// Fails with the connection's last error, sorted into content or access.
[[noreturn]] void FailRead(sqlite3 *db, const QString &fileName) {
    const int rc = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
    if (rc == SQLITE_INTERRUPT) Fail(fileName, QStringLiteral("zu lange Lesezeit"));
    if (IsAccessError(rc)) FailAccess(fileName, ReadAccessReason(rc));
    Fail(fileName, db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory"));
}

// Steps through the answer to "SELECT type, sql FROM sqlite_master WHERE
// name = <table>": only a real table is read, since a view or a virtual table
// of that name could compute rows without end.
void RequireRealTable(sqlite3 *Db, sqlite3_stmt *Stmt, const QString &fileName,
                      void (*failDb)(sqlite3 *, const QString &)) {
    int rc;
    bool realTable = false, found = false;
    while ((rc = sqlite3_step(Stmt)) == SQLITE_ROW) {
        found = true;
        const QByteArray type(reinterpret_cast<const char *>(sqlite3_column_text(Stmt, 0)));
        const QByteArray sql = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(Stmt, 1))).trimmed();
        realTable = type == "table" && !sql.left(20).toUpper().startsWith("CREATE VIRTUAL");
    }
    if (rc != SQLITE_DONE) failDb(Db, fileName);
    if (!found) Fail(fileName, QStringLiteral("Tabelle fehlt"));
    if (!realTable) Fail(fileName, QStringLiteral("keine echte Tabelle"));
}

// Defensive settings for a file that may come from anywhere: the schema
// cannot run functions with side effects, the file cannot be changed behind
// SQLite's back, no trigger or view runs, values stay small.
void Harden(sqlite3 *db) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, MaxValueBytes);
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
}

void PrepareRead(TDb &db, const QString &fileName, const QString &sql) {
    if (db.Stmt) sqlite3_finalize(db.Stmt);
    db.Stmt = nullptr;
    if (sqlite3_prepare_v2(db.Db, sql.toUtf8().constData(), -1, &db.Stmt, nullptr) != SQLITE_OK)
        FailRead(db.Db, fileName);
}

int ProgressCheck(void *arg) {
    const auto *timer = static_cast<const QElapsedTimer *>(arg);
    return timer->elapsed() > GReadLimitMs ? 1 : 0;
}

void Exec(TDb &db, const QString &fileName, const QString &sql) {
    if (sqlite3_exec(db.Db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        FailWriteDb(db.Db, fileName);
}

void Prepare(TDb &db, const QString &fileName, const QString &sql) {
    if (db.Stmt) sqlite3_finalize(db.Stmt);
    db.Stmt = nullptr;
    if (sqlite3_prepare_v2(db.Db, sql.toUtf8().constData(), -1, &db.Stmt, nullptr) != SQLITE_OK)
        FailWriteDb(db.Db, fileName);
}

// Reads the value in column `i` of the current result row into row `row` of
// `col`. Anything the column cannot hold stays empty. Returns false when the
// value was changed on the way (emptied or cut).
bool ReadValue(sqlite3_stmt *stmt, int i, const TStoredColumn &def, TColumnData &col, size_t row) {
    const int type = sqlite3_column_type(stmt, i);
    if (type == SQLITE_NULL) return true;
    switch (def.DataType) {
    case ftInteger:
    case ftBoolean:
    case ftDateTime: {
        qint64 v = 0;
        if (type == SQLITE_INTEGER) {
            v = sqlite3_column_int64(stmt, i);
        } else if (type == SQLITE_FLOAT) {
            const double d = sqlite3_column_double(stmt, i);
            if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 9.0e15) return false;
            v = static_cast<qint64>(d);
        } else {
            return false;
        }
        if (def.DataType == ftInteger && (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max()))
            return false;
        if (def.DataType == ftDateTime && (v < MinDateTimeMs || v > MaxDateTimeMs)) return false;
        if (def.DataType == ftBoolean) v = v != 0 ? 1 : 0;
        col.Int[row] = v;
        break;
    }
    case ftFloat: {
        if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) return false;
        const double d = sqlite3_column_double(stmt, i);
        if (!std::isfinite(d) || d < def.Min || d > def.Max) return false;
        col.Float[row] = d;
        break;
    }
    case ftString:
    case ftMemo: {
        if (type == SQLITE_BLOB) return false;
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
        const int bytes = sqlite3_column_bytes(stmt, i);
        QString s = QString::fromUtf8(text, bytes);
        bool whole = true;
        if (def.DataType == ftString && def.Size > 0 && s.size() > def.Size) {
            s.truncate(s.at(def.Size - 1).isHighSurrogate() ? def.Size - 1 : def.Size);
            whole = false;
        }
        col.Str[row] = std::move(s);
        col.Null[row] = 0;
        return whole;
    }
    }
    col.Null[row] = 0;
    return true;
}

void SizeColumn(const TStoredColumn &def, TColumnData &col, size_t rows) {
    switch (def.DataType) {
    case ftFloat: col.Float.resize(rows, 0.0); break;
    case ftString:
    case ftMemo: col.Str.resize(rows); break;
    default: col.Int.resize(rows, 0); break;
    }
    col.Null.resize(rows, 1);
}

int BindValue(sqlite3_stmt *stmt, int i, const TStoredColumn &def, const TColumnData &col, int row) {
    if (col.Null[row]) return sqlite3_bind_null(stmt, i);
    switch (def.DataType) {
    case ftFloat: return sqlite3_bind_double(stmt, i, col.Float[row]);
    case ftString:
    case ftMemo: {
        const QString &s = col.Str[row];
        return sqlite3_bind_text16(stmt, i, s.utf16(), static_cast<int>(s.size() * 2), SQLITE_STATIC);
    }
    default: return sqlite3_bind_int64(stmt, i, col.Int[row]);
    }
}

bool SyncPath(const QByteArray &path, int flags) {
    const int fd = ::open(path.constData(), flags);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

QString TableWriteFaultText(TTableWriteFault fault, int code) {
    switch (fault) {
    case twfDiskFull: return QStringLiteral("Der Datenträger ist voll.");
    case twfNoPermission: return QStringLiteral("Keine Schreibberechtigung für die Datei oder ihren Ordner.");
    case twfLocked: return QStringLiteral("Die Datei ist von einem anderen Programm gesperrt.");
    case twfOther: break;
    }
    return QStringLiteral("Die Datei konnte nicht geschrieben werden (Fehlernummer %1).").arg(code);
}

void SetTableFileBusyTimeoutMs(int ms) { GBusyTimeoutMs = ms; }
int TableFileBusyTimeoutMs() { return GBusyTimeoutMs; }

bool TableFileHasHotJournal(const QString &fileName) {
    // SQLite looks for the journal beside the file a link points at.
    QFile journal(ResolvedTarget(fileName) + QStringLiteral("-journal"));
    if (!QFileInfo(journal).isFile() || !journal.open(QIODevice::ReadOnly)) return false;
    // A journal that was started but never synced begins with zeros and is not applied.
    static const char Magic[8] = {'\xd9', '\xd5', '\x05', '\xf9', '\x20', '\xa1', '\x63', '\xd7'};
    return journal.read(8) == QByteArray(Magic, 8);
}

void SetTableFileReadLimitMs(qint64 ms) { GReadLimitMs = ms; }
qint64 TableFileReadLimitMs() { return GReadLimitMs; }

std::vector<TColumnData> LoadTableFile(const QString &fileName, const std::vector<TStoredColumn> &columns,
                                       std::vector<qint64> *rowIds, bool *altered) {
    const QFileInfo info(fileName);
    if (!info.exists()) Fail(fileName, QStringLiteral("Datei fehlt"));
    if (!info.isFile()) Fail(fileName, QStringLiteral("keine Datei"));
    const QByteArray path = QFile::encodeName(fileName);
    {
        // SQLite hides why a file cannot be opened; ask the system first.
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) FailAccess(fileName, AccessReason(errno));
        ::close(fd);
    }

    const TShortName shortName(fileName);
    TDb db;
    // Read-write where allowed: a change cut off by a crash left its journal
    // beside the file, and only a writing connection can roll it back.
    if (sqlite3_open_v2(shortName.Name(), &db.Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, shortName.Vfs()) != SQLITE_OK) {
        db.Close();
        if (sqlite3_open_v2(shortName.Name(), &db.Db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, shortName.Vfs()) != SQLITE_OK)
            FailRead(db.Db, fileName);
    }
    Harden(db.Db);
    sqlite3_busy_timeout(db.Db, GBusyTimeoutMs);
    QElapsedTimer timer;
    timer.start();
    sqlite3_progress_handler(db.Db, 1000, ProgressCheck, &timer);

    // Only a real table is read: a view or a virtual table of that name could
    // compute rows without end.
    const QString table = Quoted(QString::fromLatin1(TableName));
    PrepareRead(db, fileName, QStringLiteral("SELECT type, sql FROM sqlite_master WHERE name = '%1' COLLATE NOCASE")
                              .arg(QString::fromLatin1(TableName)));
    RequireRealTable(db.Db, db.Stmt, fileName, FailRead);
    int rc;

    // The file must hold the table with every column of the definition.
    PrepareRead(db, fileName, QStringLiteral("PRAGMA table_info(%1)").arg(table));
    QHash<QString, QString> present; // lower-case name -> name in the file
    while ((rc = sqlite3_step(db.Stmt)) == SQLITE_ROW) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(db.Stmt, 1)));
        present.insert(name.toLower(), name);
    }
    if (rc != SQLITE_DONE) FailRead(db.Db, fileName);
    if (present.isEmpty()) Fail(fileName, QStringLiteral("Tabelle fehlt"));

    QString sql = QStringLiteral("SELECT rowid");
    for (size_t i = 0; i < columns.size(); ++i) {
        const auto it = present.constFind(columns[i].Name.toLower());
        if (it == present.constEnd()) Fail(fileName, QStringLiteral("Spalte %1 fehlt").arg(columns[i].Name));
        sql += QLatin1Char(',');
        sql += Quoted(it.value());
    }
    sql += QStringLiteral(" FROM %1 ORDER BY rowid").arg(table);
    PrepareRead(db, fileName, sql);

    // Size the columns once; rows beyond the count (none in a read-only file) grow them.
    sqlite3_stmt *count = nullptr;
    size_t expected = 0;
    if (sqlite3_prepare_v2(db.Db, QStringLiteral("SELECT count(*) FROM %1").arg(table).toUtf8().constData(), -1,
                           &count, nullptr) == SQLITE_OK &&
        sqlite3_step(count) == SQLITE_ROW)
        expected = static_cast<size_t>(std::max<sqlite3_int64>(0, sqlite3_column_int64(count, 0)));
    sqlite3_finalize(count);
    // A page holds at least one row: a count far beyond the file's size is a lie.
    expected = std::min<size_t>(expected, static_cast<size_t>(info.size() / 4 + 1));

    std::vector<TColumnData> data(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) SizeColumn(columns[i], data[i], expected);
    std::vector<qint64> ids;
    ids.reserve(expected);
    size_t row = 0;
    bool same = true;
    while ((rc = sqlite3_step(db.Stmt)) == SQLITE_ROW) {
        ids.push_back(sqlite3_column_int64(db.Stmt, 0));
        for (size_t i = 0; i < columns.size(); ++i) {
            if (row >= expected) SizeColumn(columns[i], data[i], row + 1);
            same = ReadValue(db.Stmt, static_cast<int>(i) + 1, columns[i], data[i], row) && same;
        }
        ++row;
    }
    if (row < expected)
        for (size_t i = 0; i < columns.size(); ++i) SizeColumn(columns[i], data[i], row);
    if (rc != SQLITE_DONE) FailRead(db.Db, fileName);
    if (rowIds) *rowIds = std::move(ids);
    if (altered) *altered = !same;
    return data;
}

void SaveTableFile(const QString &fileName, const std::vector<TStoredColumn> &columns,
                   const std::vector<TColumnData> &data, const std::vector<int> &rows) {
    // A link stays a link: the new file replaces the file it points at, in
    // that file's folder (a rename cannot cross file systems).
    const QString target = ResolvedTarget(fileName);
    const QString tmpName = target + QStringLiteral(".tmp");
    const QByteArray tmpPath = QFile::encodeName(tmpName);
    const QByteArray path = QFile::encodeName(target);
    struct stat old {};
    const bool exists = ::stat(path.constData(), &old) == 0;
    if (exists) CheckWritable(fileName, path);

    // Another program that holds the old file open for writing would lose
    // its rows to the rename: take the file's own lock first (waiting for it
    // as long as any write does) and keep it until the new file is in place.
    const TShortName guardShort(target);
    TDb guard;
    if (exists && S_ISREG(old.st_mode) &&
        sqlite3_open_v2(guardShort.Name(), &guard.Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, guardShort.Vfs()) == SQLITE_OK) {
        Harden(guard.Db);
        sqlite3_busy_timeout(guard.Db, GBusyTimeoutMs);
        const int rc = sqlite3_exec(guard.Db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) FailWrite(fileName, twfLocked, rc);
        // Any other refusal (not a database at all) means no program of ours writes it.
    }

    QFile::remove(tmpName);
    QFile::remove(tmpName + QStringLiteral("-journal"));

    const TShortName tmpShort(tmpName);
    TDb db;
    try {
        if (sqlite3_open_v2(tmpShort.Name(), &db.Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            tmpShort.Vfs()) != SQLITE_OK)
            FailWriteDb(db.Db, fileName);
        // A fresh scratch file: no journal needed, the flush below makes it durable.
        Exec(db, fileName, QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"));

        QString create = QStringLiteral("CREATE TABLE %1 (").arg(Quoted(QString::fromLatin1(TableName)));
        QString insert = QStringLiteral("INSERT INTO %1 VALUES (").arg(Quoted(QString::fromLatin1(TableName)));
        for (size_t i = 0; i < columns.size(); ++i) {
            if (i > 0) {
                create += QLatin1Char(',');
                insert += QLatin1Char(',');
            }
            create += Quoted(columns[i].Name) + QLatin1Char(' ') + QString::fromLatin1(DeclaredType(columns[i].DataType));
            if (columns[i].DataType == ftString) create += QStringLiteral("(%1)").arg(columns[i].Size);
            insert += QLatin1Char('?');
        }
        create += QLatin1Char(')');
        insert += QLatin1Char(')');
        Exec(db, fileName, create);
        Exec(db, fileName, QStringLiteral("BEGIN"));
        Prepare(db, fileName, insert);
        for (const int row : rows) {
            for (size_t i = 0; i < columns.size(); ++i)
                if (BindValue(db.Stmt, static_cast<int>(i) + 1, columns[i], data[i], row) != SQLITE_OK)
                    FailWriteDb(db.Db, fileName);
            if (sqlite3_step(db.Stmt) != SQLITE_DONE) FailWriteDb(db.Db, fileName);
            sqlite3_reset(db.Stmt);
        }
        sqlite3_finalize(db.Stmt);
        db.Stmt = nullptr;
        Exec(db, fileName, QStringLiteral("COMMIT"));
        if (sqlite3_close(db.Db) != SQLITE_OK) FailWriteDb(db.Db, fileName);
        db.Db = nullptr;

        // The new file keeps the permissions of the one it replaces.
        if (exists && ::chmod(tmpPath.constData(), old.st_mode & 07777) != 0) FailWriteErrno(fileName, errno);
        if (!SyncPath(tmpPath, O_RDONLY)) FailWriteErrno(fileName, errno);
        if (std::rename(tmpPath.constData(), path.constData()) != 0) FailWriteErrno(fileName, errno);
    } catch (...) {
        db.Close();
        QFile::remove(tmpName);
        throw;
    }
    guard.Close();
    // Make the rename itself durable.
    SyncPath(QFile::encodeName(QFileInfo(target).absolutePath()), O_RDONLY | O_DIRECTORY);
}

std::vector<qint64> WriteTableFileChanges(const QString &fileName, const std::vector<TStoredColumn> &columns,
                                          const std::vector<TColumnData> &data, const TTableFileChanges &changes) {
    const QFileInfo info(fileName);
    if (!info.isFile()) FailWriteErrno(fileName, ENOENT);
    CheckWritable(fileName, QFile::encodeName(fileName));
    const TShortName shortName(fileName);
    TDb db;
    if (sqlite3_open_v2(shortName.Name(), &db.Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, shortName.Vfs()) != SQLITE_OK)
        FailWriteDb(db.Db, fileName);
    Harden(db.Db);
    sqlite3_busy_timeout(db.Db, GBusyTimeoutMs);
    // The rollback journal keeps the file's format and is removed at the
    // commit; a full sync at the commit puts the change on the disk before
    // the caller goes on.
    Exec(db, fileName, QStringLiteral("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;"));
    const QString table = Quoted(QString::fromLatin1(TableName));
    QString names, marks, sets;
    for (size_t i = 0; i < columns.size(); ++i) {
        const QString sep = i > 0 ? QStringLiteral(",") : QString();
        names += sep + Quoted(columns[i].Name);
        marks += sep + QLatin1Char('?');
        sets += sep + Quoted(columns[i].Name) + QStringLiteral("=?");
    }
    const int n = static_cast<int>(columns.size());
    const auto bindRow = [&](sqlite3_stmt *stmt, int row) {
        for (int i = 0; i < n; ++i)
            if (BindValue(stmt, i + 1, columns[static_cast<size_t>(i)], data[static_cast<size_t>(i)], row) != SQLITE_OK)
                FailWriteDb(db.Db, fileName);
    };
    const auto step = [&](sqlite3_stmt *stmt) {
        if (sqlite3_step(stmt) != SQLITE_DONE) FailWriteDb(db.Db, fileName);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    };

    std::vector<qint64> ids;
    try {
        Exec(db, fileName, QStringLiteral("BEGIN IMMEDIATE"));
        if (changes.DeleteAll) {
            Exec(db, fileName, QStringLiteral("DELETE FROM %1").arg(table));
        } else if (!changes.Deleted.empty()) {
            Prepare(db, fileName, QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(table));
            for (const qint64 id : changes.Deleted) {
                sqlite3_bind_int64(db.Stmt, 1, id);
                step(db.Stmt);
            }
        }
        if (!changes.Updated.empty()) {
            Prepare(db, fileName, QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?").arg(table, sets));
            for (const auto &[row, id] : changes.Updated) {
                bindRow(db.Stmt, row);
                sqlite3_bind_int64(db.Stmt, n + 1, id);
                step(db.Stmt);
                // The file no longer holds the row it was loaded with.
                if (sqlite3_changes(db.Db) != 1) FailWrite(fileName, twfOther, SQLITE_NOTFOUND);
            }
        }
        if (!changes.Inserted.empty()) {
            Prepare(db, fileName, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names, marks));
            ids.reserve(changes.Inserted.size());
            for (const int row : changes.Inserted) {
                bindRow(db.Stmt, row);
                step(db.Stmt);
                ids.push_back(sqlite3_last_insert_rowid(db.Db));
            }
        }
        if (db.Stmt) sqlite3_finalize(db.Stmt);
        db.Stmt = nullptr;
        Exec(db, fileName, QStringLiteral("COMMIT"));
    } catch (...) {
        if (db.Stmt) sqlite3_finalize(db.Stmt);
        db.Stmt = nullptr;
        sqlite3_exec(db.Db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    if (sqlite3_close(db.Db) != SQLITE_OK) FailWriteDb(db.Db, fileName);
    db.Db = nullptr;
    return ids;
}

namespace {

// Fails with the error `rc` met while reading the file a copy is made from,
// with a German reason (SQLite's own English text never reaches the player).
[[noreturn]] void FailCopyRead(int rc, const QString &fileName) {
    if (rc == SQLITE_READONLY_ROLLBACK)
        Fail(fileName, QStringLiteral("neben der Datei liegt das Journal eines unterbrochenen Schreibvorgangs"));
    if (rc == SQLITE_INTERRUPT) Fail(fileName, QStringLiteral("zu lange Lesezeit"));
    if (IsAccessError(rc)) FailAccess(fileName, ReadAccessReason(rc));
    switch (rc & 0xff) {
    case SQLITE_NOTADB: Fail(fileName, QStringLiteral("keine Tabellendatei"));
    case SQLITE_CORRUPT: Fail(fileName, QStringLiteral("beschädigt"));
    default: break;
    }
    Fail(fileName, QStringLiteral("nicht lesbar (Fehlernummer %1)").arg(rc));
}

[[noreturn]] void FailCopyReadDb(sqlite3 *db, const QString &fileName) {
    FailCopyRead(db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM, fileName);
}

// Opens a table file read-only: nothing is written, no leftover journal is
// applied. Reading the schema reads the file's header, so a file that is no
// database (or has such a journal beside it) fails here already.
void OpenReadOnly(TDb &db, const TShortName &shortName, const QString &fileName) {
    const QFileInfo info(fileName);
    if (!info.exists()) Fail(fileName, QStringLiteral("Datei fehlt"));
    if (!info.isFile()) Fail(fileName, QStringLiteral("keine Datei"));
    {
        // SQLite hides why a file cannot be opened; ask the system first.
        const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) FailAccess(fileName, AccessReason(errno));
        ::close(fd);
    }
    if (sqlite3_open_v2(shortName.Name(), &db.Db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, shortName.Vfs()) !=
        SQLITE_OK)
        FailCopyReadDb(db.Db, fileName);
    Harden(db.Db);
    sqlite3_busy_timeout(db.Db, GBusyTimeoutMs);
    if (sqlite3_exec(db.Db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
        FailCopyReadDb(db.Db, fileName);
}

// Checks on an open connection that it holds the table with every column of
// `columns` (and, with `integrity`, that SQLite's check of the whole file
// passes). Failures name `fileName`.
void CheckOpenTable(TDb &db, const QString &fileName, const QStringList &columns, bool integrity) {
    QElapsedTimer timer;
    timer.start();
    sqlite3_progress_handler(db.Db, 1000, ProgressCheck, &timer);
    const auto prepare = [&](const QString &sql) {
        if (db.Stmt) sqlite3_finalize(db.Stmt);
        db.Stmt = nullptr;
        if (sqlite3_prepare_v2(db.Db, sql.toUtf8().constData(), -1, &db.Stmt, nullptr) != SQLITE_OK)
            FailCopyReadDb(db.Db, fileName);
    };
    int rc;
    if (integrity) {
        prepare(QStringLiteral("PRAGMA quick_check(1)"));
        rc = sqlite3_step(db.Stmt);
        if (rc != SQLITE_ROW) FailCopyReadDb(db.Db, fileName);
        if (qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(db.Stmt, 0)), "ok") != 0)
            Fail(fileName, QStringLiteral("beschädigt"));
    }
    prepare(QStringLiteral("SELECT type, sql FROM sqlite_master WHERE name = '%1' COLLATE NOCASE")
                .arg(QString::fromLatin1(TableName)));
    RequireRealTable(db.Db, db.Stmt, fileName, FailCopyReadDb);
    prepare(QStringLiteral("PRAGMA table_info(%1)").arg(Quoted(QString::fromLatin1(TableName))));
    QStringList present;
    while ((rc = sqlite3_step(db.Stmt)) == SQLITE_ROW)
        present << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(db.Stmt, 1))).toLower();
    if (rc != SQLITE_DONE) FailCopyReadDb(db.Db, fileName);
    for (const QString &column : columns)
        if (!present.contains(column.toLower())) Fail(fileName, QStringLiteral("Spalte %1 fehlt").arg(column));
    sqlite3_finalize(db.Stmt);
    db.Stmt = nullptr;
    sqlite3_progress_handler(db.Db, 0, nullptr, nullptr);
}

// Copies every page of the source connection into the target connection in
// one step, so the target takes the whole source in one transaction.
void RunBackup(sqlite3 *target, sqlite3 *source, const QString &targetName, const QString &sourceName) {
    sqlite3_backup *backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup) FailWriteDb(target, targetName);
    const int rc = sqlite3_backup_step(backup, -1);
    const int sysErr = sqlite3_system_errno(target);
    sqlite3_backup_finish(backup);
    if (rc == SQLITE_DONE) return;
    // What the source could not give is the source's fault, the rest the target's.
    if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT || rc == SQLITE_IOERR_READ ||
        rc == SQLITE_IOERR_SHORT_READ || rc == SQLITE_READONLY_ROLLBACK)
        FailCopyRead(rc, sourceName);
    FailWrite(targetName, FaultOf(rc, sysErr), sysErr != 0 ? sysErr : rc);
}

} // namespace

void CopyTableFile(const QString &source, const QString &target, const QStringList &columns) {
    const TShortName sourceShort(source);
    TDb src;
    OpenReadOnly(src, sourceShort, source);
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() || targetInfo.isSymLink()) FailWriteErrno(target, EEXIST);
    const TShortName targetShort(target);
    TDb dst;
    try {
        if (sqlite3_open_v2(targetShort.Name(), &dst.Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            targetShort.Vfs()) != SQLITE_OK)
            FailWriteDb(dst.Db, target);
        // A fresh file nobody else knows: no journal needed, the flush below
        // makes it durable.
        Exec(dst, target, QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"));
        RunBackup(dst.Db, src.Db, target, source);
        src.Close();
        // The pages are copied as they are: a source damaged inside shows in
        // its copy, and then there is no copy.
        CheckOpenTable(dst, source, columns, true);
        if (sqlite3_close(dst.Db) != SQLITE_OK) FailWriteDb(dst.Db, target);
        dst.Db = nullptr;
        if (!SyncPath(QFile::encodeName(target), O_RDONLY)) FailWriteErrno(target, errno);
    } catch (...) {
        dst.Close();
        QFile::remove(target);
        QFile::remove(target + QStringLiteral("-journal"));
        throw;
    }
}

void RestoreTableFile(const QString &source, const QString &target) {
    const TShortName sourceShort(source);
    TDb src;
    OpenReadOnly(src, sourceShort, source);
    CheckWritable(target, QFile::encodeName(ResolvedTarget(target)));
    const TShortName targetShort(target);
    TDb dst;
    if (sqlite3_open_v2(targetShort.Name(), &dst.Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        targetShort.Vfs()) != SQLITE_OK)
        FailWriteDb(dst.Db, target);
    Harden(dst.Db);
    sqlite3_busy_timeout(dst.Db, GBusyTimeoutMs);
    // The rollback journal keeps the target whole: a cut-off copy is rolled
    // back when the file is next opened. The full sync puts it on the disk
    // before the call returns.
    Exec(dst, target, QStringLiteral("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;"));
    RunBackup(dst.Db, src.Db, target, source);
    if (sqlite3_close(dst.Db) != SQLITE_OK) FailWriteDb(dst.Db, target);
    dst.Db = nullptr;
}

qint64 TableFileRowCount(const QString &fileName) {
    const TShortName shortName(fileName);
    TDb db;
    OpenReadOnly(db, shortName, fileName);
    CheckOpenTable(db, fileName, {}, false);
    QElapsedTimer timer;
    timer.start();
    sqlite3_progress_handler(db.Db, 1000, ProgressCheck, &timer);
    if (sqlite3_prepare_v2(db.Db,
                           QStringLiteral("SELECT count(*) FROM %1").arg(Quoted(QString::fromLatin1(TableName))).toUtf8().constData(),
                           -1, &db.Stmt, nullptr) != SQLITE_OK ||
        sqlite3_step(db.Stmt) != SQLITE_ROW)
        FailCopyReadDb(db.Db, fileName);
    return sqlite3_column_int64(db.Stmt, 0);
}

void CheckTableFile(const QString &fileName, const QStringList &columns) {
    const TShortName shortName(fileName);
    TDb db;
    OpenReadOnly(db, shortName, fileName);
    CheckOpenTable(db, fileName, columns, true);
}

} // namespace kog
