/*
 * Implements the result-store table: handing out record numbers, opening a table file while
 * discarding short files and setting aside unreadable ones, and building and toggling per-column
 * sort indexes. GetMax finds the next number above a column's largest value. AppendMax uses it and
 * falls back to FreeNumberBelowTop when the top number is taken. The file-opening methods all go
 * through PointAt, so an open table is closed before its file name changes. SortChangedOrder only
 * works after CreateSortIndexDefs has added the names built by SortIndexName.
 */
#include "result_dataset.h"

#include "program_folder.h"
#include "string_utils.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <unistd.h>

namespace kog {

namespace {
// Files shorter than this are left-overs of an interrupted write and are discarded.
constexpr qint64 MinTableFileSize = 10;
} // namespace

TVELClientDataSet::TVELClientDataSet(QObject *parent) : TClientDataSet(parent) {}

int TVELClientDataSet::GetMax(const QString &FieldName, bool StartAt0, bool RespectFilter) {
    if (!Active()) throw EKogError(QString::fromUtf8(txt::ErrDatasetNotActive));
    const TField &f = FieldByName(FieldName);
    if (f.DataType() != ftInteger) throw EKogError(QString::fromUtf8(txt::ErrInvalidFieldType));
    CheckBrowseMode();
    const qint64 start = StartAt0 ? -1 : -2147483647;
    // The sum is taken in qint64 so that a largest value of 2147483647 plus 1 is caught by the
    // check below instead of wrapping to a negative int.
    const qint64 next = ScanMax(f, start, RespectFilter) + 1;
    if (next > std::numeric_limits<qint32>::max()) throw EKogTableFullError();
    return static_cast<int>(next);
}

int TVELClientDataSet::AppendMax(const QString &FieldName, bool StartAt0) {
    // AppendMaxLock starts true, so a caller must clear it before calling and set it back
    // afterwards.
    if (AppendMaxLock) throw EKogError(QString::fromUtf8(txt::ErrAppendMaxLock));
    int n = 0;
    try {
        n = GetMax(FieldName, StartAt0, false);
    } catch (const EKogTableFullError &) {
        // Only the table-full case falls back here; any other error from GetMax propagates and
        // nothing is appended.
        n = FreeNumberBelowTop(FieldByName(FieldName), StartAt0);
    }
    // The record is appended only after a number is found, so a full table gains no half-made row.
    Append();
    FieldByName(FieldName).SetAsInteger(n);
    return n;
}

int TVELClientDataSet::FreeNumberBelowTop(const TField &Field, bool StartAt0) const {
    // One row numbered 2147483647 (copied in, or hand-edited) must not block
    // every later store: take the largest number below it that no row uses.
    std::vector<qint64> used = ColumnValues(Field);
    std::sort(used.begin(), used.end(), std::greater<>());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    // Walks the distinct values from the top down while they meet the candidate. Example: used
    // {2147483647, 2147483646, 5} gives 2147483646, then 2147483645; 5 lies below, so 2147483645
    // is returned.
    qint64 candidate = std::numeric_limits<qint32>::max();
    for (const qint64 v : used) {
        if (v > candidate) continue;
        if (v < candidate) break;
        --candidate;
    }
    // The lowest allowed number is one above GetMax's starting value, so both paths share the same
    // range.
    const qint64 lowest = StartAt0 ? 0 : -2147483646;
    if (candidate < lowest) throw EKogTableFullError();
    return static_cast<int>(candidate);
}

int TVELClientDataSet::AppendMax(bool StartAt0) {
    if (IDFieldName.isEmpty()) throw EKogError(QString::fromUtf8(txt::ErrNoIDFieldName));
    return AppendMax(IDFieldName, StartAt0);
}

void TVELClientDataSet::Set2Edit() {
    if (State() != dsEdit && State() != dsInsert) Edit();
}

int TVELClientDataSet::FilterRecordCount() {
    CheckBrowseMode();
    return RecordCount();
}

void TVELClientDataSet::PointAt(const QString &Path) {
    // The same path returns at once, leaving an open table open rather than closing and reloading
    // it.
    if (FileName() == Path) return;
    if (Active()) Close();
    SetFileName(Path);
}

void TVELClientDataSet::CreateEmptyOnFile(const QString &Path) {
    PointAt(Path);
    // The folder is created first so that a later write of the empty table has somewhere to go.
    ForceDir(QFileInfo(Path).absolutePath(), true);
    if (!Active()) CreateDataSet();
}

void TVELClientDataSet::CreateOpenOnFile(const QString &Path) {
    PointAt(Path);
    if (QFileInfo::exists(Path)) Open();
    else CreateEmptyOnFile(Path);
}

QString TVELClientDataSet::CreateOpenOnFileEx(const QString &Path) {
    const QFileInfo info(Path);
    if (info.exists() && !info.isFile())
        throw EKogTableFileError(QStringLiteral("Tabellendatei %1 ist keine Datei").arg(Path));
    if (!info.exists()) {
        CreateOpenOnFile(Path);
        return QString();
    }
    // Checked with the effective ids before the size test, so a short file this player cannot read
    // is not deleted.
    if (::faccessat(AT_FDCWD, QFile::encodeName(Path).constData(), R_OK, AT_EACCESS) != 0)
        // Not readable for this player: the file stays as it is.
        throw EKogTableFileAccessError(QStringLiteral("Tabellendatei %1: keine Berechtigung zum Lesen").arg(Path));
    if (info.size() < MinTableFileSize) {
        if (!QFile::remove(Path)) throw EKogError(QString::fromUtf8(txt::ErrFileNotDeletable));
        CreateEmptyOnFile(Path);
        return QString();
    }
    PointAt(Path);
    try {
        Open();
        return QString();
    } catch (const EKogTableFileError &) {
        // Unreadable: keep the file beside for inspection and start empty.
        // EKogTableFileAccessError (no permission, input/output error) goes
        // up: such a file stays where it is.
    }
    // A timestamp suffix, plus "-1", "-2" and so on while that name is taken. A dangling symlink
    // counts as taken because exists() follows links.
    const QString base = Path + QStringLiteral(".defekt-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString kept = base;
    for (int n = 1; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = base + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(Path, kept))
        throw EKogTableFileError(
            QStringLiteral("Tabellendatei %1 ist beschädigt und konnte nicht umbenannt werden").arg(Path));
    // The file name still points at Path, so the new empty table is later written where the
    // damaged file was.
    CreateDataSet();
    return kept;
}

QString TVELClientDataSet::SortIndexName(const QString &Fields, bool Descending) {
    QString name = Fields;
    // Semicolons between field names are dropped, so "FDtm;FID" gives "idxdSrt_FDtmFID_UP".
    name.remove(QLatin1Char(';'));
    return QStringLiteral("idxdSrt_") + name + (Descending ? QStringLiteral("_DWN") : QStringLiteral("_UP"));
}

bool TVELClientDataSet::IsSortableType(TFieldType Type) { return Type != ftMemo; }

void TVELClientDataSet::CreateSortIndexDefs() {
    const auto has = [this](const QString &name) {
        // Case-insensitive, so a definition that differs only in case is not added twice.
        for (const TIndexDef &d : IndexDefs())
            if (d.Name.compare(name, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    for (int i = 0; i < FieldCount(); ++i) {
        const TField &f = Field(i);
        // Only fields of kind fkData with a non-memo type get indexes.
        if (f.FieldKind() != fkData || !IsSortableType(f.DataType())) continue;
        for (const bool desc : {false, true}) {
            const QString name = SortIndexName(f.FieldName(), desc);
            if (!has(name)) AddIndexDef(name, f.FieldName(), desc);
        }
    }
    FSortIndexesCreated = true;
}

TVELFieldSortDir TVELClientDataSet::GetSortDirection(const QString &) const {
    const QString name = IndexName();
    if (name.size() < 3) return srtDirNone;
    const QString upper = name.toUpper();
    if (upper.endsWith(QStringLiteral("_DWN"))) return srtDirDwn;
    if (upper.endsWith(QStringLiteral("_UP"))) return srtDirUp;
    return srtDirNone;
}

void TVELClientDataSet::SortChangedOrder(const QString &FieldName) {
    const QString up = SortIndexName(FieldName, false);
    const QString down = SortIndexName(FieldName, true);
    bool found = false;
    // Only the ascending name is looked up; CreateSortIndexDefs always adds both directions
    // together.
    for (const TIndexDef &d : IndexDefs())
        if (d.Name.compare(up, Qt::CaseInsensitive) == 0) found = true;
    if (!found) {
        const TField *f = FindField(FieldName);
        // A sortable field without an index reports a missing index; a missing or memo field
        // reports that it is not sortable.
        if (f && IsSortableType(f->DataType())) throw EKogError(QString::fromUtf8(txt::ErrIndexNotFound));
        throw EKogError(QString::fromUtf8(txt::ErrFieldNotSortable));
    }
    // FSortAscending starts true, so the first call picks descending. The one flag is shared by
    // all columns, so moving to another column continues the alternation.
    SetIndexName(FSortAscending ? down : up);
    FSortAscending = !FSortAscending;
}

TVELTimeFilter::TVELTimeFilter(QObject *parent) : QObject(parent) {
    const QString path = LeftoverFileName();
    const QFileInfo info(path);
    // isSymLink also catches a dangling link, which exists() reports as absent.
    if ((info.exists() || info.isSymLink()) && !QFile::remove(path))
        throw EKogError(QString::fromUtf8(txt::ErrFilterFileNotDeletable));
}

QString TVELTimeFilter::LeftoverFileName() { return ProgramUserFolder() + QStringLiteral("VELPDCD1.DAT"); }

} // namespace kog
