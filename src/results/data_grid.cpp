/*
 * Binds the engine's tables to Qt table views. TVELDataSetModel maps a table's visible records and
 * a list of named fields to rows and columns, and turns the table's row signals into the model's
 * insert, remove, change and reset notifications. TVELJvDBUltimGridBase shows that model through a
 * sort proxy, keeps each column's identity, width and visibility, and reports when its table
 * becomes active. TVELJvDBUltimGrid reads column order and widths from the shared settings file on
 * the first activation after Loaded() and writes them back when destroyed. TVELJVDBUltimGridEx
 * sorts the view on a title click unless that click ends a column drag.
 */
#include "data_grid.h"

#include "ini_file.h"
#include "kog_error.h"
#include "string_utils.h"
#include "table_engine.h"

#include <QDateTime>
#include <QEvent>
#include <QHeaderView>
#include <QLocale>

namespace kog {

// ---------------------------------------------------------------- model

TVELDataSetModel::TVELDataSetModel(QObject *parent) : QAbstractTableModel(parent) {}

// Without a table, or with a closed one, the model reports no rows and no data; the QPointer also
// turns null once the table object is destroyed.
bool TVELDataSetModel::Usable() const { return FDataSet && FDataSet->Active(); }

void TVELDataSetModel::SetDataSet(TClientDataSet *DataSet) {
    // The reset brackets the whole swap, so views never query a half-changed model; the old
    // table's signals are cut first so none of its row events reach the new state.
    beginResetModel();
    if (FDataSet) disconnect(FDataSet, nullptr, this, nullptr);
    FDataSet = DataSet;
    // A begin started by the old table must not be ended for the new one.
    FInserting = FRemoving = false;
    ResolveFields();
    Relink();
    endResetModel();
}

void TVELDataSetModel::SetFieldNames(const QStringList &Names) {
    beginResetModel();
    FFieldNames = Names;
    ResolveFields();
    endResetModel();
}

void TVELDataSetModel::ResolveFields() {
    // Every column starts at -1, so a name the table lacks, or no table at all, leaves that column
    // empty. Example: names {"FID","Foo"} against a table with FID at index 0 give {0,-1}.
    FFieldIndex.assign(static_cast<size_t>(FFieldNames.size()), -1);
    if (!FDataSet) return;
    for (int i = 0; i < FFieldNames.size(); ++i)
        if (const TField *f = FDataSet->FindField(FFieldNames[i])) FFieldIndex[static_cast<size_t>(i)] = f->Index();
}

// Every connection has the model as context, so it ends when the model is destroyed; SetDataSet
// cuts the previous table's connections before calling this.
void TVELDataSetModel::Relink() {
    if (!FDataSet) return;
    TClientDataSet *ds = FDataSet;
    connect(ds, &TClientDataSet::RowAboutToBeInserted, this, [this](int row) {
        // The flag pairs each begin with its end: a RowInserted without its announcement is
        // ignored, because endInsertRows without a begin would corrupt the model.
        FInserting = true;
        beginInsertRows(QModelIndex(), row, row);
    });
    connect(ds, &TClientDataSet::RowInserted, this, [this](int) {
        if (!FInserting) return;
        FInserting = false;
        endInsertRows();
    });
    connect(ds, &TClientDataSet::RowAboutToBeRemoved, this, [this](int row) {
        FRemoving = true;
        beginRemoveRows(QModelIndex(), row, row);
    });
    connect(ds, &TClientDataSet::RowRemoved, this, [this](int) {
        if (!FRemoving) return;
        FRemoving = false;
        endRemoveRows();
    });
    connect(ds, &TClientDataSet::RowChanged, this, [this](int row) {
        // The guard matters because index() on a model without columns gives invalid indexes.
        if (columnCount() > 0) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    // The whole view changed (load, filter, order): the model starts afresh.
    connect(ds, &TClientDataSet::DataSetReset, this, [this] {
        // An empty reset is enough: rowCount and data read the table live, so views just query it
        // again.
        beginResetModel();
        endResetModel();
    });
    connect(ds, &QObject::destroyed, this, [this] {
        beginResetModel();
        // The field indexes are cleared but keep their size, so FFieldIndex still matches
        // FFieldNames for data() and headerData().
        FFieldIndex.assign(FFieldIndex.size(), -1);
        endResetModel();
    });
}

int TVELDataSetModel::rowCount(const QModelIndex &parent) const {
    if (parent.isValid() || !Usable()) return 0;
    // Rows are positions in the table's current order, so a filter or reorder of the table shows
    // up directly.
    return FDataSet->RecordCount();
}

int TVELDataSetModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FFieldNames.size());
}

QString TVELDataSetModel::DisplayText(const QVariant &Value) {
    if (!Value.isValid()) return QString();
    switch (Value.typeId()) {
    // Shown in local time as day.month.year with a 24-hour clock.
    case QMetaType::QDateTime: return Value.toDateTime().toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    // German, with a decimal comma, whatever the system's language.
    case QMetaType::Double: return NumberLocale().toString(Value.toDouble(), 'g', 12);
    case QMetaType::Bool: return Value.toBool() ? QStringLiteral("Ja") : QStringLiteral("Nein");
    default: return Value.toString();
    }
}

QVariant TVELDataSetModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || !Usable()) return QVariant();
    // at() throws for a column past the list; ResolveFields sizes FFieldIndex to FFieldNames on
    // every name change, so valid view indexes stay in range.
    const int field = FFieldIndex.at(static_cast<size_t>(index.column()));
    if (field < 0) return QVariant();
    switch (role) {
    case Qt::DisplayRole: return DisplayText(FDataSet->ValueAt(index.row(), field));
    // The proxy sorts by this raw value, so dates and numbers order by value and not by their
    // text, where "10" would come before "9".
    case SortRole: return FDataSet->ValueAt(index.row(), field);
    case Qt::TextAlignmentRole: {
        const TFieldType t = FDataSet->Field(field).DataType();
        // Integer and float fields are right-aligned so their digits line up; every other type is
        // left-aligned.
        const bool number = t == ftInteger || t == ftFloat;
        return QVariant::fromValue(Qt::Alignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    default: return QVariant();
    }
}

QVariant TVELDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= FFieldNames.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const int field = FFieldIndex.at(static_cast<size_t>(section));
    // The table's display label when the field exists; otherwise the name asked for, so a missing
    // field still shows what the column was meant to hold.
    if (field >= 0 && FDataSet) return FDataSet->Field(field).DisplayLabel();
    return FFieldNames.at(section);
}

