// The overall statistics window, built on its own with a data module on a
// private data folder: opening on the handed-over setting, switching the
// exercise, the chart's bars, deleting, the export and the modal showing.
#include "bar_chart.h"
#include "declarations.h"
#include "dialog_service.h"
#include "kinds.h"
#include "ini_file.h"
#include "kog_error.h"
#include "overall_statistics_window.h"
#include "program_folder.h"
#include "result_rows.h"
#include "result_store.h"
#include "write_faults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <memory>

using namespace kog;

Q_DECLARE_METATYPE(kog::TVELPTstEinstellDta)

namespace {

using test::AddResult;

QDateTime At(int hour) { return QDateTime(QDate(2025, 3, 10), QTime(0, 0)).addSecs(3600 * hour); }

// Stored results; each score names its row. Added out of date order on purpose.
void FillResults(TLDM1 &dm) {
    AddResult(dm, ttWO, At(5), 7.5, 1, 2, true, 240);  // the word-list setting of the example
    AddResult(dm, ttWO, At(1), 7.1, 1, 2, true, 240);  //   ... an older one
    AddResult(dm, ttWO, At(2), 7.2, 1, 2, true, 120);  // other run length
    AddResult(dm, ttWO, At(3), 7.3, 1, 2, false, 240); // without the intermediate test
    AddResult(dm, ttWO, At(4), 7.4, 0, 2, true, 240);  // other word kind
    AddResult(dm, ttWO, At(6), 7.6, 1, 1, true, 240);  // other list length
    AddResult(dm, ttWO, At(7), 7.7, 2, 2, true, 240);  // vocabulary
    AddResult(dm, ttSF, At(1), 3.1, -1, -1, false, 240);
    AddResult(dm, ttSF, At(2), 3.2, -1, -1, false, -1);
    AddResult(dm, ttSF, At(3), 3.3, -1, -1, false, 150); // a count-down of 150 s
    AddResult(dm, ttRe, At(1), 5.1, 4, -1, true, -1);    // five digits, shopping
    AddResult(dm, ttRe, At(2), 5.2, 6, -1, false, -1);   // seven digits
}

TVELPTstEinstellDta WordList(int woArt, int groesse, bool zwTst, int tmSec) {
    TVELPTstEinstellDta rec;
    SetEinstellTstArt(rec, ttWO);
    rec.SetZwischenTst(zwTst);
    rec.SetWoArt(static_cast<TVELKOGWortArt>(woArt));
    rec.SetTstGroesse(TT7AbfragListnLaengLvl{static_cast<TT7AbfragListnLaengLvlWert>(groesse)});
    SetEinstellWerte(rec, woArt, groesse, tmSec, zwTst, false);
    return rec;
}

TVELPTstEinstellDta Settings(TVELTstArt kind, int int1, int tmSec, bool bool1, bool shopping = false) {
    TVELPTstEinstellDta rec;
    SetEinstellTstArt(rec, kind);
    if (kind == ttRe) {
        rec.SetStellen(int1);
        rec.SetEinkaufsModus(shopping);
    }
    SetEinstellWerte(rec, int1, -1, tmSec, bool1, false);
    return rec;
}

// The scores of the bars in their order.
QList<double> Scores(const TVELBarChart &c) {
    QList<double> s;
    for (int i = 0; i < c.BarCount(); ++i) s << c.Bar(i).Y;
    return s;
}

} // namespace

class TstOverallStatisticsWindow : public QObject {
    Q_OBJECT

    // Questions the test expects, with their answers; any other one fails the test.
    QList<QPair<QString, TModalResult>> FExpected;
    QStringList FUnexpected;
    QStringList FAsked;
    std::unique_ptr<TLDM1> dm;
    std::unique_ptr<TfrmGesStatKOGMED> frm;

    void Expect(const QString &text, TModalResult answer) { FExpected << qMakePair(text, answer); }

