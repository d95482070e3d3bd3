#pragma once
// The in-memory table the result store keeps its tables in.
//
// A table is defined by an ordered list of columns (TField), created empty
// (CreateDataSet) or loaded from its file (Open), and then walked with a
// cursor over the records of the current view: the records that pass the
// filter, in the order of the current index. Values are read and written
// through the columns of the current record; writes need the editing or
// inserting state and reach the table with Post.
//
// Storage is column-wise with stable record slots: a deleted record leaves a
// dead slot until the table is closed or reloaded, so a bookmark (the slot
// number) stays valid across filtering and re-sorting as long as its record
// lives.
//
// Every failure (closed table, unknown column, write outside editing, bad
// filter text) throws EKogError; an unreadable file throws EKogTableFileError.
#include "kog_error.h"
#include "table_file.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace kog {

class TClientDataSet;

enum TFieldKind : quint8 { fkData, fkCalculated, fkLookup };
enum TDataSetState : quint8 { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields };

// One column of a table and the access to its value in the current record.
// Owned by its table; the reference stays valid as long as the table lives.
class TField {
public:
    const QString &FieldName() const { return FName; }
    TFieldType DataType() const { return FDataType; }
    // Maximum length of a string column, 0 for the other kinds.
    int Size() const { return FSize; }
    TFieldKind FieldKind() const { return FKind; }
    // Position in the table's column list.
    int Index() const { return FIndex; }
    TClientDataSet *DataSet() const { return FDataSet; }

    const QString &DisplayLabel() const { return FDisplayLabel.isEmpty() ? FName : FDisplayLabel; }
    TField &SetDisplayLabel(const QString &Value) { FDisplayLabel = Value; return *this; }
    bool Visible() const { return FVisible; }
    TField &SetVisible(bool Value) { FVisible = Value; return *this; }
    // The values a float column can hold: a loaded value outside reads as
    // empty, like any damaged value of the file.
    TField &SetRange(double Min, double Max) { FMin = Min; FMax = Max; return *this; }

    // Lookup columns: the table looked in, the key column of this table, the
    // key column and the result column of the other table.
    TClientDataSet *LookupDataSet() const { return FLookupDataSet; }
    const QString &KeyFields() const { return FKeyFields; }
    const QString &LookupKeyFields() const { return FLookupKeyFields; }
    const QString &LookupResultField() const { return FLookupResultField; }

    // Value of the current record. An empty value reads as 0, 0.0, "", false
    // or an invalid QDateTime. Integer reads of a float round; string reads
    // of numbers give their decimal text; a boolean reads as "True"/"False".
    bool IsNull() const;
    qint32 AsInteger() const;
    double AsFloat() const;
    QString AsString() const;
    bool AsBoolean() const;
    QDateTime AsDateTime() const;
    // A date-time as milliseconds since 1970-01-01 UTC (0 when empty), without
    // the local-time conversion AsDateTime makes; for walks over many records.
    qint64 AsMSecsSinceEpoch() const;
    // The value as a QVariant of the column's kind (int, double, QDateTime,
    // bool, QString), an invalid QVariant when empty.
    QVariant Value() const;

    // Writes into the record being edited or inserted. A string longer than
    // the column's length is cut. A text that does not convert to the
    // column's kind throws EKogError.
    void SetAsInteger(qint32 V);
    void SetAsFloat(double V);
    void SetAsString(const QString &V);
    void SetAsBoolean(bool V);
    void SetAsDateTime(const QDateTime &V);
    // An invalid QVariant empties the value.
    void SetValue(const QVariant &V);
    void Clear();

private:
    friend class TClientDataSet;
    TField() = default;