// ---------------------------------------------------------------- base grid

TVELJvDBUltimGridBase::TVELJvDBUltimGridBase(QWidget *parent) : QTableView(parent) {
    // Table, then TVELDataSetModel, then the proxy, then the view: the proxy only sorts, so a view
    // column's logical index is the same as the source column.
    FModel = new TVELDataSetModel(this);
    FSortModel = new QSortFilterProxyModel(this);
    FSortModel->setSortRole(TVELDataSetModel::SortRole);
    FSortModel->setSourceModel(FModel);
    setModel(FSortModel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    QPalette pal = palette();
    pal.setColor(QPalette::AlternateBase, QColor(192, 192, 192)); // silver
    setPalette(pal);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    QHeaderView *h = horizontalHeader();
    h->setSectionsMovable(true);
    h->setSectionsClickable(true);
    // The indicator stays hidden; TVELJVDBUltimGridEx sorts through the proxy without it.
    h->setSortIndicatorShown(false);
    h->setHighlightSections(false);
    // Header clicks and moves go to virtual methods, so subclasses react without connecting their
    // own header signals.
    connect(h, &QHeaderView::sectionClicked, this, [this](int logical) { TitleClick(logical); });
    connect(h, &QHeaderView::sectionMoved, this,
            [this](int logical, int from, int to) { ColumnMoved(logical, from, to); });
    connect(h, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        // Only a shown column's positive size is kept: a size of 0, as a section being hidden can
        // report, would otherwise overwrite the width it should show with again.
        if (logical >= 0 && logical < ColumnCount() && !isColumnHidden(logical) && size > 0)
            FColumns[static_cast<size_t>(logical)].Width = size;
    });
}

void TVELJvDBUltimGridBase::SetDataSet(TClientDataSet *DataSet) {
    // The old table's scrolls and resets no longer reach this grid once it is rebound.
    disconnect(FScrollLink);
    disconnect(FResetLink);
    FModel->SetDataSet(DataSet);
    // Cleared so that binding to a table that is already open counts as an activation; the
    // DataSetReset call below then fires LinkActivated at once.
    FWasActive = false;
    if (DataSet) {
        FScrollLink = connect(DataSet, &TClientDataSet::CurrentRowChanged, this, [this](int) {
            if (OnAfterScroll) OnAfterScroll();
        });
        FResetLink = connect(DataSet, &TClientDataSet::DataSetReset, this, [this] { DataSetReset(); });
    }
    DataSetReset();
}

