#include "fake_shell.h"
#include "intermediate_test_engine.h"
#include "intermediate_test_page.h"
#include "random.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QtTest>

using namespace kog;

namespace {
// A page that only counts how often its run was started.
class TCountingPage : public TExercisePage {
public:
    explicit TCountingPage(TVELTstArt kind) : TExercisePage(kind) {}
    int starts = 0;

protected:
    void DoStartRun() override { ++starts; }
};
} // namespace

// The intermediate test on a fake shell: the five sums and their check, the
// focus moving on with Enter, the way in and out and the menu lock.
class TstIntermediateTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TFakeShell> shell;
    std::unique_ptr<TIntermediatePage> page;
    std::unique_ptr<TCountingPage> wordList;

    QString RightSum(int line) const {
        return QString::number(page->Engine().Left(line) + page->Engine().Right(line));
    }
    void FillRight() {
        for (int line = 1; line <= 5; ++line) page->AnswerEdit(line)->setText(RightSum(line));
    }
    // The key pressed on one control is released on whichever has the focus then.
    static void PressAndRelease(QWidget *w, Qt::Key key) {
        QTest::keyPress(w, key);
        QWidget *now = QApplication::focusWidget();
        QVERIFY(now);
        QTest::keyRelease(now, key);
    }
    const test::TFakeShell::TPageChange &LastChange() const { return shell->PageChanges.last(); }

