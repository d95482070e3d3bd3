// A player without a mouse: every exercise of the tab bar and both statistics
// windows, reached through the menu and played with the keyboard alone; the
// options of the pages, the tab bar and the selection panel worked with keys.
// Each key goes to the widget that has the focus, as it would for a player.
#include "arithmetic_page.h"
#include "kinds.h"
#include "bottom_strip.h"
#include "bubble_count_page.h"
#include "card_field_page.h"
#include "faces_page.h"
#include "glyph_button.h"
#include "grid_keyboard.h"
#include "main_window_fixture.h"
#include "memorise_text_page.h"
#include "message_panel.h"
#include "options_window.h"
#include "overall_statistics_window.h"
#include "run_stats.h"
#include "selection_panel.h"
#include "scripted_dialogs.h"
#include "statistics_windows.h"
#include "tab_bar.h"
#include "vocabulary_processor.h"
#include "word_list_page.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QStackedWidget>
#include <QtTest>

using namespace kog;

namespace {

const QString Right = QStringLiteral("** ! RICHTIG ! **");

QWidget *Focus() { return QApplication::focusWidget(); }

// A key pressed and released on the widget with the focus.
void Key(int key, Qt::KeyboardModifiers mods = {}) {
    QWidget *f = Focus();
    QVERIFY2(f, "no widget has the focus");
    QTest::keyClick(f, Qt::Key(key), mods);
}

// The arrow keys that move a grid's mark from one cell to another.
void MoveMark(const TGridKeyboard *keys, int target) {
    const int cols = keys->Columns();
    const int dr = target / cols - keys->Current() / cols;
    const int dc = target % cols - keys->Current() % cols;
    for (int i = 0; i < qAbs(dc); ++i) Key(dc > 0 ? Qt::Key_Right : Qt::Key_Left);
    for (int i = 0; i < qAbs(dr); ++i) Key(dr > 0 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(keys->Current(), target);
}

} // namespace

class TstKeyboardJourney : public QObject {
    Q_OBJECT

    test::TMainWindowFixture fx;
    TfrmMain *w = nullptr;
    std::unique_ptr<test::TScriptedDialogs> dialogs;

    QWidget *Next() const { return w->BottomStrip()->btnNaechster; }
    QString Message() const { return w->BottomStrip()->PnlBigMsg1->Caption(); }

