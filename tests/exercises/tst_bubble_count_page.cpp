#include "bubble_count_engine.h"
#include "bubble_count_page.h"
#include "fake_shell.h"
#include "random.h"
#include "run_stats.h"
#include "solution_marks.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace kog;

namespace {
int Bubbles(const QStringList &pond, QChar bubble) {
    int n = 0;
    for (const QString &line : pond) n += int(line.count(bubble));
    return n;
}
} // namespace

// The page on a fake shell: the pond, the answer, the level and the bubble
// character field.
class TstBubbleCountPage : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TFakeShell> shell;
    std::unique_ptr<TBubblePage> page;

    // Types a count into the answer field and confirms it with Enter.
    void Answer(const QString &count) {
        page->EdtKzzt2GesehnAbfr->setText(count);
        QTest::keyPress(page->EdtKzzt2GesehnAbfr, Qt::Key_Return);
        QTest::keyRelease(page->EdtKzzt2GesehnAbfr, Qt::Key_Return);
    }
    // One task: the next-button, the end of the display and a count.
    void PlayTask(bool right) {
        page->NewTask();
        page->DisplayTimerTick();
        const int count = page->Engine().Count();
        Answer(QString::number(right ? count : count + 1));
    }
    int ShownBubbles() const { return Bubbles(page->ShownPond(), u'o'); }

