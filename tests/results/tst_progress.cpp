// The progress overview: the steps of the calendar, the trend rule, the
// numbers of a small fixture of stored results (calendar, streaks, best
// score, last day, trend per exercise), a row that opens the overall
// statistics on its exercise, and the export.
#include "bar_chart.h"
#include "colors.h"
#include "contrast_color.h"
#include "declarations.h"
#include "dialog_service.h"
#include "kinds.h"
#include "overall_statistics_window.h"
#include "program_folder.h"
#include "progress.h"
#include "progress_window.h"
#include "result_rows.h"
#include "result_store.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace kog;

namespace {

using test::AddResult;

const QDate Today(2026, 12, 17);

QDateTime At(const QDate &day, int hour) { return QDateTime(day, QTime(hour, 0)); }
QDate Dec(int day) { return QDate(2026, 12, day); }

// The fixture: every row is named by its day and score.
//   Dec 17: 1 run, Dec 16: 2, Dec 15: 4, Dec 14: 1, Dec 12: 1, Dec 10: 3, Dec 9: 1;
//   Mar 2 to 6: one run a day (the longest streak, five days); Jun 1; Nov 1, 2025 (before the calendar).
void FillResults(TLDM1 &dm) {
    AddResult(dm, ttMT, At(Dec(10), 9), 4.0); // memorise text: rising
    AddResult(dm, ttMT, At(Dec(15), 9), 5.0);
    AddResult(dm, ttMT, At(Dec(16), 9), 6.0);
    AddResult(dm, ttMT, At(Dec(17), 9), 8.0, 2, 0, false, 240); // newest: digits, 4 minutes
    AddResult(dm, ttGE, At(Dec(10), 10), 6.0); // faces: falling
    AddResult(dm, ttGE, At(Dec(15), 10), 5.0);
    AddResult(dm, ttGE, At(Dec(16), 22), 4.0);
    AddResult(dm, ttSF, At(Dec(15), 11), 3.0, -1, -1); // bubbles: two runs, no trend
    AddResult(dm, ttSF, At(Dec(15), 12), 3.2, -1, -1);
    AddResult(dm, ttRe, At(Dec(9), 8), 5.5, 3, -1, true); // arithmetic: level
    AddResult(dm, ttRe, At(Dec(12), 8), 5.6, 3, -1, true);
    AddResult(dm, ttRe, At(Dec(14), 8), 5.4, 3, -1, true);
    AddResult(dm, ttWO, At(QDate(2026, 6, 1), 18), 9.0); // word list: best long ago
    AddResult(dm, ttWO, At(Dec(10), 18), 7.5);
    AddResult(dm, ttMM, At(QDate(2025, 11, 1), 7), 2.0, 1, -1); // card field: before the calendar
    for (int d = 2; d <= 6; ++d) AddResult(dm, ttWE, At(QDate(2026, 3, d), 12), d + 1.0, -1, -1);
    // The name texts were never played.
}

} // namespace

class TstProgress : public QObject {
    Q_OBJECT