    // Opens the window on the setting and shows it on the screen, active.
    void ShowOn(const TVELPTstEinstellDta &rec) {
        Open(rec);
        frm->show();
        frm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frm.get()));
    }
    // A click on a row of the grid, as the player makes it.
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = {}) {
        auto *grid = frm->VELJVDBUltimGridEx1;
        const QRect r = grid->visualRect(grid->model()->index(row, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, r.center());
    }
    // The scores of one exercise's results in its file, as a fresh data module reads them.
    static QList<double> FileScores(TVELTstArt kind) {
        TLDM1 fresh;
        fresh.Open();
        TVELPTstEinstellDta rec;
        SetEinstellTstArt(rec, kind);
        fresh.SetTstAuswahl(rec, true);
        QList<double> scores;
        fresh.InitErgDurchlauf();
        QDateTime when;
        int no = 0;
        double score = 0;
        while (fresh.GetErgDtaNxt(when, no, score)) scores << score;
        return scores;
    }

    TfrmGesStatKOGMED &Open(const TVELPTstEinstellDta &rec) {
        frm->Init(rec);
        frm->FormShow();
        return *frm;
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::German));
        InitKindUnit();
        InitDeclarationsUnit();
        InitProgramUserFolder();
        SetDialogHandler([this](const TDialogRequest &r) {
            FAsked << r.text;
            if (!FExpected.isEmpty() && r.text.startsWith(FExpected.first().first)) return FExpected.takeFirst().second;
            FUnexpected << r.text;
            return TModalResult::mrAbort;
        });
    }
    void init() {
        QDir(ProgramDataFolder()).removeRecursively();
        FExpected.clear();
        FUnexpected.clear();
        FAsked.clear();
        dm = std::make_unique<TLDM1>();
        dm->Open();
        FillResults(*dm);
        frm = std::make_unique<TfrmGesStatKOGMED>();
        frm->SetLDM1(dm.get());
    }
    void cleanup() {
        TfrmGesStatKOGMED::OnShown = nullptr;
        TfrmGesStatKOGMED::ChooseSaveFile = nullptr;
        frm.reset();
        dm.reset();
        QVERIFY2(FUnexpected.isEmpty(), qPrintable(FUnexpected.join(QStringLiteral(" | "))));
        QVERIFY2(FExpected.isEmpty(), "an expected question was not asked");
    }

    void textsAndSetUp() {
        QCOMPARE(frm->windowTitle(), QStringLiteral("Statistik   Eigen-Erfolg"));
        QCOMPARE(frm->HelpContext(), 1005);
        QCOMPARE(frm->ckBxFltZeit->text(), QStringLiteral("Zeitfilter ein"));
        QCOMPARE(frm->chkBxNoModFltr->text(), QStringLiteral(" kein Modus-Filter"));
        QCOMPARE(frm->GroupBox4->title(), QStringLiteral("Typ-Auswahl:  "));
        QCOMPARE(frm->btnDelAelteste10->text(), QStringLiteral("Die ältesten 10"));
        QCOMPARE(frm->sEdtSprzg->minimum(), -999);
        QCOMPARE(frm->sEdtSprzg->maximum(), 9999);
        QVERIFY(frm->chkBxMarks4ChartX->isChecked());
        QVERIFY(!frm->chkBxDatum4ChartX->isChecked());
        QVERIFY(frm->chkBxTrend->isChecked());
        QCOMPARE(frm->lblGraphPositioningErklrg->text(),
                 QStringLiteral("Graph:\n-Verschieben mit re. Maustaste;\n\n-Rückstellen durch Bewegung li. Maustaste "
                                "von rechts unten nach links oben"));
        for (const char *name : {"sEdtTstNo", "lblTstArtCap", "cmbbxFlt1", "cmbbxFlt2", "chkBxFlt1", "chkBxFlt2",
                                 "sEdtZeit", "lblZeit", "sEdtSprzg", "Chart1", "VELJVDBUltimGridEx1", "btnExport"})
            QVERIFY2(frm->findChild<QWidget *>(QString::fromLatin1(name)), name);

        Open(Settings(ttSF, -1, -1, false));
        QCOMPARE(frm->height(), TfrmGesStatKOGMED::ShowHeight);
        QCOMPARE(frm->sEdtTstNo->value(), 3);
        QCOMPARE(frm->sEdtSprzg->value(), 85);
        QCOMPARE(frm->lblTstArtCap->text(), QStringLiteral("Wieviel Blasen?"));
        QVERIFY(frm->chkBxNoModFltr->isHidden());
        // The grid of the selected results is shown, so single ones can be deleted.
        QVERIFY(!frm->VELJVDBUltimGridEx1->isHidden());
        QCOMPARE(frm->btnDelAuswahl->text(), QStringLiteral("Ausgewählte Ergebnisse löschen..."));
        const QList<QWidget *> neverShown{frm->btnRefresh, frm->btnTst, frm->findChild<QWidget *>(QStringLiteral("Memo1")),
                                          frm->grpBxEintrLoeschen, frm->chkBxFlt2};
        for (QWidget *w : neverShown)
            QVERIFY(w->isHidden());
        QVERIFY(!frm->lblGraphPositioningErklrg->isHidden());
    }

    void showingWithoutInitFails() {
        try {
            frm->ShowModal();
            QFAIL("shown without Init");
        } catch (const EKogError &e) {
            QCOMPARE(e.Text(), QStringLiteral("NoInit!"));
        }
        QVERIFY(!frm->isVisible());
    }

    // The window opens on the setting of the run just played and shows its
    // results only.
    void opensOnTheHandedOverSetting_data() {
        QTest::addColumn<TVELPTstEinstellDta>("rec");
        QTest::addColumn<QString>("list1");
        QTest::addColumn<QString>("list2");
        QTest::addColumn<bool>("switch1");
        QTest::addColumn<bool>("timeFilter");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QList<double>>("bars");
        QTest::newRow("word list: Namen, schwer, Zwischentest, 4 minutes")
            << WordList(1, 2, true, 240) << "Namen" << "schwer" << true << true << 4 << QList<double>{7.1, 7.5};
        QTest::newRow("no count-down: every run length")
            << WordList(1, 2, true, -1) << "Namen" << "schwer" << true << false << 1
            << QList<double>{7.1, 7.2, 7.5};
        // Rule: the run just played appears although its length is no whole number of minutes.
        QTest::newRow("count-down of 150 s") << Settings(ttSF, -1, 150, false) << "" << "" << false << true << 2
                                             << QList<double>{3.3};
        // Rule: a number beyond the list selects its last entry, not none.
        QTest::newRow("word kind beyond the list")
            << WordList(5, 2, true, 240) << "Vok." << "schwer" << true << true << 4 << QList<double>{7.7};
        QTest::newRow("seven digits in shopping mode")
            << Settings(ttRe, 6, -1, true, true) << "5" << "" << true << false << 1 << QList<double>{5.1};
    }
    void opensOnTheHandedOverSetting() {
        QFETCH(TVELPTstEinstellDta, rec);
        QFETCH(QString, list1);
        QFETCH(QString, list2);
        QFETCH(bool, switch1);
        QFETCH(bool, timeFilter);
        QFETCH(int, minutes);
        QFETCH(QList<double>, bars);
        Open(rec);
        if (!list1.isEmpty()) QCOMPARE(frm->cmbbxFlt1->currentText(), list1);
        if (!list2.isEmpty()) QCOMPARE(frm->cmbbxFlt2->currentText(), list2);
        QCOMPARE(frm->chkBxFlt1->isChecked(), switch1);
        QCOMPARE(frm->ckBxFltZeit->isChecked(), timeFilter);
        QCOMPARE(frm->sEdtZeit->isEnabled(), timeFilter);
        if (timeFilter) QCOMPARE(frm->sEdtZeit->value(), minutes);
        QCOMPARE(Scores(*frm->Chart1), bars);
    }

    void parameterControlsPerExercise_data() {
        QTest::addColumn<int>("tabNo");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label1");
        QTest::addColumn<QStringList>("entries1");
        QTest::addColumn<QString>("label2");
        QTest::addColumn<QString>("switchText");
        QTest::newRow("1 memorise text") << 1 << "Merktext" << "MerktextArt:"
                                         << QStringList{"Pseudoworte", "Buchstaben", "Zahlen"} << "" << "";
        QTest::newRow("2 faces") << 2 << "Gesichter" << "" << QStringList{} << "" << "Stufe 2";
        QTest::newRow("3 bubbles") << 3 << "Wieviel Blasen?" << "" << QStringList{} << "" << "";
        QTest::newRow("4 card field") << 4 << "Kartenfeld" << "Feldgroesse:"
                                      << QStringList{"Größe 3", "Größe 4", "Größe 5", "Größe 6"} << "" << "Graphisch";
        QTest::newRow("5 arithmetic") << 5 << "Rechnen" << "Stellen:"
                                      << QStringList{"1", "2", "3", "4", "5", "6", "7"} << "" << "Einkauf";
        QTest::newRow("6 word list") << 6 << "Wortliste" << "Wortart:" << QStringList{"Objekte", "Namen", "Vok."}
                                     << "Groesse:" << "Zwischentest";
    }
    // Switching the number shows the controls of that exercise with their
    // first entries; the boxes keep their state.
    void parameterControlsPerExercise() {
        QFETCH(int, tabNo);
        QFETCH(QString, caption);
        QFETCH(QString, label1);
        QFETCH(QStringList, entries1);
        QFETCH(QString, label2);
        QFETCH(QString, switchText);
        Open(WordList(2, 1, true, 240));
        const bool timeFilter = frm->ckBxFltZeit->isChecked();
        const bool switch1 = frm->chkBxFlt1->isChecked();
        AktTstArt = ttRe;
        frm->sEdtTstNo->setValue(tabNo == 1 ? 2 : 1);
        frm->sEdtTstNo->setValue(tabNo);
        // Rule: browsing the statistics leaves the main window's current exercise alone.
        QCOMPARE(AktTstArt, ttRe);
        QCOMPARE(frm->lblTstArtCap->text(), caption);
        QCOMPARE(!frm->cmbbxFlt1->isHidden(), !label1.isEmpty());
        QCOMPARE(!frm->lblFlt1->isHidden(), !label1.isEmpty());
        if (!label1.isEmpty()) {
            QCOMPARE(frm->lblFlt1->text(), label1);
            QStringList items;
            for (int i = 0; i < frm->cmbbxFlt1->count(); ++i) items << frm->cmbbxFlt1->itemText(i);
            QCOMPARE(items, entries1);
            QCOMPARE(frm->cmbbxFlt1->currentIndex(), 0);
        }
        QCOMPARE(!frm->cmbbxFlt2->isHidden(), !label2.isEmpty());
        if (!label2.isEmpty()) {
            QCOMPARE(frm->lblFlt2->text(), label2);
            QCOMPARE(frm->cmbbxFlt2->currentIndex(), 0);
        }
        QCOMPARE(!frm->chkBxFlt1->isHidden(), !switchText.isEmpty());
        if (!switchText.isEmpty()) QCOMPARE(frm->chkBxFlt1->text(), switchText);
        QVERIFY(frm->chkBxFlt2->isHidden());
        QCOMPARE(frm->ckBxFltZeit->isChecked(), timeFilter);
        QCOMPARE(frm->chkBxFlt1->isChecked(), switch1);
    }

    // Exercise 3 has no parameters: the selection is the kind and, with the
    // time filter, the run length; the player's minutes count from then on.
    void selectionFollowsTheControls() {
        Open(Settings(ttSF, -1, 240, false));
        QCOMPARE(Scores(*frm->Chart1), (QList<double>{3.1}));
        frm->ckBxFltZeit->click();
        QVERIFY(!frm->sEdtZeit->isEnabled());
        QCOMPARE(Scores(*frm->Chart1), (QList<double>{3.1, 3.2, 3.3}));
        frm->ckBxFltZeit->click();
        frm->sEdtZeit->setValue(3);
        QCOMPARE(Scores(*frm->Chart1), QList<double>{});

        // The word list from the number: first entries, then the player's choice.
        frm->sEdtTstNo->setValue(6);
        frm->ckBxFltZeit->setChecked(false);
        frm->ckBxFltZeitClick();
        frm->cmbbxFlt1->setCurrentIndex(1);
        frm->cmbbxFlt2->setCurrentIndex(2);
        if (!frm->chkBxFlt1->isChecked()) frm->chkBxFlt1->click();
        QCOMPARE(Scores(*frm->Chart1), (QList<double>{7.1, 7.2, 7.5}));
        frm->chkBxFlt1->click();
        QCOMPARE(Scores(*frm->Chart1), (QList<double>{7.3}));
    }

    // Keeps the rule: a selection without results says so in the chart (no
    // error, no empty axes); results bring the bars back.
    void noMatchingResultsSaySoInTheChart() {
        Open(Settings(ttMM, 2, -1, true));
        QCOMPARE(frm->cmbbxFlt1->currentText(), QStringLiteral("Größe 5"));
        QCOMPARE(frm->Chart1->BarCount(), 0);
        QVERIFY(frm->Chart1->ShowsEmptyText());
        QCOMPARE(frm->Chart1->EmptyText(), QStringLiteral("Keine gespeicherten Ergebnisse für diese Auswahl"));
        frm->Chart1->resize(300, 250);
        frm->Chart1->Picture();
        QVERIFY(FAsked.isEmpty());
        frm->sEdtTstNo->setValue(3);
        QCOMPARE(frm->Chart1->BarCount(), 3);
        QVERIFY(!frm->Chart1->ShowsEmptyText());
    }

    // Bars stand at 1, 2, 3 ... in date order, or at their moments; sorting
    // the grid by score does not change that order.
    void runningNumbersOrDates() {
        Open(WordList(1, 2, true, -1));
        frm->VELJVDBUltimGridEx1->TitleClick(2); // the score column
        frm->DrawChart();
        QCOMPARE(Scores(*frm->Chart1), (QList<double>{7.1, 7.2, 7.5}));
        for (int i = 0; i < 3; ++i) QCOMPARE(frm->Chart1->Bar(i).X, double(i + 1));
        QVERIFY(!frm->Chart1->DateTimeAxis());
        frm->chkBxDatum4ChartX->click();
        QVERIFY(frm->Chart1->DateTimeAxis());
        QCOMPARE(frm->Chart1->Bar(0).X, double(At(1).toMSecsSinceEpoch()));
        QCOMPARE(frm->Chart1->Bar(2).X, double(At(5).toMSecsSinceEpoch()));
        QCOMPARE(frm->Chart1->DateTimeFormat(), QStringLiteral("dd-MM-yy hh:mm:ss"));

        frm->chkBxMarks4ChartX->click();
        QVERIFY(!frm->Chart1->MarksVisible());
        frm->chkBxTrend->click();
        QVERIFY(!frm->Chart1->TrendVisible());
        frm->sEdtSprzg->setValue(15);
        QCOMPARE(frm->Chart1->BottomAxisEndPosition(), 15.0);
        frm->sEdtSprzg->setValue(-999);
        const double a = frm->Chart1->ToPixel(1, 0).x();
        QVERIFY(frm->Chart1->ToPixel(frm->Chart1->XMax(), 0).x() > a);
    }

    // Keeps the rule: a stored score outside 0 to 10 (damaged data) never
    // reaches the chart; its row keeps its number, so the chart shows a gap.
    void damagedScoreGetsNoBar_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("11") << "11";
        QTest::newRow("-1") << "-1";
        QTest::newRow("8e306") << "8e306";
    }
    void damagedScoreGetsNoBar() {
        QFETCH(QString, stored);
        dm->Absp();
        const QString file = ProgramDataFolder() + QString::fromLatin1(TLDM1::FileNameErg);
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
        const QByteArray sql = "UPDATE records SET FKZWert = " + stored.toLatin1() + " WHERE FKZWert = 3.2";
        const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        QCOMPARE(sqlite3_changes(db), 1);
        sqlite3_close(db);
        QCOMPARE(rc, SQLITE_OK);
        frm = std::make_unique<TfrmGesStatKOGMED>();
        dm = std::make_unique<TLDM1>();
        dm->Open();
        frm->SetLDM1(dm.get());
        Open(Settings(ttSF, -1, -1, false));
        QCOMPARE(Scores(*frm->Chart1), (QList<double>{3.1, 3.3}));
        QCOMPARE(frm->Chart1->Bar(0).X, 1.0);
        QCOMPARE(frm->Chart1->Bar(1).X, 3.0);
        frm->Chart1->resize(400, 300);
        for (const double tick : frm->Chart1->LeftTicks(frm->Chart1->size())) QVERIFY(tick <= 10);
    }

    void deleteButtonsAskFirst() {
        Open(Settings(ttSF, -1, -1, false));
        QCOMPARE(frm->Chart1->BarCount(), 3);
        Expect(QStringLiteral("Akt.Datenaatz löschen?"), TModalResult::mrAbort);
        frm->btnDelNeuesten->click();
        QCOMPARE(frm->Chart1->BarCount(), 3);
        Expect(QStringLiteral("Akt.Datenaatz löschen?"), TModalResult::mrOK);
        frm->btnDelNeuesten->click();
        QCOMPARE(Scores(*frm->Chart1), (QList<double>{3.1, 3.2}));
        Expect(QStringLiteral("Letzte 10 Datenaätze löschen?"), TModalResult::mrOK);
        frm->btnDelAelteste10->click();
        QCOMPARE(frm->Chart1->BarCount(), 0);
        QCOMPARE(dm->SetTstAuswahl(Settings(ttWO, 0, -1, false), true), quint32(7)); // others untouched
    }

    // Deleting the results selected in the grid (several with Ctrl), after
    // a question naming how many, by the button, the grid's context menu or
    // its Delete key: the chart follows, the other results stay, and the
    // file loses the same rows.
    void deletingSelectedResults_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("button") << "button";
        QTest::newRow("context menu") << "menu";
        QTest::newRow("Delete key") << "key";
    }
    void deletingSelectedResults() {
        QFETCH(QString, way);
        dm->Absp(); // the fixture's results in the file
        ShowOn(Settings(ttSF, -1, -1, false));
        auto *grid = frm->VELJVDBUltimGridEx1;
        QCOMPARE(Scores(*frm->Chart1), (QList<double>{3.1, 3.2, 3.3}));
        QVERIFY(!frm->btnDelAuswahl->isEnabled());
        QVERIFY(!frm->actnDelAuswahl->isEnabled());
        ClickRow(0);
        ClickRow(2, Qt::ControlModifier);
        QCOMPARE(grid->selectionModel()->selectedRows().size(), 2);
        QVERIFY(frm->btnDelAuswahl->isEnabled());
        Expect(QStringLiteral("2 ausgewählte Ergebnisse löschen?"), TModalResult::mrYes);
        if (way == QStringLiteral("button")) {
            frm->btnDelAuswahl->click();
        } else if (way == QStringLiteral("menu")) {
            QCOMPARE(grid->contextMenuPolicy(), Qt::ActionsContextMenu);
            QVERIFY(grid->actions().contains(frm->actnDelAuswahl));
            frm->actnDelAuswahl->trigger();
        } else {
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Delete);
        }
        QVERIFY2(FExpected.isEmpty(), "the question was not asked");
        QCOMPARE(Scores(*frm->Chart1), (QList<double>{3.2}));
        QCOMPARE(grid->model()->rowCount(), 1);
        QVERIFY(!frm->btnDelAuswahl->isEnabled());
        QCOMPARE(dm->SetTstAuswahl(Settings(ttWO, 0, -1, false), true), quint32(7)); // the others stay
        QCOMPARE(FileScores(ttSF), (QList<double>{3.2}));
        QCOMPARE(FileScores(ttWO).size(), 7);
    }

    // "Nein" deletes nothing; one selected result is named in the singular.
    void answeringNoKeepsTheResults() {
        dm->Absp();
        ShowOn(Settings(ttSF, -1, -1, false));
        ClickRow(1);
        Expect(QStringLiteral("1 ausgewähltes Ergebnis löschen?"), TModalResult::mrNo);
        frm->btnDelAuswahl->click();
        QCOMPARE(Scores(*frm->Chart1), (QList<double>{3.1, 3.2, 3.3}));
        QCOMPARE(FileScores(ttSF), (QList<double>{3.1, 3.2, 3.3}));
    }

    // Keeps the rule: in a grid sorted by a column the rows the player
    // picked are the rows deleted, not the rows at the same places of the table.
    void sortedGridDeletesThePickedRows() {
        ShowOn(Settings(ttSF, -1, -1, false));
        frm->VELJVDBUltimGridEx1->TitleClick(4); // by run length: -1 (3.2), 150 (3.3), 240 (3.1)
        ClickRow(0);
        ClickRow(1, Qt::ShiftModifier);
        Expect(QStringLiteral("2 ausgewählte Ergebnisse löschen?"), TModalResult::mrYes);
        frm->btnDelAuswahl->click();
        QCOMPARE(Scores(*frm->Chart1), (QList<double>{3.1}));
    }

    // Keeps the rule: a deletion the file cannot take is reported in German
    // and loses nothing: the file keeps every row until the next write succeeds.
    void failedWriteSaysSoAndLosesNothing() {
        dm->Absp();
        ShowOn(Settings(ttSF, -1, -1, false));
        ClickRow(0);
        ClickRow(1, Qt::ControlModifier);
        Expect(QStringLiteral("2 ausgewählte Ergebnisse löschen?"), TModalResult::mrYes);
        Expect(QStringLiteral("Die Löschung wurde nicht in der Datei gespeichert"), TModalResult::mrOK);
        {
            test::TWriteFaults faults(1, test::TWriteFaults::Fail, ENOSPC);
            frm->btnDelAuswahl->click();
        }
        QVERIFY(FAsked.last().contains(QStringLiteral("Der Datenträger ist voll.")));
        QCOMPARE(Scores(*frm->Chart1), (QList<double>{3.3}));
        QCOMPARE(FileScores(ttSF), (QList<double>{3.1, 3.2, 3.3}));
        QCOMPARE(FileScores(ttWO).size(), 7);
        dm->Absp(); // the next write takes the deletion along
        QCOMPARE(FileScores(ttSF), (QList<double>{3.3}));
        QCOMPARE(FileScores(ttWO).size(), 7);
    }

    // CSV of the selection (UTF-8, ";", decimal comma, head line) and the
    // chart as a PNG, to files the player picks; cancelling writes nothing.
    void exportWritesTheSelection() {
        QTemporaryDir dir;
        Open(WordList(1, 2, true, -1));
        QStringList captions;
        QString next = dir.filePath(QStringLiteral("liste.csv"));
        TfrmGesStatKOGMED::ChooseSaveFile = [&](QWidget *, const QString &caption, const QString &, const QString &) {
            captions << caption;
            return next;
        };
        frm->actnExportCsv->trigger();
        QFile csv(dir.filePath(QStringLiteral("liste.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray bytes = csv.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF")); // UTF-8 with its mark, for spreadsheet programs
        const QString expected = QStringLiteral(
            "Datum und Uhrzeit;Übung;Einstellung;Zeitvorgabe (s);Kennzahl\r\n"
            "10.03.2025 01:00:00;Wortliste;Wortart: Namen, Groesse: schwer, Zwischentest: ja;240;7,10\r\n"
            "10.03.2025 02:00:00;Wortliste;Wortart: Namen, Groesse: schwer, Zwischentest: ja;120;7,20\r\n"
            "10.03.2025 05:00:00;Wortliste;Wortart: Namen, Groesse: schwer, Zwischentest: ja;240;7,50\r\n");
        QCOMPARE(QString::fromUtf8(bytes.mid(3)), expected);

        frm->sEdtTstNo->setValue(5);
        frm->chkBxFlt1->setChecked(false);
        frm->cmbbxFlt1->setCurrentIndex(6);
        QVERIFY(frm->CsvText().endsWith(QStringLiteral("10.03.2025 02:00:00;Rechnen;Stellen: 7, Einkauf: nein;;5,20\r\n")));

        next = dir.filePath(QStringLiteral("bild.png"));
        frm->Chart1->resize(320, 240);
        frm->actnExportPng->trigger();
        const QImage png(dir.filePath(QStringLiteral("bild.png")));
        const QImage shown = frm->ExportPicture(frm->devicePixelRatioF());
        QCOMPARE(png.size(), shown.size());
        QCOMPARE(png, shown.convertToFormat(png.format()));

        next.clear(); // cancelled
        frm->actnExportPng->trigger();
        QCOMPARE(captions, (QStringList{"Kennzahlen exportieren", "Diagramm exportieren", "Diagramm exportieren"}));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);

        // A file that cannot be written is reported.
        next = dir.filePath(QStringLiteral("fehlt/liste.csv"));
        Expect(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden:\r\n").arg(next), TModalResult::mrOK);
        frm->actnExportCsv->trigger();
    }

    // The window's own fonts are sized in pixels, as given for it, so it
    // looks the same at every screen resolution.
    void fontsAreSizedInPixels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("px");
        QTest::addColumn<bool>("bold");
        QTest::newRow("form") << "frmGesStatKOGMED" << "Times New Roman" << 15 << true;
        QTest::newRow("Übungs-Nr") << "Label1" << "Arial" << 13 << true;
        QTest::newRow("exercise name") << "lblTstArtCap" << "Times New Roman" << 21 << true;
        QTest::newRow("Spreizung") << "Label2" << "Arial" << 13 << false;
        QTest::newRow("Schliessen") << "btnSchliessen" << "Arial" << 13 << true;
        QTest::newRow("explanation") << "lblGraphPositioningErklrg" << "Times New Roman" << 15 << false;
    }
    void fontsAreSizedInPixels() {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(int, px);
        QFETCH(bool, bold);
        QWidget *w = name == frm->objectName() ? frm.get() : frm->findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(w->font().family(), family);
        QCOMPARE(w->font().pixelSize(), px);
        QCOMPARE(w->font().bold(), bold);
    }

    // Rule: no text of the window is cut, for any exercise number: every
    // label, box, group title and list entry has the room it asks for.
    void everyTextFitsForEveryExercise_data() {
        QTest::addColumn<int>("no");
        for (int no = 1; no <= ExerciseNoCount(); ++no) QTest::addRow("exercise %d", no) << no;
    }
    void everyTextFitsForEveryExercise() {
        QFETCH(int, no);
        Open(WordList(2, 1, true, 240));
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        frm->sEdtTstNo->setValue(no);
        frm->ckBxFltZeit->setChecked(true);
        QCoreApplication::processEvents();
        QStringList cut;
        const auto check = [&cut](QWidget *w, const QSize &wanted) {
            if (wanted.width() > w->width() || wanted.height() > w->height())
                cut << QStringLiteral("%1 %2x%3 in %4x%5")
                           .arg(w->objectName())
                           .arg(wanted.width())
                           .arg(wanted.height())
                           .arg(w->width())
                           .arg(w->height());
        };
        for (QWidget *w : frm->findChildren<QWidget *>()) {
            if (!w->isVisible()) continue;
            if (auto *l = qobject_cast<QLabel *>(w)) {
                if (l->text().isEmpty()) continue;
                if (l->wordWrap()) {
                    // A wrapped text needs its height; a word longer than the line is cut.
                    const QFontMetrics fm(l->font());
                    const QRect room = l->contentsRect();
                    int widest = 0;
                    for (const QString &word : l->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                        widest = std::max(widest, fm.horizontalAdvance(word));
                    if (widest > room.width() - 2 * l->margin() - l->indent() * 0)
                        cut << l->objectName() + QStringLiteral(": a word is wider than the line");
                    check(l, QSize(l->width(), l->heightForWidth(l->width())));
                } else {
                    check(l, l->minimumSizeHint());
                }
            } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QSpinBox *>(w) || qobject_cast<QPushButton *>(w)) {
                check(w, w->minimumSizeHint().expandedTo(QSize(w->sizeHint().width(), 0)));
            } else if (auto *c = qobject_cast<QComboBox *>(w)) {
                check(c, QSize(c->sizeHint().width(), c->minimumSizeHint().height()));
            } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
                const QFontMetrics fm(g->font());
                check(g, QSize(fm.horizontalAdvance(g->title()) + 8, 0));
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // Keeps the rule: the exported chart carries a title with the exercise,
    // the setting and the days of the results, and has the pixel density
    // asked for (the export asks for the screen's).
    void exportedPictureHasTitleAtPixelDensity_data() {
        QTest::addColumn<TVELPTstEinstellDta>("rec");
        QTest::addColumn<double>("dpr");
        QTest::addColumn<QStringList>("title");
        const QStringList wordList{"Wortliste", "Wortart: Namen, Groesse: schwer, Zwischentest: ja, Zeitvorgabe: 4 min",
                                   "2 Ergebnisse vom 10.03.2025"};
        QTest::newRow("word list at 1") << WordList(1, 2, true, 240) << 1.0 << wordList;
        QTest::newRow("word list at 2") << WordList(1, 2, true, 240) << 2.0 << wordList;
        QTest::newRow("bubbles, 150 s") << Settings(ttSF, -1, 150, false) << 1.5
                                        << QStringList{"Wieviel Blasen?", "Zeitvorgabe: 150 s", "1 Ergebnis vom 10.03.2025"};
        QTest::newRow("arithmetic, every length")
            << Settings(ttRe, 6, -1, false) << 1.0
            << QStringList{"Rechnen", "Stellen: 7, Einkauf: nein, jede Zeitvorgabe", "1 Ergebnis vom 10.03.2025"};
        QTest::newRow("nothing stored") << Settings(ttMM, 2, -1, true) << 2.0
                                        << QStringList{"Kartenfeld", "Feldgroesse: Größe 5, Graphisch: ja, jede Zeitvorgabe",
                                                       "Keine gespeicherten Ergebnisse für diese Auswahl"};
    }
    void exportedPictureHasTitleAtPixelDensity() {
        QFETCH(TVELPTstEinstellDta, rec);
        QFETCH(double, dpr);
        QFETCH(QStringList, title);
        Open(rec);
        QCOMPARE(frm->ExportTitleLines(), title);
        frm->Chart1->resize(320, 240);
        const QImage img = frm->ExportPicture(dpr);
        QCOMPARE(img.devicePixelRatio(), dpr);
        const QImage chart = frm->Chart1->Picture(dpr);
        QCOMPARE(img.width(), chart.width());
        const int titleHeight = img.height() - chart.height();
        QVERIFY(titleHeight > 30 * dpr);
        // The chart below the title, the title's writing above it.
        QCOMPARE(img.copy(0, titleHeight, img.width(), chart.height()), chart.convertToFormat(img.format()));
        int dark = 0;
        for (int y = 0; y < titleHeight; ++y)
            for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 128;
        QVERIFY(dark > 100 * dpr * dpr);
    }

    // Shown modally, set up anew at every showing, closed by Escape.
    void modalShowingClosesWithEscape() {
        frm->Init(Settings(ttSF, -1, -1, false));
        QList<int> shown;
        TfrmGesStatKOGMED::OnShown = [&shown](TfrmGesStatKOGMED *w) {
            shown << w->sEdtTstNo->value() << w->Chart1->BarCount() << int(w->isVisible());
            QTest::keyClick(w, Qt::Key_Escape);
        };
        frm->ShowModal();
        QVERIFY(!frm->isVisible());
        frm->Init(WordList(1, 2, true, 240));
        frm->ShowModal();
        QCOMPARE(shown, (QList<int>{3, 3, 1, 6, 2, 1}));
    }
    // The grid keeps its layout in the section named after it; a file that
    // still has the old section "frmGesStatKOGMED.VELJVDBUltimGridEx1" is
    // read once, and the layout then lives only under the new name.
    void gridLayoutSection_data() {
        QTest::addColumn<bool>("newSectionToo");
        QTest::addColumn<int>("expectedWidth");
        QTest::addColumn<int>("expectedFirstId");
        QTest::newRow("old section only") << false << 111 << 1;
        QTest::newRow("both: the new one wins") << true << 77 << 2;
    }
    void gridLayoutSection() {
        QFETCH(bool, newSectionToo);
        QFETCH(int, expectedWidth);
        QFETCH(int, expectedFirstId);
        const QString oldSection = QStringLiteral("frmGesStatKOGMED.VELJVDBUltimGridEx1");
        const QString section = QStringLiteral("VELJVDBUltimGridEx1");
        frm.reset(); // the window made by init() would write its layout
        TVELIniEx &ini = SharedIni();
        ini.EraseSection(oldSection);
        ini.EraseSection(section);
        ini.WriteInteger(oldSection, QStringLiteral("W2"), 111);
        ini.WriteInteger(oldSection, QStringLiteral("O0"), 1);
        ini.WriteInteger(oldSection, QStringLiteral("O1"), 0);
        if (newSectionToo) {
            ini.WriteInteger(section, QStringLiteral("W2"), 77);
            ini.WriteInteger(section, QStringLiteral("O0"), 2);
            ini.WriteInteger(section, QStringLiteral("O2"), 0);
        }
        frm = std::make_unique<TfrmGesStatKOGMED>();
        frm->SetLDM1(dm.get());
        QVERIFY(!ini.SectionExists(oldSection));
        Open(Settings(ttSF, -1, -1, false));
        auto *grid = frm->VELJVDBUltimGridEx1;
        QCOMPARE(grid->IniSection(), section);
        QCOMPARE(grid->ColumnWidth(2), expectedWidth);
        QCOMPARE(grid->ColumnIdAt(0), expectedFirstId);
        grid->SetColumnWidth(3, 93);
        frm.reset();
        // What a fresh read of the file finds.
        TVELIni file(ini.FileName());
        QVERIFY(!file.SectionExists(oldSection));
        QCOMPARE(file.ReadInteger(section, QStringLiteral("W2"), -9), expectedWidth);
        QCOMPARE(file.ReadInteger(section, QStringLiteral("W3"), -9), 93);
        QCOMPARE(file.ReadInteger(section, QStringLiteral("O0"), -9), expectedFirstId);
    }
};

QTEST_MAIN(TstOverallStatisticsWindow)
#include "tst_overall_statistics_window.moc"