bool TVELJvDBUltimGridBase::LinkActive() const { return DataSet() && DataSet()->Active(); }

void TVELJvDBUltimGridBase::DataSetReset() {
    const bool active = LinkActive();
    // LinkActivated fires only on the change from inactive to active: further resets of an open
    // table (load, filter, order) do not fire it again, while closing and reopening does.
    if (active && !FWasActive) {
        FWasActive = true;
        LinkActivated();
    }
    FWasActive = active;
}

int TVELJvDBUltimGridBase::AddColumn(const QString &FieldName, int Width, bool Visible) {
    // The identity is the index in FColumns and the logical section in the header, because columns
    // are only ever appended.
    const int id = ColumnCount();
    FColumns.push_back({FieldName, Width, Visible});
    QStringList names;
    for (const TColumn &c : FColumns) names << c.FieldName;
    // SetFieldNames resets the model, so the header has the new section before resizeSection and
    // setColumnHidden address it.
    FModel->SetFieldNames(names);
    horizontalHeader()->resizeSection(id, Width);
    setColumnHidden(id, !Visible);
    return id;
}

int TVELJvDBUltimGridBase::ColumnPosition(int Id) const { return horizontalHeader()->visualIndex(Id); }

int TVELJvDBUltimGridBase::ColumnIdAt(int Position) const { return horizontalHeader()->logicalIndex(Position); }

int TVELJvDBUltimGridBase::ColumnWidth(int Id) const {
    const TColumn &c = FColumns.at(static_cast<size_t>(Id));
    // A hidden section's header size is 0, so the stored width is given instead.
    return isColumnHidden(Id) ? c.Width : horizontalHeader()->sectionSize(Id);
}

void TVELJvDBUltimGridBase::SetColumnWidth(int Id, int Width) {
    FColumns.at(static_cast<size_t>(Id)).Width = Width;
    // For a hidden column only the stored width changes, which ColumnWidth then reports.
    if (!isColumnHidden(Id)) horizontalHeader()->resizeSection(Id, Width);
}

// From and To are visual positions, not identities; ColumnPosition converts an identity to its
// position.
void TVELJvDBUltimGridBase::MoveColumn(int From, int To) { horizontalHeader()->moveSection(From, To); }

void TVELJvDBUltimGridBase::TitleClick(int) {}

void TVELJvDBUltimGridBase::ColumnMoved(int, int, int) {}

// ---------------------------------------------------------------- grid with a stored layout

TVELJvDBUltimGrid::TVELJvDBUltimGrid(QWidget *parent) : TVELJvDBUltimGridBase(parent) {}

// A destructor must not throw, so errors from the settings file are caught below.
TVELJvDBUltimGrid::~TVELJvDBUltimGrid() {
    // A layout that was never read from the file is not written over it.
    if (FDoGridColIniAction) return;
    try {
        StoreLayout();
    } catch (const EKogError &) {
        // The program is closing this window; a layout that cannot be kept is lost.
    }
}

void TVELJvDBUltimGrid::SetPropSaveSet(TVELUltimGridPropSaveSet Value) {
    FPropSaveSet = Value;
    // A later non-empty set does not switch saving back on; SetSavePropsToIni(true) is needed for
    // that.
    if (Value.Empty()) FSavePropsToIni = false;
}

QString TVELJvDBUltimGrid::IniSection() const { return FIniSection.isEmpty() ? objectName() : FIniSection; }

void TVELJvDBUltimGrid::LinkActivated() {
    // Only while Loaded() has marked the layout as pending; ApplyStoredLayout clears the mark, so
    // later activations keep the layout the player has made.
    if (FDoGridColIniAction) ApplyStoredLayout();
}

