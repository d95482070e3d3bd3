// A player without a mouse: every exercise of the tab bar and both statistics
// windows, reached through the menu and played with the keyboard alone. Each
// key goes to the widget that has the focus, as it would for a player.
#include "arithmetic_page.h"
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
#include "scripted_dialogs.h"
#include "statistics_windows.h"
#include "vocabulary_processor.h"
#include "word_list_page.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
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
        QCOMPARE(Focus(), re->edtTst5Abfrage);
        const QString sep = QLocale().decimalPoint();
        qint64 sum = 0;
        for (QString line : re->Engine().Column()) sum += line.remove(sep).toLongLong();
        QTest::keyClicks(Focus(), re->Engine().TaskShopping()
                                      ? QString::number(sum / 100) + sep + QStringLiteral("%1").arg(sum % 100, 2, 10, QLatin1Char('0'))
                                      : QString::number(sum));
        Key(Qt::Key_Return);
        QCOMPARE(Message(), Right);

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
};

QTEST_MAIN(TstKeyboardJourney)
#include "tst_keyboard_journey.moc"
