#include "fake_shell.h"
#include "grid_keyboard.h"
#include "intermediate_test_page.h"
#include "page_decorations.h"
#include "random.h"
#include "run_stats.h"
#include "vocabulary_window.h"
#include "word_list_page.h"
#include "word_lists.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace kog;

Q_DECLARE_METATYPE(TT7AbfragListnLaengLvlWert)

namespace {

// The contrast of two colours as the accessibility guidelines measure it,
// from 1:1 to 21:1.
double Luminance(const QColor &c) {
    const auto part = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * part(c.redF()) + 0.7152 * part(c.greenF()) + 0.0722 * part(c.blueF());
}
double Contrast(const QColor &a, const QColor &b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// The word-list page on a fake shell: showing the words, choosing from the
// list, judging and flagging, the level, the options, the way through the
// intermediate test and the solution window.
class TstWordListPage : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TFakeShell> shell;
    std::unique_ptr<TWordListPage> page;
    std::unique_ptr<TIntermediatePage> zwTst;

    QStringList Memo() const { return page->MmoTst7Praes->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    QList<int> Shown() const {
        QList<int> shown;
        for (int i = 0; i < page->ListBxTst7->count(); ++i)
            if (shell->VProc.IsAntwortIdxInFrageSet(i)) shown << i;
        return shown;
    }
    // A click into the choice list toggles the entry at the position.
    void ClickChoice(int pos) {
        QListWidgetItem *item = page->ListBxTst7->item(pos);
        page->ListBxTst7->scrollToItem(item);
        const QPoint at = page->ListBxTst7->visualItemRect(item).center();
        QTest::mouseClick(page->ListBxTst7->viewport(), Qt::LeftButton, {}, at);
    }
    void Confirm() { QTest::mouseClick(page->btnTst8Bestaetign, Qt::LeftButton); }
    // One task answered right: the next-button, the end of the display, the
    // shown entries chosen and "Bestätigen".
    void PlayRightTask() {
        page->NewTask();
        page->DisplayTimerTick();
        for (int pos : Shown()) ClickChoice(pos);
        Confirm();
    }
    QStringList Items() const {
        QStringList items;
        for (int i = 0; i < page->ListBxTst7->count(); ++i) items << page->ListBxTst7->item(i)->text();
        return items;
    }

private slots:
    void init() {
        InitKindUnit();
        InitDeclarationsUnit();
        GlobalParams.iTimeMult = 10;
        Random::SetSeed(4711);
        shell = std::make_unique<test::TFakeShell>();
        shell->RunRunning = true;
        page = std::make_unique<TWordListPage>();
        page->SetShell(shell.get());
        zwTst = std::make_unique<TIntermediatePage>();
        zwTst->SetShell(shell.get());
        shell->Pages.insert(ttWO, page.get());
        shell->Pages.insert(ttZwTst1, zwTst.get());
        page->resize(623, 329);
        page->show();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        page->StartRun();
    }
    void cleanup() {
        page.reset();
        zwTst.reset();
        shell.reset();
    }

    // The current word of the choice list carries the two-tone mark of the
    // face grid while the list has the focus, on a chosen word as on an
    // unchosen one: its dark frame stands out from the white of the list,
    // from the colour of a chosen word and from the page's colours by at
    // least 3:1 (the style's dotted frame it replaces measured 1.1:1 on white).
    void currentWordMarkStandsOut_data() {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("unchosen word") << false;
        QTest::newRow("chosen word") << true;
    }
    void currentWordMarkStandsOut() {
        QFETCH(bool, chosen);
        page->NewTask();
        page->DisplayTimerTick();
        QListWidget *list = page->ListBxTst7;
        QVERIFY(list->hasFocus());
        list->setCurrentRow(5, QItemSelectionModel::NoUpdate);
        if (chosen) QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->item(5)->isSelected(), chosen);
        const QRect r = list->visualItemRect(list->item(5));
        const QImage shot = list->viewport()->grab().toImage();
        const qreal dpr = shot.devicePixelRatio();
        const auto at = [&](int x, int y) { return shot.pixelColor(qRound(x * dpr), qRound(y * dpr)); };
        // The frame's dark tone all round the word, its light dashes on it.
        const int midY = r.center().y(), midX = r.center().x();
        // (each side's two outer pixels, one of them dark where a dash lies on it)
        const struct {
            QPoint edge, inward;
        } sides[] = {{{r.left(), midY}, {1, 0}}, {{r.right(), midY}, {-1, 0}}, {{midX, r.top()}, {0, 1}}, {{midX, r.bottom()}, {0, -1}}};
        for (const auto &side : sides) {
            const QPoint next = side.edge + side.inward;
            QVERIFY(at(side.edge.x(), side.edge.y()) == FocusMarkDarkColor() || at(next.x(), next.y()) == FocusMarkDarkColor());
        }
        bool light = false;
        for (int x = r.left(); x <= r.right() && !light; ++x)
            light = at(x, r.top()) == FocusMarkLightColor() || at(x, r.top() + 1) == FocusMarkLightColor();
        QVERIFY(light);
        // What lies beside the mark: the list, a chosen word, the page.
        const QPalette &pal = list->palette();
        for (const QColor &beside : {pal.color(QPalette::Active, QPalette::Base), pal.color(QPalette::Active, QPalette::Highlight),
                                     page->palette().color(QPalette::Window), ToQColor(cl::clYellow), ToQColor(cl::clSkyBlue)}) {
            QVERIFY2(Contrast(FocusMarkDarkColor(), beside) >= 3.0, qPrintable(beside.name()));
        }
        // Without the focus the list shows no mark.
        page->setFocus();
        QVERIFY(!list->hasFocus());
        const QImage unfocused = list->viewport()->grab().toImage();
        for (int x : {r.left(), r.left() + 1})
            QVERIFY(unfocused.pixelColor(qRound(x * dpr), qRound(midY * dpr)) != FocusMarkDarkColor());
    }

    void optionControls() {
        QCOMPARE(page->RGrpTst7->Count(), 3);
        QCOMPARE(page->RGrpTst7->Button(0)->text(), QStringLiteral("Objekte     "));
        QCOMPARE(page->RGrpTst7->Button(1)->text(), QStringLiteral("Namen"));
        QCOMPARE(page->RGrpTst7->Button(2)->text(), QStringLiteral("Vokab./E"));
        QCOMPARE(page->RGrpTst7->ItemIndex(), 0);
        QCOMPARE(page->cmbBxT7AbfragListnLaengLvl->count(), 3);
        QCOMPARE(page->cmbBxT7AbfragListnLaengLvl->itemText(0), QStringLiteral("leicht"));
        QCOMPARE(page->cmbBxT7AbfragListnLaengLvl->itemText(2), QStringLiteral("schwer"));
        QCOMPARE(page->ChkZwTstTst7->toolTip(), QStringLiteral("Zusätzlicher Schwierigkeitsgrad: Ablenkung trainieren"));
        QVERIFY(!page->btnTst8Bestaetign->isEnabled());
        QVERIFY(page->btnTWoZeigAufloesg->isHidden());
        QCOMPARE(page->ListBxTst7->selectionMode(), QAbstractItemView::MultiSelection);
    }

    // The words are shown alone for 1.2 s each; then the choice list of the
    // chosen size takes their place.
    void wordsShownThenTheChoiceList_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("entries");
        QTest::newRow("leicht") << 0 << 24;
        QTest::newRow("mittel") << 1 << 48;
        QTest::newRow("schwer") << 2 << 96;
    }
    void wordsShownThenTheChoiceList() {
        QFETCH(int, size);
        QFETCH(int, entries);
        page->cmbBxT7AbfragListnLaengLvl->setCurrentIndex(size);
        page->NewTask();
        QCOMPARE(Memo().size(), 2);
        for (const QString &line : Memo()) QVERIFY(line.startsWith(u'-'));
        QVERIFY(page->MmoTst7Praes->isVisible());
        QVERIFY(page->spltT7->isVisible());
        QVERIFY(page->ListBxTst7->isHidden());
        QCOMPARE(page->ListBxTst7->count(), entries);
        QVERIFY(shell->Timer.isActive());
        QCOMPARE(shell->Timer.interval(), 2400);
        QVERIFY(!shell->NextButtonEnabled);
        QVERIFY(!page->btnTst8Bestaetign->isEnabled());
        page->DisplayTimerTick();
        QVERIFY(!shell->Timer.isActive());
        QVERIFY(page->MmoTst7Praes->isHidden());
        QVERIFY(page->spltT7->isHidden());
        QVERIFY(page->ListBxTst7->isVisible());
        // A click into the list frees "Bestätigen" and gives it the focus.
        ClickChoice(0);
        QVERIFY(page->ListBxTst7->item(0)->isSelected());
        QVERIFY(page->btnTst8Bestaetign->isEnabled());
        QVERIFY(page->btnTst8Bestaetign->hasFocus());
        ClickChoice(0); // a second click takes the mark back
        QVERIFY(!page->ListBxTst7->item(0)->isSelected());
    }

