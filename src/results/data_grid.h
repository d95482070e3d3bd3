#pragma once
// Data grids over the program's tables. They live beside the table engine
// because they show its tables and keep their layout in the settings file.
#include "table_engine.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QTableView>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace kog {

// A table of the engine as a model for Qt's views: one row per visible record
// in the table's order, one column per chosen field. It follows the table's
// row signals, so a stored result shows up without reloading.
class TVELDataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TVELDataSetModel(QObject *parent = nullptr);

    void SetDataSet(TClientDataSet *DataSet);
    TClientDataSet *DataSet() const { return FDataSet; }
    // The fields shown, by name (matched without regard to case); a column
    // whose field the table lacks stays empty.
    void SetFieldNames(const QStringList &Names);
    const QStringList &FieldNames() const { return FFieldNames; }

    // The raw value of a cell (QDateTime, double, int, bool, QString) for sorting.
    static constexpr int SortRole = Qt::UserRole;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The text a cell shows for a value of the table.
    static QString DisplayText(const QVariant &Value);

private:
    void Relink();
    void ResolveFields();
    bool Usable() const;

    QPointer<TClientDataSet> FDataSet;
    QStringList FFieldNames;
    std::vector<int> FFieldIndex; // field index in the table, -1 when missing
    bool FInserting = false;
    bool FRemoving = false;
};

// The layout parts a grid keeps in the settings file.
enum TVELUltimGridProps : std::uint8_t { velgpColOrder, velgpColWidth };

class TVELUltimGridPropSaveSet {
public:
    constexpr TVELUltimGridPropSaveSet() = default;
    constexpr TVELUltimGridPropSaveSet(std::initializer_list<TVELUltimGridProps> props) {
        for (auto p : props) FBits = static_cast<std::uint8_t>(FBits | (1u << p));
    }
    constexpr bool Contains(TVELUltimGridProps p) const { return (FBits & (1u << p)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr bool operator==(const TVELUltimGridPropSaveSet &) const = default;

private:
    std::uint8_t FBits = 0;
};

// A read-only grid bound to a table. Its columns show fields of the table;
// each column has an identity number (0, 1, 2, ... in the order of creation)
// that stays with it when it is moved. The view sorts through a proxy model,
// so sorting the grid never reorders the table itself.
class TVELJvDBUltimGridBase : public QTableView {
    Q_OBJECT
public:
    explicit TVELJvDBUltimGridBase(QWidget *parent = nullptr);

    // The data source; null unbinds.
    void SetDataSet(TClientDataSet *DataSet);
    TClientDataSet *DataSet() const { return FModel->DataSet(); }
    // True while the grid is bound to an open table.
    bool LinkActive() const;

    // Adds a column for a field; returns its identity number.
    int AddColumn(const QString &FieldName, int Width, bool Visible = true);
    int ColumnCount() const { return static_cast<int>(FColumns.size()); }
    const QString &ColumnField(int Id) const { return FColumns.at(static_cast<size_t>(Id)).FieldName; }
    int ColumnPosition(int Id) const;
    int ColumnIdAt(int Position) const;
    // Width of a column, also of a hidden one (its width when shown).
    int ColumnWidth(int Id) const;
    void SetColumnWidth(int Id, int Width);
    bool ColumnVisible(int Id) const { return FColumns.at(static_cast<size_t>(Id)).Visible; }
    // Moves the column at position From to position To.
    void MoveColumn(int From, int To);

    TVELDataSetModel *DataModel() const { return FModel; }
    QSortFilterProxyModel *SortModel() const { return FSortModel; }

    // Fired after the bound table's cursor moved (FOnAfterScrollEvent).
    std::function<void()> OnAfterScroll;

    // A click on the title of a column and the end of a column drag; the
    // header calls them, tests may too.
    virtual void TitleClick(int Id);
    virtual void ColumnMoved(int Id, int From, int To);

protected:
    // The grid got bound to an open table or its table was opened.
    virtual void LinkActivated() {}

private:
    struct TColumn {
        QString FieldName;
        int Width = 64;
        bool Visible = true;
    };
    void DataSetReset();
    std::vector<TColumn> FColumns;
    TVELDataSetModel *FModel = nullptr;
    QSortFilterProxyModel *FSortModel = nullptr;
    QMetaObject::Connection FScrollLink, FResetLink;
    bool FWasActive = false;
};

// The grid that keeps its column order and widths in the settings file: in
// the section IniSection(), "O<position>" holds the identity number of the
// column at that position and "W<identity>" its width. The stored layout is
// applied once, when the grid is first bound to an open table after Loaded(),
// and written when the grid is destroyed.
class TVELJvDBUltimGrid : public TVELJvDBUltimGridBase {
    Q_OBJECT
public:
    explicit TVELJvDBUltimGrid(QWidget *parent = nullptr);
    ~TVELJvDBUltimGrid() override;

    TVELUltimGridPropSaveSet PropSaveSet() const { return FPropSaveSet; }
    // The empty set also switches SavePropsToIni off.
    void SetPropSaveSet(TVELUltimGridPropSaveSet Value);
    bool SavePropsToIni() const { return FSavePropsToIni; }
    void SetSavePropsToIni(bool Value) { FSavePropsToIni = Value; }

    // The settings section: one per window and grid, so that two grids of
    // the same name in different windows keep layouts of their own. Empty:
    // the grid's object name.
    QString IniSection() const;
    void SetIniSection(const QString &Value) { FIniSection = Value; }

    // The columns are defined: the stored layout is still to be applied.
    void Loaded() { FDoGridColIniAction = true; }
    bool LayoutPending() const { return FDoGridColIniAction; }
    // Writes the layout now (the destructor does it too).
    void StoreLayout();

    // A width outside this range in the file counts as missing.
    static constexpr int MinStoredWidth = 8;
    static constexpr int MaxStoredWidth = 2000;
    static constexpr int DefaultWidth = 70;

protected:
    void LinkActivated() override;
    // True while the stored layout moves the columns.
    bool ApplyingLayout() const { return FApplying; }

private:
    void ApplyStoredLayout();
    bool FApplying = false;
    bool Saving() const { return FSavePropsToIni && !FPropSaveSet.Empty(); }

    bool FDoGridColIniAction = false;
    TVELUltimGridPropSaveSet FPropSaveSet{velgpColOrder, velgpColWidth};
    bool FSavePropsToIni = true;
    QString FIniSection;
};

// The grid that sorts its view by a column on a click on the column's title;
// the click that ends a column drag does not sort.
class TVELJVDBUltimGridEx : public TVELJvDBUltimGrid {
    Q_OBJECT
public:
    explicit TVELJVDBUltimGridEx(QWidget *parent = nullptr);

    bool SortOnTitleClick() const { return FSortOnTitleClick; }
    // Sets JVSortTitleClick to the opposite.
    void SetSortOnTitleClick(bool Value);
    // The view's own title-click sorting; always the opposite of SortOnTitleClick.
    bool JVSortTitleClick() const { return FJVSortTitleClick; }
    void SetJVSortTitleClick(bool Value);

    bool ColMoving() const { return FColMoving; }
    bool Sorting() const { return FSorting; }
    const QString &CurrSortField() const { return FCurrSortField; }

    void TitleClick(int Id) override;
    void ColumnMoved(int Id, int From, int To) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool FColMoving = false;
    bool FSortOnTitleClick = true;
    bool FJVSortTitleClick = false;
    bool FSorting = false;
    QString FCurrSortField;
};

} // namespace kog
