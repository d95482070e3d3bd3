#pragma once
// Persistence of one in-memory table in its own SQLite file. The file holds a
// single table "records" with one column per stored column of the table, in
// the order of the definition. Values are kept as:
//   integer   INTEGER (32-bit range)
//   float     REAL
//   date-time INTEGER, milliseconds since 1970-01-01 UTC
//   boolean   INTEGER 0/1
//   string    TEXT (at most the column's length)
//   memo      TEXT
// and NULL for an empty value. Writing builds "<file>.tmp", flushes it to the
// disk and renames it over the file, so the old file stays intact until the
// new one is complete. Changes of single rows go into the file in place, in
// one transaction with SQLite's rollback journal: either all of them reach the
// disk or none, and the file keeps its format.
//
// Every connection waits a few seconds for a lock another program holds. A
// file that stays locked, that has no write permission (no write bit at all
// counts as a refusal, also for the super-user) or that meets a full disk is
// left exactly as it is: it is never replaced by a new file. A symbolic link
// is written through to the file it points at and stays a link.
#include "kog_error.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <limits>
#include <utility>
#include <vector>

namespace kog {

// The kinds of columns a table can hold.
enum TFieldType : quint8 { ftInteger, ftFloat, ftDateTime, ftBoolean, ftString, ftMemo };

// A table file that cannot be read as its table: not a database, damaged,
// lacking the table or one of its columns, or not a regular file.
class EKogTableFileError : public EKogError {
public:
    explicit EKogTableFileError(const QString &text) : EKogError(text) {}
};

// A table file that exists but cannot be reached for reasons that say nothing
// about its content (no permission, an input/output error, locked, out of
// memory). Such a file is left where it is and never written over.
class EKogTableFileAccessError : public EKogError {
public:
    explicit EKogTableFileAccessError(const QString &text) : EKogError(text) {}
};

// Why a table file could not be written.
enum TTableWriteFault : quint8 { twfOther, twfDiskFull, twfNoPermission, twfLocked };

// A table file that could not be written; the file is as it was before.
// The text is German and names the file and the reason.
class EKogTableWriteError : public EKogTableFileError {
public:
    EKogTableWriteError(const QString &text, TTableWriteFault fault, int code)
        : EKogTableFileError(text), Fault(fault), Code(code) {}
    TTableWriteFault Fault;
    int Code; // SQLite's or the system's error number, for twfOther
};

// The reason as a German sentence for the player, e.g. "Der Datenträger ist voll."
QString TableWriteFaultText(TTableWriteFault fault, int code = 0);

// How long (milliseconds) a connection waits for a lock held by another
// program before it gives up. Tests shorten it.
void SetTableFileBusyTimeoutMs(int ms);
int TableFileBusyTimeoutMs();

// True when the leftover journal of an interrupted change lies beside the
// file (SQLite applies such a journal when the file is next opened).
bool TableFileHasHotJournal(const QString &fileName);

// Reading a table file is given this much time (milliseconds) before it is
// called unreadable; a crafted file could otherwise keep the reader busy for
// ever. Tests shorten it.
void SetTableFileReadLimitMs(qint64 ms);
qint64 TableFileReadLimitMs();

// Name, kind and maximum length (strings only) of one stored column.
struct TStoredColumn {
    QString Name;
    TFieldType DataType = ftInteger;
    int Size = 0;
    // The values a float column can hold; any other is damaged data.
    double Min = -std::numeric_limits<double>::infinity();
    double Max = std::numeric_limits<double>::infinity();
};

// The values of one column, one entry per row. Integer, boolean and date-time
// values live in Int, floats in Float, strings and memos in Str; only the
// vector that belongs to the column's kind is filled. Null[i] != 0 marks an
// empty value (its slot in the value vector is then 0 / empty).
struct TColumnData {
    std::vector<qint64> Int;
    std::vector<double> Float;
    std::vector<QString> Str;
    std::vector<quint8> Null;
};

// Loads all rows of the table file into one TColumnData per column of
// `columns` (same order), rows in file order. Values the column cannot hold
// (wrong kind, out of range, a float outside the column's Min..Max) read as empty, too long strings are cut; when
// `altered` is given it is set to whether any value was changed so. When
// `rowIds` is given it receives the file's row id of every row, so single rows
// can later be changed in place. A change interrupted by a crash is rolled
// back first. Only a real table named "records" is read (no view, no virtual
// table), with SQLite's defensive settings and within the read time limit.
// Throws EKogTableFileError when the file cannot be read as this table, and
// EKogTableFileAccessError when it cannot be reached at all.
std::vector<TColumnData> LoadTableFile(const QString &fileName, const std::vector<TStoredColumn> &columns,
                                       std::vector<qint64> *rowIds = nullptr, bool *altered = nullptr);

// Replaces the file (the file a link points at) with a new one holding the
// rows `rows` (indexes into the column data) of `data`; the new file gets the
// permissions of the old one. Throws EKogTableWriteError when the file cannot
// be written; the previous file is then left as it was.
void SaveTableFile(const QString &fileName, const std::vector<TStoredColumn> &columns,
                   const std::vector<TColumnData> &data, const std::vector<int> &rows);

// The rows of a table that differ from its file.
struct TTableFileChanges {
    std::vector<qint64> Deleted;                 // row ids in the file
    std::vector<std::pair<int, qint64>> Updated; // row of the data and its row id in the file
    std::vector<int> Inserted;                   // rows of the data, new to the file
    bool DeleteAll = false;                      // empty the file first (Deleted is then ignored)
};

// Writes the changed rows into the existing file in one transaction and
// returns the row ids the inserted rows got (in the order of `Inserted`).
// The file must hold the table with every column; otherwise, or when the
// transaction cannot be committed, EKogTableWriteError is thrown and the file
// is as before.
std::vector<qint64> WriteTableFileChanges(const QString &fileName, const std::vector<TStoredColumn> &columns,
                                          const std::vector<TColumnData> &data, const TTableFileChanges &changes);

// ---- copies of whole table files (the backups)

// Copies the table file `source` into the new file `target` through SQLite's
// online backup: the copy is one consistent state of the source, taken under
// its read lock, whatever another connection writes meanwhile. The source is
// opened read-only and never changed (a leftover journal beside it is not
// applied: the copy is refused). The copy is then checked like
// CheckTableFile (so a damaged source gives no copy) and flushed to the disk.
// Throws EKogTableFileError when the source cannot be read as its table,
// EKogTableFileAccessError when it cannot be reached, EKogTableWriteError when
// the copy cannot be written; the unfinished copy is then removed.
void CopyTableFile(const QString &source, const QString &target, const QStringList &columns);

// Puts the content of the table file `source` into the table file `target`
// (created when missing) through SQLite's online backup, in one transaction
// of the target's rollback journal: a crash or a full disk leaves the target
// whole, as it was or as the source. The source is opened read-only. Throws
// like CopyTableFile; on any failure the target is as it was.
void RestoreTableFile(const QString &source, const QString &target);

// The number of rows of the table in the file, read without changing
// anything (no journal is applied). Throws EKogTableFileError when the file
// is no table file, EKogTableFileAccessError when it cannot be reached.
qint64 TableFileRowCount(const QString &fileName);

// Checks read-only that the file is an undamaged SQLite file (its integrity
// check passes) that holds the table with every column named in `columns`.
// Throws EKogTableFileError (with a German reason) or EKogTableFileAccessError.
void CheckTableFile(const QString &fileName, const QStringList &columns);

} // namespace kog
