#include "arithmetic_page.h"
#include "fake_shell.h"
#include "random.h"
#include "run_stats.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

using namespace kog;

// The arithmetic page on a fake shell: what the page does with its controls
// and what it asks of the shell. The locale is set here, German unless a
// test says otherwise.
class TstArithmeticPage : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TFakeShell> shell;
    std::unique_ptr<TArithmeticPage> page;

    QLineEdit *Answer() const { return page->edtTst5Abfrage; }
    QLineEdit *DigitsText() const { return page->edtTst5AnzStelln->findChild<QLineEdit *>(); }
    QStringList MemoLines() const { return page->mmoTst5Anzeige->toPlainText().split(QLatin1Char('\n')); }

    // The true sum of the shown column, worked out here from its lines: in
    // hundredths for prices.
    qint64 SumOfColumn() const {
        qint64 sum = 0;
        for (QString line : page->Engine().Column()) sum += line.remove(QLatin1Char(',')).toLongLong();
        return sum;
    }
    QString PriceText(qint64 cents, const QString &more = QString()) const {
        return QString::number(cents / 100) + QLatin1Char(',') +
               QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0')) + more;
    }

    // Next-button, end of the display, the answer typed and Enter.
    void Type(const QString &answer) {
        QTest::keyClicks(Answer(), answer);
        QTest::keyPress(Answer(), Qt::Key_Return);
        QTest::keyRelease(Answer(), Qt::Key_Return);
    }
    QStringList ShowAndHide() {
        page->NewTask();
        const QStringList column = page->Engine().Column();
        page->DisplayTimerTick();
        return column;
    }
    // A whole-number task answered right (or one off when !right).
    QStringList PlayWhole(bool right = true) {
        const QStringList column = ShowAndHide();
        Type(QString::number(SumOfColumn() + (right ? 0 : 1)));
        return column;
    }
    void SetDigits(int digits, bool shopping) {
        page->cbkT5ADEinkauf->setChecked(shopping);
        page->edtTst5AnzStelln->setMaximum(7);
        page->edtTst5AnzStelln->setValue(digits);
        page->StartRun();
    }