    // Rule: every entry of a choice list is in view without scrolling, for
    // every kind and size, at one readable size for all.
    void allChoicesInViewAtOneSize_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("size");
        for (int kind = 0; kind < 3; ++kind)
            for (int size = 0; size < 3; ++size)
                QTest::addRow("kind %d, size %d", kind, size) << kind << size;
    }
    void allChoicesInViewAtOneSize() {
        QFETCH(int, kind);
        QFETCH(int, size);
        page->RGrpTst7->Button(kind)->click();
        page->cmbBxT7AbfragListnLaengLvl->setCurrentIndex(size);
        page->NewTask();
        page->DisplayTimerTick();
        QListWidget *list = page->ListBxTst7;
        QVERIFY(list->isVisible());
        QCOMPARE(list->count(), 24 << size);
        QCOMPARE(list->font().pixelSize(), TWordListPage::ChoiceFont().pixelSize());
        QVERIFY(list->font().pixelSize() >= 12);
        QCoreApplication::processEvents();
        QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        const QRect view = list->viewport()->rect();
        const QFontMetrics fm(list->font());
        for (int i = 0; i < list->count(); ++i) {
            const QRect r = list->visualItemRect(list->item(i));
            QVERIFY2(view.contains(r), qPrintable(list->item(i)->text()));
            QVERIFY2(fm.horizontalAdvance(list->item(i)->text()) <= r.width(), qPrintable(list->item(i)->text()));
        }
    }

    // Exactly the shown entries are right; one missing or one extra is wrong,
    // and only missed entries are flagged. The level walks with a floor of 2.
    void selectionJudgedAndMissedFlagged() {
        page->NewTask();
        page->DisplayTimerTick();
        for (int pos : Shown()) ClickChoice(pos);
        Confirm();
        QCOMPARE(shell->Answers.size(), 1);
        QVERIFY(shell->Answers.at(0).Right);
        QCOMPARE(page->Engine().Level(), 3);
        QVERIFY(page->MmoTst7Praes->isVisible()); // the words beside the list again
        QVERIFY(page->ListBxTst7->isVisible());
        QVERIFY(!page->btnTst8Bestaetign->isEnabled());
        QVERIFY(shell->NextButtonFocused);
        for (const QString &item : Items()) QVERIFY(!item.startsWith(QStringLiteral(">> *")));

        // One more than shown: wrong, nothing flagged.
        page->NewTask();
        page->DisplayTimerTick();
        QList<int> choose = Shown();
        int extra = 0;
        while (choose.contains(extra)) ++extra;
        choose << extra;
        for (int pos : choose) ClickChoice(pos);
        Confirm();
        QVERIFY(!shell->Answers.at(1).Right);
        QCOMPARE(page->Engine().Level(), 2);
        for (const QString &item : Items()) QVERIFY(!item.startsWith(QStringLiteral(">> *")));

        // One shown entry missing: wrong, that entry flagged; the level stays 2.
        page->NewTask();
        page->DisplayTimerTick();
        const QList<int> shown = Shown();
        const QString missed = page->ListBxTst7->item(shown.first())->text();
        for (int pos : shown.mid(1)) ClickChoice(pos);
        Confirm();
        QVERIFY(!shell->Answers.at(2).Right);
        QCOMPARE(shell->Answers.at(2).LevelAfter, 2);
        QCOMPARE(page->Engine().Level(), 2);
        QCOMPARE(page->ListBxTst7->item(shown.first())->text(), QStringLiteral(">> *") + missed);
        QCOMPARE(Items().filter(QStringLiteral(">> *")).size(), 1);
        const TStatParam stat = CalcStatParam();
        QCOMPARE(stat.iAnzVers, 3);
        QCOMPARE(stat.iAnzVersOK, 1);
    }

    // "Bestätigen" acts on the release of the mouse or of Enter; a second
    // confirmation is a double entry.
    void confirmOnReleaseAndDoubleEntry() {
        page->NewTask();
        page->DisplayTimerTick();
        for (int pos : Shown()) ClickChoice(pos);
        QVERIFY(page->btnTst8Bestaetign->hasFocus());
        QTest::keyPress(page->btnTst8Bestaetign, Qt::Key_Return);
        QVERIFY(shell->Answers.isEmpty());
        QTest::keyRelease(page->btnTst8Bestaetign, Qt::Key_Return);
        QCOMPARE(shell->Answers.size(), 1);
        ClickChoice(0);
        QVERIFY(page->btnTst8Bestaetign->isEnabled());
        QTest::keyPress(page->btnTst8Bestaetign, Qt::Key_Return);
        QTest::keyRelease(page->btnTst8Bestaetign, Qt::Key_Return);
        QCOMPARE(shell->DoubleEntryNotices, 1);
        QCOMPARE(shell->Answers.size(), 1);
    }

    // Mended: the level rose beyond what the choice list can show; it stops
    // at the size of the list.
    void levelStopsAtTheChoiceList_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("cap");
        QTest::newRow("leicht") << 0 << 24;
        QTest::newRow("schwer") << 2 << 96;
    }
    void levelStopsAtTheChoiceList() {
        QFETCH(int, size);
        QFETCH(int, cap);
        page->cmbBxT7AbfragListnLaengLvl->setCurrentIndex(size);
        page->Engine().SetLevel(cap);
        page->NewTask();
        QCOMPARE(Memo().size(), cap);
        page->DisplayTimerTick();
        for (int pos = 0; pos < page->ListBxTst7->count(); ++pos)
            if (shell->VProc.IsAntwortIdxInFrageSet(pos)) page->ListBxTst7->item(pos)->setSelected(true);
        page->ListBxTst7MouseUp();
        Confirm();
        QVERIFY(shell->Answers.at(0).Right);
        QCOMPARE(page->Engine().Level(), cap);
    }

    // Vocabulary: English words shown, German meanings offered, no "*"
    // anywhere; the solution only once the task is answered.
    void vocabularyAndItsSolution() {
        page->RGrpTst7->Button(2)->click();
        QCOMPARE(shell->OptionChanges, 1);
        QVERIFY(page->btnTWoZeigAufloesg->isVisible());
        QVERIFY(!page->btnTWoZeigAufloesg->isEnabled());
        page->cmbBxT7AbfragListnLaengLvl->setCurrentIndex(2);
        page->Engine().SetLevel(96); // every entry is shown
        page->NewTask();
        QVERIFY(!page->btnTWoZeigAufloesg->isEnabled()); // not while the words are shown
        QStringList english;
        for (int list = 0; list < WortListenAnzahl; ++list)
            for (int i = 0; i < WortListenEintraege; ++i)
                english << GetWortAusListe(waVok, list, i).section(u'=', 0, 0);
        for (const QString &line : Memo()) QVERIFY2(english.contains(line.mid(1)), qPrintable(line));
        page->DisplayTimerTick();
        QVERIFY(!page->btnTWoZeigAufloesg->isEnabled()); // not while choosing
        for (int i = 0; i < page->ListBxTst7->count(); ++i) {
            const QString choice = page->ListBxTst7->item(i)->text();
            QVERIFY2(!choice.contains(u'*') && !choice.contains(u'=') && !choice.contains(u';'), qPrintable(choice));
        }
        ClickChoice(0);
        Confirm();
        QVERIFY(page->btnTWoZeigAufloesg->isEnabled());

        int rows = -1;
        QString firstKey;
        QTimer::singleShot(0, [&] {
            auto *dlg = qobject_cast<TfmVokDsp *>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            rows = dlg->vleVokabeln->rowCount();
            firstKey = dlg->vleVokabeln->item(0, 0)->text();
            dlg->accept();
        });
        page->btnTWoZeigAufloesg->click();
        QCOMPARE(rows, 96);
        QVERIFY(english.contains(firstKey));
    }

    // Switching to vocabulary after an answered objects task: the solution
    // button shows, but stays off until a vocabulary task is answered.
    void solutionAfterSwitchingFromObjects() {
        PlayRightTask();
        QVERIFY(page->btnTWoZeigAufloesg->isHidden());
        page->RGrpTst7->Button(2)->click();
        QVERIFY(page->btnTWoZeigAufloesg->isVisible());
        QVERIFY(!page->btnTWoZeigAufloesg->isEnabled());
        QCOMPARE(page->ListBxTst7->count(), 0);
        QCOMPARE(page->Engine().Level(), 2);
        page->RGrpTst7->Button(0)->click();
        QVERIFY(page->btnTWoZeigAufloesg->isHidden());
    }

    // An option that differs from the run's starts a new run (after the
    // shell's save offer); choosing the option the run has changes nothing.
    void optionsRestartTheRun() {
        PlayRightTask();
        QCOMPARE(page->Engine().Level(), 3);
        page->RGrpTst7->Button(0)->click();
        QCOMPARE(shell->OptionChanges, 0);
        QCOMPARE(page->Engine().Level(), 3);
        page->ChkZwTstTst7->click();
        QCOMPARE(shell->OptionChanges, 1);
        QCOMPARE(page->Engine().Level(), 2);
        QCOMPARE(CalcStatParam().iAnzVers, 0);
        QVERIFY(!page->TaskShown());
        QCOMPARE(page->ListBxTst7->count(), 0);
        QVERIFY(!page->btnTst8Bestaetign->isEnabled());
        page->cmbBxT7AbfragListnLaengLvl->setCurrentIndex(1);
        emit page->cmbBxT7AbfragListnLaengLvl->activated(1);
        QCOMPARE(shell->OptionChanges, 2);
        QCOMPARE(RunStats.FTstEinstellDta.TstGroesse().Wert, t7lvlMittel);
        QVERIFY(RunStats.FTstEinstellDta.ZwischenTst());
        QCOMPARE(RunStats.FParam1Bedtg, QStringLiteral("Anzahl Worte"));
    }

    // With "ein", the intermediate test comes between seeing and choosing;
    // its wrong sum keeps it open, its right sums return to the list.
    void intermediateTestBetweenSeeingAndChoosing() {
        page->ChkZwTstTst7->setChecked(true);
        page->NewTask();
        const QList<int> shown = Shown();
        page->DisplayTimerTick();
        QVERIFY(zwTst->Active());
        QCOMPARE(shell->PageChanges.last().Target, ttZwTst1);
        QCOMPARE(shell->PageChanges.last().Direction, wr2ZwTst);
        QCOMPARE(zwTst->RueckTabNo(), 6);
        QVERIFY(shell->MenuLocked);
        zwTst->AnswerEdit(1)->setText(QStringLiteral("x"));
        QTest::mouseClick(zwTst->btnZwTst0Ende, Qt::LeftButton);
        QVERIFY(zwTst->Active());
        for (int line = 1; line <= 5; ++line)
            zwTst->AnswerEdit(line)->setText(QString::number(zwTst->Engine().Left(line) + zwTst->Engine().Right(line)));
        QTest::mouseClick(zwTst->btnZwTst0Ende, Qt::LeftButton);
        QVERIFY(!zwTst->Active());
        QCOMPARE(shell->PageChanges.last().Target, ttWO);
        QCOMPARE(shell->PageChanges.last().Direction, wrVonZwTst);
        QVERIFY(!shell->MenuLocked);
        // The choice list of the task is still there to choose from.
        QVERIFY(page->TaskShown());
        for (int pos : shown) ClickChoice(pos);
        Confirm();
        QVERIFY(shell->Answers.at(0).Right);
    }

    void settingsRecordInTheStoredEncoding() {
        page->RGrpTst7->SetItemIndex(1);
        page->cmbBxT7AbfragListnLaengLvl->setCurrentIndex(2);
        page->ChkZwTstTst7->setChecked(true);
        TVELPTstEinstellDta rec;
        page->GetEinstellDta(rec);
        std::int32_t i1, i2, tm;
        bool b1, b2;
        GetEinstellWerte(rec, i1, i2, tm, b1, b2);
        QCOMPARE(GetEinstellTstArt(rec), ttWO);
        QCOMPARE(i1, int(waName));
        QCOMPARE(i2, int(t7lvlGross));
        QVERIFY(b1);
        QVERIFY(!b2);
        QCOMPARE(rec.WoArt(), waName);
        QCOMPARE(rec.TstGroesse().Wert, t7lvlGross);
        QVERIFY(rec.ZwischenTst());
    }

    // Before the first task the list cannot be confirmed.
    void nothingToConfirmBeforeATask() {
        page->ListBxTst7MouseUp();
        QVERIFY(!page->btnTst8Bestaetign->isEnabled());
        page->WOCheckAnswer();
        QVERIFY(shell->Answers.isEmpty());
    }
};

QTEST_MAIN(TstWordListPage)
#include "tst_word_list_page.moc"
