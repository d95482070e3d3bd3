// What a screen reader hears while a player plays: every exercise is played
// for one task through the main window, and what is to be memorised and the
// feedback after the answer must reach an accessible object together with a
// change event (the platform bridge forwards exactly these events). An
// observer of the events stands in for the bridge and notes each with the
// name and description the object has at that moment.
#include "arithmetic_engine.h"
#include "arithmetic_page.h"
#include "bottom_strip.h"
#include "bubble_count_page.h"
#include "card_field_page.h"
#include "dial_gauge.h"
#include "faces_page.h"
#include "glyph_button.h"
#include "graphic_page.h"
#include "led.h"
#include "main_window_fixture.h"
#include "message_panel.h"
#include "name_texts_page.h"
#include "memorise_text_page.h"
#include "picture_names.h"
#include "release_button.h"
#include "scripted_dialogs.h"
#include "spoken_note.h"
#include "startup.h"
#include "ui_helpers.h"
#include "word_list_page.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QtTest>

#include <functional>

using namespace kog;

namespace {

// One noted accessibility event. Name and description are copied when the event arrives, so later
// changes to the object do not alter what counts as heard.
struct THeard {
    QAccessible::Event Type;
    QObject *Object;
    QString Name;
    QString Description;
};

// NoteEvent takes no context, so the list it fills lives at namespace scope. init and the tests
// clear it before the steps whose events they check.
QList<THeard> Heard;

void NoteEvent(QAccessibleEvent *event) {
    // The interface may be null. Such an event is noted with empty name and description and can
    // never match WasHeard.
    QAccessibleInterface *ai = event->accessibleInterface();
    Heard.append({event->type(), event->object(), ai ? ai->text(QAccessible::Name) : QString(),
                  ai ? ai->text(QAccessible::Description) : QString()});
}

// An event of the kinds a screen reader speaks on after which the object's
// name or description holds Text.
bool WasHeard(const QString &Text) {
    // Matching is by containment, so the text may be part of a longer name or description. Events
    // of other types are ignored even when their texts hold Text.
    for (const THeard &h : Heard)
        if ((h.Type == QAccessible::NameChanged || h.Type == QAccessible::DescriptionChanged) &&
            (h.Name.contains(Text) || h.Description.contains(Text)))
            return true;
    // Also false when Heard is empty, as when nothing was emitted since the last clear.
    return false;
}

// Builds the failure message: one line per name or description change, with the object's
// objectName, or "?" when the event carried no object.
QString HeardList() {
    QStringList lines;
    for (const THeard &h : Heard)
        if (h.Type == QAccessible::NameChanged || h.Type == QAccessible::DescriptionChanged)
            lines << QStringLiteral("%1 name='%2' description='%3'")
                         .arg(h.Object ? h.Object->objectName() : QStringLiteral("?"), h.Name, h.Description);
    // Empty when no name or description change was noted.
    return lines.join(QLatin1Char('\n'));
}

// The steps of one task. Show starts the task and returns a piece of what a
// player must memorise; Answer ends the display, gives a wrong answer and
// returns the right one as the feedback names it.
struct TPlay {
    // The exercise kind handed to the fixture's Enter. Each row's kind must match the page class
    // its lambdas cast to.
    TVELTstArt Kind = ttMT;
    std::function<QString(TfrmMain *, TExercisePage *)> Show;
    std::function<QString(TfrmMain *, TExercisePage *)> Answer;
};

// Only a mouse release is sent to btnNaechster; the tests rely on the release alone starting the
// next task.
void PressNext(TfrmMain *w) { QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton); }

// Yields null for a page of another class. The plays call members on the result unchecked.
template <class P> P *As(TExercisePage *p) { return dynamic_cast<P *>(p); }

// The middle of a card in board coordinates.
QPoint Mid(const TCardFieldEngine &e, int cell) {
    // Turns a card index into its grid cell. The midpoint is Col * CellWidth + CellWidth / 2, and
    // likewise for rows; column 2 with width 80 gives x = 200.
    const TMMCell c = e.CellOf(cell);
    return {c.Col * e.CellWidth() + e.CellWidth() / 2, c.Row * e.CellHeight() + e.CellHeight() / 2};
}

// A grid picture other than the target (pictures are numbered from First).
int WrongPicture(int target, int first) { return target == first ? first + 1 : first; }

} // namespace