private slots:
    void init() {
        InitDeclarationsUnit();
        GlobalParams.iTimeMult = 10;
        Random::SetSeed(4711);
        shell = std::make_unique<test::TFakeShell>();
        page = std::make_unique<TBubblePage>();
        page->SetShell(shell.get());
        page->resize(623, 329);
        page->show();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        page->StartRun();
    }
    void cleanup() {
        page.reset();
        shell.reset();
    }

    void taskShowsThePondForItsTime() {
        QVERIFY(!page->EdtKzzt2GesehnAbfr->isEnabled()); // no count before a task
        page->NewTask();
        QCOMPARE(ShownBubbles(), page->Engine().Count());
        QVERIFY(shell->Timer.isActive());
        QCOMPARE(shell->Timer.interval(), 1190);
        QVERIFY(!shell->NextButtonEnabled);
        QVERIFY(page->EdtKzzt2GesehnAbfr->isEnabled());
        QVERIFY(!page->btnTst2Bestaetigen->isEnabled());
        page->DisplayTimerTick();
        QVERIFY(!shell->Timer.isActive());
        QCOMPARE(ShownBubbles(), 0);
        QVERIFY(page->btnTst2Bestaetigen->isEnabled());
        QVERIFY(page->EdtKzzt2GesehnAbfr->hasFocus());
    }

    // Right raises the level, wrong lowers it but never below 7 and shows
    // the pond again.
    void levelWalkAndThePondBackAfterAWrongCount() {
        PlayTask(true);
        QCOMPARE(page->Engine().Level(), 8);
        QCOMPARE(ShownBubbles(), 0);
        PlayTask(false);
        QCOMPARE(page->Engine().Level(), 7);
        QCOMPARE(ShownBubbles(), page->Engine().Count());
        QVERIFY(shell->NextButtonFocused);
        QVERIFY(!page->btnTst2Bestaetigen->isEnabled());
        PlayTask(false);
        QCOMPARE(page->Engine().Level(), 7); // a wrong answer at 7 keeps 7
        QCOMPARE(shell->Answers.size(), 3);
        QCOMPARE(shell->Answers.at(2).LevelBefore, 7);
        QCOMPARE(shell->Answers.at(2).LevelAfter, 7);
        const TStatParam stat = CalcStatParam();
        QCOMPARE(stat.iAnzVers, 3);
        QCOMPARE(stat.iAnzVersOK, 1);
    }

    // A wrong count says how many bubbles there were, until the next task;
    // a right count says nothing. The answer counts once.
    void wrongCountSaysHowManyThereWere() {
        PlayTask(true);
        QVERIFY(!page->lblSFLoesung->isVisible());
        PlayTask(false);
        QVERIFY(page->lblSFLoesung->isVisible());
        QCOMPARE(page->lblSFLoesung->text(), QStringLiteral("Es waren %1 Blasen.").arg(page->Engine().Count()));
        QCOMPARE(page->lblSFLoesung->accessibleName(), page->lblSFLoesung->text());
        // It stands below the pond, clear of the other controls.
        for (QWidget *w : {static_cast<QWidget *>(page->grpBxKrzzt21), static_cast<QWidget *>(page->grpBx1Tst3),
                           static_cast<QWidget *>(page->btnTst2Bestaetigen)})
            QVERIFY(!page->lblSFLoesung->geometry().intersects(w->geometry()));
        QVERIFY(page->rect().contains(page->lblSFLoesung->geometry()));
        const TStatParam stat = CalcStatParam();
        QCOMPARE(stat.iAnzVers, 2);
        QCOMPARE(stat.iAnzVersOK, 1);
        page->NewTask();
        QVERIFY(!page->lblSFLoesung->isVisible());
        PlayTask(false);
        page->StartRun();
        QVERIFY(!page->lblSFLoesung->isVisible());
    }

    // A count typed while the pond is shown counts; the end of the display
    // still empties the pond, and a further confirmation is a double entry.
    void earlyAnswerCountsAndThePondStillGoes() {
        page->NewTask();
        QVERIFY(page->EdtKzzt2GesehnAbfr->hasFocus());
        Answer(QString::number(page->Engine().Count()));
        QCOMPARE(shell->Answers.size(), 1);
        QVERIFY(shell->Answers.at(0).Right);
        QVERIFY(shell->Timer.isActive());
        QVERIFY(shell->NextButtonEnabled);
        page->DisplayTimerTick();
        QCOMPARE(ShownBubbles(), 0);
        QVERIFY(page->btnTst2Bestaetigen->isEnabled());
        page->btnTst2Bestaetigen->click();
        QCOMPARE(shell->DoubleEntryNotices, 1);
        QCOMPARE(shell->Answers.size(), 1);
    }

    void emptyOrUnreadableCount() {
        page->NewTask();
        page->DisplayTimerTick();
        page->btnTst2Bestaetigen->click();
        QVERIFY(shell->PromptShown);
        QVERIFY(shell->Answers.isEmpty());
        Answer(QStringLiteral("viele"));
        QCOMPARE(shell->Answers.size(), 1);
        QVERIFY(!shell->Answers.at(0).Right);
    }

    // Mended: a blank bubble character no longer makes placing endless; the
    // task uses "o", and the field becomes "*" once it is left.
    void bubbleCharacterField() {
        page->edtKzzt2Zeichn->setText(QStringLiteral("   "));
        page->NewTask();
        QCOMPARE(ShownBubbles(), page->Engine().Count());
        page->edtKzzt2Zeichn->setFocus();
        QVERIFY(page->edtKzzt2Zeichn->hasFocus());
        page->EdtKzzt2GesehnAbfr->setFocus();
        QCOMPARE(page->edtKzzt2Zeichn->text(), QStringLiteral("*"));
        page->edtKzzt2Zeichn->setFocus();
        page->edtKzzt2Zeichn->setText(QStringLiteral("ab"));
        page->EdtKzzt2GesehnAbfr->setFocus();
        QCOMPARE(page->edtKzzt2Zeichn->text(), QStringLiteral("*"));
        page->NewTask();
        QCOMPARE(Bubbles(page->ShownPond(), u'*'), page->Engine().Count());
    }

    // Enter in the character field offers the run being left and begins anew.
    void enterInTheCharacterFieldRestartsTheRun() {
        PlayTask(true);
        QCOMPARE(page->Engine().Level(), 8);
        page->edtKzzt2Zeichn->setFocus();
        page->edtKzzt2Zeichn->setText(QStringLiteral("x"));
        QTest::keyClick(page->edtKzzt2Zeichn, Qt::Key_Return);
        QCOMPARE(shell->OptionChanges, 1);
        QCOMPARE(page->Engine().Level(), 7);
        QCOMPARE(CalcStatParam().iAnzVers, 0);
        QVERIFY(shell->NextButtonFocused);
        page->NewTask();
        QCOMPARE(Bubbles(page->ShownPond(), u'x'), page->Engine().Count());
    }

    // Mended: the level has a cap, so a right answer at the cap keeps it.
    void rightAnswerAtTheCapKeepsTheLevel() {
        page->Engine().SetLevel(TBubbleCountEngine::MaxLevel);
        PlayTask(true);
        QCOMPARE(page->Engine().Level(), TBubbleCountEngine::MaxLevel);
        QCOMPARE(shell->Answers.at(0).LevelBefore, TBubbleCountEngine::MaxLevel);
    }

    void settingsRecordHasNoOptions() {
        TVELPTstEinstellDta rec;
        page->GetEinstellDta(rec);
        std::int32_t i1, i2, tm;
        bool b1, b2;
        GetEinstellWerte(rec, i1, i2, tm, b1, b2);
        QCOMPARE(GetEinstellTstArt(rec), ttSF);
        QCOMPARE(i1, -1);
        QCOMPARE(i2, -1);
        QVERIFY(!b1 && !b2);
        QCOMPARE(RunStats.FParam1Bedtg, QStringLiteral("Anzahl Blasen"));
    }
};

QTEST_MAIN(TstBubbleCountPage)
#include "tst_bubble_count_page.moc"