    // Alt + the menu's letter opens it, the entry's letter chooses.
    void Menu(int menuKey, int entryKey) {
        if (!w->isActiveWindow()) {
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
        }
        QTest::keyClick(w, Qt::Key(menuKey), Qt::AltModifier);
        QTRY_VERIFY2(QApplication::activePopupWidget(), "the menu did not open");
        QMenu *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(popup);
        QTest::keyClick(popup, Qt::Key(entryKey));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // Without a window manager nothing hands the activation back to the
        // window once the menu is gone; a desktop does.
        if (!w->isActiveWindow()) {
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
        }
    }
    // An exercise from "Übungen", then the next-button with the focus.
    void Choose(int entryKey, QWidget *page) {
        Menu(Qt::Key_Udiaeresis, entryKey);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(w->Notebook()->currentWidget(), page);
        QTRY_COMPARE(Focus(), Next());
    }
    void PressNext() {
        QTRY_COMPARE(Focus(), Next());
        Key(Qt::Key_Return);
    }
    void EndDisplay() { w->tmrShowTimeTimer(); }
    // Tab (or Shift+Tab) until the focus is on target, as a player looks for a control.
    void TabTo(const QWidget *target, bool backwards = false) {
        for (int i = 0; i < 60 && Focus() != target; ++i)
            Key(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(Focus(), target);
    }
    // Types the sum of the column shown and confirms it.
    void AnswerArithmetic(const TArithmeticPage *re) {
        QCOMPARE(Focus(), re->edtTst5Abfrage);
        const QString sep = QLocale().decimalPoint();
        qint64 sum = 0;
        for (QString line : re->Engine().Column()) sum += line.remove(sep).toLongLong();
        QTest::keyClicks(Focus(), re->Engine().TaskShopping()
                                      ? QString::number(sum / 100) + sep + QStringLiteral("%1").arg(sum % 100, 2, 10, QLatin1Char('0'))
                                      : QString::number(sum));
        Key(Qt::Key_Return);
        QCOMPARE(Message(), Right);
    }

private slots:
    void init() {
        dialogs = std::make_unique<test::TScriptedDialogs>();
        fx.Create();
        w = fx.Window();
        GlobalParams.bChkHinwAnzEin = false;
        QVERIFY(fx.Show());
        dialogs->Clear();
        // Leaving an exercise offers to store its run (a message box, answered with a key).
        dialogs->Allow(QStringLiteral("Testergebnis speichern?"), TModalResult::mrNo);
    }
    void cleanup() {
        fx.Destroy();
        dialogs.reset();
    }

    void everyExerciseAndStatisticsWithoutMouse() {
        // 1. Merktext: type the string once it is gone.
        auto *mt = fx.PageOf<TMemoriseTextPage>(ttMT);
        Choose(Qt::Key_1, mt);
        if (QTest::currentTestFailed()) return;
        PressNext();
        if (QTest::currentTestFailed()) return;
        const QString shown = mt->lblAnzeige->text();
        EndDisplay();
        QCOMPARE(Focus(), mt->edtKurzzeit);
        QTest::keyClicks(Focus(), shown);
        Key(Qt::Key_Return);
        QCOMPARE(Message(), Right);

        // 2. Gesichter: the first face has the focus; the arrows lead to the copy.
        auto *ge = fx.PageOf<TFacesPage>(ttGE);
        Choose(Qt::Key_2, ge);
        if (QTest::currentTestFailed()) return;
        PressNext();
        if (QTest::currentTestFailed()) return;
        EndDisplay();
        QCOMPARE(Focus(), ge->Image(TFacesEngine::FirstPicture));
        QVERIFY(ge->GridKeys->Mark()->isVisible());
        MoveMark(ge->GridKeys, ge->Engine().TargetIndex() - TFacesEngine::FirstPicture);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(Focus(), ge->Image(ge->Engine().TargetIndex()));
        Key(Qt::Key_Space);
        QCOMPARE(Message(), Right);
        QCOMPARE(Focus(), Next());

        // 3. Wieviel Blasen?: type the count.
        auto *sf = fx.PageOf<TBubblePage>(ttSF);
        Choose(Qt::Key_3, sf);
        if (QTest::currentTestFailed()) return;
        PressNext();
        if (QTest::currentTestFailed()) return;
        EndDisplay();
        QCOMPARE(Focus(), sf->EdtKzzt2GesehnAbfr);
        QTest::keyClicks(Focus(), QString::number(sf->Engine().Count()));
        Key(Qt::Key_Return);
        QCOMPARE(Message(), Right);

        // 4. Kartenfeld: a whole game, left card then its twin, board to board.
        auto *mm = fx.PageOf<TCardFieldPage>(ttMM);
        Choose(Qt::Key_4, mm);
        if (QTest::currentTestFailed()) return;
        PressNext();
        if (QTest::currentTestFailed()) return;
        QCOMPARE(Focus(), mm->ImgMmry1);
        const TCardFieldEngine &e = mm->Engine();
        for (int left = 1; left <= e.CellCount() && !e.GameOver(); ++left) {
            QCOMPARE(Focus(), mm->ImgMmry1);
            MoveMark(mm->LeftKeys, left - 1);
            if (QTest::currentTestFailed()) return;
            Key(Qt::Key_Enter);
            QCOMPARE(Focus(), mm->ImgMmry2);
            int twin = 0;
            for (int r = 1; r <= e.CellCount(); ++r)
                if (e.Partner(r) == left) twin = r;
            MoveMark(mm->RightKeys, twin - 1);
            if (QTest::currentTestFailed()) return;
            Key(Qt::Key_Space);
            QCOMPARE(Message(), Right);
            if (e.GameOver()) break;
            // The open pair stays until the right board is picked once more.
            QCOMPARE(Focus(), mm->ImgMmry2);
            Key(Qt::Key_Space);
        }
        QVERIFY(e.GameOver());

        // 5. Rechnen: type the sum.
        auto *re = fx.PageOf<TArithmeticPage>(ttRe);
        Choose(Qt::Key_5, re);
        if (QTest::currentTestFailed()) return;
        PressNext();
        if (QTest::currentTestFailed()) return;
        EndDisplay();
        AnswerArithmetic(re);
        if (QTest::currentTestFailed()) return;

        // 6. Wortliste: the arrows walk the list to each shown word, Space
        // chooses it, Tab leads to "Bestätigen", Enter confirms.
        auto *wo = fx.PageOf<TWordListPage>(ttWO);
        Choose(Qt::Key_6, wo);
        if (QTest::currentTestFailed()) return;
        PressNext();
        if (QTest::currentTestFailed()) return;
        EndDisplay();
        QListWidget *list = wo->ListBxTst7;
        QCOMPARE(Focus(), list);
        QCOMPARE(list->currentRow(), 0);
        for (int i = 0; i < list->count(); ++i) {
            if (!w->VProcssr().IsAntwortIdxInFrageSet(i)) continue;
            for (int step = 0; step < 200 && list->currentRow() != i; ++step) {
                const QRect at = list->visualItemRect(list->currentItem());
                const QRect to = list->visualItemRect(list->item(i));
                Key(to.x() > at.x() ? Qt::Key_Right : to.x() < at.x() ? Qt::Key_Left : to.y() > at.y() ? Qt::Key_Down : Qt::Key_Up);
            }
            QCOMPARE(list->currentRow(), i);
            Key(Qt::Key_Space);
            QVERIFY(list->item(i)->isSelected());
        }
        QVERIFY(wo->btnTst8Bestaetign->isEnabled());
        for (int step = 0; step < 10 && Focus() != wo->btnTst8Bestaetign; ++step) Key(Qt::Key_Tab);
        QCOMPARE(Focus(), wo->btnTst8Bestaetign);
        Key(Qt::Key_Return);
        QCOMPARE(Message(), Right);

        // The short statistics (Ctrl+K) and the overall statistics (Alt+A, E)
        // open and close with keys.
        bool shortShown = false;
        TfrmStat0::OnShown = [&](TfrmStat0 *dlg) {
            shortShown = true;
            QTest::keyClick(dlg, Qt::Key_Escape);
        };
        Key(Qt::Key_K, Qt::ControlModifier);
        TfrmStat0::OnShown = nullptr;
        QVERIFY(shortShown);
        // Start-up hands the main window its overall statistics window; the fixture does not.
        auto *overall = new TfrmGesStatKOGMED(w);
        overall->SetLDM1(fx.Data());
        w->SetOverallStatistics(overall);
        bool overallShown = false;
        TfrmGesStatKOGMED::OnShown = [&](TfrmGesStatKOGMED *dlg) {
            overallShown = true;
            QTest::keyClick(dlg, Qt::Key_Escape);
        };
        Menu(Qt::Key_A, Qt::Key_E);
        if (QTest::currentTestFailed()) return;
        TfrmGesStatKOGMED::OnShown = nullptr;
        QVERIFY(overallShown);

        // The options dialog (Alt+O, A) opens and Escape closes it as
        // "Abbrechen" does (its Tab order is walked in its own test).
        dialogs->Allow(QStringLiteral("Test abbrechen"), TModalResult::mrOK);
        bool optionsShown = false;
        TfrmOptionen::OnShown = [&](TfrmOptionen *dlg) {
            optionsShown = true;
            QTest::keyClick(dlg, Qt::Key_Escape);
        };
        Menu(Qt::Key_O, Qt::Key_A);
        TfrmOptionen::OnShown = nullptr;
        if (QTest::currentTestFailed()) return;
        QVERIFY(optionsShown);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    // The options of the pages, the tab bar and the selection panel, with
    // keys only: the kind of the memorised text, "Stufe 2" of the faces, an
    // exercise chosen by its tab and one chosen on the selection panel.
    void optionsTabBarAndSelectionPanelWithoutMouse() {
        TSelectionPanel *panel = w->SelectionPanel();
        // The panel that comes up at the start goes with Escape.
        QTRY_VERIFY(panel->IsUp() && !panel->SlideRunning());
        QTRY_COMPARE(Focus(), Next());
        Key(Qt::Key_Escape);
        QTRY_VERIFY(!panel->IsUp());

        // Merktext: Shift+Tab from the next-button reaches the chosen kind,
        // the arrow chooses the one below, Alt+Z the numbers.
        auto *mt = fx.PageOf<TMemoriseTextPage>(ttMT);
        QCOMPARE(w->Notebook()->currentWidget(), mt);
        QCOMPARE(mt->GetTst0WoMo(), Tst0OptnPseudoWo);
        QTRY_COMPARE(Focus(), Next());
        TabTo(mt->rbTst0OptnPseudowo, true);
        if (QTest::currentTestFailed()) return;
        Key(Qt::Key_Down);
        QCOMPARE(mt->GetTst0WoMo(), Tst0OptnBu);
        QCOMPARE(Focus(), mt->rbTst0OptnBuchst);
        Key(Qt::Key_Z, Qt::AltModifier);
        QTRY_COMPARE(mt->GetTst0WoMo(), Tst0OptnZahln);
        TabTo(Next());
        if (QTest::currentTestFailed()) return;
        PressNext();
        const QString shown = mt->lblAnzeige->text();
        QVERIFY(!shown.isEmpty());
        for (const QChar c : shown) QVERIFY2(c.isDigit(), qPrintable(shown));
        EndDisplay();
        QCOMPARE(Focus(), mt->edtKurzzeit);
        QTest::keyClicks(Focus(), shown);
        Key(Qt::Key_Return);
        QCOMPARE(Message(), Right);

        // The tab bar: Alt+T gives it the focus, the arrow moves the mark
        // without leaving the exercise, Enter selects the faces.
        QTRY_COMPARE(Focus(), Next());
        Key(Qt::Key_T, Qt::AltModifier);
        QCOMPARE(Focus(), w->TabBar());
        Key(Qt::Key_Right);
        const int facesTab = TVELKOGZuordnngsStrg::GetTabSetTabNo(ttGE) - 1;
        QCOMPARE(w->TabBar()->MarkedTab(), facesTab);
        QCOMPARE(w->Notebook()->currentWidget(), mt);
        Key(Qt::Key_Return);
        auto *ge = fx.PageOf<TFacesPage>(ttGE);
        QCOMPARE(w->Notebook()->currentWidget(), ge);
        QCOMPARE(w->TabBar()->TabIndex(), facesTab);

        // Gesichter at "Stufe 2" (Alt+S), one face found with the arrows.
        QTRY_COMPARE(Focus(), Next());
        Key(Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(ge->chkLevelTst1->isChecked());
        QVERIFY(ge->Hard());
        TabTo(Next());
        if (QTest::currentTestFailed()) return;
        PressNext();
        QVERIFY(ge->Engine().Hard());
        EndDisplay();
        QCOMPARE(Focus(), ge->Image(TFacesEngine::FirstPicture));
        MoveMark(ge->GridKeys, ge->Engine().TargetIndex() - TFacesEngine::FirstPicture);
        if (QTest::currentTestFailed()) return;
        Key(Qt::Key_Space);
        QCOMPARE(Message(), Right);

        // The selection panel: Shift+Tab from the next-button reaches its
        // handle, Enter brings it up with the focus on the first label, the
        // arrows lead to "Rechnen", Space chooses it.
        QTRY_COMPARE(Focus(), Next());
        QWidget *handle = w->BottomStrip()->imgWahlGriff;
        TabTo(handle, true);
        if (QTest::currentTestFailed()) return;
        Key(Qt::Key_Return);
        QVERIFY(panel->IsUp());
        QCOMPARE(panel->FocusedLabel(), panel->Label(ttMT));
        for (int i = 0; i < 10 && panel->FocusedLabel() != panel->Label(ttRe); ++i) Key(Qt::Key_Down);
        QCOMPARE(panel->FocusedLabel(), panel->Label(ttRe));
        Key(Qt::Key_Space);
        auto *re = fx.PageOf<TArithmeticPage>(ttRe);
        QCOMPARE(w->Notebook()->currentWidget(), re);
        QTRY_VERIFY(!panel->IsUp());
        PressNext();
        if (QTest::currentTestFailed()) return;
        EndDisplay();
        AnswerArithmetic(re);
    }
};

QTEST_MAIN(TstKeyboardJourney)
#include "tst_keyboard_journey.moc"
