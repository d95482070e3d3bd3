/*
 * Keeps an in-memory table in columns: each data field gets one column of integers, doubles or
 * strings plus a null flag per slot. A slot is never reused until the storage is reset; deleting
 * marks it dead. FOrder holds the live slots in sort order and FView holds the subset that passes
 * the filter. EnsureView rebuilds both lazily after InvalidateView or InvalidateOrder, and Post
 * keeps them sorted incrementally while emitting row signals. TField reads and writes go through
 * ReadValue and WriteValue, which use the edit buffer FBuf during Edit or Append and the current
 * slot otherwise. Row ids and per-slot change lists let SaveChangesToFile write only deletions,
 * updates and inserts.
 */
#include "table_engine.h"
#include "string_utils.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kog {

namespace {

// One format serves both parsing and rendering, so text produced by AsString reads back through
// ToCanonical.
const QString DateTimeFormat = QStringLiteral("dd.MM.yyyy HH:mm:ss");

// Every failed conversion throws EKogError naming the raw value and the field. Being noreturn, it
// can end a switch case without a return.
[[noreturn]] void ConvertError(const TField &F, const QVariant &V) {
    throw EKogError(QStringLiteral("\"%1\" ist kein gültiger Wert für Feld %2").arg(V.toString(), F.FieldName()));
}

// Bool is not listed here, so callers test for it separately.
bool IsIntegral(const QVariant &V) {
    switch (V.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// Date-time fields are kept as milliseconds since the epoch; this turns them back into a
// QDateTime.
QDateTime FromMs(qint64 Ms) { return QDateTime::fromMSecsSinceEpoch(Ms); }

// Converts a value given by a caller into the form the table keeps for a
// column of `F`'s kind: int, double, qlonglong (date-time in ms), bool or
// QString. An invalid QVariant stays invalid (empty).
QVariant ToCanonical(const TField &F, const QVariant &V) {
    // Invalid and null variants both become the invalid value that marks a null cell.
    if (!V.isValid() || V.isNull()) return QVariant();
    const int t = V.typeId();
    switch (F.DataType()) {
    case ftInteger: {
        qint64 n = 0;
        if (t == QMetaType::Bool) n = V.toBool() ? 1 : 0;
        else if (IsIntegral(V)) n = V.toLongLong();
        else if (t == QMetaType::Double || t == QMetaType::Float) {
            const double d = V.toDouble();
            // NaN, infinity and doubles beyond the int32 magnitude are rejected before rounding.
            // llround rounds halves away from zero, so 2.5 becomes 3.
            if (!std::isfinite(d) || std::fabs(d) > 2147483647.0) ConvertError(F, V);
            n = std::llround(d);
        } else if (t == QMetaType::QString) {
            bool ok = false;
            // The text is trimmed first, so " 42 " becomes 42; text that is not a whole number,
            // such as "4.2", throws.
            n = V.toString().trimmed().toLongLong(&ok);
            if (!ok) ConvertError(F, V);
        } else ConvertError(F, V);
        // Every route ends at this check, so a string or qlonglong outside the int32 range is
        // rejected as well.
        if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max()) ConvertError(F, V);
        return QVariant(static_cast<int>(n));
    }
    case ftFloat: {
        double d = 0;
        if (t == QMetaType::QString) {
            const QString s = V.toString().trimmed();
            bool ok = false;
            // Text the C locale rejects is tried again in the German locale; text valid in neither
            // throws.
            d = QLocale::c().toDouble(s, &ok);
            if (!ok) d = QLocale(QLocale::German).toDouble(s, &ok);
            if (!ok) ConvertError(F, V);
        } else if (IsIntegral(V) || t == QMetaType::Double || t == QMetaType::Float) {
            d = V.toDouble();
        } else ConvertError(F, V);
        // Both routes can yield NaN or infinity, and those are rejected here.
        if (!std::isfinite(d)) ConvertError(F, V);
        return QVariant(d);
    }
    case ftDateTime: {
        QDateTime dt;
        if (t == QMetaType::QDateTime) dt = V.toDateTime();
        else if (t == QMetaType::QString) {
            const QString s = V.toString().trimmed();
            // The dd.MM.yyyy HH:mm:ss form is tried first and ISO 8601 with milliseconds second.
            dt = QDateTime::fromString(s, DateTimeFormat);
            if (!dt.isValid()) dt = QDateTime::fromString(s, Qt::ISODateWithMs);
            if (!dt.isValid()) ConvertError(F, V);
        } else ConvertError(F, V);
        // A QDateTime passed in that is itself invalid is stored as null rather than being an
        // error.
        if (!dt.isValid()) return QVariant();
        const qint64 ms = dt.toMSecsSinceEpoch();
        // Values outside the fixed millisecond range the table accepts are rejected.
        if (ms < -62135596800000LL || ms > 253402300799999LL) ConvertError(F, V);
        return QVariant(ms);
    }
    case ftBoolean: {
        // Nonzero integers count as true. Strings are trimmed and accept only true or false in any
        // case, or 1 or 0. Anything else, such as "yes" or a double, throws.
        if (t == QMetaType::Bool) return QVariant(V.toBool());
        if (IsIntegral(V)) return QVariant(V.toLongLong() != 0);
        if (t == QMetaType::QString) {
            const QString s = V.toString().trimmed();
            if (s.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 || s == QStringLiteral("1")) return QVariant(true);
            if (s.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0 || s == QStringLiteral("0")) return QVariant(false);
        }
        ConvertError(F, V);
    }
    case ftString:
    case ftMemo: {
        QString s;
        // Non-string values get the same text that AsString produces: True or False, 15
        // significant digits, or the shared date-time format.
        if (t == QMetaType::Bool) s = V.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        else if (t == QMetaType::Double || t == QMetaType::Float) s = QString::number(V.toDouble(), 'g', 15);
        else if (t == QMetaType::QDateTime) s = V.toDateTime().toString(DateTimeFormat);
        else s = V.toString();
        // Only ftString has a length limit. For example, Size 5 and "abcdefg" keep "abcde", but if
        // the fifth unit is a high surrogate only four units are kept.
        if (F.DataType() == ftString && F.Size() > 0 && s.size() > F.Size()) {
            // Never split a surrogate pair.
            s.truncate(s.at(F.Size() - 1).isHighSurrogate() ? F.Size() - 1 : F.Size());
        }
        return QVariant(s);
    }
    }
    return QVariant();
}

// The outward form of a kept value: date-times become QDateTime.
QVariant ToOutward(TFieldType Type, const QVariant &V) {
    // Kept milliseconds become a QDateTime; nulls and every other type pass through unchanged.
    if (Type == ftDateTime && V.isValid()) return QVariant(FromMs(V.toLongLong()));
    return V;
}

QStringList SplitFields(const QString &Fields) {
    QStringList names;
    // Empty and blank parts are dropped, so "A; B;;C " yields A, B and C.
    for (const QString &part : Fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (!name.isEmpty()) names << name;
    }
    return names;
}

} // namespace

// ---------------------------------------------------------------- TField

bool TField::IsNull() const { return !FDataSet->ReadValue(*this).isValid(); }

// Null reads as 0. Floats are clamped to the int32 range before rounding, so 1e12 gives
// 2147483647. Strings must hold a whole number, and date-times throw.
qint32 TField::AsInteger() const {
    const QVariant v = FDataSet->ReadValue(*this);
    if (!v.isValid()) return 0;
    switch (FDataType) {
    case ftInteger: return v.toInt();
    case ftBoolean: return v.toBool() ? 1 : 0;
    case ftFloat: {
        const double d = std::clamp(v.toDouble(), -2147483648.0, 2147483647.0);
        return static_cast<qint32>(std::llround(d));
    }
    case ftString:
    case ftMemo: {
        bool ok = false;
        const int n = v.toString().trimmed().toInt(&ok);
        if (!ok) ConvertError(*this, v);
        return n;
    }
    case ftDateTime: break;
    }
    ConvertError(*this, v);
}

// Null reads as 0.0. Strings are parsed in the C locale only; date-times throw.
double TField::AsFloat() const {
    const QVariant v = FDataSet->ReadValue(*this);
    if (!v.isValid()) return 0.0;
    if (FDataType == ftString || FDataType == ftMemo) {
        bool ok = false;
        const double d = QLocale::c().toDouble(v.toString().trimmed(), &ok);
        if (!ok) ConvertError(*this, v);
        return d;
    }
    if (FDataType == ftDateTime) ConvertError(*this, v);
    return v.toDouble();
}

// Null gives an empty string, so a null and an empty text look the same here.
QString TField::AsString() const {
    const QVariant v = FDataSet->ReadValue(*this);
    if (!v.isValid()) return QString();
    switch (FDataType) {
    case ftBoolean: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case ftFloat: return QString::number(v.toDouble(), 'g', 15);
    case ftDateTime: return FromMs(v.toLongLong()).toString(DateTimeFormat);
    default: return v.toString();
    }
}

// Integers count as true when nonzero, and strings accept only true or false. Floats, date-times
// and other strings, including "1", throw.
bool TField::AsBoolean() const {
    const QVariant v = FDataSet->ReadValue(*this);
    if (!v.isValid()) return false;
    switch (FDataType) {
    case ftBoolean: return v.toBool();
    case ftInteger: return v.toInt() != 0;
    case ftString:
    case ftMemo: {
        const QString s = v.toString().trimmed();
        if (s.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) return true;
        if (s.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) return false;
        break;
    }
    default: break;
    }
    ConvertError(*this, v);
}

// Strings are accepted only in the shared dd.MM.yyyy HH:mm:ss form, not in ISO form.
QDateTime TField::AsDateTime() const {
    const QVariant v = FDataSet->ReadValue(*this);
    if (!v.isValid()) return QDateTime();
    if (FDataType == ftDateTime) return FromMs(v.toLongLong());
    if (FDataType == ftString || FDataType == ftMemo) {
        const QDateTime dt = QDateTime::fromString(v.toString().trimmed(), DateTimeFormat);
        if (dt.isValid()) return dt;
    }
    ConvertError(*this, v);
}

// Date-time fields return the kept milliseconds directly, without the QDateTime round trip, and 0
// when null.
qint64 TField::AsMSecsSinceEpoch() const {
    if (FDataType != ftDateTime) return AsDateTime().toMSecsSinceEpoch();
    const QVariant v = FDataSet->ReadValue(*this);
    return v.isValid() ? v.toLongLong() : 0;
}

QVariant TField::Value() const { return ToOutward(FDataType, FDataSet->ReadValue(*this)); }

// Every setter goes through WriteValue, which converts the value with ToCanonical. Writing throws
// outside Edit or Insert, except for calculated fields during a calc pass.
void TField::SetAsInteger(qint32 V) { FDataSet->WriteValue(*this, QVariant(V)); }
void TField::SetAsFloat(double V) { FDataSet->WriteValue(*this, QVariant(V)); }
void TField::SetAsString(const QString &V) { FDataSet->WriteValue(*this, QVariant(V)); }
void TField::SetAsBoolean(bool V) { FDataSet->WriteValue(*this, QVariant(V)); }
// An invalid QDateTime is written as null.
void TField::SetAsDateTime(const QDateTime &V) { FDataSet->WriteValue(*this, V.isValid() ? QVariant(V) : QVariant()); }
void TField::SetValue(const QVariant &V) { FDataSet->WriteValue(*this, V); }
void TField::Clear() { FDataSet->WriteValue(*this, QVariant()); }

// ---------------------------------------------------------------- definition

TClientDataSet::TClientDataSet(QObject *parent) : QObject(parent) {}

TClientDataSet::~TClientDataSet() = default;

// Fields can be declared only while the table is closed, and names must be unique ignoring case.
// FIndex counts all fields, while FStoreIndex counts data fields only: fields data, calc, data get
// FIndex 0, 1, 2 and store indexes 0, none, 1.
TField &TClientDataSet::NewField(const QString &Name, TFieldType DataType, int Size, TFieldKind Kind) {
    if (Active()) throw EKogError(QStringLiteral("Tabelle ist geöffnet: Feld %1 kann nicht angelegt werden").arg(Name));
    if (Name.trimmed().isEmpty() || FindField(Name))
        throw EKogError(QStringLiteral("Ungültiger oder doppelter Feldname \"%1\"").arg(Name));
    auto f = std::unique_ptr<TField>(new TField);
    f->FDataSet = this;
    f->FName = Name;
    f->FDataType = DataType;
    // Strings get a size of at least 1. Other types get 0, which ToCanonical treats as no limit.
    f->FSize = DataType == ftString ? std::max(Size, 1) : 0;
    f->FKind = Kind;
    f->FIndex = FieldCount();
    if (Kind == fkData) {
        f->FStoreIndex = FStoreCount++;
        FStoreTypes.push_back(DataType);
    }
    FFields.push_back(std::move(f));
    return *FFields.back();
}

TField &TClientDataSet::AddField(const QString &Name, TFieldType DataType, int Size) {
    return NewField(Name, DataType, Size, fkData);
}

TField &TClientDataSet::AddCalcField(const QString &Name, TFieldType DataType, int Size) {
    return NewField(Name, DataType, Size, fkCalculated);
}

TField &TClientDataSet::AddLookupField(const QString &Name, TFieldType DataType, int Size,
                                       TClientDataSet *LookupDataSet, const QString &KeyFields,
                                       const QString &LookupKeyFields, const QString &LookupResultField) {
    // The key field must already be declared. The lookup table and its fields are resolved only
    // when a value is read.
    if (!FindField(KeyFields)) throw EKogError(QStringLiteral("Feld %1 nicht gefunden").arg(KeyFields));
    TField &f = NewField(Name, DataType, Size, fkLookup);
    f.FLookupDataSet = LookupDataSet;
    f.FKeyFields = KeyFields;
    f.FLookupKeyFields = LookupKeyFields;
    f.FLookupResultField = LookupResultField;
    return f;
}

// A linear search that ignores case; it returns null when no field matches.
TField *TClientDataSet::FindField(const QString &Name) const {
    for (const auto &f : FFields)
        if (f->FName.compare(Name, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

TField &TClientDataSet::FieldByName(const QString &Name) const {
    TField *f = FindField(Name);
    if (!f) throw EKogError(QStringLiteral("Feld %1 nicht gefunden").arg(Name));
    return *f;
}

// The schema passed to loading and saving: data fields in declaration order, which is also the
// order of their store indexes.
std::vector<TStoredColumn> TClientDataSet::StoredColumns() const {
    std::vector<TStoredColumn> cols;
    for (const auto &f : FFields)
        if (f->FKind == fkData) cols.push_back({f->FName, f->FDataType, f->FSize, f->FMin, f->FMax});
    return cols;
}

// ---------------------------------------------------------------- open and close

void TClientDataSet::CheckActive() const {
    if (!Active()) throw EKogError(QStringLiteral("Tabelle ist nicht geöffnet"));
}

// Drops all records and all derived state: one empty column per data field, no slots, invalid
// order and view, no current row, no edit buffer, and no pending file changes. Callers set the
// file flags they need afterwards.
void TClientDataSet::ResetStorage() {
    FCols.assign(static_cast<size_t>(FStoreCount), TColumnData());
    FLoadAltered = false;
    FDead.clear();
    FAlive = 0;
    FOrder.clear();
    FOrderValid = false;
    FView.clear();
    FViewValid = false;
    FPos = -1;
    FKeepSlot = -1;
    FBof = FEof = true;
    FBuf.clear();
    FEditSlot = -1;
    FCalcSlot = -1;
    FRowIds.clear();
    FFileSynced = false;
    FDeletedRowIds.clear();
    FEditedSlots.clear();
    FNewSlots.clear();
    FClearFile = false;
}

// StateChanged is emitted only when the state actually changes.
void TClientDataSet::SetState(TDataSetState Value) {
    if (FState == Value) return;
    FState = Value;
    Notify([this] { emit StateChanged(); });
}

// Opens an empty table without touching the file. FFileSynced stays false, so the first
// SaveChangesToFile writes the file whole.
void TClientDataSet::CreateDataSet() {
    if (Active()) throw EKogError(QStringLiteral("Tabelle ist bereits geöffnet"));
    if (FFields.empty()) throw EKogError(QStringLiteral("Keine Felddefinitionen"));
    ResetStorage();
    FChanged = false;
    SetState(dsBrowse);
    Notify([this] { emit DataSetReset(); });
}

void TClientDataSet::SetFileName(const QString &Value) {
    // A different file name means the stored row ids no longer match any file.
    if (Value != FFileName) FFileSynced = false;
    FFileName = Value;
}

void TClientDataSet::Open() {
    if (Active()) return;
    if (FFileName.trimmed().isEmpty()) throw EKogError(QStringLiteral("Tabelle hat keinen Dateinamen"));
    if (!QFileInfo::exists(FFileName)) throw EKogError(QStringLiteral("Datei %1 nicht gefunden").arg(PathForMessage(FFileName)));
    if (FFields.empty()) throw EKogError(QStringLiteral("Keine Felddefinitionen"));
    std::vector<qint64> rowIds;
    bool altered = false;
    if (TableFileHasHotJournal(FFileName)) {
        // Loading applies the journal, and a journal that belongs to another
        // file changes values without a trace: keep the file as it is now.
        FJournalFound = true;
        FJournalCopy = CopyBeside(FFileName);
    }
    // Loading runs before ResetStorage, so a load that throws leaves the table's storage as it
    // was.
    std::vector<TColumnData> data = LoadTableFile(FFileName, StoredColumns(), &rowIds, &altered);
    ResetStorage();
    // The loader reports whether it changed data while reading; the first write to this file then
    // keeps a copy through KeepAlteredCopy.
    FLoadAltered = altered;
    FCols = std::move(data);
    FRowIds = std::move(rowIds);
    FFileSynced = true;
    // The row count is the length of any column's null flags. With no data fields there are no
    // columns and no rows.
    const size_t rows = FCols.empty() ? 0 : FCols.front().Null.size();
    // Room for the records a session adds: growing a column of a large table
    // later would copy it whole in the middle of an append.
    const size_t room = rows + 1024;
    for (TColumnData &c : FCols) {
        c.Null.reserve(room);
        // A column vector that is empty at this point, either because it is the wrong kind or
        // because the table has no rows, is not reserved.
        if (!c.Int.empty()) c.Int.reserve(room);
        if (!c.Float.empty()) c.Float.reserve(room);
        if (!c.Str.empty()) c.Str.reserve(room);
    }
    FDead.reserve(room);
    // Every loaded slot is alive, and FRowIds is brought to one entry per slot, with any new
    // entries set to 0.
    FDead.assign(rows, 0);
    FRowIds.reserve(room);
    FRowIds.resize(rows, 0);
    FAlive = static_cast<int>(rows);
    FChanged = false;
    SetState(dsBrowse);
    Notify([this] { emit DataSetReset(); });
}

void TClientDataSet::Close() {
    if (!Active()) return;
    CheckBrowseMode();
    // Posts any pending edit first. The whole file is written only when there is a file name and
    // either changes or no file yet; a table with no file name just drops its records.
    if (!FFileName.trimmed().isEmpty() && (FChanged || !QFileInfo::exists(FFileName))) SaveToFile();
    ResetStorage();
    SetState(dsInactive);
    Notify([this] { emit DataSetReset(); });
}

void TClientDataSet::SetActive(bool Value) {
    if (Value) Open();
    else Close();
}

// Writes the live slots in slot order, not sort order; with slots 0, 1 and 2 where slot 1 is dead,
// it writes 0 and 2. Saving under another name leaves FChanged and change tracking untouched, so
// the table's own file still gets its pending changes later.
void TClientDataSet::SaveToFile(const QString &Name) {
    CheckActive();
    CheckBrowseMode();
    const QString target = Name.isEmpty() ? FFileName : Name;
    if (target.trimmed().isEmpty()) throw EKogError(QStringLiteral("Tabelle hat keinen Dateinamen"));
    // Only the table's own file gets the safety copy of data the loader altered.
    if (target == FFileName) KeepAlteredCopy();
    std::vector<int> rows;
    rows.reserve(static_cast<size_t>(FAlive));
    for (size_t s = 0; s < FDead.size(); ++s)
        if (!FDead[s]) rows.push_back(static_cast<int>(s));
    SaveTableFile(target, StoredColumns(), FCols, rows);
    if (target == FFileName) {
        FChanged = false;
        MarkFileSynced(rows);
    }
}

// Example: written slots {0, 2} get ids 1 and 2, and dead slot 1 gets 0. The pending change lists
// are cleared because the file now matches memory.
void TClientDataSet::MarkFileSynced(const std::vector<int> &WrittenSlots) {
    // A fresh file numbers its rows 1, 2, 3, ... in the order written.
    FRowIds.assign(FDead.size(), 0);
    qint64 id = 0;
    for (const int s : WrittenSlots) FRowIds[static_cast<size_t>(s)] = ++id;
    FDeletedRowIds.clear();
    FEditedSlots.clear();
    FNewSlots.clear();
    FClearFile = false;
    FFileSynced = true;
}

// The copy name is the file name, ".original-" and a timestamp, followed by -1, -2 and so on until
// the name is free. A symlink counts as taken even when its target is missing. Returns an empty
// string when copying fails.
QString TClientDataSet::CopyBeside(const QString &Name) {
    const QString base =
        Name + QStringLiteral(".original-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString copy = base;
    for (int n = 1; QFileInfo::exists(copy) || QFileInfo(copy).isSymLink(); ++n)
        copy = base + QLatin1Char('-') + QString::number(n);
    return QFile::copy(Name, copy) ? copy : QString();
}

// Runs once per load. A failed copy throws before anything is written and leaves FLoadAltered set,
// so the next write tries again. If no file exists, nothing is copied.
void TClientDataSet::KeepAlteredCopy() {
    if (!FLoadAltered) return;
    if (QFileInfo(FFileName).isFile()) {
        const QString copy = CopyBeside(FFileName);
        if (copy.isEmpty())
            throw EKogTableFileError(
                QStringLiteral("Tabellendatei %1: die Kopie vor dem Schreiben konnte nicht angelegt werden").arg(FFileName));
        FKeptCopy = copy;
    }
    FLoadAltered = false;
}

// Reports a journal found on Open only once: the flag and the copy name are both cleared when
// read.
bool TClientDataSet::TakeJournalFound(QString &Copy) {
    const bool found = FJournalFound;
    Copy = found ? FJournalCopy : QString();
    FJournalFound = false;
    FJournalCopy.clear();
    return found;
}

// A pending edit or insert is dropped, not posted.
void TClientDataSet::EmptyDataSet() {
    CheckActive();
    if (FState == dsEdit || FState == dsInsert) Cancel();
    ResetStorage();
    // The file is emptied as a whole at the next write, in one transaction
    // together with whatever is added until then.
    FFileSynced = true;
    FClearFile = true;
    FChanged = true;
    Notify([this] { emit DataSetReset(); });
}

// Hands out the copy name once and leaves it empty afterwards.
QString TClientDataSet::TakeKeptCopy() {
    QString copy;
    std::swap(copy, FKeptCopy);
    return copy;
}

// Writes only the differences when memory and the file are known to match row by row; otherwise,
// or when the file is missing, it writes the whole file.
void TClientDataSet::SaveChangesToFile() {
    CheckActive();
    CheckBrowseMode();
    if (FFileName.trimmed().isEmpty()) throw EKogError(QStringLiteral("Tabelle hat keinen Dateinamen"));
    if (!FFileSynced || !QFileInfo(FFileName).isFile()) {
        SaveToFile();
        return;
    }
    if (!FChanged) return; // nothing to write: the file is left untouched
    KeepAlteredCopy();
    TTableFileChanges changes;
    changes.DeleteAll = FClearFile;
    changes.Deleted = FDeletedRowIds;
    // A slot can be edited several times, so the list is sorted and deduplicated before writing.
    // Dead slots are skipped because their ids are already in Deleted. Only slots with a file row
    // id count as updates.
    std::vector<int> edited = FEditedSlots;
    std::sort(edited.begin(), edited.end());
    edited.erase(std::unique(edited.begin(), edited.end()), edited.end());
    for (const int s : edited)
        if (!FDead[static_cast<size_t>(s)] && FRowIds[static_cast<size_t>(s)] > 0)
            changes.Updated.emplace_back(s, FRowIds[static_cast<size_t>(s)]);
    // A new slot that is deleted before the write never reaches the file.
    for (const int s : FNewSlots)
        if (!FDead[static_cast<size_t>(s)] && FRowIds[static_cast<size_t>(s)] == 0) changes.Inserted.push_back(s);
    if (changes.DeleteAll || !changes.Deleted.empty() || !changes.Updated.empty() || !changes.Inserted.empty()) {
        std::vector<qint64> ids;
        try {
            ids = WriteTableFileChanges(FFileName, StoredColumns(), FCols, changes);
        } catch (const EKogTableWriteError &e) {
            // A locked, read-only or full file is never replaced; the changes
            // stay pending for the next write.
            if (e.Fault != twfOther) throw;
            // The file did not take the changes and is as it was: write it whole.
            SaveToFile();
            return;
        }
        // The writer returns one id per inserted slot, in the same order; Inserted {7, 9} with ids
        // {41, 42} gives slot 7 id 41.
        for (size_t i = 0; i < ids.size(); ++i) FRowIds[static_cast<size_t>(changes.Inserted[i])] = ids[i];
    }
    FDeletedRowIds.clear();
    FEditedSlots.clear();
    FNewSlots.clear();
    FClearFile = false;
    FChanged = false;
}

// ---------------------------------------------------------------- view upkeep

bool TClientDataSet::LessSlot(int A, int B) const {
    for (const TSortKey &k : FSortKeys) {
        const TColumnData &c = FCols[static_cast<size_t>(k.Store)];
        const bool na = c.Null[A], nb = c.Null[B];
        int cmp = 0;
        if (na || nb) {
            cmp = na == nb ? 0 : (na ? -1 : 1);
        } else {
            switch (k.Type) {
            case ftFloat: cmp = c.Float[A] < c.Float[B] ? -1 : (c.Float[B] < c.Float[A] ? 1 : 0); break;
            case ftString:
            case ftMemo: cmp = QString::compare(c.Str[A], c.Str[B], Qt::CaseSensitive); break;
            default: cmp = c.Int[A] < c.Int[B] ? -1 : (c.Int[B] < c.Int[A] ? 1 : 0); break;
            }
        }
        if (cmp != 0) return k.Desc ? cmp > 0 : cmp < 0;
    }
    return A < B;
}

// Terms compare only the Int column, since ParseFilter accepts just integer and boolean fields. A
// null never passes, and every term must match.
bool TClientDataSet::Passes(int Slot) const {
    if (!FFiltered) return true;
    for (const TFilterTerm &t : FFilterTerms) {
        const TColumnData &c = FCols[static_cast<size_t>(t.Store)];
        if (c.Null[Slot] || c.Int[Slot] != t.Value) return false;
    }
    return true;
}

// Rebuilds only what is invalid. The order is all live slots in slot order, stably sorted by the
// keys. The view is the order, filtered when there are filter terms. The cursor then returns to
// the remembered slot if it is still alive and passes; otherwise it goes to the first row with Bof
// set.
void TClientDataSet::EnsureView() const {
    if (!Active()) return;
    if (!FOrderValid) {
        FOrder.clear();
        FOrder.reserve(static_cast<size_t>(FAlive));
        for (size_t s = 0; s < FDead.size(); ++s)
            if (!FDead[s]) FOrder.push_back(static_cast<int>(s));
        if (!FSortKeys.empty())
            std::stable_sort(FOrder.begin(), FOrder.end(), [this](int a, int b) { return LessSlot(a, b); });
        FOrderValid = true;
        FViewValid = false;
    }
    if (!FViewValid) {
        if (FFiltered && !FFilterTerms.empty()) {
            FView.clear();
            for (const int s : FOrder)
                if (Passes(s)) FView.push_back(s);
        } else {
            // With no terms the view is the whole order, even while Filtered is on.
            FView = FOrder;
        }
        FViewValid = true;
        FPos = -1;
        if (FKeepSlot >= 0 && static_cast<size_t>(FKeepSlot) < FDead.size() && !FDead[FKeepSlot] && Passes(FKeepSlot)) {
            // FView is sorted by LessSlot, which never ties, so a binary search finds the
            // remembered slot exactly.
            const auto it = std::lower_bound(FView.begin(), FView.end(), FKeepSlot,
                                             [this](int a, int b) { return LessSlot(a, b); });
            if (it != FView.end() && *it == FKeepSlot) FPos = static_cast<int>(it - FView.begin());
        }
        if (FPos >= 0) {
            FBof = FEof = false;
        } else {
            FPos = FView.empty() ? -1 : 0;
            FBof = true;
            FEof = FView.empty();
        }
        FKeepSlot = -1;
        FCalcSlot = -1;
    }
}

// The current slot is remembered only while the view is still valid. When the view is already
// invalid and KeepCurrent is true, the slot remembered earlier stays.
void TClientDataSet::InvalidateView(bool KeepCurrent) {
    if (FViewValid) FKeepSlot = KeepCurrent ? CurrentSlot() : -1;
    else if (!KeepCurrent) FKeepSlot = -1;
    FViewValid = false;
    FCalcSlot = -1;
}

// Invalidating the order always invalidates the view as well.
void TClientDataSet::InvalidateOrder(bool KeepCurrent) {
    InvalidateView(KeepCurrent);
    FOrderValid = false;
}

// Returns -1 when the view is empty.
int TClientDataSet::CurrentSlot() const {
    EnsureView();
    if (FPos < 0 || FPos >= static_cast<int>(FView.size())) return -1;
    return FView[static_cast<size_t>(FPos)];
}

// ---------------------------------------------------------------- cursor

void TClientDataSet::NotifyCurrent() {
    const int row = FPos;
    Notify([this, row] { emit CurrentRowChanged(row); });
}

// Bof is set even though the cursor is on a row; Eof is set only for an empty view.
void TClientDataSet::First() {
    CheckActive();
    CheckBrowseMode();
    EnsureView();
    FPos = FView.empty() ? -1 : 0;
    FBof = true;
    FEof = FView.empty();
    FCalcSlot = -1;
    NotifyCurrent();
}

// Eof is set on the last row itself, so a loop that tests Eof right after Last ends at once.
void TClientDataSet::Last() {
    CheckActive();
    CheckBrowseMode();
    EnsureView();
    FPos = static_cast<int>(FView.size()) - 1;
    FEof = true;
    FBof = FView.empty();
    FCalcSlot = -1;
    NotifyCurrent();
}

// At the end the cursor stays on the last row, only Eof is set, and no signal is sent. A walk goes
// First, then while not Eof, then Next.
void TClientDataSet::Next() {
    CheckActive();
    CheckBrowseMode();
    EnsureView();
    if (FPos + 1 < static_cast<int>(FView.size())) {
        ++FPos;
        FBof = FEof = false;
        FCalcSlot = -1;
        NotifyCurrent();
    } else {
        FEof = true;
    }
}

// At the start the cursor stays on row 0, only Bof is set, and no signal is sent.
void TClientDataSet::Prior() {
    CheckActive();
    CheckBrowseMode();
    EnsureView();
    if (FPos > 0) {
        --FPos;
        FBof = FEof = false;
        FCalcSlot = -1;
        NotifyCurrent();
    } else {
        FBof = true;
    }
}

bool TClientDataSet::Eof() const {
    CheckActive();
    EnsureView();
    return FEof;
}

bool TClientDataSet::Bof() const {
    CheckActive();
    EnsureView();
    return FBof;
}

int TClientDataSet::RecordCount() const {
    CheckActive();
    EnsureView();
    return static_cast<int>(FView.size());
}

int TClientDataSet::RecNo() const {
    CheckActive();
    EnsureView();
    return FPos;
}

// Out-of-range rows are clamped, so row 99 of 5 goes to row 4. An empty view leaves the cursor and
// flags unchanged.
void TClientDataSet::MoveTo(int Row) {
    CheckActive();
    CheckBrowseMode();
    EnsureView();
    if (FView.empty()) return;
    FPos = std::clamp(Row, 0, static_cast<int>(FView.size()) - 1);
    FBof = FEof = false;
    FCalcSlot = -1;
    NotifyCurrent();
}

// ---------------------------------------------------------------- editing

void TClientDataSet::CheckBrowseMode() {
    CheckActive();
    if (FState == dsEdit || FState == dsInsert) Post();
}

// Remembers where to return on Cancel, or when the new record fails the filter. The buffer starts
// all null, and the record gets a slot only at Post.
void TClientDataSet::Append() {
    CheckBrowseMode();
    EnsureView();
    FInsertReturnPos = FPos;
    FBuf.assign(FFields.size(), QVariant());
    SetState(dsInsert);
}

// On an empty view this becomes Append. Stored values are copied into FBuf by field index;
// calculated and lookup entries start null.
void TClientDataSet::Edit() {
    CheckActive();
    if (FState == dsEdit || FState == dsInsert) return;
    const int slot = CurrentSlot();
    if (slot < 0) {
        Append();
        return;
    }
    FBuf.assign(FFields.size(), QVariant());
    for (const auto &f : FFields)
        if (f->FKind == fkData) FBuf[static_cast<size_t>(f->FIndex)] = StoredValue(slot, f->FStoreIndex, f->FDataType);
    FEditSlot = slot;
    SetState(dsEdit);
}

// Writes into an existing slot. A null sets the flag and zeroes the value. Booleans are kept as 0
// or 1 and date-times as milliseconds, both in Int.
void TClientDataSet::StoreValue(int Slot, int Store, const QVariant &V) {
    TColumnData &c = FCols[static_cast<size_t>(Store)];
    const TFieldType type = FStoreTypes[static_cast<size_t>(Store)];
    const bool null = !V.isValid();
    c.Null[Slot] = null ? 1 : 0;
    switch (type) {
    case ftFloat: c.Float[Slot] = null ? 0.0 : V.toDouble(); break;
    case ftString:
    case ftMemo: c.Str[Slot] = null ? QString() : V.toString(); break;
    case ftBoolean: c.Int[Slot] = null ? 0 : (V.toBool() ? 1 : 0); break;
    default: c.Int[Slot] = null ? 0 : V.toLongLong(); break;
    }
}

void TClientDataSet::Post() {
    CheckActive();
    if (FState != dsEdit && FState != dsInsert) return;
    EnsureView();
    const auto less = [this](int a, int b) { return LessSlot(a, b); };

    if (FState == dsInsert) {
        // A new record always takes a fresh slot one past the last.
        const int slot = static_cast<int>(FDead.size());
        for (const auto &f : FFields) {
            if (f->FKind != fkData) continue;
            TColumnData &c = FCols[static_cast<size_t>(f->FStoreIndex)];
            // Every column grows by one entry of its own kind, so all columns stay as long as
            // FDead.
            c.Null.push_back(1);
            switch (f->FDataType) {
            case ftFloat: c.Float.push_back(0.0); break;
            case ftString:
            case ftMemo: c.Str.emplace_back(); break;
            default: c.Int.push_back(0); break;
            }
            StoreValue(slot, f->FStoreIndex, FBuf[static_cast<size_t>(f->FIndex)]);
        }
        FDead.push_back(0);
        FRowIds.push_back(0);
        FNewSlots.push_back(slot);
        ++FAlive;
        // Inserting at lower_bound keeps FOrder sorted because LessSlot orders every pair.
        FOrder.insert(std::lower_bound(FOrder.begin(), FOrder.end(), slot, less), slot);
        FBuf.clear();
        FChanged = true;
        FState = dsBrowse;
        if (Passes(slot)) {
            const int q = static_cast<int>(std::lower_bound(FView.begin(), FView.end(), slot, less) - FView.begin());
            Notify([this, q] { emit RowAboutToBeInserted(q); });
            FView.insert(FView.begin() + q, slot);
            FPos = q;
            Notify([this, q] { emit RowInserted(q); });
        } else {
            // A new record outside the filter is stored but not shown, and the cursor returns,
            // clamped, to where Append was called.
            FPos = FView.empty() ? -1 : std::clamp(FInsertReturnPos, 0, static_cast<int>(FView.size()) - 1);
        }
    } else {
        const int slot = FEditSlot;
        const int p = FPos;
        // Out of both orders under the old values, back in under the new ones.
        const auto oldIt = std::lower_bound(FOrder.begin(), FOrder.end(), slot, less);
        if (oldIt != FOrder.end() && *oldIt == slot) FOrder.erase(oldIt);
        for (const auto &f : FFields)
            if (f->FKind == fkData) StoreValue(slot, f->FStoreIndex, FBuf[static_cast<size_t>(f->FIndex)]);
        FOrder.insert(std::lower_bound(FOrder.begin(), FOrder.end(), slot, less), slot);
        // Only slots that already have a file row id count as edits; new slots are written as
        // inserts anyway.
        if (FRowIds[static_cast<size_t>(slot)] > 0) FEditedSlots.push_back(slot);
        FBuf.clear();
        FEditSlot = -1;
        FChanged = true;
        FState = dsBrowse;
        // A record that stops passing the filter leaves the view and the cursor keeps its index:
        // editing row 2 of 5 leaves 4 rows with the cursor at 2.
        if (!Passes(slot)) {
            Notify([this, p] { emit RowAboutToBeRemoved(p); });
            FView.erase(FView.begin() + p);
            Notify([this, p] { emit RowRemoved(p); });
            FPos = FView.empty() ? -1 : std::min(p, static_cast<int>(FView.size()) - 1);
            FBof = FEof = FView.empty();
        } else {
            // Without the edited slot the view stays sorted, so its new place lies before p or
            // after it. Example with A B C D and C at p = 2: if C now sorts first, the first
            // search gives 0. If it sorts after D, the first search gives 2, and the second search
            // over [3, 4) gives 4, minus 1 for the removed row, so 3.
            int q = static_cast<int>(std::lower_bound(FView.begin(), FView.begin() + p, slot, less) - FView.begin());
            if (q == p)
                q = static_cast<int>(std::lower_bound(FView.begin() + p + 1, FView.end(), slot, less) - FView.begin()) - 1;
            if (q == p) {
                Notify([this, p] { emit RowChanged(p); });
            } else {
                Notify([this, p] { emit RowAboutToBeRemoved(p); });
                FView.erase(FView.begin() + p);
                Notify([this, p] { emit RowRemoved(p); });
                Notify([this, q] { emit RowAboutToBeInserted(q); });
                FView.insert(FView.begin() + q, slot);
                Notify([this, q] { emit RowInserted(q); });
                FPos = q;
            }
        }
    }
    // Being on a row clears both Bof and Eof.
    if (!FView.empty() && FPos >= 0) FBof = FEof = false;
    FCalcSlot = -1;
    Notify([this] { emit StateChanged(); });
    NotifyCurrent();
}

// For an insert the cursor returns, clamped, to the Append position. A dropped edit leaves the
// record's stored values untouched.
void TClientDataSet::Cancel() {
    CheckActive();
    if (FState == dsInsert) {
        EnsureView();
        FPos = FView.empty() ? -1 : std::clamp(FInsertReturnPos, 0, static_cast<int>(FView.size()) - 1);
    }
    if (FState != dsEdit && FState != dsInsert) return;
    FBuf.clear();
    FEditSlot = -1;
    SetState(dsBrowse);
}

// During an insert this only drops the buffer. A pending edit is dropped too, and the current
// record is then deleted.
void TClientDataSet::Delete() {
    CheckActive();
    if (FState == dsInsert) {
        Cancel();
        return;
    }
    if (FState == dsEdit) Cancel();
    EnsureView();
    const int slot = CurrentSlot();
    if (slot < 0) throw EKogError(QStringLiteral("Tabelle ist leer: kein Datensatz zum Löschen"));
    const int p = FPos;
    const auto less = [this](int a, int b) { return LessSlot(a, b); };
    const auto it = std::lower_bound(FOrder.begin(), FOrder.end(), slot, less);
    if (it != FOrder.end() && *it == slot) FOrder.erase(it);
    Notify([this, p] { emit RowAboutToBeRemoved(p); });
    FView.erase(FView.begin() + p);
    // The slot stays allocated but dead; its strings are freed while other columns keep their
    // values.
    FDead[slot] = 1;
    // A record that is already in the file is queued for deletion by its row id.
    if (FRowIds[static_cast<size_t>(slot)] > 0) FDeletedRowIds.push_back(FRowIds[static_cast<size_t>(slot)]);
    FRowIds[static_cast<size_t>(slot)] = 0;
    --FAlive;
    for (TColumnData &c : FCols)
        if (!c.Str.empty()) c.Str[slot] = QString();
    FChanged = true;
    Notify([this, p] { emit RowRemoved(p); });
    // The cursor keeps its index, which lands on the next record; deleting the last of 5 rows
    // moves it to row 3 with Eof set.
    const int n = static_cast<int>(FView.size());
    if (n == 0) {
        FPos = -1;
        FBof = FEof = true;
    } else if (p >= n) {
        FPos = n - 1;
        FBof = false;
        FEof = true;
    } else {
        FPos = p;
        FBof = FEof = false;
    }
    FCalcSlot = -1;
    NotifyCurrent();
}

// Posts any pending edit. Value is converted as a write would be, and a value that cannot convert
// finds nothing instead of throwing. The search goes through the filtered view in order and stops
// at the first match.
bool TClientDataSet::Locate(const QString &FieldName, const QVariant &Value) {
    CheckActive();
    const TField &f = FieldByName(FieldName);
    if (f.FKind != fkData) throw EKogError(QStringLiteral("Feld %1 ist nicht gespeichert").arg(FieldName));
    CheckBrowseMode();
    QVariant key;
    try {
        key = ToCanonical(f, Value);
    } catch (const EKogError &) {
        return false;
    }
    // An exact match: a text longer than the column can match nothing.
    if ((f.FDataType == ftString) && Value.toString() != key.toString()) return false;
    EnsureView();
    const int n = static_cast<int>(FView.size());
    for (int i = 0; i < n; ++i) {
        if (StoredValue(FView[static_cast<size_t>(i)], f.FStoreIndex, f.FDataType) == key) {
            FPos = i;
            FBof = FEof = false;
            FCalcSlot = -1;
            NotifyCurrent();
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- values

QVariant TClientDataSet::StoredValue(int Slot, int Store, TFieldType Type) const {
    const TColumnData &c = FCols[static_cast<size_t>(Store)];
    if (c.Null[Slot]) return QVariant();
    switch (Type) {
    case ftInteger: return QVariant(static_cast<int>(c.Int[Slot]));
    case ftBoolean: return QVariant(c.Int[Slot] != 0);
    case ftDateTime: return QVariant(c.Int[Slot]);
    case ftFloat: return QVariant(c.Float[Slot]);
    case ftString:
    case ftMemo: return QVariant(c.Str[Slot]);
    }
    return QVariant();
}

// Scans the other table's live slots in slot order, ignoring its sort and filter, and returns the
// first match. A closed table, a missing field, or a key that cannot convert gives null.
QVariant TClientDataSet::LookupValue(const TField &F, const QVariant &Key) const {
    const TClientDataSet *other = F.FLookupDataSet;
    if (!Key.isValid() || !other || !other->Active()) return QVariant();
    const TField *kf = other->FindField(F.FLookupKeyFields);
    const TField *rf = other->FindField(F.FLookupResultField);
    if (!kf || !rf || kf->FKind != fkData || rf->FKind != fkData) return QVariant();
    QVariant key;
    try {
        key = ToCanonical(*kf, Key);
    } catch (const EKogError &) {
        return QVariant();
    }
    for (size_t s = 0; s < other->FDead.size(); ++s) {
        if (other->FDead[s]) continue;
        if (other->StoredValue(static_cast<int>(s), kf->FStoreIndex, kf->FDataType) == key)
            return other->StoredValue(static_cast<int>(s), rf->FStoreIndex, rf->FDataType);
    }
    return QVariant();
}

QVariant TClientDataSet::ReadValue(const TField &F) const {
    CheckActive();
    const bool editing = FState == dsEdit || FState == dsInsert;
    switch (F.FKind) {
    case fkData: {
        // In Edit or Insert, data fields read the buffer, so pending values show before Post.
        if (editing) return FBuf[static_cast<size_t>(F.FIndex)];
        const int slot = CurrentSlot();
        return slot < 0 ? QVariant() : StoredValue(slot, F.FStoreIndex, F.FDataType);
    }
    case fkCalculated: {
        // Calculated fields read the buffer too, which starts null, so they stay null until set.
        if (editing) return FBuf[static_cast<size_t>(F.FIndex)];
        if (FState == dsCalcFields) return FCalcBuf[static_cast<size_t>(F.FIndex)];
        const int slot = CurrentSlot();
        if (slot < 0 || !OnCalcFields) return QVariant();
        // Values are computed once per current slot and cached until a cursor or view change
        // resets FCalcSlot. During the pass the state is dsCalcFields, so OnCalcFields reads data
        // fields of the current slot and writes only calculated ones. The state is set directly,
        // so no StateChanged is sent, and it is restored even when the handler throws.
        if (FCalcSlot != slot) {
            auto *self = const_cast<TClientDataSet *>(this);
            FCalcBuf.assign(FFields.size(), QVariant());
            self->FCalcReturnState = FState;
            self->FState = dsCalcFields;
            try {
                OnCalcFields(*self);
            } catch (...) {
                self->FState = FCalcReturnState;
                throw;
            }
            self->FState = FCalcReturnState;
            FCalcSlot = slot;
        }
        return FCalcBuf[static_cast<size_t>(F.FIndex)];
    }
    // The key field is read through ReadValue, so during an edit the lookup follows the buffered
    // key.
    case fkLookup: return LookupValue(F, ReadValue(FieldByName(F.FKeyFields)));
    }
    return QVariant();
}

// Converts first, so a failed conversion throws and leaves the buffer unchanged.
void TClientDataSet::WriteValue(TField &F, const QVariant &V) {
    CheckActive();
    if (F.FKind == fkLookup) throw EKogError(QStringLiteral("Feld %1 kann nicht geändert werden").arg(F.FName));
    if (FState == dsCalcFields) {
        if (F.FKind != fkCalculated) throw EKogError(QStringLiteral("Feld %1 kann nicht geändert werden").arg(F.FName));
        FCalcBuf[static_cast<size_t>(F.FIndex)] = ToCanonical(F, V);
        return;
    }
    if (FState != dsEdit && FState != dsInsert)
        throw EKogError(QStringLiteral("Tabelle ist nicht im Bearbeitungsmodus: Feld %1").arg(F.FName));
    FBuf[static_cast<size_t>(F.FIndex)] = ToCanonical(F, V);
}

// Reads any row without moving the cursor. The cursor row goes through Value, so it shows the edit
// buffer and calculated fields. Other rows show calculated fields as null, because those are
// computed only for the cursor.
QVariant TClientDataSet::ValueAt(int Row, int FieldIndex) const {
    CheckActive();
    EnsureView();
    if (Row < 0 || Row >= static_cast<int>(FView.size()) || FieldIndex < 0 || FieldIndex >= FieldCount()) return QVariant();
    const TField &f = Field(FieldIndex);
    if (Row == FPos) return f.Value();
    const int slot = FView[static_cast<size_t>(Row)];
    switch (f.FKind) {
    case fkData: return ToOutward(f.FDataType, StoredValue(slot, f.FStoreIndex, f.FDataType));
    case fkLookup: {
        const TField &key = FieldByName(f.FKeyFields);
        if (key.FKind != fkData) return QVariant();
        return ToOutward(f.FDataType, LookupValue(f, StoredValue(slot, key.FStoreIndex, key.FDataType)));
    }
    case fkCalculated: break;
    }
    return QVariant();
}

// ---------------------------------------------------------------- filter

std::vector<TClientDataSet::TFilterTerm> TClientDataSet::ParseFilter(const QString &Text) const {
    const auto fail = [&Text]() -> EKogError { return EKogError(QStringLiteral("Ungültiger Filter: %1").arg(Text)); };
    std::vector<TFilterTerm> terms;
    const int n = static_cast<int>(Text.size());
    int i = 0;
    const auto skip = [&] {
        while (i < n && Text[i].isSpace()) ++i;
    };
    const auto isLetter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; };
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    skip();
    if (i == n) return terms; // a blank filter passes every record
    for (;;) {
        skip();
        if (i >= n || Text[i] != u'(') throw fail();
        ++i;
        skip();
        const int nameStart = i;
        if (i >= n || !isLetter(Text[i])) throw fail();
        while (i < n && (isLetter(Text[i]) || isDigit(Text[i]))) ++i;
        const QString name = Text.mid(nameStart, i - nameStart);
        skip();
        if (i >= n || Text[i] != u'=') throw fail();
        ++i;
        skip();
        const int numStart = i;
        if (i < n && Text[i] == u'-') ++i;
        const int digitsStart = i;
        while (i < n && isDigit(Text[i])) ++i;
        // Ten digits keep the number far inside qint64 before the int32 range check below.
        if (i == digitsStart || i - digitsStart > 10) throw fail();
        const qint64 value = Text.mid(numStart, i - numStart).toLongLong();
        skip();
        if (i >= n || Text[i] != u')') throw fail();
        ++i;

        const TField *f = FindField(name);
        if (!f || f->FKind != fkData || (f->FDataType != ftInteger && f->FDataType != ftBoolean)) throw fail();
        if (f->FDataType == ftInteger) {
            if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max()) throw fail();
            terms.push_back({f->FStoreIndex, value});
        } else {
            if (value != -1 && value != 0) throw fail();
            terms.push_back({f->FStoreIndex, value == -1 ? 1 : 0});
        }

        skip();
        if (i == n) break;
        const int wordStart = i;
        while (i < n && isLetter(Text[i])) ++i;
        if (Text.mid(wordStart, i - wordStart).compare(QStringLiteral("and"), Qt::CaseInsensitive) != 0) throw fail();
    }
    return terms;
}

// The text is parsed before anything changes, so an invalid filter throws and leaves the old one
// in place. The text is kept even while the filter is off, and the cursor goes to the first row.
void TClientDataSet::ApplyFilter(const QString &Text, bool On) {
    std::vector<TFilterTerm> terms;
    if (On) terms = ParseFilter(Text);
    if (Active()) CheckBrowseMode();
    FFilterText = Text;
    FFiltered = On;
    FFilterTerms = std::move(terms);
    if (!Active()) return;
    InvalidateView(false);
    Notify([this] { emit DataSetReset(); });
}

// The filter is applied again only when the text changes, with the current on or off state.
void TClientDataSet::SetFilter(const QString &Value) {
    if (Value == FFilterText) return;
    ApplyFilter(Value, FFiltered);
}

void TClientDataSet::SetFiltered(bool Value) {
    if (Value == FFiltered) return;
    ApplyFilter(FFilterText, Value);
}

// ---------------------------------------------------------------- order

std::vector<TClientDataSet::TSortKey> TClientDataSet::ParseSortKeys(const QString &Fields, bool Desc) const {
    std::vector<TSortKey> keys;
    for (const QString &name : SplitFields(Fields)) {
        const TField &f = FieldByName(name);
        if (f.FKind != fkData) throw EKogError(QStringLiteral("Feld %1 ist nicht sortierbar").arg(name));
        keys.push_back({f.FStoreIndex, f.FDataType, Desc});
    }
    return keys;
}

// Field names and an index name are alternatives, so setting one clears the other. The current
// record stays current after re-sorting.
void TClientDataSet::SetIndexFieldNames(const QString &Value) {
    std::vector<TSortKey> keys = ParseSortKeys(Value, false);
    if (Active()) CheckBrowseMode();
    FIndexFieldNames = Value;
    FIndexName.clear();
    FSortKeys = std::move(keys);
    if (!Active()) return;
    InvalidateOrder(true);
    Notify([this] { emit DataSetReset(); });
}

// Field names are checked now, so a bad index fails here rather than when it is selected.
void TClientDataSet::AddIndexDef(const QString &Name, const QString &Fields, bool Descending) {
    for (const TIndexDef &d : FIndexDefs)
        if (d.Name.compare(Name, Qt::CaseInsensitive) == 0) throw EKogError(QStringLiteral("Index %1 existiert bereits").arg(Name));
    ParseSortKeys(Fields, Descending); // the columns must exist
    FIndexDefs.push_back({Name, Fields, Descending});
}

// Any active index is dropped first, so the sort never refers to a removed definition.
void TClientDataSet::ClearIndexDefs() {
    if (!FIndexName.isEmpty()) SetIndexName(QString());
    FIndexDefs.clear();
}

// An empty name returns to plain slot order.
void TClientDataSet::SetIndexName(const QString &Value) {
    std::vector<TSortKey> keys;
    QString name;
    if (!Value.isEmpty()) {
        const auto it = std::find_if(FIndexDefs.begin(), FIndexDefs.end(), [&Value](const TIndexDef &d) {
            return d.Name.compare(Value, Qt::CaseInsensitive) == 0;
        });
        if (it == FIndexDefs.end()) throw EKogError(QStringLiteral("Index %1 nicht gefunden").arg(Value));
        keys = ParseSortKeys(it->Fields, it->Descending);
        name = it->Name;
    }
    if (Active()) CheckBrowseMode();
    FIndexName = name;
    FIndexFieldNames.clear();
    FSortKeys = std::move(keys);
    if (!Active()) return;
    InvalidateOrder(true);
    Notify([this] { emit DataSetReset(); });
}

// ---------------------------------------------------------------- positions

TBookmark TClientDataSet::GetBookmark() const {
    CheckActive();
    const int slot = CurrentSlot();
    return slot < 0 ? NoBookmark : slot;
}

// Slots that are dead, filtered out or out of range are invalid.
bool TClientDataSet::BookmarkValid(TBookmark Bookmark) const {
    if (!Active() || Bookmark < 0 || Bookmark >= static_cast<TBookmark>(FDead.size())) return false;
    const int slot = static_cast<int>(Bookmark);
    return !FDead[slot] && Passes(slot);
}

void TClientDataSet::GotoBookmark(TBookmark Bookmark) {
    CheckActive();
    CheckBrowseMode();
    if (!BookmarkValid(Bookmark)) throw EKogError(QStringLiteral("Datensatz nicht gefunden"));
    EnsureView();
    const int slot = static_cast<int>(Bookmark);
    const auto it = std::lower_bound(FView.begin(), FView.end(), slot, [this](int a, int b) { return LessSlot(a, b); });
    if (it == FView.end() || *it != slot) throw EKogError(QStringLiteral("Datensatz nicht gefunden"));
    FPos = static_cast<int>(it - FView.begin());
    FBof = FEof = false;
    FCalcSlot = -1;
    NotifyCurrent();
}

// Returns the largest of Start and the Int values of live slots, counting nulls and non-data
// fields as 0; Start 0 with values 3, null and 7 gives 7.
qint64 TClientDataSet::ScanMax(const TField &Field, qint64 Start, bool RespectFilter) const {
    qint64 best = Start;
    const bool filter = RespectFilter && FFiltered && !FFilterTerms.empty();
    const TColumnData *c = Field.FKind == fkData ? &FCols[static_cast<size_t>(Field.FStoreIndex)] : nullptr;
    for (size_t s = 0; s < FDead.size(); ++s) {
        if (FDead[s] || (filter && !Passes(static_cast<int>(s)))) continue;
        const qint64 v = (!c || c->Null[s]) ? 0 : c->Int[s];
        if (v > best) best = v;
    }
    return best;
}

// Values come in slot order with nulls as 0; non-data fields give an empty list.
std::vector<qint64> TClientDataSet::ColumnValues(const TField &Field) const {
    std::vector<qint64> values;
    if (Field.FKind != fkData) return values;
    const TColumnData &c = FCols[static_cast<size_t>(Field.FStoreIndex)];
    values.reserve(static_cast<size_t>(FAlive));
    for (size_t s = 0; s < FDead.size(); ++s)
        if (!FDead[s]) values.push_back(c.Null[s] ? 0 : c.Int[s]);
    return values;
}

// ---------------------------------------------------------------- walks

void TClientDataSet::ForEachRecord(const std::function<void(int Slot)> &Visit) const {
    CheckActive();
    EnsureView();
    for (const int s : FOrder) Visit(s);
}

// An out-of-range slot or a non-data field counts as null. Dead slots are read like any other.
bool TClientDataSet::RawIsNull(int Slot, const TField &F) const {
    if (F.FKind != fkData || Slot < 0 || static_cast<size_t>(Slot) >= FDead.size()) return true;
    return FCols[static_cast<size_t>(F.FStoreIndex)].Null[static_cast<size_t>(Slot)] != 0;
}

// A column of another kind reads as 0.
qint64 TClientDataSet::RawInt(int Slot, const TField &F) const {
    if (RawIsNull(Slot, F)) return 0;
    const TColumnData &c = FCols[static_cast<size_t>(F.FStoreIndex)];
    return c.Int.empty() ? 0 : c.Int[static_cast<size_t>(Slot)];
}

double TClientDataSet::RawFloat(int Slot, const TField &F) const {
    if (RawIsNull(Slot, F)) return 0.0;
    const TColumnData &c = FCols[static_cast<size_t>(F.FStoreIndex)];
    return c.Float.empty() ? 0.0 : c.Float[static_cast<size_t>(Slot)];
}

// ---------------------------------------------------------------- views

void TClientDataSet::Notify(const std::function<void()> &Emit) {
    if (FDisableCount > 0) {
        FPendingReset = true;
        return;
    }
    Emit();
}

void TClientDataSet::DisableControls() { ++FDisableCount; }

// Nested disables need matching enables, and an extra enable is ignored. The outermost enable
// sends one DataSetReset if anything was suppressed.
void TClientDataSet::EnableControls() {
    if (FDisableCount == 0) return;
    if (--FDisableCount == 0 && FPendingReset) {
        FPendingReset = false;
        emit DataSetReset();
    }
}

} // namespace kog
