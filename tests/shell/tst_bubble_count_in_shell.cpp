// The bubble count in the main window: chosen by tab or menu, played over
// several tasks the way a player does, and stored.
#include "bottom_strip.h"
#include "bubble_count_page.h"
#include "glyph_button.h"
#include "main_window_fixture.h"
#include "message_panel.h"
#include "result_store.h"
#include "result_dataset.h"
#include "run_stats.h"
#include "scripted_dialogs.h"
#include "tab_bar.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

using namespace kog;
using TWay = test::TMainWindowFixture::TWay;

class TstBubbleCountInShell : public QObject {
    Q_OBJECT

    test::TMainWindowFixture fx;
    TfrmMain *w = nullptr;
    TBubblePage *page = nullptr;
    std::unique_ptr<test::TScriptedDialogs> dialogs;

    int ShownBubbles() const {
        int n = 0;
        for (const QString &line : page->ShownPond()) n += int(line.count(u'o'));
        return n;
    }
    // One task: the next-button, the end of the display, a count and Enter.
    void PlayTask(bool right) {
        QTRY_VERIFY(w->BottomStrip()->btnNaechster->isEnabled());
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        QCOMPARE(ShownBubbles(), page->Engine().Count());
        w->tmrShowTimeTimer();
        QCOMPARE(ShownBubbles(), 0);
        QVERIFY(page->EdtKzzt2GesehnAbfr->hasFocus());
        const int count = page->Engine().Count();
        QTest::keyClicks(page->EdtKzzt2GesehnAbfr, QString::number(right ? count : count - 1));
        QTest::keyPress(page->EdtKzzt2GesehnAbfr, Qt::Key_Return);
        QTest::keyRelease(page->EdtKzzt2GesehnAbfr, Qt::Key_Return);
        QCOMPARE(w->BottomStrip()->PnlBigMsg1->Caption(),
                 right ? QStringLiteral("** ! RICHTIG ! **") : QStringLiteral("leider falsch"));
        // After a wrong count the pond comes back.
        QCOMPARE(ShownBubbles(), right ? 0 : count);
        QVERIFY(w->BottomStrip()->btnNaechster->hasFocus());
    }

private slots:
    void init() {
        dialogs = std::make_unique<test::TScriptedDialogs>();
        dialogs->Allow(QStringLiteral("Sound-Fehler"));
        QVERIFY(fx.Start());
        w = fx.Window();
        page = fx.PageOf<TBubblePage>(ttSF);
        QVERIFY(page);
        dialogs->Clear();
    }
    void cleanup() {
        fx.Destroy();
        dialogs.reset();
    }

    // Tab 3, three tasks (right, wrong, right), "&Speichern und Rücksetzen":
    // one stored row of the bubble count.
    void playByTabAndStore() {
        QCOMPARE(fx.Enter(ttSF), page);
        QCOMPARE(w->Notebook()->currentIndex(), 2);
        PlayTask(true);
        QCOMPARE(page->Engine().Level(), 8);
        PlayTask(false);
        QCOMPARE(page->Engine().Level(), 7);
        PlayTask(true);
        for (int second = 0; second < 3; ++second) w->tmrStatistZeitTimer();
        QCOMPARE(CalcStatParam().iAnzVers, 3);
        const double score = CalcStatParam().rKennzahl;
        QVERIFY(score > 0);
        w->Menu().mnuSpeichernURuecksetzen->trigger();
        QVERIFY(dialogs->Asked().isEmpty());
        TLDM1 reader;
        reader.Open();
        QCOMPARE(reader.cdsErgeb->RecordCount(), 1);
        reader.cdsErgeb->First();
        QCOMPARE(reader.cdsErgeb->FieldByName(QStringLiteral("FTstNr")).AsInteger(), int(ttSF));
        QCOMPARE(reader.cdsErgeb->FieldByName(QStringLiteral("FTP1")).AsInteger(), -1);
        QCOMPARE(reader.cdsErgeb->FieldByName(QStringLiteral("FTP2")).AsInteger(), -1);
        QCOMPARE(reader.cdsErgeb->FieldByName(QStringLiteral("FKZWert")).AsFloat(), RoundKennzahl(score));
        // The reset began a fresh run.
        QCOMPARE(page->Engine().Level(), 7);
        QCOMPARE(CalcStatParam().iAnzVers, 0);
    }

    // The menu entry "&3.) Wieviel Blasen?" leads to the same page; the
    // display time of the first task is 1190 ms.
    void menuEntryAndDisplayTime() {
        QAction *a = w->ExerciseAction(ttSF);
        QVERIFY(a);
        QCOMPARE(a->text(), QStringLiteral("&3.) Wieviel Blasen?"));
        QCOMPARE(fx.Enter(ttSF, TWay::Menu), page);
        QCOMPARE(w->Notebook()->currentIndex(), 2);
        QCOMPARE(w->TabBar()->TabIndex(), 2);
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        QCOMPARE(w->Timers().tmrShowTime->interval(), 1190);
        QVERIFY(w->Timers().tmrShowTime->isActive());
        QVERIFY(!w->BottomStrip()->btnNaechster->isEnabled());
        const int count = page->Engine().Count();
        QVERIFY(count >= 5 && count <= 7);
        QCOMPARE(ShownBubbles(), count);
    }

    // The level stops where the pond is full, whichever page the shell shows;
    // the answer counts at that level.
    void levelStopsWhereThePondIsFull() {
        QCOMPARE(fx.Enter(ttSF), page);
        page->Engine().SetLevel(TBubbleCountEngine::MaxLevel);
        PlayTask(true);
        QCOMPARE(page->Engine().Level(), TBubbleCountEngine::MaxLevel);
        QCOMPARE(CalcStatParam().iMaxAnz, TBubbleCountEngine::MaxLevel);
    }

    // The hint picture of the page is taken from the live page, with its markers.
    void hintPictureFromTheLivePage() {
        const QPixmap pm = w->InstructionPicture(2);
        QVERIFY(!pm.isNull());
        QCOMPARE(page->InstructionMarkers().size(), 4);
    }
};

QTEST_MAIN(TstBubbleCountInShell)
#include "tst_bubble_count_in_shell.moc"