    TClientDataSet *FDataSet = nullptr;
    QString FName;
    TFieldType FDataType = ftInteger;
    int FSize = 0;
    TFieldKind FKind = fkData;
    int FIndex = 0;
    int FStoreIndex = -1; // column in the storage, -1 for calculated and lookup columns
    QString FDisplayLabel;
    bool FVisible = true;
    double FMin = -std::numeric_limits<double>::infinity();
    double FMax = std::numeric_limits<double>::infinity();
    TClientDataSet *FLookupDataSet = nullptr;
    QString FKeyFields;
    QString FLookupKeyFields;
    QString FLookupResultField;
};

// A named index: columns separated by ";", ascending or descending.
struct TIndexDef {
    QString Name;
    QString Fields;
    bool Descending = false;
};

// Position of a record; stays valid while the record lives in the open table.
using TBookmark = qint64;
constexpr TBookmark NoBookmark = -1;

// TClientDataSet: an in-memory table with fields, a cursor, filters and indexes.
class TClientDataSet : public QObject {
    Q_OBJECT
public:
    explicit TClientDataSet(QObject *parent = nullptr);
    // Does not write the file; the owner writes its tables before they go.
    ~TClientDataSet() override;

    // --- definition (only while the table is closed) ---
    TField &AddField(const QString &Name, TFieldType DataType, int Size = 0);
    TField &AddCalcField(const QString &Name, TFieldType DataType, int Size = 0);
    TField &AddLookupField(const QString &Name, TFieldType DataType, int Size, TClientDataSet *LookupDataSet,
                           const QString &KeyFields, const QString &LookupKeyFields, const QString &LookupResultField);
    int FieldCount() const { return static_cast<int>(FFields.size()); }
    TField &Field(int Index) const { return *FFields.at(static_cast<size_t>(Index)); }
    // Case-insensitive; throws EKogError for an unknown name.
    TField &FieldByName(const QString &Name) const;
    // Case-insensitive; nullptr for an unknown name.
    TField *FindField(const QString &Name) const;

    // Fills the calculated columns of the current record while browsing:
    // called with the table in state dsCalcFields, in which only calculated
    // columns may be written. Without it calculated columns read empty
    // outside editing.
    std::function<void(TClientDataSet &)> OnCalcFields;

    // --- open and close ---
    // Creates an empty open table from the definition; the table must be closed.
    void CreateDataSet();
    const QString &FileName() const { return FFileName; }
    void SetFileName(const QString &Value);
    // Loads the table from its file. A missing or blank file name throws
    // EKogError, an unreadable file EKogTableFileError; the table then stays
    // closed. Opening an open table does nothing.
    void Open();
    // Posts a pending edit, writes the file when the data changed since it was
    // loaded or the file does not exist, and closes the table. When writing
    // fails the table stays open and the error is thrown.
    void Close();
    bool Active() const { return FState != dsInactive; }
    void SetActive(bool Value);
    // Writes the whole table to `Name`, or to its own file when `Name` is empty.
    void SaveToFile(const QString &Name = QString());
    // Brings the table's own file up to date by writing only the records
    // added, changed or deleted since it was loaded or last written, in one
    // transaction; the cost does not grow with the size of the table, and an
    // unchanged table leaves its file untouched. A file that is locked,
    // read-only or on a full disk is left as it is (EKogTableWriteError) and
    // the changes stay pending for the next call. When
    // the file does not mirror the table (never written, replaced, another
    // file name) or cannot take the changes, the whole table is written as by
    // SaveToFile. Throws like SaveToFile when that fails too.
    void SaveChangesToFile();
    // True when the data changed since it was loaded, created or written to its file.
    bool Modified() const { return FChanged; }
    // True when loading changed values of the file (wrong kind emptied, too
    // long texts cut). Before such a table first writes its own file it keeps
    // a copy of the file beside it ("<file>.original-<date>-<time>").
    bool LoadAltered() const { return FLoadAltered; }
    // The name of the copy kept since the last call, empty when none was made.
    QString TakeKeptCopy();
    // True once after Open found the journal of an interrupted change beside
    // the file; loading applied it. `Copy` gets the name of the copy of the
    // file made before (empty when it could not be made).
    bool TakeJournalFound(QString &Copy);
    // Removes every record. The next write of the own file empties the file
    // and adds what was appended since, in one transaction.
    void EmptyDataSet();

