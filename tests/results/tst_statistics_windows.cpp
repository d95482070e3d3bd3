/*
 * Checks the short statistics window: its fixed names, captions and geometry, what it shows for a
 * run built with StartRunStats, CountAnswer and TickRunStats and opened with ShowStatistikKurz,
 * and how it closes. The window is read through the static TfrmStat0::OnShown hook while it is on
 * screen. The hook copies the widgets into a TShown and then closes the window so
 * ShowStatistikKurz can return. Cleanup clears the hook after every test, and RowsWithoutGap
 * checks the level group's layout on the live widgets.
 */
#include "run_stats.h"
#include "statistics_windows.h"

#include <QGroupBox>
#include <algorithm>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace kog;

namespace {

// Builds a settings record with only the test kind set through SetEinstellTstArt, so each case
// differs in kind alone.
TVELPTstEinstellDta Settings(TVELTstArt kind) {
    TVELPTstEinstellDta rec;
    SetEinstellTstArt(rec, kind);
    return rec;
}

// What the short statistics showed, read while the window was on screen.
struct TShown {
    bool groupShown = false;
    QString groupTitle;
    bool averageShown = false;
    QString maxCaption;
    QStringList values; // GesZeit, AvergTime, TstNr, AnzVers, AnzVersOK, ProzOK, AvergLen, MaxLen
    QString score;
    // Result of RowsWithoutGap, taken while the window is laid out on screen.
    bool rowsWithoutGap = false;
};

// Every row of the group holds a shown label, from the first row down to
// the group's bottom, and the group below it does not overlap.
bool RowsWithoutGap(const TfrmStat0 &frm) {
    const QGroupBox *g = frm.grpBxParam1;
    const int firstRow = frm.lblGesZeit->y();
    // The row pitch is the gap between the first two caption rows, and every other row must fall
    // on a whole multiple of it below the first.
    const int rowHeight = frm.lblAvergTime->y() - frm.lblGesZeit->y();
    QList<int> tops;
    // Collects the distinct tops of labels that are not hidden themselves, so labels sharing a row
    // count once.
    for (const QLabel *l : g->findChildren<QLabel *>())
        if (!l->isHidden() && !tops.contains(l->y())) tops << l->y();
    std::sort(tops.begin(), tops.end());
    // Example: with the first row at 20 and a pitch of 18, tops 20, 38, 56 pass, while 20, 56 fail
    // at the second entry, which is where a hidden row would leave a gap.
    for (int i = 0; i < tops.size(); ++i)
        if (tops.at(i) != firstRow + i * rowHeight) return false;
    // With no shown label the bottom is the first row's top; otherwise it lies one pitch below the
    // last row.
    const int lastBottom = tops.isEmpty() ? firstRow : tops.last() + rowHeight;
    // Less than one pitch of free space may remain in the group, and the next group must begin at
    // or below this group's bottom.
    return g->height() - lastBottom < rowHeight && frm.grpBxKennZahl->y() >= g->y() + g->height();
}

} // namespace

// Each data row of showsTheRunInProgress starts a fresh run; the tests share only the static hook,
// which cleanup resets.
class TstStatisticsWindows : public QObject {
    Q_OBJECT

private slots:
    // Rule: the score is written with a decimal comma whatever the system's
    // locale, so the window is shown under the C locale.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // The hook is static and its lambdas capture test locals by reference, so it must not outlive
    // the test that set it.
    void cleanup() { TfrmStat0::OnShown = nullptr; }