// Lets TPlay serve as a QTest data column, whose rows are held as QVariant.
Q_DECLARE_METATYPE(TPlay)

class TstScreenReader : public QObject {
    Q_OBJECT

    test::TMainWindowFixture fx;
    // Made anew in init before the window starts, and dropped in cleanup only after the window is
    // destroyed, so it spans each test's whole window life.
    std::unique_ptr<test::TScriptedDialogs> dialogs;

private slots:
    void initTestCase() {
        // Without a screen-reader bridge (offscreen) Qt drops the events
        // before its update handler; the program's own observer sees them.
        SetAccessibleObserver(NoteEvent);
    }
    // The dialogs come first so that anything asked while the window starts is already answered.
    void init() {
        dialogs = std::make_unique<test::TScriptedDialogs>();
        QVERIFY(fx.Start());
        // Drops the start-up's events, so only the test's own steps are examined.
        Heard.clear();
    }
    // Undoes init in reverse order: window first, then the dialogs.
    void cleanup() {
        fx.Destroy();
        dialogs.reset();
    }
    // Leaves no observer set after the last test.
    void cleanupTestCase() { SetAccessibleObserver(nullptr); }

    // One row per exercise kind. Show presses Next and returns part of the task. Answer fires
    // tmrShowTimeTimer to end the display, gives a wrong answer and returns the solution that the
    // feedback must name.
    void taskAndWrongAnswerAreHeard_data() {
        QTest::addColumn<TPlay>("play");
        QTest::newRow("Merktext") << TPlay{
            ttMT,
            [](TfrmMain *w, TExercisePage *p) {
                PressNext(w);
                // Right after Next, the label's text is the text to memorise.
                return As<TMemoriseTextPage>(p)->lblAnzeige->text();
            },
            [](TfrmMain *w, TExercisePage *p) {
                auto *page = As<TMemoriseTextPage>(p);
                // Read before the display timer fires, so it is the text that was shown.
                const QString shown = page->Engine().ExpectedText();
                w->tmrShowTimeTimer();
                // Typing "1" and Return gives the answer.
                QTest::keyClicks(page->edtKurzzeit, QStringLiteral("1"));
                QTest::keyPress(page->edtKurzzeit, Qt::Key_Return);
                QTest::keyRelease(page->edtKurzzeit, Qt::Key_Return);
                return shown;
            }};
        QTest::newRow("Gesichter") << TPlay{
            ttGE,
            [](TfrmMain *w, TExercisePage *) {
                PressNext(w);
                // Only this fixed wording is checked, not which face is shown.
                return QStringLiteral("Gesicht zum Merken");
            },
            [](TfrmMain *w, TExercisePage *p) {
                auto *page = As<TFacesPage>(p);
                const int target = page->Engine().TargetIndex();
                w->tmrShowTimeTimer();
                // WrongPicture picks a name that differs from the target's.
                page->GECheckAnswer(PictureName(WrongPicture(target, TFacesEngine::FirstPicture)));
                // The grid's faces are counted from 1.
                return QStringLiteral("Gesicht %1").arg(target - TFacesEngine::FirstPicture + 1);
            }};
        QTest::newRow("Wiedererkennung") << TPlay{
            ttWE,
            [](TfrmMain *w, TExercisePage *) {
                PressNext(w);
                return QStringLiteral("Figur zum Merken");
            },
            [](TfrmMain *w, TExercisePage *p) {
                auto *page = As<TGraphicPage>(p);
                const int target = page->Engine().TargetIndex();
                w->tmrShowTimeTimer();
                page->WECheckAnswer(PictureName(WrongPicture(target, TGraphicEngine::FirstPicture)));
                // Numbered like the faces: a target of FirstPicture + 2 is named "Figur 3".
                return QStringLiteral("Figur %1").arg(target - TGraphicEngine::FirstPicture + 1);
            }};
        QTest::newRow("Blasen") << TPlay{
            ttSF,
            [](TfrmMain *w, TExercisePage *) {
                PressNext(w);
                // The trailing space belongs to the expected text.
                return QStringLiteral("Wieviel Blasen? ");
            },
            [](TfrmMain *w, TExercisePage *p) {
                auto *page = As<TBubblePage>(p);
                const int count = page->Engine().Count();
                w->tmrShowTimeTimer();
                // One more than the real count, so the answer is wrong.
                page->EdtKzzt2GesehnAbfr->setText(QString::number(count + 1));
                page->SFCheckAnswer(Qt::Key_Return);
                return QString::number(count);
            }};
        QTest::newRow("Rechnen") << TPlay{
            ttRe,
            [](TfrmMain *w, TExercisePage *p) {
                PressNext(w);
                // The task is a fixed prefix followed by the column's entries joined with ", ".
                return QStringLiteral("Zum Addieren: ") + As<TArithmeticPage>(p)->Engine().Column().join(QStringLiteral(", "));
            },
            [](TfrmMain *w, TExercisePage *p) {
                auto *page = As<TArithmeticPage>(p);
                const TArithmeticEngine &e = page->Engine();
                // The expected sum comes from the engine's own evaluation with the column,
                // shopping flag and locale. This keeps its number format identical to the
                // feedback's; only SumText is used.
                const QString sum = TArithmeticEngine::Evaluate(e.Column(), e.TaskShopping(), QStringLiteral("0"), e.Locale()).SumText;
                w->tmrShowTimeTimer();
                // "0" is the answer given, the same value passed to Evaluate above.
                page->edtTst5Abfrage->setText(QStringLiteral("0"));
                page->ReCheckAnswer(Qt::Key_Return);
                return sum;
            }};
        QTest::newRow("Wortliste") << TPlay{
            ttWO,
            [](TfrmMain *w, TExercisePage *p) {
                PressNext(w);
                // Only the first line, with its whitespace simplified, must be heard.
                return As<TWordListPage>(p)->MmoTst7Praes->toPlainText().split(QLatin1Char('\n')).first().simplified();
            },
            [](TfrmMain *w, TExercisePage *p) {
                auto *page = As<TWordListPage>(p);
                QStringList words;
                // Blank lines are skipped, so the words joined with ", " match the feedback's
                // list.
                for (const QString &line : page->MmoTst7Praes->toPlainText().split(QLatin1Char('\n')))
                    if (!line.trimmed().isEmpty()) words << line.simplified();
                w->tmrShowTimeTimer();
                // Every entry chosen: more than was shown.
                for (int i = 0; i < page->ListBxTst7->count(); ++i) page->ListBxTst7->item(i)->setSelected(true);
                page->WOCheckAnswer();
                return words.join(QStringLiteral(", "));
            }};
        QTest::newRow("Namenstexte") << TPlay{
            ttNT,
            [](TfrmMain *w, TExercisePage *p) {
                PressNext(w);
                return As<TNameTextsPage>(p)->Engine().Story().join(QLatin1Char(' ')).simplified().left(30);
            },
            [](TfrmMain *w, TExercisePage *p) {
                auto *page = As<TNameTextsPage>(p);
                w->tmrShowTimeTimer();
                QStringList right;
                // Every box the other way round from the right answer.
                for (int i = 0; i < TNameTextsEngine::BoxCount; ++i) {
                    // at() with a size_t index keeps access range-checked on both containers.
                    const auto at = static_cast<std::size_t>(i);
                    const bool correct = page->Engine().CorrectBox().at(at);
                    page->ChkBxFrage.at(at)->setChecked(!correct);
                    // The trimmed captions of the boxes that should be checked form the solution,
                    // in box order.
                    if (correct) right << page->Engine().BoxCaptions().at(at).trimmed();
                }
                page->NTCheckAnswer();
                return right.join(QStringLiteral(", "));
            }};
    }
    // Enters the page and clears its events, then checks that the task is heard and carried by the
    // focused widget's description. It clears again so the feedback check sees only the answer's
    // events.
    void taskAndWrongAnswerAreHeard() {
        QFETCH(TPlay, play);
        TExercisePage *page = fx.Enter(play.Kind);
        QVERIFY(page);
        Heard.clear();
        const QString task = play.Show(fx.Window(), page);
        QVERIFY(!task.isEmpty());
        QVERIFY2(WasHeard(task), qPrintable(QStringLiteral("task '%1' not heard in:\n").arg(task) + HeardList()));
        // The focused control carries it while it is shown.
        QVERIFY(QApplication::focusWidget());
        QVERIFY2(QApplication::focusWidget()->accessibleDescription().contains(task),
                 qPrintable(QApplication::focusWidget()->objectName()));

        Heard.clear();
        const QString solution = play.Answer(fx.Window(), page);
        // For Blasen with count 7 and answer 8 this is "Leider falsch, richtig war: 7".
        const QString feedback = QStringLiteral("Leider falsch, richtig war: ") + solution;
        QVERIFY2(WasHeard(feedback), qPrintable(QStringLiteral("'%1' not heard in:\n").arg(feedback) + HeardList()));
        // The strip's panel must hold exactly the feedback, while the focused widget's description
        // need only start with it.
        QCOMPARE(fx.Window()->BottomStrip()->PnlBigMsg1->SpokenText(), feedback);
        // Wherever the focus went after the answer, the feedback is there.
        QVERIFY(QApplication::focusWidget());
        QVERIFY2(QApplication::focusWidget()->accessibleDescription().startsWith(feedback),
                 qPrintable(QApplication::focusWidget()->objectName()));
    }