private slots:
    void init() {
        InitKindUnit();
        Random::SetSeed(4711);
        shell = std::make_unique<test::TFakeShell>();
        shell->RunRunning = true;
        wordList = std::make_unique<TCountingPage>(ttWO);
        shell->Pages.insert(ttWO, wordList.get());
        page = std::make_unique<TIntermediatePage>();
        page->SetShell(shell.get());
        page->resize(623, 329);
        page->show();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
    }
    void cleanup() {
        page.reset();
        wordList.reset();
        shell.reset();
    }

    // Mended: an empty or unreadable sum counted as 0, and so as right where
    // both summands were 0; it is wrong and keeps the test open.
    void firstWrongLine_data() {
        QTest::addColumn<QStringList>("sums");
        QTest::addColumn<int>("wrong");
        // The summands of the table: 1+2, 0+0, 9+9, 4+5, 0+7.
        QTest::newRow("all right") << QStringList{"3", "0", "18", "9", "7"} << 0;
        QTest::newRow("blanks around a right sum") << QStringList{" 3", "0 ", "18", "9", "7"} << 0;
        QTest::newRow("lines 2 and 4 wrong") << QStringList{"3", "1", "18", "8", "7"} << 2;
        QTest::newRow("empty sum of 0 and 0") << QStringList{"3", "", "18", "9", "7"} << 2;
        QTest::newRow("letters") << QStringList{"drei", "0", "18", "9", "7"} << 1;
        QTest::newRow("only the last wrong") << QStringList{"3", "0", "18", "9", "8"} << 5;
        QTest::newRow("all empty") << QStringList{"", "", "", "", ""} << 1;
    }
    void firstWrongLine() {
        QFETCH(QStringList, sums);
        QFETCH(int, wrong);
        TRandomSource rnd;
        TIntermediateTestEngine e(rnd);
        const int summands[5][2] = {{1, 2}, {0, 0}, {9, 9}, {4, 5}, {0, 7}};
        for (int line = 1; line <= 5; ++line) e.SetLine(line, summands[line - 1][0], summands[line - 1][1]);
        QCOMPARE(e.FirstWrongLine(sums), wrong);
    }

    void summandsAreDigits() {
        TRandomSource rnd;
        rnd.SetSeed(3);
        TIntermediateTestEngine e(rnd);
        QSet<int> seen;
        for (int test = 0; test < 50; ++test) {
            e.NewTest();
            for (int line = 1; line <= 5; ++line) {
                QVERIFY(e.Left(line) >= 0 && e.Left(line) <= 9);
                QVERIFY(e.Right(line) >= 0 && e.Right(line) <= 9);
                seen << e.Left(line) << e.Right(line);
            }
        }
        QCOMPARE(seen.size(), 10);
    }

    // Entering: the menu is locked, the tab bar hidden, the page shown without
    // a reset or hint, the first sum takes the focus from the next-button.
    void startShowsTheTestAndLocksTheMenu() {
        page->AnswerEdit(3)->setText(QStringLiteral("old"));
        page->StartZwTst(6);
        QVERIFY(page->Active());
        QVERIFY(shell->MenuLocked);
        QVERIFY(!shell->TabPanelVisible);
        QCOMPARE(shell->PageChanges.size(), 1);
        QCOMPARE(LastChange().Target, ttZwTst1);
        QCOMPARE(LastChange().ShowHint, false);
        QCOMPARE(LastChange().Direction, wr2ZwTst);
        QCOMPARE(shell->FocusCancels, 1);
        QVERIFY(!shell->NextButtonEnabled);
        QVERIFY(page->edtZwTst01->hasFocus());
        QVERIFY(page->AnswerEdit(3)->text().isEmpty());
        QVERIFY(page->pnlFehlerInZwTst->isHidden());
        QCOMPARE(page->lblZwTst0AL1->text(), QString::number(page->Engine().Left(1)));
        QCOMPARE(page->lblZwTst0AR5->text(), QString::number(page->Engine().Right(5)));
        QCOMPARE(page->lblZwTst0NrBez4->text(), QStringLiteral("Zeile Nr.4:"));
    }

    // Enter moves on when pressed, so its release lands on the next control:
    // after line 5 on the button, which checks and leaves at once.
    void enterMovesOnAndTheLastReleaseChecks() {
        page->StartZwTst(6);
        for (int line = 1; line <= 5; ++line) {
            QVERIFY(page->AnswerEdit(line)->hasFocus());
            QTest::keyClicks(page->AnswerEdit(line), RightSum(line));
            PressAndRelease(page->AnswerEdit(line), Qt::Key_Return);
            if (line < 5) {
                QVERIFY(page->AnswerEdit(line + 1)->hasFocus());
                QCOMPARE(shell->PageChanges.size(), 1); // nothing checked yet
            }
        }
        QVERIFY(!page->Active());
        QCOMPARE(shell->PageChanges.size(), 2);
        QCOMPARE(LastChange().Target, ttWO);
        QCOMPARE(LastChange().ShowHint, false);
        QCOMPARE(LastChange().Direction, wrVonZwTst);
        QVERIFY(!shell->MenuLocked);
        QVERIFY(shell->TabPanelVisible);
        QCOMPARE(wordList->starts, 0); // the word list goes on as it was
    }

    // A wrong sum keeps the test open and names the first wrong line; the
    // focus goes to it. Enter in a line hides the error display again.
    void wrongSumShowsTheFirstWrongLine() {
        page->StartZwTst(6);
        FillRight();
        page->AnswerEdit(2)->setText(RightSum(2) + QStringLiteral("1"));
        page->AnswerEdit(4)->clear();
        QTest::mouseClick(page->btnZwTst0Ende, Qt::LeftButton);
        QVERIFY(page->Active());
        QCOMPARE(shell->PageChanges.size(), 1);
        QVERIFY(page->pnlFehlerInZwTst->isVisible());
        QCOMPARE(page->lblZwTst0TxtFalseZeil->text(), QStringLiteral("Fehler in Zeile:"));
        QCOMPARE(page->lblZwTst0AnzFalseZeil->text(), QStringLiteral("2"));
        QVERIFY(page->edtZwTst02->hasFocus());
        QVERIFY(shell->MenuLocked);

        page->AnswerEdit(2)->setText(RightSum(2));
        PressAndRelease(page->AnswerEdit(2), Qt::Key_Return);
        QVERIFY(page->pnlFehlerInZwTst->isHidden());
        // The right mouse button released over the button checks as well.
        QTest::mouseClick(page->btnZwTst0Ende, Qt::RightButton);
        QCOMPARE(page->lblZwTst0AnzFalseZeil->text(), QStringLiteral("4"));
        QVERIFY(page->edtZwTst04->hasFocus());

        page->AnswerEdit(4)->setText(RightSum(4));
        QTest::mouseClick(page->btnZwTst0Ende, Qt::LeftButton);
        QVERIFY(!page->Active());
        QCOMPARE(LastChange().Target, ttWO);
        QVERIFY(!shell->MenuLocked);
    }

    // A zero sum left empty is wrong even where both summands are 0.
    void emptySumOfTwoZerosKeepsTheTestOpen() {
        page->StartZwTst(6);
        for (int line = 1; line <= 5; ++line) page->Engine().SetLine(line, 0, 0);
        QVERIFY(!page->CheckZwTst());
        QCOMPARE(page->lblZwTst0AnzFalseZeil->text(), QStringLiteral("1"));
        for (int line = 1; line <= 5; ++line) page->AnswerEdit(line)->setText(QStringLiteral("0"));
        QVERIFY(page->CheckZwTst());
        QVERIFY(page->pnlFehlerInZwTst->isHidden());
    }

    // A reset while the test is shown leaves it without a check and the run
    // goes on; when the run has ended (the count-down ran out), the word list
    // starts a fresh run. A test that is not shown is not left again.
    void leavingWithoutCheck() {
        page->LeaveWithoutCheck();
        QVERIFY(shell->PageChanges.isEmpty());

        page->StartZwTst(6);
        page->LeaveWithoutCheck();
        QCOMPARE(LastChange().Target, ttWO);
        QCOMPARE(LastChange().Direction, wrVonZwTst);
        QVERIFY(!shell->MenuLocked);
        QCOMPARE(wordList->starts, 0);

        page->StartZwTst(6);
        shell->RunRunning = false;
        page->LeaveWithoutCheck();
        QCOMPARE(wordList->starts, 1);
        QVERIFY(shell->TabPanelVisible);
    }
};

QTEST_MAIN(TstIntermediateTest)
#include "tst_intermediate_test.moc"