    // Compares the window's fixed names, captions and sizes against exact strings, including the
    // dotted padding of each caption.
    void fixedTextsAndLayout() {
        TfrmStat0 frm;
        QCOMPARE(frm.objectName(), QStringLiteral("frmStat0"));
        QCOMPARE(frm.windowTitle(), QStringLiteral("Kurzstatistik"));
        QCOMPARE(frm.size(), QSize(339, 354));
        QCOMPARE(frm.HelpContext(), 1004);
        QCOMPARE(frm.BitBtn1->text(), QStringLiteral("&Schliessen"));
        QCOMPARE(frm.grpBxZeit->title(), QStringLiteral(" Zeit: "));
        QCOMPARE(frm.grpBxAnzVers->title(), QStringLiteral(" Versuchszahl: "));
        QCOMPARE(frm.grpBxKennZahl->title(), QStringLiteral(" Kennzahl: "));
        const std::pair<QLabel *, const char *> captions[] = {
            {frm.lblGesZeit, "Gesamtzeit/s............:"},   {frm.lblAvergTime, "Durchschnittszeit/s..:"},
            {frm.lblTstNr, "Test Nr.....................:"}, {frm.lblAnzVers, "Anzahl Versuche.....:"},
            {frm.lblAnzVersOK, "Anzahl richtig...........:"}, {frm.lblProzAntlVersOK, "Anteil richtig in %.....:"},
            {frm.lblAvergLen, "Durchschnittsanzahl:"},       {frm.lblKennzahl, "Leistung-Kennzahl.. :"},
        };
        for (const auto &[label, text] : captions) QCOMPARE(label->text(), QString::fromUtf8(text));
        // Every value label, whatever group holds it, must start at x 160 in window coordinates,
        // so the values line up in one column.
        for (QLabel *value : {frm.lblGesZeitAzg, frm.lblAvergTimeAzg, frm.lblTstNrAzg, frm.lblAnzVersAzg,
                              frm.lblAnzVersOKAzg, frm.lblProzAntlVersOKAzg, frm.lblAvergLenAzg, frm.lblMaxLenAzg,
                              frm.lblKennzahlAnz})
            QCOMPARE(value->mapTo(&frm, QPoint(0, 0)).x(), 160);
        QCOMPARE(frm.findChild<QLabel *>(QStringLiteral("Image1"))->size(), QSize(61, 33));
    }

    // Each row describes a run: the test kind as int (cast back in the test), the start sum and
    // fixed level for StartRunStats, the level caption, the answers as space-separated tokens and
    // the tick count; the remaining columns are what the window must show.
    void showsTheRunInProgress_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("startSum");
        QTest::addColumn<int>("fixed");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("groupShown");
        QTest::addColumn<QString>("groupTitle");
        QTest::addColumn<bool>("averageShown");
        QTest::addColumn<QString>("maxCaption");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("score");