    // Typing the shown text exactly must yield "Richtig." both as an event and as the panel's
    // spoken text.
    void rightAnswerIsHeard() {
        auto *page = fx.Enter<TMemoriseTextPage>(ttMT);
        QVERIFY(page);
        PressNext(fx.Window());
        const QString shown = page->lblAnzeige->text();
        fx.Window()->tmrShowTimeTimer();
        // Cleared after the display ends, so only the answer's events count.
        Heard.clear();
        QTest::keyClicks(page->edtKurzzeit, shown);
        QTest::keyPress(page->edtKurzzeit, Qt::Key_Return);
        QTest::keyRelease(page->edtKurzzeit, Qt::Key_Return);
        QVERIFY2(WasHeard(QStringLiteral("Richtig.")), qPrintable(HeardList()));
        QCOMPARE(fx.Window()->BottomStrip()->PnlBigMsg1->SpokenText(), QStringLiteral("Richtig."));
    }

    // The same feedback twice in a row is told twice: a player who answers
    // right again must hear it again.
    void sameFeedbackTwiceIsHeardTwice() {
        // Heard is cleared in each round, so the second "Richtig." counts only if a new event is
        // emitted for it.
        auto *page = fx.Enter<TMemoriseTextPage>(ttMT);
        QVERIFY(page);
        int told = 0;
        for (int round = 0; round < 2; ++round) {
            // Waits until Next is enabled again after the previous answer before starting the next
            // round.
            QTRY_VERIFY(fx.Window()->BottomStrip()->btnNaechster->isEnabled());
            PressNext(fx.Window());
            const QString shown = page->lblAnzeige->text();
            fx.Window()->tmrShowTimeTimer();
            Heard.clear();
            QTest::keyClicks(page->edtKurzzeit, shown);
            QTest::keyPress(page->edtKurzzeit, Qt::Key_Return);
            QTest::keyRelease(page->edtKurzzeit, Qt::Key_Return);
            // Counts rounds whose own events included the feedback; told must reach 2.
            if (WasHeard(QStringLiteral("Richtig."))) ++told;
        }
        QCOMPARE(told, 2);
    }