void TVELJvDBUltimGrid::ApplyStoredLayout() {
    // With saving off the pending mark stays set, so the destructor also writes nothing.
    if (!Saving()) return;
    const TVELIniEx &ini = SharedIni();
    const QString section = IniSection();
    const int n = ColumnCount();
    // ColumnMoved overrides use this to tell the file's moves from the player's drags.
    FApplying = true;
    horizontalHeader()->setUpdatesEnabled(false);
    if (FPropSaveSet.Contains(velgpColWidth)) {
        for (int id = 0; id < n; ++id) {
            // Read per identity with 70 as the default for a missing key. Example: W3=2500 lies
            // outside 8..2000 and becomes 70; W3=-1 keeps the width AddColumn gave.
            int w = ini.ReadInteger(section, QStringLiteral("W%1").arg(id), DefaultWidth);
            if (w == -1) continue; // keep the designed width
            if (w < MinStoredWidth || w > MaxStoredWidth) w = DefaultWidth;
            SetColumnWidth(id, w);
        }
    }
    if (FPropSaveSet.Contains(velgpColOrder)) {
        // Filled from the last position to the first: each move takes its column from a lower
        // position, which only shifts positions below pos, so the positions already placed above
        // stay put. Example with three columns and O0=2, O1=0, O2=1: column 1 moves from 1 to 2,
        // giving [0,2,1]; column 0 moves from 0 to 1, giving [2,0,1]; column 2 is already at 0.
        for (int pos = n - 1; pos >= 0; --pos) {
            const int id = ini.ReadInteger(section, QStringLiteral("O%1").arg(pos), 999);
            if (id < 0 || id >= n) continue; // a missing key matches no column
            const int from = ColumnPosition(id);
            if (from != pos) MoveColumn(from, pos);
        }
    }
    horizontalHeader()->setUpdatesEnabled(true);
    FApplying = false;
    // Cleared even when every key was missing, so the file is consulted once per Loaded().
    FDoGridColIniAction = false;
}

void TVELJvDBUltimGrid::StoreLayout() {
    if (!Saving()) return;
    TVELIniEx &ini = SharedIni();
    const QString section = IniSection();
    // For each position the column identity goes under O and that column's width under W keyed by
    // identity; a hidden column writes its stored width. Example: after column 2 is dragged to the
    // front of three, O0=2, O1=0, O2=1.
    for (int pos = ColumnCount() - 1; pos >= 0; --pos) {
        const int id = ColumnIdAt(pos);
        if (FPropSaveSet.Contains(velgpColOrder)) ini.WriteInteger(section, QStringLiteral("O%1").arg(pos), id);
        if (FPropSaveSet.Contains(velgpColWidth)) ini.WriteInteger(section, QStringLiteral("W%1").arg(id), ColumnWidth(id));
    }
}

// ---------------------------------------------------------------- grid that sorts on a title click

TVELJVDBUltimGridEx::TVELJVDBUltimGridEx(QWidget *parent) : TVELJvDBUltimGrid(parent) {
    // A header receives its mouse events through its viewport, so the press is watched there.
    horizontalHeader()->viewport()->installEventFilter(this);
}

void TVELJVDBUltimGridEx::SetSortOnTitleClick(bool Value) {
    FSortOnTitleClick = Value;
    // The two flags are always opposite: the view's own sorting is on only while the grid's click
    // sorting is off, so one click never sorts twice.
    FJVSortTitleClick = !Value;
    setSortingEnabled(FJVSortTitleClick);
}

void TVELJVDBUltimGridEx::SetJVSortTitleClick(bool Value) { SetSortOnTitleClick(!Value); }

bool TVELJVDBUltimGridEx::eventFilter(QObject *watched, QEvent *event) {
    // A new press on the titles starts a new gesture: a drag that ended
    // before is over.
    if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonPress) FColMoving = false;
    return TVELJvDBUltimGrid::eventFilter(watched, event);
}

void TVELJVDBUltimGridEx::TitleClick(int Id) {
    TVELJvDBUltimGrid::TitleClick(Id);
    if (!FSortOnTitleClick) {
        // FSorting false tells that no sort of this grid is in force.
        FSorting = false;
        return;
    }
    // ColumnMoved set the flag during this press: the click is the end of a drag, does not sort,
    // and is used up.
    if (FColMoving) {
        FColMoving = false;
        return;
    }
    if (Id < 0 || Id >= ColumnCount()) return;
    // Id is the logical section, so field and proxy column agree whatever the visual order of the
    // columns.
    FCurrSortField = ColumnField(Id);
    FSorting = true;
    // The view is sorted, ascending by the column; the table keeps its order.
    SortModel()->sort(Id, Qt::AscendingOrder);
}

void TVELJVDBUltimGridEx::ColumnMoved(int Id, int From, int To) {
    TVELJvDBUltimGrid::ColumnMoved(Id, From, To);
    // Moves made by ApplyStoredLayout are not drags and must not swallow the player's next click.
    if (!ApplyingLayout()) FColMoving = true;
}

} // namespace kog
