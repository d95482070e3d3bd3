#include "fake_shell.h"
#include "memorise_text_page.h"
#include "program_folder.h"
#include "random.h"
#include "run_stats.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace kog;

// The memorise-text page on a fake shell: what the page does with its
// controls and what it asks of the shell.
class TstMemoriseTextPage : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TFakeShell> shell;
    std::unique_ptr<TMemoriseTextPage> page;

    // One task: the next-button, the end of the display, an answer and Enter.
    QString PlayTask(const QString &answer = QString()) {
        page->NewTask();
        const QString shown = page->lblAnzeige->text();
        page->DisplayTimerTick();
        QTest::keyClicks(page->edtKurzzeit, answer.isNull() ? shown : answer);
        QTest::keyPress(page->edtKurzzeit, Qt::Key_Return);
        QTest::keyRelease(page->edtKurzzeit, Qt::Key_Return);
        return shown;
    }

private slots:
    void init() {
        InitDeclarationsUnit();
        GlobalParams.iTimeMult = 10; // as the main window sets it
        Random::SetSeed(4711);
        shell = std::make_unique<test::TFakeShell>();
        page = std::make_unique<TMemoriseTextPage>();
        page->SetShell(shell.get());
        page->resize(623, 329);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        page->FirstShow();
    }
    void cleanup() {
        page.reset();
        shell.reset();
    }

    void taskShowsTheStringForItsTime() {
        const QString shown = [&] {
            page->NewTask();
            return page->lblAnzeige->text();
        }();
        QCOMPARE(shown.size(), 3);
        QVERIFY(shell->Timer.isActive());
        QCOMPARE(shell->Timer.interval(), 1290);
        QVERIFY(!shell->NextButtonEnabled);
        QVERIFY(!page->edtKurzzeit->isEnabled());
        page->DisplayTimerTick();
        QVERIFY(!shell->Timer.isActive());
        QVERIFY(page->lblAnzeige->text().isEmpty());
        QVERIFY(page->edtKurzzeit->isEnabled());
    }

    // Right answers lengthen the string, a wrong one shortens it and shows
    // the string that was expected; the level never goes below 3.
    void levelWalk() {
        QCOMPARE(PlayTask().size(), 3);
        QCOMPARE(PlayTask().size(), 4);
        QCOMPARE(PlayTask().size(), 5);
        const QString wrong = PlayTask(QStringLiteral("X"));
        QCOMPARE(wrong.size(), 6);
        QCOMPARE(page->lblAnzeige->text(), wrong);
        QCOMPARE(PlayTask().size(), 5);
        QCOMPARE(shell->Answers.size(), 5);
        QCOMPARE(shell->Answers.at(3).Right, false);
        QCOMPARE(shell->Answers.at(3).LevelBefore, 6);
        QCOMPARE(shell->Answers.at(3).LevelAfter, 5);
        page->StartRun();
        PlayTask(QStringLiteral("X"));
        QCOMPARE(PlayTask().size(), 3);
    }

    // A wrong answer shows the expected string with its first wrong
    // character framed (a missing one: the place after the end); a right
    // answer frames nothing; the next task takes the frame away.
    void wrongAnswerMarksTheFirstWrongCharacter_data() {
        QTest::addColumn<int>("wrongAt");  // the character typed wrong, -1: none
        QTest::addColumn<int>("typed");    // how many characters are typed
        QTest::addColumn<bool>("lower");   // typed in lower case
        QTest::addColumn<int>("marked");
        QTest::newRow("second wrong") << 1 << 3 << false << 1;
        QTest::newRow("first wrong") << 0 << 3 << false << 0;
        QTest::newRow("lower case counts as typed upper") << 2 << 3 << true << 2;
        QTest::newRow("one missing") << -1 << 2 << false << 2;
        QTest::newRow("one too many") << -1 << 4 << false << 3;
    }
    void wrongAnswerMarksTheFirstWrongCharacter() {
        QFETCH(int, wrongAt);
        QFETCH(int, typed);
        QFETCH(bool, lower);
        QFETCH(int, marked);
        page->NewTask();
        const QString shown = page->lblAnzeige->text();
        QCOMPARE(shown.size(), 3);
        QString answer = (shown + QStringLiteral("A")).left(typed);
        if (wrongAt >= 0) answer[wrongAt] = shown.at(wrongAt) == u'X' ? u'Y' : u'X';
        if (lower) answer = answer.toLower();
        page->DisplayTimerTick();
        QTest::keyClicks(page->edtKurzzeit, answer);
        QTest::keyPress(page->edtKurzzeit, Qt::Key_Return);
        QTest::keyRelease(page->edtKurzzeit, Qt::Key_Return);
        QCOMPARE(page->lblAnzeige->text(), shown);
        QCOMPARE(page->lblAnzeige->MarkedChar(), marked);
        // The frame lies around that character of the label, and the player sees it.
        const QRectF cell = page->lblAnzeige->MarkedCell();
        const QFontMetricsF fm(page->lblAnzeige->font());
        const qreal middle = fm.horizontalAdvance(shown.left(marked)) +
                             (marked < shown.size() ? fm.horizontalAdvance(shown.at(marked)) : fm.averageCharWidth()) / 2;
        QVERIFY(qAbs(cell.center().x() - middle) < 1.0);
        const QImage painted = page->lblAnzeige->grab().toImage();
        QCOMPARE(QColor(painted.pixel(int(cell.center().x()), int(cell.top()) + 1)), QColor(220, 0, 0));
        QCOMPARE(CalcStatParam().iAnzVers, 1);
        QCOMPARE(CalcStatParam().iAnzVersOK, 0);
        PlayTask();
        QCOMPARE(page->lblAnzeige->MarkedChar(), -1);
    }

    void emptyAnswerAsksForACharacterAndCountsNothing() {
        page->NewTask();
        page->btnBestaetTst0->click();
        QVERIFY(shell->PromptShown);
        QVERIFY(shell->Answers.isEmpty());
        page->DisplayTimerTick();
        QTest::keyClick(page->edtKurzzeit, Qt::Key_A);
        QVERIFY(!shell->PromptShown);
    }

    void secondAnswerBringsTheNoticeButTabDoesNot() {
        PlayTask();
        QTest::keyRelease(page->edtKurzzeit, Qt::Key_Tab);
        QCOMPARE(shell->DoubleEntryNotices, 0);
        QTest::keyRelease(page->edtKurzzeit, Qt::Key_Return);
        QCOMPARE(shell->DoubleEntryNotices, 1);
        QCOMPARE(shell->Answers.size(), 1);
    }

    // An option change first lets the shell offer the run being left, while
    // the page still holds the options that run was played with; only then
    // the run restarts with the new options.
    void optionChangeOffersTheOldRunBeforeRestarting() {
        PlayTask();
        TVELPTstEinstellDta atOffer;
        int answersAtOffer = -1;
        shell->OnChangeTstMode4All = [&] {
            atOffer = page->RunEinstellDta();
            answersAtOffer = CalcStatParam().iAnzVers;
        };
        page->rbTst0OptnZahlen->click();
        QCOMPARE(shell->OptionChanges, 1);
        QCOMPARE(atOffer.OptionTst0(), Tst0OptnPseudoWo);
        QCOMPARE(answersAtOffer, 1);
        QCOMPARE(page->RunEinstellDta().OptionTst0(), Tst0OptnZahln);
        QCOMPARE(CalcStatParam().iAnzVers, 0);
        QCOMPARE(page->Engine().Level(), 3);
        // The kind already chosen changes nothing.
        page->rbTst0OptnZahlen->click();
        QCOMPARE(shell->OptionChanges, 1);
        page->chkVisuellTst0->click();
        QCOMPARE(shell->OptionChanges, 2);
        QCOMPARE(page->Engine().TimeFactor(), 1);
    }

    void settingsRecordInTheStoredEncoding() {
        page->rbTst0OptnBuchst->click();
        TVELPTstEinstellDta rec;
        page->GetEinstellDta(rec);
        std::int32_t i1, i2, tm;
        bool b1, b2;
        GetEinstellWerte(rec, i1, i2, tm, b1, b2);
        QCOMPARE(GetEinstellTstArt(rec), ttMT);
        QCOMPARE(i1, int(Tst0OptnBu));
        QCOMPARE(i2, -1);
        QCOMPARE(tm, -1);
        QVERIFY(!b1 && !b2);
    }
};

QTEST_MAIN(TstMemoriseTextPage)
#include "tst_memorise_text_page.moc"