    // What was to be memorised leaves every accessible text when the display
    // ends: a screen reader must not read out the answer.
    void memorisedTextGoesWithTheDisplay_data() {
        // Kinds are stored as int and converted back to TVELTstArt when fetched.
        QTest::addColumn<int>("kind");
        QTest::newRow("Merktext") << int(ttMT);
        QTest::newRow("Rechnen") << int(ttRe);
        QTest::newRow("Wortliste") << int(ttWO);
    }
    void memorisedTextGoesWithTheDisplay() {
        QFETCH(int, kind);
        TExercisePage *page = fx.Enter(TVELTstArt(kind));
        QVERIFY(page);
        PressNext(fx.Window());
        // Read while the display runs. It must be non-empty, and the spoken note must have a
        // carrier at that time.
        const QString task = page->SpokenTask();
        QVERIFY(!task.isEmpty());
        QVERIFY(fx.Window()->SpokenNote()->Carrier());
        fx.Window()->tmrShowTimeTimer();
        // Once the timer has fired, the page's spoken task is empty and no widget under the window
        // keeps the task in its description.
        QVERIFY(page->SpokenTask().isEmpty());
        for (QWidget *wdg : fx.Window()->findChildren<QWidget *>())
            QVERIFY2(!wdg->accessibleDescription().contains(task), qPrintable(wdg->objectName()));
    }

