// Keys and clicks on the buttons of the main window, handled one way: every
// button of every page acts alike on Enter, Space and a mouse release, and
// the release of a key that finished an option control does not press the
// next-button that the option change gave the focus.
#include "bottom_strip.h"
#include "bubble_count_page.h"
#include "card_field_page.h"
#include "exercise_page.h"
#include "glyph_button.h"
#include "intermediate_test_page.h"
#include "main_window_fixture.h"
#include "memorise_text_page.h"
#include "message_panel.h"
#include "notice_dialog.h"
#include "name_texts_page.h"
#include "page_decorations.h"
#include "arithmetic_page.h"
#include "release_button.h"
#include "run_stats.h"
#include "scripted_dialogs.h"
#include "selection_panel.h"
#include "word_list_page.h"
#include "exercise_registry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace kog;

namespace {

enum class TTrigger { Enter, Space, Mouse };

// A row of the table: the exercise to enter, what to do on its page before
// the button can act, and the button.
struct TButtonCase {
    TVELTstArt Kind = ttMT;
    std::function<void(TfrmMain *)> Prepare;
    std::function<TVELReleaseButton *(TfrmMain *)> Button;
};

template <class P> P *PageOf(TfrmMain *w, TVELTstArt kind) {
    return dynamic_cast<P *>(w->Page(GetPageIdx4TstArt(kind)));
}

QString Flag(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// The mouse as a player uses it: pressed and released over the middle of
// the button. The events go straight to the button, so no timer can fire
// in between.
void SendMouse(QWidget *w, QEvent::Type type) {
    const QPointF at = QRectF(w->rect()).center();
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The next-button press of a player, without waiting for anything.
void PressNext(TfrmMain *w) {
    QVERIFY(w->BottomStrip()->btnNaechster->isEnabled());
    w->NextStep();
}

// The card field: the middle of a cell of a board.
QPoint Mid(const TCardFieldEngine &e, int cell) {
    const TMMCell c = e.CellOf(cell);
    return {c.Col * e.CellWidth() + e.CellWidth() / 2, c.Row * e.CellHeight() + e.CellHeight() / 2};
}

QString Hash(QWidget *w) {
    const QImage img = w->grab().toImage();
    return QString::number(qHashBits(img.constBits(), size_t(img.sizeInBytes())));
}

} // namespace

Q_DECLARE_METATYPE(TButtonCase)
Q_DECLARE_METATYPE(TTrigger)

class TstKeysAndClicks : public QObject {
    Q_OBJECT

    test::TMainWindowFixture fx;
    TfrmMain *w = nullptr;
    std::unique_ptr<test::TScriptedDialogs> dialogs;
    // The modal windows the last action opened (they are closed at once).
    QStringList modals;

    // A fresh window with the selection panel out of the way.
    void Start() {
        QVERIFY(fx.Start());
        w = fx.Window();
        QTRY_VERIFY(w->SelectionPanel()->IsUp() && !w->SelectionPanel()->SlideRunning());
        w->SlideSelectionOut(false);
        dialogs->Clear();
    }

    // What the player sees and what the run counted: the shown page with
    // its controls, the focus, the run, the message, the next-button, the
    // answers, the questions asked and the windows opened.
    QString Snapshot() const {
        QStringList out;
        const int index = w->Notebook()->currentIndex();
        QWidget *page = w->Notebook()->currentWidget();
        out << QStringLiteral("page %1 run %2 display %3 next %4")
                   .arg(index)
                   .arg(Flag(w->IsRunRunning()), Flag(w->Timers().tmrShowTime->isActive()),
                        Flag(w->BottomStrip()->btnNaechster->isEnabled()));
        out << QStringLiteral("message ") + w->BottomStrip()->PnlBigMsg1->Caption();
        const TStatParam stat = CalcStatParam();
        out << QStringLiteral("answers %1 right %2").arg(stat.iAnzVers).arg(stat.iAnzVersOK);
        QWidget *focus = QApplication::focusWidget();
        out << QStringLiteral("focus ") + (focus ? focus->objectName() : QStringLiteral("-"));
        out << QStringLiteral("asked ") + dialogs->Asked().join(QLatin1Char('|'));
        out << QStringLiteral("opened ") + modals.join(QLatin1Char('|'));
        for (QWidget *c : page->findChildren<QWidget *>()) {
            if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_"))) continue;
            QString line = c->objectName() + QLatin1Char(' ') + Flag(c->isVisibleTo(page)) + Flag(c->isEnabled());
            if (auto *l = qobject_cast<QLabel *>(c)) line += QLatin1Char(' ') + l->text();
            else if (auto *b = qobject_cast<QAbstractButton *>(c)) line += QLatin1Char(' ') + b->text() + Flag(b->isChecked());
            else if (auto *e = qobject_cast<QLineEdit *>(c)) line += QLatin1Char(' ') + e->text();
            else if (auto *t = qobject_cast<QPlainTextEdit *>(c)) line += QLatin1Char(' ') + t->toPlainText();
            else if (auto *s = qobject_cast<QStackedWidget *>(c)) line += QLatin1Char(' ') + QString::number(s->currentIndex());
            else if (auto *lw = qobject_cast<QListWidget *>(c)) {
                line += QStringLiteral(" %1:").arg(lw->count());
                for (QListWidgetItem *item : lw->selectedItems()) line += QLatin1Char(' ') + item->text();
            } else if (qobject_cast<TVELCardBoard *>(c)) {
                line += QLatin1Char(' ') + Hash(c);
            }
            out << line;
        }
        return out.join(QLatin1Char('\n'));
    }

    // Enter, Space or the mouse on the button, press and release. A modal
    // window the action opens is noted and closed.
    void Act(TVELReleaseButton *button, TTrigger trigger) {
        QTimer closer;
        closer.setInterval(0);
        connect(&closer, &QTimer::timeout, this, [this] {
            if (QWidget *m = QApplication::activeModalWidget()) {
                modals << m->objectName();
                m->close();
            }
        });
        closer.start();
        switch (trigger) {
        case TTrigger::Enter: QTest::keyClick(button, Qt::Key_Return); break;
        case TTrigger::Space: QTest::keyClick(button, Qt::Key_Space); break;
        case TTrigger::Mouse:
            SendMouse(button, QEvent::MouseButtonPress);
            SendMouse(button, QEvent::MouseButtonRelease);
            break;
        }
        closer.stop();
    }

private slots:
    void init() {
        dialogs = std::make_unique<test::TScriptedDialogs>();
        dialogs->Allow(QStringLiteral("Sound-Fehler"));
        modals.clear();
    }
    void cleanup() {
        fx.Destroy();
        const QStringList pending = dialogs->Pending();
        dialogs.reset();
        QVERIFY2(pending.isEmpty(), qPrintable(pending.join(QLatin1Char('|'))));
    }

    // Every push button on every page and the next-button follow the one
    // policy of the release button.
    void everyButtonFollowsTheReleasePolicy() {
        Start();
        QList<QPushButton *> buttons{w->BottomStrip()->btnNaechster};
        for (int i = 0; i < NtbkPageCount; ++i) buttons << w->Page(i)->findChildren<QPushButton *>();
        QVERIFY(buttons.size() > 10);
        for (QPushButton *b : buttons)
            QVERIFY2(qobject_cast<TVELReleaseButton *>(b), qPrintable(b->objectName()));
    }

    // Each button of each page does the same for Enter, Space and a mouse
    // release, and does something: the page, the run and what the player
    // sees are alike after each of the three, and differ from before.
    void enterSpaceAndMouseDoTheSame_data() {
        QTest::addColumn<TButtonCase>("row");
        const auto next = [](TfrmMain *m) -> TVELReleaseButton * { return m->BottomStrip()->btnNaechster; };
        const auto nothing = [](TfrmMain *) {};
        const std::pair<TVELTstArt, const char *> exercises[] = {
            {ttMT, "Merktext"}, {ttGE, "Gesichter"}, {ttSF, "Blasen"},   {ttNT, "Namenstexte"},
            {ttMM, "Kartenfeld"}, {ttRe, "Rechnen"}, {ttWE, "Wiedererkennung"}, {ttWO, "Wortliste"}};
        for (const auto &[kind, name] : exercises)
            QTest::addRow("%s: next-button", name) << TButtonCase{kind, nothing, next};

        QTest::newRow("Merktext: Bestätigen") << TButtonCase{
            ttMT,
            [](TfrmMain *m) {
                PressNext(m);
                m->tmrShowTimeTimer();
                QTest::keyClicks(PageOf<TMemoriseTextPage>(m, ttMT)->edtKurzzeit, QStringLiteral("ABC"));
            },
            [](TfrmMain *m) -> TVELReleaseButton * { return PageOf<TMemoriseTextPage>(m, ttMT)->btnBestaetTst0; }};
        QTest::newRow("Blasen: Bestätigen") << TButtonCase{
            ttSF,
            [](TfrmMain *m) {
                PressNext(m);
                m->tmrShowTimeTimer();
                QTest::keyClicks(PageOf<TBubblePage>(m, ttSF)->EdtKzzt2GesehnAbfr, QStringLiteral("6"));
            },
            [](TfrmMain *m) -> TVELReleaseButton * { return PageOf<TBubblePage>(m, ttSF)->btnTst2Bestaetigen; }};
        const auto toQuestion = [](TfrmMain *m) {
            PressNext(m);
            m->tmrShowTimeTimer();
            PageOf<TNameTextsPage>(m, ttNT)->ChkBxFrage.at(0)->setChecked(true);
        };
        QTest::newRow("Namenstexte: Bestätigen") << TButtonCase{
            ttNT, toQuestion,
            [](TfrmMain *m) -> TVELReleaseButton * { return PageOf<TNameTextsPage>(m, ttNT)->btnTst3AntwBestaet; }};
        QTest::newRow("Namenstexte: Nächste Frage") << TButtonCase{
            ttNT,
            [toQuestion](TfrmMain *m) {
                toQuestion(m);
                PageOf<TNameTextsPage>(m, ttNT)->btnTst3AntwBestaet->click();
            },
            [](TfrmMain *m) -> TVELReleaseButton * { return PageOf<TNameTextsPage>(m, ttNT)->btnTst3NaechstFrage; }};
        QTest::newRow("Namenstexte: Frage") << TButtonCase{
            ttNT, nothing, [](TfrmMain *m) -> TVELReleaseButton * { return PageOf<TNameTextsPage>(m, ttNT)->Button2; }};
        QTest::newRow("Namenstexte: Txt") << TButtonCase{
            ttNT, [](TfrmMain *m) { PageOf<TNameTextsPage>(m, ttNT)->Button2->click(); },
            [](TfrmMain *m) -> TVELReleaseButton * { return PageOf<TNameTextsPage>(m, ttNT)->Button1; }};
        QTest::newRow("Kartenfeld: Zudecken") << TButtonCase{
            ttMM,
            [](TfrmMain *m) {
                // Two cards turned that are no pair.
                auto *page = PageOf<TCardFieldPage>(m, ttMM);
                const TCardFieldEngine &e = page->Engine();
                QTest::mouseClick(page->ImgMmry1, Qt::LeftButton, {}, Mid(e, 1));
                int other = 1;
                while (e.Partner(other) == 1) ++other;
                QTest::mouseClick(page->ImgMmry2, Qt::LeftButton, {}, Mid(e, other));
            },
            [](TfrmMain *m) -> TVELReleaseButton * { return PageOf<TCardFieldPage>(m, ttMM)->btnMMZudeck; }};
        QTest::newRow("Rechnen: Bestätigen") << TButtonCase{
            ttRe,
            [](TfrmMain *m) {
                PressNext(m);
                m->tmrShowTimeTimer();
                QTest::keyClicks(PageOf<TArithmeticPage>(m, ttRe)->edtTst5Abfrage, QStringLiteral("1"));
            },
            [](TfrmMain *m) -> TVELReleaseButton * { return PageOf<TArithmeticPage>(m, ttRe)->btnBestaetTst5; }};
        const auto choose = [](TfrmMain *m) {
            PressNext(m);
            m->tmrShowTimeTimer();
            auto *page = PageOf<TWordListPage>(m, ttWO);
            page->ListBxTst7->item(0)->setSelected(true);
            page->ListBxTst7MouseUp();
        };
        QTest::newRow("Wortliste: Bestätigen") << TButtonCase{
            ttWO, choose,
            [](TfrmMain *m) -> TVELReleaseButton * { return PageOf<TWordListPage>(m, ttWO)->btnTst8Bestaetign; }};
        QTest::newRow("Wortliste: Auflösung") << TButtonCase{
            ttWO,
            [choose](TfrmMain *m) {
                auto *page = PageOf<TWordListPage>(m, ttWO);
                page->RGrpTst7->Button(2)->click(); // vocabulary
                m->tmrSetOnNaechstNachResetTimer();
                choose(m);
                page->btnTst8Bestaetign->click();
            },
            [](TfrmMain *m) -> TVELReleaseButton * { return PageOf<TWordListPage>(m, ttWO)->btnTWoZeigAufloesg; }};
        QTest::newRow("Zwischenaufgabe: Test-Fortsetzung") << TButtonCase{
            ttWO,
            [](TfrmMain *m) {
                auto *zw = PageOf<TIntermediatePage>(m, ttZwTst1);
                m->StartRunClock();
                zw->StartZwTst(6);
                for (int line = 1; line <= TIntermediateTestEngine::LineCount; ++line)
                    zw->AnswerEdit(line)->setText(
                        QString::number(zw->Engine().Left(line) + zw->Engine().Right(line)));
            },
            [](TfrmMain *m) -> TVELReleaseButton * { return PageOf<TIntermediatePage>(m, ttZwTst1)->btnZwTst0Ende; }};
    }
    void enterSpaceAndMouseDoTheSame() {
        QFETCH(TButtonCase, row);
        QStringList before, after;
        for (const TTrigger trigger : {TTrigger::Enter, TTrigger::Space, TTrigger::Mouse}) {
            Start();
            modals.clear();
            QVERIFY(fx.Enter(row.Kind));
            row.Prepare(w);
            if (QTest::currentTestFailed()) return;
            TVELReleaseButton *button = row.Button(w);
            QVERIFY(button->isVisible() && button->isEnabled());
            if (button->focusPolicy() != Qt::NoFocus) {
                button->setFocus();
                QVERIFY(button->hasFocus());
            }
            before << Snapshot();
            Act(button, trigger);
            after << Snapshot();
            fx.Destroy();
        }
        QVERIFY2(after.at(0) != before.at(0), "the button did nothing");
        QCOMPARE(before.at(1), before.at(0));
        QCOMPARE(before.at(2), before.at(0));
        QCOMPARE(after.at(1), after.at(0)); // Space as Enter
        QCOMPARE(after.at(2), after.at(0)); // the mouse as Enter
    }

    // Mended: a key that finished an option control on its press (the story
    // number of the name texts, the characters of the bubble count, the list
    // size chosen in the word list's open drop-down) changed the options,
    // the option change gave the next-button the focus, and the key's
    // release then started a task the player never asked for. A release
    // presses a button only when its press did.
    void keyReleaseAfterAnOptionChangeStartsNoTask_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("key");
        QTest::newRow("Namenstexte: Text Nr, Enter") << int(ttNT) << int(Qt::Key_Return);
        QTest::newRow("Namenstexte: Text Nr, keypad Enter") << int(ttNT) << int(Qt::Key_Enter);
        QTest::newRow("Blasen: Zeichen, Enter") << int(ttSF) << int(Qt::Key_Return);
        QTest::newRow("Wortliste: Listenlänge, Enter") << int(ttWO) << int(Qt::Key_Return);
    }
    void keyReleaseAfterAnOptionChangeStartsNoTask() {
        QFETCH(int, kind);
        QFETCH(int, key);
        Start();
        QVERIFY(fx.Enter(TVELTstArt(kind)));
        TVELGlyphButton *next = w->BottomStrip()->btnNaechster;
        switch (TVELTstArt(kind)) {
        case ttNT: {
            QLineEdit *edit = PageOf<TNameTextsPage>(w, ttNT)->EdtTxtNrTst3;
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("2"));
            QTest::keyPress(edit, Qt::Key(key));
            break;
        }
        case ttSF: {
            QLineEdit *edit = PageOf<TBubblePage>(w, ttSF)->edtKzzt2Zeichn;
            edit->setFocus();
            QTest::keyPress(edit, Qt::Key(key));
            break;
        }
        default: {
            QComboBox *size = PageOf<TWordListPage>(w, ttWO)->cmbBxT7AbfragListnLaengLvl;
            size->setFocus();
            size->showPopup();
            QTRY_VERIFY(size->view()->isVisible());
            size->view()->setCurrentIndex(size->model()->index(1, 0));
            QTest::keyPress(size->view(), Qt::Key(key));
            QVERIFY(!size->view()->isVisible());
            QCOMPARE(size->currentIndex(), 1);
            break;
        }
        }
        // The options changed: a new run with them.
        if (TVELTstArt(kind) == ttNT) QCOMPARE(PageOf<TNameTextsPage>(w, ttNT)->RunEinstellDta().NamensTxtNo(), 2);
        if (TVELTstArt(kind) == ttWO) QCOMPARE(PageOf<TWordListPage>(w, ttWO)->RunEinstellDta().TstGroesse().Wert, t7lvlMittel);
        // The key is held a moment: the next-button is back and has the focus.
        QVERIFY(fx.Settle());
        // The closed drop-down gives the window back its activation.
        if (QApplication::activeWindow() != w) w->activateWindow();
        QTRY_VERIFY(next->hasFocus());
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(!w->IsRunRunning());
        QVERIFY(!w->Timers().tmrShowTime->isActive());
        QVERIFY(next->isEnabled());
        // The player's own Enter on the next-button starts the task.
        QTest::keyClick(next, Qt::Key_Return);
        QVERIFY(w->IsRunRunning());
    }

