#pragma once
// The program's table class and its two companions on the data module.
#include "table_engine.h"

#include <QObject>
#include <QString>

namespace kog {

namespace txt {
inline const char *const ErrDatasetNotActive = "Dataset not aktive!";
inline const char *const ErrInvalidFieldType = "Ungültiger Feldtyp";
inline const char *const ErrAppendMaxLock = "AppendMaxLock";
inline const char *const ErrNoIDFieldName = "Kein gültiger ID-Feldnamen gefunden!";
inline const char *const ErrFileNotDeletable = "File not deletable/locked cds int 399288374";
inline const char *const ErrIndexNotFound = "Index nicht gefunden!";
inline const char *const ErrFieldNotSortable = "Feld nicht sortierbar!";
inline const char *const ErrFilterFileNotDeletable = "DefFltrFileDelError CreateFilter82739";
inline const char *const ErrTableFull = "Die Tabelle ist voll: die höchste Satznummer (2147483647) ist vergeben.";
} // namespace txt

// The next free number would lie beyond the largest 32-bit number.
class EKogTableFullError : public EKogError {
public:
    EKogTableFullError() : EKogError(QString::fromUtf8(txt::ErrTableFull)) {}
};

enum TVELFieldSortDir : quint8 { srtDirNone, srtDirUp, srtDirDwn };

// TVELClientDataSet: a table of the result store with its saving, numbering and time filter.
class TVELClientDataSet : public TClientDataSet {
    Q_OBJECT
public:
    explicit TVELClientDataSet(QObject *parent = nullptr);

    // Name of the record-number column used by AppendMax(StartAt0).
    QString IDFieldName;
    // While true, AppendMax refuses to append.
    bool AppendMaxLock = true;

    // Next free number of an integer column: the largest value (empty reads
    // as 0) over all records, or over the visible ones when RespectFilter,
    // plus 1; starting from -1 (StartAt0) or -2147483647. Moves no cursor.
    // Throws EKogTableFullError when that number would not fit (no number is
    // ever handed out twice).
    int GetMax(const QString &FieldName, bool StartAt0, bool RespectFilter);
    // Appends a record numbered with the next free number over the whole
    // table and leaves it in the inserting state; returns the number. When
    // the largest number is taken, the largest unused number below it is
    // used; EKogTableFullError only when no number is left at all.
    int AppendMax(const QString &FieldName, bool StartAt0);
    int AppendMax(bool StartAt0);
    // Edit unless already editing or inserting.
    void Set2Edit();
    // Number of records visible under the current filter; the cursor stays.
    int FilterRecordCount();

    // Points the table at `Path` (closing it first when it was open on
    // another file), then loads the file or, when it is missing, creates the
    // folder and an empty table.
    void CreateOpenOnFile(const QString &Path);
    // Opens the table on `Path`, starting it empty when the file is missing
    // or shorter than 10 bytes (the short file is deleted). A file of 10
    // bytes or more that cannot be read as the table is kept beside under
    // "<name>.defekt-<yyyyMMdd>-<HHmmss>" (plus "-<n>" when that name is
    // taken) and the table starts empty; the kept name is returned, empty
    // when nothing was set aside. A folder in place of the file throws
    // EKogTableFileError and leaves the folder alone.
    QString CreateOpenOnFileEx(const QString &Path);

    // Sort indexes "idxdSrt_<column>_UP" / "_DWN" for every sortable stored column.
    void CreateSortIndexDefs();
    bool ExSortIndexDefs() const { return FSortIndexesCreated; }
    // Direction named by the currently selected index; the column is not consulted.
    TVELFieldSortDir GetSortDirection(const QString &FieldName) const;
    // Switches between the column's descending and ascending sort index,
    // starting with descending.
    void SortChangedOrder(const QString &FieldName);

    static QString SortIndexName(const QString &Fields, bool Descending);
    static bool IsSortableType(TFieldType Type);

private:
    int FreeNumberBelowTop(const TField &Field, bool StartAt0) const;
    void CreateEmptyOnFile(const QString &Path);
    // Points the table at another file, closing (and so writing) it first.
    void PointAt(const QString &Path);

    bool FSortIndexesCreated = false;
    bool FSortAscending = true;
};

// Removes the leftover filter file "VELPDCD1.DAT" from the per-user program
// folder when created; throws EKogError when the file cannot be removed.
class TVELTimeFilter : public QObject {
    Q_OBJECT
public:
    explicit TVELTimeFilter(QObject *parent = nullptr);
    static QString LeftoverFileName();
};

// Companion helper of the tables; has no operations in this program.
class TVELcdsHlpr : public QObject {
    Q_OBJECT
public:
    explicit TVELcdsHlpr(QObject *parent = nullptr) : QObject(parent) {}
};

} // namespace kog