    // While face down, a card's name gives the side, the card and its number, then "verdeckt";
    // turning it replaces that word with ": " and the card's value.
    void cardsSayTheirValue() {
        auto *page = fx.Enter<TCardFieldPage>(ttMM);
        QVERIFY(page);
        const TCardFieldEngine &e = page->Engine();
        QCOMPARE(page->ImgMmry1->accessibleName(), QStringLiteral("Links, Karte 1, 1, verdeckt"));
        Heard.clear();
        // Clicks at the middle of card 1 in board coordinates to turn it.
        QTest::mouseClick(page->ImgMmry1, Qt::LeftButton, {}, Mid(e, 1));
        const QString left = QStringLiteral("Links, Karte 1, 1: %1").arg(e.CardValue(1));
        QCOMPARE(page->ImgMmry1->accessibleName(), left);
        QVERIFY2(WasHeard(left), qPrintable(HeardList()));
        // A right card that is no twin: the feedback is heard, without a
        // single solution to name.
        int other = 1;
        while (e.Partner(other) == 1) ++other;
        Heard.clear();
        // The loop above chose a card that is not card 1's partner, so the pair is wrong.
        QTest::mouseClick(page->ImgMmry2, Qt::LeftButton, {}, Mid(e, other));
        QVERIFY2(WasHeard(QStringLiteral("Leider falsch.")), qPrintable(HeardList()));
    }

    // Trailing dots, dot leaders and an ellipsis go, while a single full stop stays. Whitespace
    // runs, line breaks included, collapse to one space, an accelerator "&" is dropped and "&&"
    // becomes "&".
    void spokenCaptionDropsPaddingAndLeaders_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("dots") << QStringLiteral("Exportieren...") << QStringLiteral("Exportieren");
        QTest::newRow("dot leader") << QStringLiteral("Minuten . . . .") << QStringLiteral("Minuten");
        QTest::newRow("ellipsis") << QStringLiteral("Weiter …") << QStringLiteral("Weiter");
        QTest::newRow("one full stop stays") << QStringLiteral("Ende.") << QStringLiteral("Ende.");
        QTest::newRow("padding") << QStringLiteral(" kein Modus-Filter  ") << QStringLiteral("kein Modus-Filter");
        QTest::newRow("line break") << QStringLiteral("Speichern,  \n    Gesamtstatistik")
                                    << QStringLiteral("Speichern, Gesamtstatistik");
        QTest::newRow("accelerator") << QStringLiteral("&Schliessen") << QStringLiteral("Schliessen");
        QTest::newRow("ampersand") << QStringLiteral("Lesen && Merken") << QStringLiteral("Lesen & Merken");
    }
    void spokenCaptionDropsPaddingAndLeaders() {
        QFETCH(QString, caption);
        QFETCH(QString, spoken);
        QCOMPARE(SpokenCaption(caption), spoken);
    }

    // The LED's name follows the run clock, the gauge's name follows the text of edtTDsp, and the
    // countdown bar's name gives the remaining time.
    void indicatorsSayTheirValue() {
        QVERIFY(fx.Enter(ttMT));
        TBottomStrip *strip = fx.Window()->BottomStrip();
        QCOMPARE(strip->LEDAnzgTLft->accessibleName(), QStringLiteral("Test aus"));
        fx.Window()->StartRunClock();
        QCOMPARE(strip->LEDAnzgTLft->accessibleName(), QStringLiteral("Test läuft"));
        Heard.clear();
        // Setting the display text must both rename the gauge and emit an event that is heard.
        strip->edtTDsp->setText(QStringLiteral("0,73"));
        QCOMPARE(strip->ggDirektErfolgsAnzge->accessibleName(), QStringLiteral("Kennzahl 0,73"));
        QVERIFY(WasHeard(QStringLiteral("Kennzahl 0,73")));
        strip->prgrBarCntDown->setMaximum(600);
        strip->prgrBarCntDown->setValue(204);
        // The value is read as seconds: 204 is 3 minutes 24, and 184 gives "3:04" with the seconds
        // padded to two digits.
        QCOMPARE(strip->prgrBarCntDown->accessibleName(), QStringLiteral("Restzeit 3:24"));
        strip->prgrBarCntDown->setValue(184);
        QCOMPARE(strip->prgrBarCntDown->accessibleName(), QStringLiteral("Restzeit 3:04"));
    }
};

int main(int argc, char **argv) {
    // The program's own application class, so the windows under test run in the application they
    // expect.
    TKogApplication app(argc, argv);
    TstScreenReader tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_screen_reader.moc"