    // --- cursor over the visible records ---
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const;
    bool Bof() const;
    bool IsEmpty() const { return RecordCount() == 0; }
    int RecordCount() const;
    // Position of the current record in the view (0-based), -1 when empty.
    int RecNo() const;
    // Moves to the visible record at `Row` (0-based, clamped).
    void MoveTo(int Row);

    // --- editing ---
    TDataSetState State() const { return FState; }
    void Append();
    void Edit();
    void Post();
    void Cancel();
    void Delete();

    // Moves to the first visible record whose column equals `Value` exactly.
    bool Locate(const QString &FieldName, const QVariant &Value);

    // --- filter ---
    // Accepts one or more parenthesised equality tests of an integer or
    // boolean column with an integer, joined by "and", e.g.
    // "(FTstNr = 3) and ( FTP1 = 2 )"; a boolean compares with -1 (true) or 0
    // (false). Any other text throws EKogError and leaves the filter as it was.
    const QString &Filter() const { return FFilterText; }
    void SetFilter(const QString &Value);
    bool Filtered() const { return FFiltered; }
    void SetFiltered(bool Value);

    // --- order ---
    const QString &IndexFieldNames() const { return FIndexFieldNames; }
    void SetIndexFieldNames(const QString &Value);
    const std::vector<TIndexDef> &IndexDefs() const { return FIndexDefs; }
    void AddIndexDef(const QString &Name, const QString &Fields, bool Descending = false);
    void ClearIndexDefs();
    const QString &IndexName() const { return FIndexName; }
    // An empty name selects the record order; an unknown name throws EKogError.
    void SetIndexName(const QString &Value);

    // --- positions ---
    TBookmark GetBookmark() const;
    bool BookmarkValid(TBookmark Bookmark) const;
    // Throws EKogError when the record is gone or not visible.
    void GotoBookmark(TBookmark Bookmark);
    void FreeBookmark(TBookmark) {}

    // --- views ---
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return FDisableCount > 0; }

    // Value of a column in the visible record at `Row` without moving the
    // cursor (for views); the pending record of an edit shows at its row.
    QVariant ValueAt(int Row, int FieldIndex) const;

    // --- walks over every record ---
    // Calls Visit with the slot of every live record, whatever the filter, in
    // the order of the current index, without moving the cursor; a pending
    // edit is not seen. The slot is read with the Raw* functions below. For
    // summaries over the whole table in one pass.
    void ForEachRecord(const std::function<void(int Slot)> &Visit) const;
    // The stored value of a data column in a slot: whether it is empty, as an
    // integer (integers, booleans 0/1, date-times in ms since 1970 UTC) or as
    // a float. Calculated and lookup columns read empty.
    bool RawIsNull(int Slot, const TField &F) const;
    qint64 RawInt(int Slot, const TField &F) const;
    double RawFloat(int Slot, const TField &F) const;

signals:
    // Row numbers are positions in the current view. None of these come while
    // controls are disabled; one DataSetReset follows EnableControls instead.
    void RowAboutToBeInserted(int Row);
    void RowInserted(int Row);
    void RowAboutToBeRemoved(int Row);
    void RowRemoved(int Row);
    void RowChanged(int Row);
    // The whole view changed (open, close, load, filter, order).
    void DataSetReset();
    void CurrentRowChanged(int Row);
    void StateChanged();

protected:
    void CheckActive() const;
    // Posts a pending edit or insert.
    void CheckBrowseMode();
    // Walks the records of the table (all, or the visible ones when
    // `RespectFilter`) and returns the largest integer value of a stored
    // column, null reading as 0, or `Start` when no value is larger.
    qint64 ScanMax(const TField &Field, qint64 Start, bool RespectFilter) const;
    // The integer values of a stored column over all live records (null reads as 0).
    std::vector<qint64> ColumnValues(const TField &Field) const;