    std::unique_ptr<TLDM1> dm;
    QStringList FAsked;

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::English)); // the numbers are German whatever the system says
        InitKindUnit();
        InitDeclarationsUnit();
        InitProgramUserFolder();
        SetDialogHandler([this](const TDialogRequest &r) {
            FAsked << r.text;
            return TModalResult::mrOK;
        });
    }
    void init() {
        QDir(ProgramDataFolder()).removeRecursively();
        FAsked.clear();
        dm = std::make_unique<TLDM1>();
        dm->Open();
        FillResults(*dm);
    }
    void cleanup() {
        TfrmGesStatKOGMED::OnShown = nullptr;
        TfrmGesStatKOGMED::ChooseSaveFile = nullptr;
        dm.reset();
        QVERIFY2(FAsked.isEmpty(), qPrintable(FAsked.join(QStringLiteral(" | "))));
    }

    void activitySteps_data() {
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("step");
        QTest::newRow("none") << 0 << int(asNone);
        QTest::newRow("one") << 1 << int(asOne);
        QTest::newRow("two") << 2 << int(asFew);
        QTest::newRow("three") << 3 << int(asFew);
        QTest::newRow("four") << 4 << int(asMany);
        QTest::newRow("twenty") << 20 << int(asMany);
    }
    void activitySteps() {
        QFETCH(int, runs);
        QFETCH(int, step);
        QCOMPARE(int(ActivityStepOf(runs)), step);
    }

    // Keeps the rule: the calendar's steps differ in lightness, clearly, so
    // they can be told apart without telling colours apart.
    void stepsDifferInLightness() {
        const TActivityStep steps[] = {asNone, asOne, asFew, asMany};
        for (int i = 1; i < 4; ++i) {
            const int brighter = TVELProgressCalendar::StepColor(steps[i - 1]).lightness();
            const int darker = TVELProgressCalendar::StepColor(steps[i]).lightness();
            QVERIFY2(brighter - darker >= 40, qPrintable(QStringLiteral("step %1").arg(i)));
        }
    }

    void trendRule_data() {
        QTest::addColumn<QList<double>>("days");
        QTest::addColumn<QList<double>>("scores");
        QTest::addColumn<int>("trend");
        QTest::newRow("rising") << QList<double>{0, 10, 20} << QList<double>{5, 6, 7} << int(trSteigend);
        QTest::newRow("falling") << QList<double>{0, 10, 20} << QList<double>{7, 6, 5} << int(trFallend);
        QTest::newRow("level with noise") << QList<double>{0, 1, 2, 3} << QList<double>{5, 5.3, 4.9, 5.1}
                                          << int(trGleichbleibend);
        QTest::newRow("rise under the band") << QList<double>{0, 15, 29} << QList<double>{5, 5.2, 5.45}
                                             << int(trGleichbleibend);
        QTest::newRow("rise of the band") << QList<double>{0, 1, 2} << QList<double>{5, 5.25, 5.5} << int(trSteigend);
        QTest::newRow("fall of the band") << QList<double>{0, 1, 2} << QList<double>{5.5, 5.25, 5} << int(trFallend);
        QTest::newRow("two runs") << QList<double>{0, 5} << QList<double>{1, 9} << int(trKeineAngabe);
        QTest::newRow("all at one moment") << QList<double>{3, 3, 3} << QList<double>{1, 5, 9} << int(trGleichbleibend);
        // The rise is that of the line from the first to the last run, not per day:
        // three runs in one hour that climb count as rising, not as steeply so.
        QTest::newRow("within one hour") << QList<double>{0, 0.02, 0.04} << QList<double>{4, 5, 6} << int(trSteigend);
        QTest::newRow("unordered") << QList<double>{20, 0, 10} << QList<double>{7, 5, 6} << int(trSteigend);
    }
    void trendRule() {
        QFETCH(QList<double>, days);
        QFETCH(QList<double>, scores);
        QFETCH(int, trend);
        QCOMPARE(int(TrendOf(std::vector<double>(days.begin(), days.end()),
                             std::vector<double>(scores.begin(), scores.end()))),
                 trend);
    }

    void calendarStartsTwelveMonthsBackOnAMonday_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("first");
        QTest::newRow("17.12.2026") << Today << QDate(2025, 12, 29);
        QTest::newRow("01.01.2027") << QDate(2027, 1, 1) << QDate(2026, 1, 26);
        QTest::newRow("29.02.2028, March begins on a Monday") << QDate(2028, 2, 29) << QDate(2027, 3, 1);
    }
    void calendarStartsTwelveMonthsBackOnAMonday() {
        QFETCH(QDate, today);
        QFETCH(QDate, first);
        QCOMPARE(CalendarStart(today), first);
        QCOMPARE(first.dayOfWeek(), 1);
    }

    void calendarCountsRunsPerDay_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("step");
        QTest::newRow("17.12.") << Dec(17) << 1 << int(asOne);
        QTest::newRow("16.12., one run late at night") << Dec(16) << 2 << int(asFew);
        QTest::newRow("15.12.") << Dec(15) << 4 << int(asMany);
        QTest::newRow("13.12., none") << Dec(13) << 0 << int(asNone);
        QTest::newRow("10.12.") << Dec(10) << 3 << int(asFew);
        QTest::newRow("01.06.") << QDate(2026, 6, 1) << 1 << int(asOne);
        QTest::newRow("04.03.") << QDate(2026, 3, 4) << 1 << int(asOne);
        QTest::newRow("01.11.2025, before the calendar") << QDate(2025, 11, 1) << 0 << int(asNone);
    }
    void calendarCountsRunsPerDay() {
        QFETCH(QDate, day);
        QFETCH(int, runs);
        QFETCH(int, step);
        const TProgress p = ProgressOf(*dm, Today);
        QCOMPARE(p.CalendarRuns(day), runs);
        QCOMPARE(int(ActivityStepOf(p.CalendarRuns(day))), step);
        QCOMPARE(p.TotalRuns, 20);
        QCOMPARE(static_cast<qint64>(p.DayRuns.size()), p.CalendarFirst.daysTo(Today) + 1);
        // The window's calendar paints each day in the colour of its step.
        TfrmFortschritt frm;
        frm.SetLDM1(dm.get());
        frm.Fill(Today);
        frm.pbKalender->resize(frm.pbKalender->sizeHint());
        const QRect r = frm.pbKalender->DayRect(day);
        if (day < p.CalendarFirst) {
            QVERIFY(r.isEmpty());
            return;
        }
        QCOMPARE(frm.pbKalender->DayAt(r.center()), day);
        const QImage img = frm.pbKalender->grab().toImage();
        const qreal dpr = img.devicePixelRatio();
        QCOMPARE(img.pixelColor((QPointF(r.center()) * dpr).toPoint()), TVELProgressCalendar::StepColor(TActivityStep(step)));
    }

    // Keeps the rule: the streaks count the days with at least one stored
    // run, whatever the exercise and however the selection of the overall
    // statistics stands.
    void streaksOfDaysWithARun() {
        TVELPTstEinstellDta rec;
        SetEinstellTstArt(rec, ttSF);
        dm->SetTstAuswahl(rec, true); // a selection left by the overall statistics
        TfrmFortschritt frm;
        frm.SetLDM1(dm.get());
        frm.Fill(Today);
        QCOMPARE(frm.Progress().Streak.Current, 4); // 14. to 17.12.
        QCOMPARE(frm.Progress().Streak.Longest, 5); // 2. to 6.3.
        QCOMPARE(frm.lblSerieAktuell->text(), QStringLiteral("Aktuelle Serie: 4 Tage in Folge"));
        QCOMPARE(frm.lblSerieLaengste->text(), QStringLiteral("Längste Serie: 5 Tage in Folge"));
        QCOMPARE(dm->cdsErgeb->RecordCount(), 2); // the selection stays
        // A day later without a run the streak still stands; two days later it is over.
        frm.Fill(Dec(18));
        QCOMPARE(frm.lblSerieAktuell->text(), QStringLiteral("Aktuelle Serie: 4 Tage in Folge"));
        frm.Fill(Dec(19));
        QCOMPARE(frm.lblSerieAktuell->text(), QStringLiteral("Aktuelle Serie: 0 Tage in Folge"));
    }

    void rowPerExercise_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("best");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("trend");
        QTest::addColumn<int>("scores");
        QTest::newRow("1 Merktext") << 0 << "Merktext" << "8,00" << "17.12.2026" << "↗ steigend" << 4;
        QTest::newRow("2 Gesichter, last run late at night") << 1 << "Gesichter" << "6,00" << "16.12.2026" << "↘ fallend" << 3;
        QTest::newRow("3 Blasen, two runs") << 2 << "Wieviel Blasen?" << "3,20" << "15.12.2026" << "– zu wenige Ergebnisse" << 2;
        QTest::newRow("4 Kartenfeld, long ago") << 3 << "Kartenfeld" << "2,00" << "01.11.2025" << "– zu wenige Ergebnisse" << 1;
        QTest::newRow("5 Rechnen") << 4 << "Rechnen" << "5,60" << "14.12.2026" << "→ gleichbleibend" << 3;
        QTest::newRow("6 Wortliste, best before the 30 days") << 5 << "Wortliste" << "9,00" << "10.12.2026" << "– zu wenige Ergebnisse" << 2;
        QTest::newRow("7 Namenstexte, never played") << 6 << "Namenstexte" << "–" << "noch nicht gespielt" << "–" << 0;
        QTest::newRow("8 Wiedererkennung") << 7 << "WiedererkennungGraph" << "7,00" << "06.03.2026" << "– zu wenige Ergebnisse" << 5;
    }
    void rowPerExercise() {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(QString, best);
        QFETCH(QString, last);
        QFETCH(QString, trend);
        QFETCH(int, scores);
        TfrmFortschritt frm;
        frm.SetLDM1(dm.get());
        frm.Fill(Today);
        QCOMPARE(frm.grdUebungen->rowCount(), 8);
        QCOMPARE(frm.CellText(row, TfrmFortschritt::colUebung), name);
        QCOMPARE(frm.CellText(row, TfrmFortschritt::colBestwert), best);
        QCOMPARE(frm.CellText(row, TfrmFortschritt::colZuletzt), last);
        QCOMPARE(frm.CellText(row, TfrmFortschritt::colTrend), trend);
        QCOMPARE(frm.Progress().Exercises[static_cast<size_t>(row)].LastScores.size(), scores);
        // The line is described in words for screen readers, also when there is none.
        QVERIFY(!frm.CellText(row, TfrmFortschritt::colVerlauf).isEmpty());
    }

    void lastScoresAreTheNewestThirty() {
        for (int i = 0; i < 40; ++i) AddResult(*dm, ttSF, At(QDate(2026, 7, 1).addDays(i), 9), i / 4.0, -1, -1);
        const TProgress p = ProgressOf(*dm, Today);
        const TExerciseProgress &sf = p.Exercises[2];
        QCOMPARE(sf.Runs, 42);
        QCOMPARE(sf.LastScores.size(), 30);
        QCOMPARE(sf.LastScores.first(), 12 / 4.0); // the 13th of the July runs
        QCOMPARE(sf.LastScores.last(), 3.2);       // the newest, in December
        QCOMPARE(sf.Best, 39 / 4.0);
    }

    // A click on a row, and Enter on it, opens the overall statistics on
    // that exercise with the setting of its newest run.
    void rowOpensOverallStatistics_data() {
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("exerciseNo");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("bars");
        QTest::newRow("click on Gesichter") << false << 1 << 2 << "Gesichter" << 3;
        QTest::newRow("Enter on Rechnen") << true << 4 << 5 << "Rechnen" << 3;
        // The newest memorise-text run: digits and 4 minutes, so only it is comparable.
        QTest::newRow("click on Merktext") << false << 0 << 1 << "Merktext" << 1;
        QTest::newRow("Enter on Wiedererkennung") << true << 7 << 8 << "WiedererkennungGraph" << 5;
    }
    void rowOpensOverallStatistics() {
        QFETCH(bool, keyboard);
        QFETCH(int, row);
        QFETCH(int, exerciseNo);
        QFETCH(QString, caption);
        QFETCH(int, bars);
        TfrmGesStatKOGMED ges;
        ges.SetLDM1(dm.get());
        TfrmFortschritt frm;
        frm.SetLDM1(dm.get());
        frm.SetOverallStatistics(&ges);
        frm.Fill(Today);
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        int shownNo = -1, shownBars = -1;
        QString shownCaption;
        TfrmGesStatKOGMED::OnShown = [&](TfrmGesStatKOGMED *w) {
            shownNo = w->sEdtTstNo->value();
            shownCaption = w->lblTstArtCap->text();
            shownBars = w->Chart1->BarCount();
            w->reject();
        };
        if (keyboard) {
            frm.grdUebungen->setFocus();
            frm.grdUebungen->setCurrentCell(row, 0);
            QTest::keyClick(frm.grdUebungen, Qt::Key_Return);
        } else {
            const QRect cell = frm.grdUebungen->visualRect(frm.grdUebungen->model()->index(row, 0));
            QTest::mouseClick(frm.grdUebungen->viewport(), Qt::LeftButton, {}, cell.center());
        }
        QCOMPARE(shownNo, exerciseNo);
        QCOMPARE(shownCaption, caption);
        QCOMPARE(shownBars, bars);
        QVERIFY(frm.isVisible()); // the overview stays open behind
    }

    // The overview as a PNG through the export path of the statistics.
    void exportWritesThePicture() {
        QTemporaryDir dir;
        TfrmFortschritt frm;
        frm.SetLDM1(dm.get());
        frm.Fill(Today);
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        QString caption;
        TfrmGesStatKOGMED::ChooseSaveFile = [&](QWidget *, const QString &c, const QString &, const QString &) {
            caption = c;
            return dir.filePath(QStringLiteral("fortschritt.png"));
        };
        frm.btnExport->click();
        QCOMPARE(caption, QStringLiteral("Fortschritt exportieren"));
        const QImage png(dir.filePath(QStringLiteral("fortschritt.png")));
        QVERIFY(!png.isNull());
        QCOMPARE(png.size(), frm.ExportPicture(frm.devicePixelRatioF()).size());
        QCOMPARE(png.size(), frm.pnlInhalt->size() * frm.devicePixelRatioF());
    }

    // Keeps the rule: texts on the page colour take its contrasting colour.
    void textsReadableOnThePageColour_data() {
        QTest::addColumn<TColor>("page");
        QTest::newRow("blue") << TColor(cl::clBlue);
        QTest::newRow("yellow") << TColor(cl::clYellow);
    }
    void textsReadableOnThePageColour() {
        QFETCH(TColor, page);
        const TColor before = GlobalParams.clrTstHintergrdFarbe;
        GlobalParams.clrTstHintergrdFarbe = page;
        TfrmFortschritt frm;
        GlobalParams.clrTstHintergrdFarbe = before;
        const QColor text = ToQColor(ContrastTextColor(page));
        for (QLabel *l : {frm.lblUeberschrift, frm.lblSerieAktuell, frm.lblSerieLaengste, frm.lblHinweis})
            QCOMPARE(l->palette().color(QPalette::WindowText), text);
        QCOMPARE(frm.palette().color(QPalette::Window), ToQColor(page));
    }

    // Keeps the rule: every column has room for its title and its texts,
    // and the table shows all its columns and rows without scrolling.
    void everyTextFits() {
        TfrmFortschritt frm;
        frm.SetLDM1(dm.get());
        frm.Fill(Today);
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        QHeaderView *h = frm.grdUebungen->horizontalHeader();
        const QFontMetrics head(h->font()), cell(frm.grdUebungen->font());
        int total = 0;
        for (int c = 0; c < TfrmFortschritt::colCount; ++c) {
            total += h->sectionSize(c);
            const QString title = frm.grdUebungen->horizontalHeaderItem(c)->text();
            QVERIFY2(head.horizontalAdvance(title) + 12 <= h->sectionSize(c), qPrintable(title));
            if (c == TfrmFortschritt::colVerlauf) continue; // a line, not a text
            for (int r = 0; r < frm.grdUebungen->rowCount(); ++r)
                QVERIFY2(cell.horizontalAdvance(frm.CellText(r, c)) + 8 <= h->sectionSize(c), qPrintable(frm.CellText(r, c)));
        }
        QVERIFY(total <= frm.grdUebungen->viewport()->width());
        QVERIFY(frm.grdUebungen->viewport()->height() >=
                frm.grdUebungen->rowCount() * frm.grdUebungen->verticalHeader()->defaultSectionSize());
        QVERIFY(frm.pbKalender->width() >= frm.pbKalender->sizeHint().width());
    }

    void keysAndNames() {
        TfrmFortschritt frm;
        frm.SetLDM1(dm.get());
        frm.Fill(Today);
        QCOMPARE(frm.windowTitle(), QStringLiteral("Fortschritt"));
        QCOMPARE(frm.HelpContext(), 1007);
        QCOMPARE(frm.property("helpContext").toInt(), 1007);
        for (QWidget *w : {static_cast<QWidget *>(frm.grdUebungen), static_cast<QWidget *>(frm.btnExport),
                           static_cast<QWidget *>(frm.btnSchliessen), static_cast<QWidget *>(frm.pbKalender)})
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        QCOMPARE(frm.btnExport->accessibleName(), QStringLiteral("Als PNG-Bild exportieren"));
        QVERIFY(frm.grdUebungen->focusPolicy() & Qt::TabFocus);
        QVERIFY(!(frm.pbKalender->focusPolicy() & Qt::TabFocus));
        // The grid's header row names the columns.
        QCOMPARE(frm.grdUebungen->horizontalHeaderItem(TfrmFortschritt::colTrend)->text(), QStringLiteral("Trend (30 Tage)"));
    }
};

QTEST_MAIN(TstProgress)
#include "tst_progress.moc"
