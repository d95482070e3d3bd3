#include "fake_shell.h"
#include "name_texts_page.h"
#include "program_folder.h"
#include "random.h"
#include "run_stats.h"
#include "scripted_dialogs.h"
#include "solution_marks.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace kog;

// The name-texts page on a fake shell with the stories beside the program:
// reading, twenty questions, the text number and a missing story.
class TstNameTextsPage : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TFakeShell> shell;
    std::unique_ptr<test::TScriptedDialogs> dialogs;
    std::unique_ptr<TNameTextsPage> page;

    // The next-button as the shell presses it.
    bool Next() {
        if (!page->TaskCanStart()) return false;
        page->NewTask();
        return true;
    }
    void Tick(bool right) {
        const auto &correct = page->Engine().CorrectBox();
        for (int b = 0; b < TNameTextsEngine::BoxCount; ++b)
            page->ChkBxFrage.at(std::size_t(b))->setChecked(right ? correct.at(std::size_t(b)) : !correct.at(std::size_t(b)));
    }
    int Ticked() const {
        int n = 0;
        for (QCheckBox *box : page->ChkBxFrage) n += box->isChecked();
        return n;
    }

private slots:
    void init() {
        InitDeclarationsUnit();
        GlobalParams.iTimeMult = 10;
        Random::SetSeed(4711);
        dialogs = std::make_unique<test::TScriptedDialogs>();
        shell = std::make_unique<test::TFakeShell>();
        page = std::make_unique<TNameTextsPage>();
        page->SetShell(shell.get());
        page->resize(623, 329);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        page->FirstShow();
    }
    void cleanup() {
        page.reset();
        shell.reset();
        dialogs.reset();
    }

    // The story for 15.6 s, then question by question; each answer counts
    // once at level 1; after the twentieth the next-button takes over.
    void readingThenTwentyQuestions() {
        QVERIFY(Next());
        QCOMPARE(page->NtbkTxt->currentWidget(), page->p0);
        QVERIFY(page->mmoTxt->toPlainText().contains(QStringLiteral("achtzig")));
        QVERIFY(!page->mmoTxt->toPlainText().contains(QStringLiteral("(*")));
        QVERIFY(shell->Timer.isActive());
        QCOMPARE(shell->Timer.interval(), 15600);
        QVERIFY(!shell->NextButtonEnabled);

        page->DisplayTimerTick();
        QVERIFY(!shell->Timer.isActive());
        QCOMPARE(page->NtbkTxt->currentWidget(), page->p1);
        QCOMPARE(page->GrpBxFrage->title(), QStringLiteral(" Wer feierte den achtzigsten Geburtstag? (Oma ...) "));
        // The story stays hidden while the questions are answered.
        QVERIFY(!page->Button1->isEnabled());
        for (int q = 0; q < TNameTextsEngine::QuestionCount; ++q) {
            QVERIFY(page->btnTst3AntwBestaet->isEnabled());
            QVERIFY(!page->btnTst3NaechstFrage->isEnabled());
            QCOMPARE(Ticked(), 0);
            Tick(q % 2 == 0);
            QTest::mouseClick(page->btnTst3AntwBestaet, Qt::LeftButton);
            QVERIFY(!page->btnTst3AntwBestaet->isEnabled());
            QCOMPARE(shell->Answers.size(), q + 1);
            QCOMPARE(shell->Answers.last().Right, q % 2 == 0);
            QCOMPARE(shell->Answers.last().LevelBefore, 1);
            QCOMPARE(shell->Answers.last().LevelAfter, 1);
            if (q < TNameTextsEngine::QuestionCount - 1) {
                QVERIFY(page->btnTst3NaechstFrage->isEnabled());
                QTest::mouseClick(page->btnTst3NaechstFrage, Qt::LeftButton);
            }
        }
        QVERIFY(!page->btnTst3NaechstFrage->isEnabled());
        QVERIFY(shell->NextButtonEnabled);
        QCOMPARE(CalcStatParam().iAnzVers, 20);
        QCOMPARE(CalcStatParam().iAnzVersOK, 10);

        // The next reading of the same story: new names, and the first
        // question starts without the ticks of the last one.
        Tick(true);
        const QString before = page->mmoTxt->toPlainText();
        QVERIFY(Next());
        QVERIFY(page->Button1->isEnabled());
        QVERIFY(page->mmoTxt->toPlainText() != before);
        page->DisplayTimerTick();
        QCOMPARE(page->Engine().QuestionIndex(), 0);
        QCOMPARE(Ticked(), 0);
    }

    // Each story fits the memo at its font without scrolling, whatever
    // names it gets: with the longest candidate in every slot, and with the
    // names of many readings.
    void storyFitsTheMemo_data() {
        QTest::addColumn<int>("textNo");
        for (int n = 1; n <= TNameTextsEngine::TextCount; ++n) QTest::addRow("text %d", n) << n;
    }
    void storyFitsTheMemo() {
        QFETCH(int, textNo);
        const auto fits = [this] {
            QCoreApplication::processEvents();
            return page->mmoTxt->verticalScrollBar()->maximum() == 0 &&
                   page->mmoTxt->horizontalScrollBar()->maximum() == 0;
        };
        TNameTextsEngine longest(Random::Source());
        QString error;
        QVERIFY2(longest.LoadText(ProgramFolder(), textNo, error), qPrintable(error));
        QStringList lines = longest.Story();
        for (int q = 0; q < TNameTextsEngine::QuestionCount; ++q) {
            const auto &names = longest.Questions().at(std::size_t(q)).Names;
            const QString name = *std::max_element(names.begin(), names.begin() + TNameTextsEngine::StoryCandidates,
                                                   [this](const QString &a, const QString &b) {
                                                       const QFontMetrics fm(page->mmoTxt->font());
                                                       return fm.horizontalAdvance(a) < fm.horizontalAdvance(b);
                                                   });
            while (TNameTextsEngine::ReplacePlaceholder(lines, q, name)) {}
        }
        page->mmoTxt->setPlainText(lines.join(QLatin1Char('\n')));
        QVERIFY2(fits(), "the story with its longest names needs scrolling");

        page->EdtTxtNrTst3->setText(QString::number(textNo));
        for (int seed = 1; seed <= 30; ++seed) {
            Random::SetSeed(seed);
            QVERIFY(Next());
            QVERIFY(page->mmoTxt->isVisible());
            QVERIFY2(fits(), qPrintable(QStringLiteral("seed %1").arg(seed)));
        }
    }

    // While answering, the player sees which question of the twenty it is.
    void questionNumberIsShown() {
        QVERIFY(Next());
        QVERIFY(page->lblNTFrageNr->text().isEmpty() || !page->lblNTFrageNr->isVisible());
        page->DisplayTimerTick();
        for (int q = 1; q <= TNameTextsEngine::QuestionCount; ++q) {
            QCOMPARE(page->lblNTFrageNr->text(), QStringLiteral("Frage %1 von 20").arg(q));
            QVERIFY(page->lblNTFrageNr->isVisible());
            Tick(true);
            QTest::mouseClick(page->btnTst3AntwBestaet, Qt::LeftButton);
            QCOMPARE(page->lblNTFrageNr->text(), QStringLiteral("Frage %1 von 20").arg(q));
            if (q < TNameTextsEngine::QuestionCount) QTest::mouseClick(page->btnTst3NaechstFrage, Qt::LeftButton);
        }
        // A new run starts without a question number.
        page->StartRun();
        QVERIFY(page->lblNTFrageNr->text().isEmpty());
    }

    // A wrong answer names the person asked for and marks the boxes with
    // the story's names; a right answer shows nothing; the next question
    // takes it away. The answer counts once, as without the solution.
    void wrongAnswerNamesThePerson() {
        QVERIFY(Next());
        page->DisplayTimerTick();
        // Right answers up to the first question with two names.
        int answers = 0;
        while (TNameTextsEngine::NameCount(page->Engine().Current()) != 2) {
            Tick(true);
            QTest::mouseClick(page->btnTst3AntwBestaet, Qt::LeftButton);
            ++answers;
            QVERIFY(!page->lblNTLoesung->isVisible());
            QTest::mouseClick(page->btnTst3NaechstFrage, Qt::LeftButton);
        }
        QVERIFY(answers > 0);

        // One of the two right names ticked only.
        Tick(true);
        for (QCheckBox *box : page->ChkBxFrage)
            if (box->isChecked()) {
                box->setChecked(false);
                break;
            }
        QTest::mouseClick(page->btnTst3AntwBestaet, Qt::LeftButton);
        QCOMPARE(shell->Answers.size(), answers + 1);
        QVERIFY(!shell->Answers.last().Right);
        QCOMPARE(CalcStatParam().iAnzVers, answers + 1);
        QCOMPARE(CalcStatParam().iAnzVersOK, answers);
        QVERIFY(page->lblNTLoesung->isVisible());
        QStringList right;
        for (int b = 0; b < TNameTextsEngine::BoxCount; ++b) {
            QCheckBox *box = page->ChkBxFrage.at(std::size_t(b));
            const bool correct = page->Engine().CorrectBox().at(std::size_t(b));
            QCOMPARE(box->font().bold(), correct);
            if (correct) right << box->text();
        }
        QCOMPARE(right.size(), 2);
        QCOMPARE(page->lblNTLoesung->text(), QStringLiteral("Im Text standen: %1 und %2").arg(right.at(0), right.at(1)));
        // Each of the names stands in the story.
        for (const QString &name : right) QVERIFY(page->mmoTxt->toPlainText().contains(name));

        QTest::mouseClick(page->btnTst3NaechstFrage, Qt::LeftButton);
        QVERIFY(!page->lblNTLoesung->isVisible());
        for (QCheckBox *box : page->ChkBxFrage) QVERIFY(!box->font().bold());

        // A single name: "Im Text stand".
        Tick(false);
        QTest::mouseClick(page->btnTst3AntwBestaet, Qt::LeftButton);
        const auto &correct = page->Engine().CorrectBox();
        const int at = int(std::find(correct.begin(), correct.end(), true) - correct.begin());
        QCOMPARE(page->lblNTLoesung->text(),
                 QStringLiteral("Im Text stand: ") + page->ChkBxFrage.at(std::size_t(at))->text());
        QCOMPARE(CalcStatParam().iAnzVers, answers + 2);
        QCOMPARE(CalcStatParam().iAnzVersOK, answers);
    }

    // One rule for the story number: a whole number from 1 to 3 is that
    // story, anything else story 1 - in the field when it is left, for the
    // task and in the stored record. Typed as the player types it and left
    // by clicking the next-button, which then starts the task.
    void storyNumberTypedThenNextButton_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("story");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("changes");
        QTest::newRow("9") << "9" << 1 << "Oma wird achtzig" << 0;
        QTest::newRow("4") << "4" << 1 << "Oma wird achtzig" << 0;
        QTest::newRow("0") << "0" << 1 << "Oma wird achtzig" << 0;
        QTest::newRow("x") << "x" << 1 << "Oma wird achtzig" << 0;
        QTest::newRow("2") << "2" << 2 << "Der Wandertag" << 1;
        QTest::newRow("3") << "3" << 3 << "Umzug ins neue Büro" << 1;
    }
    void storyNumberTypedThenNextButton() {
        QFETCH(QString, typed);
        QFETCH(int, story);
        QFETCH(QString, title);
        QFETCH(int, changes);
        // The shell's next-button beside the field: its click first takes
        // the focus from the field, then starts the task.
        auto *next = new QPushButton(QStringLiteral("Nächster"), page.get());
        next->setGeometry(400, 276, 100, 30);
        next->show();
        connect(next, &QPushButton::clicked, this, [this] { QVERIFY(Next()); });
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        page->EdtTxtNrTst3->setFocus();
        QTRY_VERIFY(page->EdtTxtNrTst3->hasFocus());
        page->EdtTxtNrTst3->selectAll();
        QTest::keyClicks(page->EdtTxtNrTst3, typed);
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(page->EdtTxtNrTst3->text(), QString::number(story));
        QCOMPARE(page->mmoTxt->toPlainText().section(QLatin1Char('\n'), 0, 0), title);
        QCOMPARE(shell->OptionChanges, changes);
        QCOMPARE(page->RunEinstellDta().NamensTxtNo(), story);
        TVELPTstEinstellDta rec;
        page->GetEinstellDta(rec);
        QCOMPARE(rec.NamensTxtNo(), story);
        // The same number again is no change.
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(shell->OptionChanges, changes);
    }

    // The stored record keeps 0 for a field that does not hold a number
    // (read before the field was left), and the chosen story otherwise.
    void recordTextNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("recorded");
        QTest::newRow("x") << "x" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("9") << "9" << 1;
        QTest::newRow("2") << "2" << 2;
    }
    void recordTextNumber() {
        QFETCH(QString, text);
        QFETCH(int, recorded);
        page->EdtTxtNrTst3->setText(text);
        TVELPTstEinstellDta rec;
        page->GetEinstellDta(rec);
        QCOMPARE(rec.NamensTxtNo(), recorded);
    }

    // Leaving the field acts only on a real change, never stops a reading
    // for nothing, and turns what is not 1..3 into "1".
    void leavingTheFieldActsOnlyOnAChange_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("changes");
        QTest::newRow("unchanged") << "1" << "1" << 0;
        QTest::newRow("x") << "x" << "1" << 0;
        QTest::newRow("4") << "4" << "1" << 0;
        QTest::newRow("2") << "2" << "2" << 1;
    }
    void leavingTheFieldActsOnlyOnAChange() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, changes);
        QVERIFY(Next());
        page->EdtTxtNrTst3->setText(typed);
        page->EdtTxtNrTst3Exit();
        QCOMPARE(page->EdtTxtNrTst3->text(), shown);
        QCOMPARE(shell->OptionChanges, changes);
        QCOMPARE(shell->Timer.isActive(), changes == 0);
        QCOMPARE(page->RunEinstellDta().NamensTxtNo(), shown.toInt());
    }

    // A missing story: a clear message before anything changes; the page
    // stays ready with the story it showed.
    void missingStoryKeepsThePageReady() {
        QTemporaryDir empty;
        page->SetTextFolder(empty.path() + QLatin1Char('/'));
        dialogs->ExpectStartingWith(QStringLiteral("Der Text Nr. 1 kann nicht gelesen werden."));
        QVERIFY(!Next());
        QVERIFY(dialogs->AllAsked());
        QVERIFY(!shell->Timer.isActive());
        QVERIFY(shell->NextButtonEnabled);
        QCOMPARE(page->NtbkTxt->currentWidget(), page->p0);
        QVERIFY(page->mmoTxt->isVisible());
        QCOMPARE(CalcStatParam().iAnzVers, 0);
    }

    // "Txt" and "Frage" switch between story and question.
    void txtAndFrageSwitchPages() {
        QVERIFY(Next());
        QTest::mouseClick(page->Button2, Qt::LeftButton);
        QCOMPARE(page->NtbkTxt->currentWidget(), page->p1);
        QTest::mouseClick(page->Button1, Qt::LeftButton);
        QCOMPARE(page->NtbkTxt->currentWidget(), page->p0);
        QCOMPARE(page->Button1->accessibleName(), QStringLiteral("Txt"));
        QCOMPARE(page->btnTst3NaechstFrage->accessibleName(), QStringLiteral("Nächste Frage"));
    }
};

QTEST_MAIN(TstNameTextsPage)
#include "tst_name_texts_page.moc"