private:
    friend class TField;
    struct TSortKey {
        int Store;
        TFieldType Type;
        bool Desc;
    };
    struct TFilterTerm {
        int Store;
        qint64 Value;
    };

    TField &NewField(const QString &Name, TFieldType DataType, int Size, TFieldKind Kind);
    std::vector<TStoredColumn> StoredColumns() const;
    void ResetStorage();
    void SetState(TDataSetState Value);

    // View upkeep.
    void EnsureView() const;
    void InvalidateOrder(bool KeepCurrent);
    void InvalidateView(bool KeepCurrent);
    bool LessSlot(int A, int B) const;
    bool Passes(int Slot) const;
    int CurrentSlot() const;
    std::vector<TSortKey> ParseSortKeys(const QString &Fields, bool Desc) const;
    std::vector<TFilterTerm> ParseFilter(const QString &Text) const;
    void ApplyFilter(const QString &Text, bool On);

    // Value access for TField.
    QVariant ReadValue(const TField &F) const;
    QVariant StoredValue(int Slot, int Store, TFieldType Type) const;
    QVariant LookupValue(const TField &F, const QVariant &Key) const;
    void WriteValue(TField &F, const QVariant &V);
    void StoreValue(int Slot, int Store, const QVariant &V);

    // Notifications.
    void Notify(const std::function<void()> &Emit);
    void NotifyCurrent();

    std::vector<std::unique_ptr<TField>> FFields;
    int FStoreCount = 0;
    std::vector<TFieldType> FStoreTypes; // kind of each stored column
    TDataSetState FState = dsInactive;
    QString FFileName;
    bool FChanged = false;

    std::vector<TColumnData> FCols;
    std::vector<quint8> FDead;
    int FAlive = 0;

    // What the own file holds: its row id per record slot (0: not in the
    // file), and the changes since it was loaded or written. Valid while
    // FFileSynced is true.
    std::vector<qint64> FRowIds;
    bool FFileSynced = false;
    std::vector<qint64> FDeletedRowIds;
    std::vector<int> FEditedSlots;
    std::vector<int> FNewSlots;
    void MarkFileSynced(const std::vector<int> &WrittenSlots);
    // Keeps the copy of a file whose values loading changed; throws
    // EKogTableFileError when it cannot, so the file is not written over.
    void KeepAlteredCopy();
    // Copies a file beside itself ("<name>.original-<date>-<time>"); the
    // copy's name, empty when the copy failed.
    static QString CopyBeside(const QString &Name);
    bool FLoadAltered = false;
    QString FKeptCopy;
    bool FClearFile = false; // the next write empties the file first
    bool FJournalFound = false;
    QString FJournalCopy;

    // Record slots of all live records in index order, and the visible ones.
    mutable std::vector<int> FOrder;
    mutable bool FOrderValid = false;
    mutable std::vector<int> FView;
    mutable bool FViewValid = false;
    mutable int FPos = -1;       // current position in FView, valid with FViewValid
    mutable int FKeepSlot = -1;  // record to find again when the view is rebuilt
    mutable bool FBof = true;
    mutable bool FEof = true;

    // Editing buffer, one value per column; for an edit the record slot.
    std::vector<QVariant> FBuf;
    int FEditSlot = -1;
    int FInsertReturnPos = -1;
    TDataSetState FCalcReturnState = dsBrowse;
    mutable std::vector<QVariant> FCalcBuf;
    mutable int FCalcSlot = -1;

    QString FFilterText;
    bool FFiltered = false;
    std::vector<TFilterTerm> FFilterTerms;

    QString FIndexFieldNames;
    QString FIndexName;
    std::vector<TIndexDef> FIndexDefs;
    std::vector<TSortKey> FSortKeys;

    int FDisableCount = 0;
    bool FPendingReset = false;
};

} // namespace kog