private slots:
    void init() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        InitDeclarationsUnit();
        GlobalParams.iTimeMult = 10; // as the main window sets it
        Random::SetSeed(4711);
        shell = std::make_unique<test::TFakeShell>();
        page = std::make_unique<TArithmeticPage>();
        page->SetShell(shell.get());
        page->resize(623, 329);
        page->show();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        page->FirstShow();
    }
    void cleanup() {
        page.reset();
        shell.reset();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void columnIsShownForItsTimeThenHidden() {
        QVERIFY(!page->mmoTst5Anzeige->isVisible());
        QVERIFY(!Answer()->isEnabled());
        page->NewTask();
        QVERIFY(page->mmoTst5Anzeige->isVisible());
        QCOMPARE(MemoLines(), page->Engine().Column());
        QCOMPARE(MemoLines().size(), 2);
        QVERIFY(shell->Timer.isActive());
        QVERIFY(!shell->NextButtonEnabled);
        QVERIFY(!Answer()->isEnabled());
        QVERIFY(!page->btnBestaetTst5->isEnabled());
        page->DisplayTimerTick();
        QVERIFY(!shell->Timer.isActive());
        QVERIFY(!page->mmoTst5Anzeige->isVisible());
        QVERIFY(Answer()->isEnabled());
        QVERIFY(Answer()->hasFocus());
        QVERIFY(page->btnBestaetTst5->isEnabled());
    }

    // The page hands the time multipliers of its page (10) and of the
    // program (10) to the display time.
    void displayTimes_data() {
        QTest::addColumn<int>("digits");
        QTest::addColumn<bool>("shopping");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("ms");
        QTest::newRow("2 lines, 1 digit") << 1 << false << 2 << 1220;
        QTest::newRow("2 lines, 1 digit, shopping") << 1 << true << 2 << 2440;
        QTest::newRow("6 lines, 3 digits") << 3 << false << 6 << 7320;
    }
    void displayTimes() {
        QFETCH(int, digits);
        QFETCH(bool, shopping);
        QFETCH(int, lines);
        QFETCH(int, ms);
        SetDigits(digits, shopping);
        page->Engine().SetLevel(lines);
        page->NewTask();
        QCOMPARE(MemoLines().size(), lines);
        QCOMPARE(shell->Timer.interval(), ms);
    }

    // The true sum, and the column again under "Zu addieren war:".
    void answerShowsTheTrueSumAboveTheColumn() {
        const QStringList column = PlayWhole();
        QCOMPARE(page->lblTst5Anzeige->text(), QString::number(SumOfColumn()));
        QVERIFY(page->mmoTst5Anzeige->isVisible());
        QCOMPARE(MemoLines(), QStringList{QStringLiteral("Zu addieren war:")} + column);
        QCOMPARE(shell->Answers.size(), 1);
        QVERIFY(shell->Answers.at(0).Right);
        QCOMPARE(shell->Answers.at(0).LevelBefore, 2);
        QCOMPARE(shell->Answers.at(0).LevelAfter, 3);
        QVERIFY(shell->NextButtonFocused);
        QVERIFY(!page->btnBestaetTst5->isEnabled());
        QVERIFY(!shell->Timer.isActive());
    }

    // A right sum lengthens the column, a wrong one shortens it; a wrong
    // one at two lines keeps two.
    void levelRule() {
        QCOMPARE(PlayWhole().size(), 2);
        QCOMPARE(PlayWhole().size(), 3);
        QCOMPARE(PlayWhole(false).size(), 4);
        QCOMPARE(page->lblTst5Anzeige->text(), QString::number(SumOfColumn()));
        QCOMPARE(PlayWhole(false).size(), 3);
        QCOMPARE(PlayWhole(false).size(), 2);
        QCOMPARE(PlayWhole().size(), 2);
        QCOMPARE(page->Engine().Level(), 3);
    }

    void scrollBarFromTenLines_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("policy");
        QTest::newRow("9 lines") << 9 << int(Qt::ScrollBarAlwaysOff);
        QTest::newRow("10 lines") << 10 << int(Qt::ScrollBarAlwaysOn);
    }
    void scrollBarFromTenLines() {
        QFETCH(int, lines);
        QFETCH(int, policy);
        page->Engine().SetLevel(lines);
        page->NewTask();
        QCOMPARE(int(page->mmoTst5Anzeige->verticalScrollBarPolicy()), policy);
    }

    // Prices with a decimal comma are summed in whole hundredths: 0,004 more
    // is right, 0,01 more is wrong; the true sum in euros.
    void shoppingSumsCompareInHundredths() {
        page->cbkT5ADEinkauf->click();
        QCOMPARE(shell->OptionChanges, 1);
        ShowAndHide();
        for (const QString &line : page->Engine().Column())
            QVERIFY2(QRegularExpression(QStringLiteral("^[0-9],[0-9]{2}$")).match(line).hasMatch(), qPrintable(line));
        const qint64 sum = SumOfColumn();
        Type(PriceText(sum, QStringLiteral("4")));
        QVERIFY(shell->Answers.last().Right);
        QCOMPARE(page->lblTst5Anzeige->text(), PriceText(sum) + QStringLiteral("\u00a0€"));
        ShowAndHide();
        Type(PriceText(SumOfColumn() + 1));
        QVERIFY(!shell->Answers.last().Right);
    }

    // Rule: whatever the system's locale, prices and the sum are written with
    // a decimal comma, and a typed point is the separator as well as a comma.
    void anyLocaleWritesTheCommaAndTakesAPoint_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    }
    void anyLocaleWritesTheCommaAndTakesAPoint() {
        QFETCH(QLocale, locale);
        const QLocale before;
        QLocale::setDefault(locale);
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        page->cbkT5ADEinkauf->click();
        ShowAndHide();
        QVERIFY(page->Engine().Column().first().contains(QLatin1Char(',')));
        QTest::keyClicks(Answer(), QStringLiteral("1,2.3.4"));
        QCOMPARE(Answer()->text(), QStringLiteral("1,234"));
        Answer()->clear();
        Type(PriceText(SumOfColumn()).replace(QLatin1Char(','), QLatin1Char('.')));
        QVERIFY(shell->Answers.last().Right);
        QCOMPARE(page->lblTst5Anzeige->text(), PriceText(SumOfColumn()) + QStringLiteral("\u00a0€"));
    }

    // Only digits, and in shopping mode one comma or point, can be typed.
    void keyFilter_data() {
        QTest::addColumn<bool>("shopping");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << false << "1a2b3" << "123";
        QTest::newRow("blank, sign and point") << false << "4 -5." << "45";
        QTest::newRow("no comma outside shopping mode") << false << "1,5" << "15";
        QTest::newRow("one comma in shopping mode") << true << "1,2,3" << "1,23";
        QTest::newRow("a point is a separator too") << true << "1.5" << "1.5";
        QTest::newRow("one separator, comma or point") << true << "1.2,3" << "1.23";
    }
    void keyFilter() {
        QFETCH(bool, shopping);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        if (shopping) page->cbkT5ADEinkauf->click();
        ShowAndHide();
        QTest::keyClicks(Answer(), typed);
        QCOMPARE(Answer()->text(), text);
    }

    // Backspace and the cursor keys still work in the field.
    void backspaceAndCursorKeysPass() {
        ShowAndHide();
        QTest::keyClicks(Answer(), QStringLiteral("123"));
        QTest::keyClick(Answer(), Qt::Key_Backspace);
        QCOMPARE(Answer()->text(), QStringLiteral("12"));
        QTest::keyClick(Answer(), Qt::Key_Left);
        QTest::keyClicks(Answer(), QStringLiteral("9"));
        QCOMPARE(Answer()->text(), QStringLiteral("192"));
    }

    // Pasted text is held to the same rule as typed text.
    void pastedTextIsFiltered_data() {
        QTest::addColumn<bool>("shopping");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::newRow("1a2 refused") << false << "" << "1a2" << "";
        QTest::newRow("digits taken") << false << "1" << "23" << "123";
        QTest::newRow("comma refused outside shopping mode") << false << "" << "12,5" << "";
        QTest::newRow("a price taken in shopping mode") << true << "" << "12,5" << "12,5";
        QTest::newRow("a second comma refused") << true << "1," << ",5" << "1,";
        QTest::newRow("a point after a comma refused") << true << "1," << ".5" << "1,";
    }
    void pastedTextIsFiltered() {
        QFETCH(bool, shopping);
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        if (shopping) page->cbkT5ADEinkauf->click();
        ShowAndHide();
        QTest::keyClicks(Answer(), before);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(Answer(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Answer()->text(), text);
    }

    // Enter does nothing on press; the answer is checked when it is released.
    void enterIsSwallowedOnPressAndCheckedOnRelease() {
        ShowAndHide();
        QTest::keyClicks(Answer(), QString::number(SumOfColumn()));
        QTest::keyPress(Answer(), Qt::Key_Return);
        QVERIFY(shell->Answers.isEmpty());
        QVERIFY(!page->Engine().Answered());
        QTest::keyRelease(Answer(), Qt::Key_Return);
        QCOMPARE(shell->Answers.size(), 1);
        QVERIFY(shell->Answers.first().Right);
    }

    // An empty answer brings the prompt, counts nothing and keeps the field.
    void emptyAnswerAsksForACharacter() {
        ShowAndHide();
        page->btnBestaetTst5->click();
        QVERIFY(shell->PromptShown);
        QVERIFY(shell->Answers.isEmpty());
        QVERIFY(Answer()->hasFocus());
        QTest::keyPress(Answer(), Qt::Key_Return);
        QTest::keyRelease(Answer(), Qt::Key_Return);
        QVERIFY(shell->Answers.isEmpty());
        QVERIFY(!page->Engine().Answered());
        Type(QString::number(SumOfColumn()));
        QVERIFY(!shell->PromptShown);
        QCOMPARE(shell->Answers.size(), 1);
    }

    // After the answer every key pressed in the field brings the notice; the
    // result stands. The release of a key pressed elsewhere (the Tab that
    // brought the focus here) is no second answer.
    void secondAnswerBringsTheNotice() {
        PlayWhole();
        QTest::keyRelease(Answer(), Qt::Key_Tab);
        QCOMPARE(shell->DoubleEntryNotices, 0);
        QTest::keyClick(Answer(), Qt::Key_5);
        QTest::keyClick(Answer(), Qt::Key_Return);
        QTest::keyClick(Answer(), Qt::Key_Shift);
        QCOMPARE(shell->DoubleEntryNotices, 3);
        QCOMPARE(shell->Answers.size(), 1);
    }

    // Enter in the digits field keeps every value of the field's range and
    // turns anything else into 2; then the run restarts with it.
    void enterInTheDigitsField_data() {
        QTest::addColumn<bool>("shopping");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("digits");
        QTest::newRow("2 stays") << false << "2" << 2;
        QTest::newRow("6 stays outside shopping mode") << false << "6" << 6;
        QTest::newRow("7 stays outside shopping mode") << false << "7" << 7;
        QTest::newRow("5 stays in shopping mode") << true << "5" << 5;
        QTest::newRow("6 becomes 2 in shopping mode") << true << "6" << 2;
        QTest::newRow("0 becomes 2") << false << "0" << 2;
        QTest::newRow("empty becomes 2") << false << "" << 2;
    }
    void enterInTheDigitsField() {
        QFETCH(bool, shopping);
        QFETCH(QString, typed);
        QFETCH(int, digits);
        if (shopping) page->cbkT5ADEinkauf->click();
        PlayWhole();
        const int changes = shell->OptionChanges;
        page->edtTst5AnzStelln->setFocus();
        DigitsText()->setText(typed);
        QTest::keyPress(page->edtTst5AnzStelln, Qt::Key_Return);
        QCOMPARE(shell->OptionChanges, changes);
        QTest::keyRelease(page->edtTst5AnzStelln, Qt::Key_Return);
        QCOMPARE(shell->OptionChanges, changes + 1);
        QCOMPARE(page->edtTst5AnzStelln->value(), digits);
        QCOMPARE(page->edtTst5AnzStelln->text(), QString::number(digits));
        QCOMPARE(page->RunEinstellDta().Stellen(), digits - 1);
        QCOMPARE(page->Engine().Level(), 2);
        QCOMPARE(CalcStatParam().iAnzVers, 0);
        page->NewTask();
        QCOMPARE(page->Engine().Column().first().size(), shopping ? digits + 3 : digits);
    }

    // The spin buttons (and arrow keys) reach 6 and 7 outside shopping mode,
    // 5 in it; each step restarts the run.
    void stepsReachTheTopOfTheRange() {
        page->edtTst5AnzStelln->setValue(5);
        QTest::keyClick(page->edtTst5AnzStelln, Qt::Key_Up);
        QCOMPARE(page->edtTst5AnzStelln->value(), 6);
        QCOMPARE(shell->OptionChanges, 1);
        QCOMPARE(page->RunEinstellDta().Stellen(), 5);
        QTest::keyClick(page->edtTst5AnzStelln, Qt::Key_Up);
        QCOMPARE(page->edtTst5AnzStelln->value(), 7);
        QTest::keyClick(page->edtTst5AnzStelln, Qt::Key_Up);
        QCOMPARE(page->edtTst5AnzStelln->value(), 7);
        QCOMPARE(shell->OptionChanges, 2); // at the top nothing changed
        page->cbkT5ADEinkauf->click();
        QCOMPARE(page->edtTst5AnzStelln->maximum(), 5);
        QTest::keyClick(page->edtTst5AnzStelln, Qt::Key_Up);
        QCOMPARE(page->edtTst5AnzStelln->value(), 5);
    }

    // Switching shopping mode on with 7 digits: the save offer still sees the
    // run that was played (7 digits, no prices); the new run has 5 digits in
    // the stored record and in the run statistics, never 7.
    void shoppingModeBringsSevenDigitsDownToFive() {
        page->edtTst5AnzStelln->setValue(7);
        page->StartRun();
        TVELPTstEinstellDta atOffer;
        shell->OnChangeTstMode4All = [&] { atOffer = page->RunEinstellDta(); };
        page->cbkT5ADEinkauf->click();
        QCOMPARE(atOffer.Stellen(), 6);
        QVERIFY(!atOffer.EinkaufsModus());
        QCOMPARE(page->edtTst5AnzStelln->maximum(), 5);
        QCOMPARE(page->edtTst5AnzStelln->value(), 5);
        QCOMPARE(page->RunEinstellDta().Stellen(), 4);
        QVERIFY(page->RunEinstellDta().EinkaufsModus());
        QCOMPARE(RunStats.FTstEinstellDta.Stellen(), 5);
        QVERIFY(RunStats.FTstEinstellDta.EinkaufsModus());
        // Back to whole numbers: the range grows again, the value stays.
        page->cbkT5ADEinkauf->click();
        QCOMPARE(page->edtTst5AnzStelln->maximum(), 7);
        QCOMPARE(page->edtTst5AnzStelln->value(), 5);
    }

    // Whatever the digits field's text holds, the numbers keep to its range
    // and the display time stays a sensible number.
    void hugeDigitsTextKeepsToTheRange() {
        DigitsText()->setText(QStringLiteral("99999999999"));
        page->NewTask();
        QCOMPARE(page->Engine().Column().first().size(), 7);
        QCOMPARE(shell->Timer.interval(), (1 + 7) * 610);
    }

    // Leaving the digits field with other digits restarts the run; leaving
    // it unchanged does not.
    void leavingTheDigitsField() {
        page->edtTst5AnzStelln->setFocus();
        DigitsText()->setText(QStringLiteral("4"));
        page->cbkT5ADEinkauf->setFocus();
        QTRY_COMPARE(shell->OptionChanges, 1);
        QCOMPARE(page->RunEinstellDta().Stellen(), 3);
        page->edtTst5AnzStelln->setFocus();
        page->cbkT5ADEinkauf->setFocus();
        QTest::qWait(50);
        QCOMPARE(shell->OptionChanges, 1);
        // Other digits and the page hidden (another exercise shown): no restart.
        page->edtTst5AnzStelln->setFocus();
        DigitsText()->setText(QStringLiteral("6"));
        page->cbkT5ADEinkauf->setFocus();
        page->hide();
        QTest::qWait(50);
        QCOMPARE(shell->OptionChanges, 1);
    }

    // The stored record has digits minus 1 (a one-digit run stores 0); the
    // run statistics have the digits, so a one-digit run does not score 0.
    void settingsRecordKeepsBothEncodings_data() {
        QTest::addColumn<int>("digits");
        QTest::addColumn<bool>("shopping");
        QTest::newRow("1 digit") << 1 << false;
        QTest::newRow("5 digits, shopping") << 5 << true;
        QTest::newRow("7 digits") << 7 << false;
    }
    void settingsRecordKeepsBothEncodings() {
        QFETCH(int, digits);
        QFETCH(bool, shopping);
        SetDigits(digits, shopping);
        TVELPTstEinstellDta rec;
        page->GetEinstellDta(rec);
        std::int32_t i1, i2, tm;
        bool b1, b2;
        GetEinstellWerte(rec, i1, i2, tm, b1, b2);
        QCOMPARE(GetEinstellTstArt(rec), ttRe);
        QCOMPARE(i1, digits - 1);
        QCOMPARE(i2, -1);
        QCOMPARE(tm, -1);
        QCOMPARE(b1, shopping);
        QVERIFY(!b2);
        GetEinstellWerte(page->RunEinstellDta(), i1, i2, tm, b1, b2);
        QCOMPARE(i1, digits - 1);
        QCOMPARE(RunStats.FTstEinstellDta.Stellen(), digits);
        QCOMPARE(RunStats.FTstEinstellDta.EinkaufsModus(), shopping);
        ShowAndHide();
        Type(shopping ? PriceText(SumOfColumn()) : QString::number(SumOfColumn()));
        QVERIFY(shell->Answers.last().Right);
        for (int i = 0; i < 5; ++i) TickRunStats();
        QVERIFY(CalcStatParam().rKennzahl > 0);
    }

    // The column is only looked at: the focus goes on to the answer field
    // while a task is open, to the next-button after the answer.
    void columnHandsTheFocusOn() {
        page->NewTask();
        page->mmoTst5Anzeige->setFocus();
        QVERIFY(!page->mmoTst5Anzeige->hasFocus());
        QVERIFY(!shell->NextButtonEnabled);
        page->DisplayTimerTick();
        Type(QString::number(SumOfColumn()));
        const int calls = shell->SetOnNaechsterCalls;
        page->mmoTst5Anzeige->setFocus();
        QCOMPARE(shell->SetOnNaechsterCalls, calls + 1);
    }
};

QTEST_MAIN(TstArithmeticPage)
#include "tst_arithmetic_page.moc"