        // With no answer, average time, counts, percent and levels all show 0, while the total
        // time already shows the 4 ticks.
        QTest::newRow("before the first answer")
            << int(ttMT) << 3 << 0 << QStringLiteral("Länge") << "" << 4 << true << QStringLiteral(" Länge: ") << true
            << "Max. erreichte Anz. .:" << QStringList{"4", "0", "2", "0", "0", "0", "0", "0"} << "     0,000";
        // Average time is the total over the answers, so 40 ticks over 4 answers gives 10; the
        // maximum level is the highest answered, 6.
        QTest::newRow("memorise text, four right")
            << int(ttMT) << 3 << 0 << QStringLiteral("Länge") << "+3 +4 +5 +6" << 40 << true
            << QStringLiteral(" Länge: ") << true << "Max. erreichte Anz. .:"
            << QStringList{"40", "10", "2", "4", "4", "100", "4", "6"} << "     1,340";
        // Keeps the rule: the average of the levels answered never exceeds
        // the highest one (the start value of the memorise text is no answer).
        QTest::newRow("memorise text, three right at 4")
            << int(ttMT) << 3 << 0 << QStringLiteral("Länge") << "+4 +4 +4" << 30 << true
            << QStringLiteral(" Länge: ") << true << "Max. erreichte Anz. .:"
            << QStringList{"30", "10", "2", "3", "3", "100", "4", "4"}
            << QString::asprintf("%10.3f", std::round((5.0 * 16 + 100 * 4) / 1300 * 1.5 * 2 * 100) / 100).replace(u'.', u',');
        // Expected scores are rounded to two decimals, then printed with %10.3f and a comma, so
        // the third decimal is always 0. The card field hides the average line and uses another
        // maximum caption. One wrong and one right answer at level 3 give 50 percent.
        QTest::newRow("card field, fixed level 3")
            << int(ttMM) << 0 << 3 << QStringLiteral("Kanten") << "-3 +3" << 20 << true << QStringLiteral(" Kanten: ")
            << false << "Maximal - Anzahl.....:" << QStringList{"20", "10", "2", "2", "1", "50", "3", "3"}
            << QString::asprintf("%10.3f", std::round(std::pow(3.0, 1.5) * 3 / 2900 * 22 * 2 * 100) / 100)
                   .replace(QLatin1Char('.'), QLatin1Char(','));
        // With no level caption the level group is hidden, and 3 ticks over one answer give an
        // average time of 3.
        QTest::newRow("page without level label")
            << int(ttSF) << 0 << 0 << QString() << "+1000" << 3 << false << QString() << true
            << "Max. erreichte Anz. .:" << QStringList{"3", "3", "2", "1", "1", "100", "0", "0"} << "     1,800";
    }
    void showsTheRunInProgress() {
        QFETCH(int, kind);
        QFETCH(int, startSum);
        QFETCH(int, fixed);
        QFETCH(QString, label);
        QFETCH(QString, answers);
        QFETCH(int, ticks);
        QFETCH(bool, groupShown);
        QFETCH(QString, groupTitle);
        QFETCH(bool, averageShown);
        QFETCH(QString, maxCaption);
        QFETCH(QStringList, values);
        QFETCH(QString, score);
        auto settings = Settings(static_cast<TVELTstArt>(kind));
        settings.SetKantengroesse(0);
        // The run is built before the window opens. A '+' token counts as a right answer and a '-'
        // token as a wrong one, and the digits after the sign are the level passed to CountAnswer.
        StartRunStats(startSum, fixed, settings, label);
        for (const QString &a : answers.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            CountAnswer(a.startsWith(QLatin1Char('+')), a.mid(1).toInt());
        // Each tick adds one to the total time, as the first value of every row shows.
        for (int i = 0; i < ticks; ++i) TickRunStats();

        TShown shown;
        int calls = 0;
        // Reads every widget while the window is up, then closes it. The calls count proves that
        // the hook ran exactly once.
        TfrmStat0::OnShown = [&](TfrmStat0 *frm) {
            ++calls;
            // isHidden reports the widget's own hidden flag, so these readings do not depend on
            // whether a parent is visible.
            shown.groupShown = !frm->grpBxParam1->isHidden();
            shown.groupTitle = frm->grpBxParam1->title();
            shown.averageShown = !frm->lblAvergLen->isHidden() && !frm->lblAvergLenAzg->isHidden();
            shown.maxCaption = frm->lblMaxLen->text();
            for (QLabel *l : {frm->lblGesZeitAzg, frm->lblAvergTimeAzg, frm->lblTstNrAzg, frm->lblAnzVersAzg,
                              frm->lblAnzVersOKAzg, frm->lblProzAntlVersOKAzg, frm->lblAvergLenAzg, frm->lblMaxLenAzg})
                shown.values << l->text();
            shown.score = frm->lblKennzahlAnz->text();
            shown.rowsWithoutGap = RowsWithoutGap(*frm);
            frm->close();
        };
        ShowStatistikKurz(2);
        QCOMPARE(calls, 1);
        QCOMPARE(shown.groupShown, groupShown);
        // A hidden group's title is not part of the rule, so it is compared only when the group is
        // shown.
        if (groupShown) QCOMPARE(shown.groupTitle, groupTitle);
        QCOMPARE(shown.averageShown, averageShown);
        QCOMPARE(shown.maxCaption, maxCaption);
        QCOMPARE(shown.values, values);
        QCOMPARE(shown.score, score);
        // Keeps the rule: the level group shows no empty row (the card field
        // has no average line).
        if (groupShown) QVERIFY(shown.rowsWithoutGap);
    }

    void closesOnEscapeReleaseOrButton_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape released") << true;
        QTest::newRow("Schliessen clicked") << false;
    }
    // Both ways of closing must end the window quickly, well before the 3 second fallback fires.
    void closesOnEscapeReleaseOrButton() {
        QFETCH(bool, byEscape);
        StartRunStats(0, 0, Settings(ttNT), QString());
        bool openAfterPress = false;
        TfrmStat0::OnShown = [&](TfrmStat0 *frm) {
            // Never hang the test: close late if the key did not.
            QTimer::singleShot(3000, frm, &QDialog::reject);
            if (byEscape) {
                QTest::keyPress(frm, Qt::Key_Escape);
                // Escape must not close on press: the window has to be visible between press and
                // release.
                openAfterPress = frm->isVisible();
                QTest::keyRelease(frm, Qt::Key_Escape);
            } else {
                // The button path has no press stage to check, so the flag is set to pass the
                // shared check.
                openAfterPress = true;
                QTest::mouseClick(frm->BitBtn1, Qt::LeftButton);
            }
        };
        QElapsedTimer t;
        t.start();
        ShowStatistikKurz(1);
        QVERIFY(openAfterPress);
        // Below 2500 ms proves the close came from the key or button and not from the 3000 ms
        // fallback timer.
        QVERIFY(t.elapsed() < 2500);
    }
};

// QTEST_MAIN creates a full application object, which the window's widgets need.
QTEST_MAIN(TstStatisticsWindows)
#include "tst_statistics_windows.moc"
