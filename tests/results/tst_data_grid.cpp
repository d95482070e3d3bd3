// The data grid: column layout kept in the settings file, sorting the view on
// a title click while the table keeps its order, a drag that does not sort.
#include "data_grid.h"
#include "ini_file.h"
#include "program_folder.h"
#include "table_engine.h"

#include <QFile>
#include <QHeaderView>
#include <QtTest>

#include <memory>

using namespace kog;

namespace {

const char *const Section = "frmTest.VELJVDBUltimGridEx1";

// A small results table in date order; the scores fall as the dates rise.
std::unique_ptr<TClientDataSet> MakeTable() {
    auto t = std::make_unique<TClientDataSet>();
    t->AddField(QStringLiteral("FID"), ftInteger).SetDisplayLabel(QStringLiteral("No"));
    t->AddField(QStringLiteral("FDtm"), ftDateTime).SetDisplayLabel(QStringLiteral("Datum"));
    t->AddField(QStringLiteral("FKZWert"), ftFloat).SetDisplayLabel(QStringLiteral("Wert"));
    t->AddField(QStringLiteral("FTstNr"), ftInteger).SetDisplayLabel(QStringLiteral("TstNr"));
    t->AddField(QStringLiteral("FTstName"), ftString, 10).SetDisplayLabel(QStringLiteral("Name"));
    t->CreateDataSet();
    t->SetIndexFieldNames(QStringLiteral("FDtm"));
    const QDateTime base(QDate(2025, 6, 1), QTime(10, 0));
    for (int i = 0; i < 4; ++i) {
        t->Append();
        t->FieldByName(QStringLiteral("FID")).SetAsInteger(i);
        t->FieldByName(QStringLiteral("FDtm")).SetAsDateTime(base.addDays(i));
        t->FieldByName(QStringLiteral("FKZWert")).SetAsFloat(8.5 - 2 * i);
        t->FieldByName(QStringLiteral("FTstNr")).SetAsInteger(2);
        t->Post();
    }
    return t;
}

// A grid with the four visible columns and the hidden name, as a window builds it.
std::unique_ptr<TVELJVDBUltimGridEx> MakeGrid(const char *section = Section) {
    auto g = std::make_unique<TVELJVDBUltimGridEx>();
    g->setObjectName(QStringLiteral("VELJVDBUltimGridEx1"));
    g->SetIniSection(QString::fromLatin1(section));
    g->resize(500, 200);
    for (const char *f : {"FID", "FDtm", "FKZWert", "FTstNr"}) g->AddColumn(QString::fromLatin1(f), 64);
    g->AddColumn(QStringLiteral("FTstName"), 64, false);
    g->Loaded();
    return g;
}

QList<int> TableIds(TClientDataSet &t) {
    QList<int> ids;
    for (t.First(); !t.Eof(); t.Next()) ids << t.FieldByName(QStringLiteral("FID")).AsInteger();
    return ids;
}

QStringList ViewColumn(const TVELJVDBUltimGridEx &g, int id) {
    QStringList out;
    for (int r = 0; r < g.model()->rowCount(); ++r) out << g.model()->index(r, id).data().toString();
    return out;
}

QPoint TitleCenter(const TVELJVDBUltimGridEx &g, int id) {
    const QHeaderView *h = g.horizontalHeader();
    return QPoint(h->sectionViewportPosition(id) + h->sectionSize(id) / 2, h->height() / 2);
}

void SendMouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons) {
    QMouseEvent e(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TstDataGrid : public QObject {
    Q_OBJECT

    std::unique_ptr<TClientDataSet> table;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German)); }
    void init() {
        QFile::remove(SettingsFileName());
        table = MakeTable();
    }
    void cleanup() { table.reset(); }

    void firstBindingWithoutStoredLayout() {
        auto g = MakeGrid();
        QVERIFY(g->LayoutPending());
        g->SetDataSet(table.get());
        QVERIFY(!g->LayoutPending());
        for (int id = 0; id < g->ColumnCount(); ++id) {
            QCOMPARE(g->ColumnWidth(id), 70);
            QCOMPARE(g->ColumnPosition(id), id);
        }
        QVERIFY(g->isColumnHidden(4));
        QCOMPARE(g->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Datum"));
        QCOMPARE(ViewColumn(*g, 2), (QStringList{"8,5", "6,5", "4,5", "2,5"}));
        QCOMPARE(ViewColumn(*g, 1).first(), QStringLiteral("01.06.2025 10:00:00"));
    }

    // Keeps the rule: the scores the grid shows have a decimal comma whatever the system's language.
    void scoresInGermanFormatInEveryLocale() {
        QLocale::setDefault(QLocale(QLocale::English));
        const QString text = TVELDataSetModel::DisplayText(QVariant(7.25));
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(text, QStringLiteral("7,25"));
    }

    // Moved and resized columns come back at their places with their widths;
    // another window's grid of the same name keeps a layout of its own.
    void layoutIsWrittenAndReadBack() {
        {
            auto g = MakeGrid();
            g->SetDataSet(table.get());
            g->MoveColumn(g->ColumnPosition(2), 0); // the score first
            g->SetColumnWidth(1, 123);
            g->SetColumnWidth(4, 55); // hidden: its width is kept as well
            auto other = MakeGrid("frmVokabeln.VELJVDBUltimGridEx1");
            other->SetDataSet(table.get());
            other->SetColumnWidth(1, 40);
        }
        TVELIniEx ini;
        QCOMPARE(ini.ReadInteger(QString::fromLatin1(Section), QStringLiteral("O0"), -9), 2);
        QCOMPARE(ini.ReadInteger(QString::fromLatin1(Section), QStringLiteral("O1"), -9), 0);
        QCOMPARE(ini.ReadInteger(QString::fromLatin1(Section), QStringLiteral("W1"), -9), 123);
        QCOMPARE(ini.ReadInteger(QStringLiteral("frmVokabeln.VELJVDBUltimGridEx1"), QStringLiteral("W1"), -9), 40);

        auto g = MakeGrid();
        g->SetDataSet(table.get());
        QCOMPARE(g->ColumnIdAt(0), 2);
        QCOMPARE(g->ColumnIdAt(1), 0);
        QCOMPARE(g->ColumnIdAt(2), 1);
        QCOMPARE(g->ColumnWidth(1), 123);
        QCOMPARE(g->ColumnWidth(4), 55);
        QCOMPARE(g->ColumnWidth(0), 70);
    }

    // Stored widths: -1 keeps the designed width; nonsense counts as missing.
    void storedWidthsInASaneRange_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("width");
        QTest::newRow("a width") << "150" << 150;
        QTest::newRow("designed width") << "-1" << 64;
        QTest::newRow("zero") << "0" << 70;
        QTest::newRow("negative") << "-40" << 70;
        QTest::newRow("far too wide") << "100000" << 70;
        QTest::newRow("not a number") << "breit" << 70;
    }
    void storedWidthsInASaneRange() {
        QFETCH(QString, stored);
        QFETCH(int, width);
        SharedIni().WriteString(QString::fromLatin1(Section), QStringLiteral("W3"), stored);
        SharedIni().WriteString(QString::fromLatin1(Section), QStringLiteral("O0"), QStringLiteral("17"));
        auto g = MakeGrid();
        g->SetDataSet(table.get());
        QCOMPARE(g->ColumnWidth(3), width);
        QCOMPARE(g->ColumnIdAt(0), 0); // an unknown column number moves nothing
    }

    // A grid whose layout was never applied does not overwrite the stored one,
    // and a grid told to keep nothing writes nothing.
    void layoutNotReadIsNotOverwritten() {
        SharedIni().WriteInteger(QString::fromLatin1(Section), QStringLiteral("W1"), 99);
        MakeGrid().reset();
        {
            auto g = MakeGrid();
            g->SetPropSaveSet({});
            QVERIFY(!g->SavePropsToIni());
            g->SetDataSet(table.get());
            QCOMPARE(g->ColumnWidth(1), 64);
            g->SetColumnWidth(1, 10);
        }
        QCOMPARE(SharedIni().ReadInteger(QString::fromLatin1(Section), QStringLiteral("W1"), -9), 99);
    }

    // A click on a title sorts the view by that column; the table keeps its
    // date order (the chart numbers its bars by it); a second click keeps it.
    void titleClickSortsTheViewNotTheTable() {
        auto g = MakeGrid();
        g->SetDataSet(table.get());
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        QWidget *titles = g->horizontalHeader()->viewport();
        QTest::mouseClick(titles, Qt::LeftButton, {}, TitleCenter(*g, 2));
        QVERIFY(g->Sorting());
        QCOMPARE(g->CurrSortField(), QStringLiteral("FKZWert"));
        QCOMPARE(ViewColumn(*g, 0), (QStringList{"3", "2", "1", "0"}));
        QCOMPARE(TableIds(*table), (QList<int>{0, 1, 2, 3}));
        QTest::mouseClick(titles, Qt::LeftButton, {}, TitleCenter(*g, 2));
        QCOMPARE(ViewColumn(*g, 0), (QStringList{"3", "2", "1", "0"}));

        // A new result takes its sorted place in the view.
        table->Append();
        table->FieldByName(QStringLiteral("FID")).SetAsInteger(4);
        table->FieldByName(QStringLiteral("FDtm")).SetAsDateTime(QDateTime(QDate(2025, 7, 1), QTime(9, 0)));
        table->FieldByName(QStringLiteral("FKZWert")).SetAsFloat(5.0);
        table->Post();
        QCOMPARE(ViewColumn(*g, 0), (QStringList{"3", "2", "4", "1", "0"}));
        QCOMPARE(TableIds(*table), (QList<int>{0, 1, 2, 3, 4}));

        // Switched off: a click does not sort.
        g->SetSortOnTitleClick(false);
        QVERIFY(g->JVSortTitleClick());
        g->TitleClick(0);
        QVERIFY(!g->Sorting());
    }

    // Dragging a title to another place is not a click on it; the next click sorts.
    void columnDragDoesNotSort() {
        auto g = MakeGrid();
        g->SetDataSet(table.get());
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        QWidget *titles = g->horizontalHeader()->viewport();
        const QPoint from = TitleCenter(*g, 2), to = TitleCenter(*g, 0) - QPoint(20, 0);
        SendMouse(titles, QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int step = 1; step <= 5; ++step)
            SendMouse(titles, QEvent::MouseMove, from + (to - from) * step / 5, Qt::LeftButton);
        SendMouse(titles, QEvent::MouseButtonRelease, to, Qt::NoButton);
        QCOMPARE(g->ColumnIdAt(0), 2);
        QVERIFY(g->ColMoving());
        QVERIFY(!g->Sorting());
        // Where a toolkit reports the release of the drag as a click, it is swallowed.
        g->TitleClick(2);
        QVERIFY(!g->Sorting());
        QTest::mouseClick(titles, Qt::LeftButton, {}, TitleCenter(*g, 1));
        QVERIFY(g->Sorting());
        QCOMPARE(g->CurrSortField(), QStringLiteral("FDtm"));
    }

    // The grid follows the table: a filter shows the visible records only.
    void gridFollowsFilterAndCursor() {
        auto g = MakeGrid();
        int scrolled = 0;
        g->OnAfterScroll = [&scrolled] { ++scrolled; };
        g->SetDataSet(table.get());
        table->SetFilter(QStringLiteral("(FID = 2)"));
        table->SetFiltered(true);
        QCOMPARE(g->model()->rowCount(), 1);
        table->SetFiltered(false);
        table->Last();
        QCOMPARE(g->model()->rowCount(), 4);
        QVERIFY(scrolled > 0);
        table.reset(); // the table goes first: the grid shows nothing and stays usable
        QCOMPARE(g->model()->rowCount(), 0);
    }
};

QTEST_MAIN(TstDataGrid)
#include "tst_data_grid.moc"