    // While a task is shown no key reaches an option control of its page:
    // none has the focus (the disabled next-button hands it to the answer
    // place or the page), a key or a click sent to one changes nothing, and
    // what the player types for the answer (a digit, Space, Enter) leaves
    // the options and the run as they were. Checked for every exercise of
    // the registry, while the task is on screen and once its display ended.
    void noKeyReachesAnOptionControlDuringATask_data() {
        QTest::addColumn<int>("kind");
        for (const TExerciseRow &row : ExerciseRegistry())
            if (row.Reach() == erTab || row.Reach() == erMoreMenu) QTest::newRow(row.HelpPage) << int(row.Kind);
    }
    void noKeyReachesAnOptionControlDuringATask() {
        QFETCH(int, kind);
        const auto k = TVELTstArt(kind);
        Start();
        TExercisePage *page = fx.Enter(k);
        QVERIFY(page);
        const QList<QWidget *> options = page->OptionControls();
        QVERIFY(!options.isEmpty());
        // The player had an option in hand when the task began.
        const auto tabStop = [](QWidget *o) { return (o->focusPolicy() & Qt::TabFocus) != 0; };
        for (QWidget *option : options)
            if (tabStop(option)) {
                option->setFocus(Qt::TabFocusReason);
                break;
            }
        const auto values = [page] {
            TVELPTstEinstellDta rec;
            page->GetEinstellDta(rec);
            std::int32_t i1 = 0, i2 = 0, tm = 0;
            bool b1 = false, b2 = false;
            GetEinstellWerte(rec, i1, i2, tm, b1, b2);
            return QList<int>{i1, i2, tm, b1, b2};
        };
        const QList<int> before = values();
        const auto unchanged = [&](const char *when) {
            QVERIFY2(values() == before, when);
            QVERIFY2(w->IsRunRunning(), when);
            QVERIFY2(dialogs->Asked().isEmpty(), qPrintable(dialogs->Asked().join(QLatin1Char('|'))));
            QWidget *focus = QApplication::focusWidget();
            QVERIFY2(!focus || !page->IsOptionControl(focus), qPrintable(focus->objectName()));
        };
        w->BottomStrip()->btnNaechster->setFocus();
        QTest::keyClick(w->BottomStrip()->btnNaechster, Qt::Key_Return);
        QVERIFY(page->TaskShown());
        for (int phase = 0; phase < 2; ++phase) {
            const char *when = phase == 0 ? "while the task is shown" : "after its display";
            unchanged(when);
            // Keys sent to each option control and all its parts, and a click on it.
            for (QWidget *option : options) {
                QList<QWidget *> parts = option->findChildren<QWidget *>();
                parts.prepend(option);
                for (QWidget *part : parts) {
                    for (Qt::Key key : {Qt::Key_3, Qt::Key_Space, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return})
                        QTest::keyClick(part, key);
                    if (part->isVisible()) QTest::mouseClick(part, Qt::LeftButton, {}, part->rect().center());
                }
                // Tab from the page lands on no option either.
                if (tabStop(option)) option->setFocus(Qt::TabFocusReason);
                unchanged(when);
                // Nor does an option's accelerator (Alt and its letter) press it.
                QList<QAbstractButton *> buttons = option->findChildren<QAbstractButton *>();
                if (auto *self = qobject_cast<QAbstractButton *>(option)) buttons.prepend(self);
                for (QAbstractButton *button : buttons) {
                    if (!button->isVisible()) continue;
                    const QKeySequence accelerator = QKeySequence::mnemonic(button->text());
                    if (accelerator.isEmpty()) continue;
                    QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : w, accelerator);
                    QVERIFY2(!button->isDown(), qPrintable(button->text()));
                    unchanged(when);
                }
            }
            // What the player types goes where the focus is.
            if (QWidget *focus = QApplication::focusWidget()) {
                if (focus->window() == w) QTest::keyClick(focus, Qt::Key_3);
            }
            unchanged(when);
            // The display of the task ends (pages without one ignore the tick).
            if (w->Timers().tmrShowTime->isActive()) w->tmrShowTimeTimer();
            if (w->Notebook()->currentWidget() != page) break; // the word list's intermediate test
        }
    }

    // Between tasks the options with a letter in their caption change with
    // Alt and that letter, as a click on them does: the kind of the
    // memorised text and "Stufe 2" of the faces and the graphic recognition.
    void optionAcceleratorsBetweenTasks_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("control");
        QTest::newRow("Buchstaben") << int(ttMT) << QStringLiteral("rbTst0OptnBuchst");
        QTest::newRow("Zahlen") << int(ttMT) << QStringLiteral("rbTst0OptnZahlen");
        QTest::newRow("Stufe 2 faces") << int(ttGE) << QStringLiteral("chkLevelTst1");
        QTest::newRow("Stufe 2 graphic") << int(ttWE) << QStringLiteral("ChkLvlTst6");
    }
    void optionAcceleratorsBetweenTasks() {
        QFETCH(int, kind);
        QFETCH(QString, control);
        Start();
        TExercisePage *page = fx.Enter(TVELTstArt(kind));
        QVERIFY(page);
        auto *button = page->findChild<QAbstractButton *>(control);
        QVERIFY(button);
        QVERIFY(!button->isChecked());
        QVERIFY((button->focusPolicy() & Qt::TabFocus) || button->autoExclusive());
        TVELPTstEinstellDta before;
        page->GetEinstellDta(before);
        const QKeySequence accelerator = QKeySequence::mnemonic(button->text());
        QVERIFY(!accelerator.isEmpty());
        QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : w, accelerator);
        QTRY_VERIFY(button->isChecked());
        // The run restarted with the new option; the next-button starts it.
        TVELPTstEinstellDta after;
        page->GetEinstellDta(after);
        QVERIFY(!(before == after));
        QVERIFY(page->RunEinstellDta() == after);
        QTRY_COMPARE(QApplication::focusWidget(), w->BottomStrip()->btnNaechster);
    }

    // After the bubble count was answered, Tab out of "Zeichen" into the
    // answer field is no second answer: only a key pressed in the field is.
    void tabIntoAnAnsweredFieldIsNoSecondAnswer() {
        Start();
        auto *page = fx.Enter<TBubblePage>(ttSF);
        QVERIFY(page);
        QTest::keyClick(w->BottomStrip()->btnNaechster, Qt::Key_Return);
        w->tmrShowTimeTimer();
        QTest::keyClicks(page->EdtKzzt2GesehnAbfr, QStringLiteral("1"));
        QTest::keyClick(page->EdtKzzt2GesehnAbfr, Qt::Key_Return);
        QCOMPARE(CalcStatParam().iAnzVers, 1);
        page->edtKzzt2Zeichn->setFocus();
        // Tab pressed in "Zeichen", the focus moves, the release lands in the answer field.
        QTest::keyPress(page->edtKzzt2Zeichn, Qt::Key_Tab);
        page->EdtKzzt2GesehnAbfr->setFocus(Qt::TabFocusReason);
        QTest::keyRelease(page->EdtKzzt2GesehnAbfr, Qt::Key_Tab);
        QVERIFY2(dialogs->Asked().isEmpty(), qPrintable(dialogs->Asked().join(QLatin1Char('|'))));
        // A key pressed in the answered field still brings the notice.
        QStringList notices;
        TfrmDialg1::OnShown = [&notices](TfrmDialg1 *d) {
            notices << d->windowTitle();
            d->close();
        };
        QTest::keyClick(page->EdtKzzt2GesehnAbfr, Qt::Key_5);
        QCOMPARE(notices.size(), 1);
    }

    // An extra Enter in the word list's choice list (after the intermediate
    // test the list has the focus) ticks no word; Space does.
    void enterInTheChoiceListTicksNoWord() {
        Start();
        auto *page = fx.Enter<TWordListPage>(ttWO);
        QVERIFY(page);
        QTest::keyClick(w->BottomStrip()->btnNaechster, Qt::Key_Return);
        w->tmrShowTimeTimer();
        QVERIFY(page->ListBxTst7->hasFocus());
        QTest::keyClick(page->ListBxTst7, Qt::Key_Return);
        QTest::keyClick(page->ListBxTst7, Qt::Key_Enter);
        QVERIFY(page->SelectedPositions().isEmpty());
        QTest::keyClick(page->ListBxTst7, Qt::Key_Space);
        QCOMPARE(page->SelectedPositions(), QList<int>{0});
    }
};

QTEST_MAIN(TstKeysAndClicks)
#include "tst_keys_and_clicks.moc"
