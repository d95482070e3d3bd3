#include "hint_window.h"

#include "declarations.h"
#include "exercise_page.h"
#include "exercise_registry.h"
#include "program_folder.h"
#include "ini_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <climits>

using namespace kog;

namespace {

enum TCloseWay { cwEscape, cwSchliessen, cwAutoCloseTick, cwCloseWin, cwWindowClose };

void CloseBy(TfrmHinweis1 *w, TCloseWay way) {
    switch (way) {
    case cwEscape: QTest::keyClick(w->btnOK, Qt::Key_Escape); break;
    case cwSchliessen: QTest::mouseClick(w->btnOK, Qt::LeftButton); break;
    case cwAutoCloseTick: w->tmrHinweis1Timer(); break;
    case cwCloseWin: TfrmHinweis1::CloseWin(); break;
    case cwWindowClose: w->close(); break;
    }
}

} // namespace

Q_DECLARE_METATYPE(TCloseWay)
Q_DECLARE_METATYPE(TVELHinwShowModus)

class TstHintWindow : public QObject {
    Q_OBJECT

    int FRuns = 0;
    QList<int> FPicturesAsked;
    // The pages of the main notebook the hint pages take their steps from.
    QWidget FNotebook;
    std::array<TExercisePage *, NtbkPageCount> FPages{};

    // Shows the window modeless the way the shell does.
    static TfrmHinweis1 *Show(TVELHinwShowModus mode, int page, bool startOnClose) {
        TfrmHinweis1::HinwShow(mode, 180, page, startOnClose, false);
        return TfrmHinweis1::Instance();
    }

private slots:
    void initTestCase() {
        InitProgramUserFolder();
        for (int page = 0; page < NtbkPageCount; ++page)
            FPages.at(std::size_t(page)) = CreateNtbkPage(page, &FNotebook);
    }

    void init() {
        TfrmHinweis1::ReleaseInstance();
        InitDeclarationsUnit();
        GlobalParams.bChkHinwAnzEin = true; // hints on, as read from a settings file without "HinwOn"
        QFile::remove(SettingsFileName());
        FRuns = 0;
        FPicturesAsked.clear();
        TfrmHinweis1::OnStartRun = [this] { ++FRuns; };
        TfrmHinweis1::PagePicture = [this](int page) {
            FPicturesAsked << page;
            return QPixmap();
        };
        TfrmHinweis1::NtbkPage = [this](int page) -> const TExercisePage * { return FPages.at(std::size_t(page)); };
    }

    void cleanupTestCase() {
        TfrmHinweis1::ReleaseInstance();
        TfrmHinweis1::OnStartRun = nullptr;
        TfrmHinweis1::PagePicture = nullptr;
        TfrmHinweis1::NtbkPage = nullptr;
    }

    // However the window is closed, it is only hidden, its auto-close timer
    // stops, and the run starts exactly once when the window was asked to
    // start it (the window opened by a page change), never otherwise.
    void closingStartsTheRunOnceWhenAsked_data() {
        QTest::addColumn<TVELHinwShowModus>("mode");
        QTest::addColumn<bool>("startOnClose");
        QTest::addColumn<TCloseWay>("way");
        QTest::addColumn<int>("runs");
        QTest::newRow("automatic, Escape") << smEinfhrg << true << cwEscape << 1;
        QTest::newRow("automatic, Schliessen") << smEinfhrg << true << cwSchliessen << 1;
        QTest::newRow("automatic, auto-close tick") << smEinfhrg << true << cwAutoCloseTick << 1;
        QTest::newRow("automatic, CloseWin") << smEinfhrg << true << cwCloseWin << 1;
        QTest::newRow("automatic, window closed") << smEinfhrg << true << cwWindowClose << 1;
        QTest::newRow("test mode, Escape") << smPrfg << true << cwEscape << 1;
        QTest::newRow("menu, Escape") << smMnuHinw << false << cwEscape << 0;
        QTest::newRow("menu, Schliessen") << smMnuHinw << false << cwSchliessen << 0;
        QTest::newRow("menu, auto-close tick") << smMnuHinw << false << cwAutoCloseTick << 0;
    }
    void closingStartsTheRunOnceWhenAsked() {
        QFETCH(TVELHinwShowModus, mode);
        QFETCH(bool, startOnClose);
        QFETCH(TCloseWay, way);
        QFETCH(int, runs);
        TfrmHinweis1 *w = Show(mode, 2, startOnClose);
        QVERIFY(w && w->isVisible());
        w->tmrHinweis1->start();
        CloseBy(w, way);
        QVERIFY(!TfrmHinweis1::HinwVisible());
        QCOMPARE(TfrmHinweis1::Instance(), w);
        QVERIFY(!w->tmrHinweis1->isActive());
        QCOMPARE(FRuns, runs);
        // A window already closed is not closed again.
        TfrmHinweis1::CloseWin();
        w->close();
        QCOMPARE(FRuns, runs);
    }

    // The start message shows only when closing starts the run, and neither it
    // nor the check box shows on a window opened from the menu.
    void startMessageAndCheckBoxFollowTheMode_data() {
        QTest::addColumn<TVELHinwShowModus>("mode");
        QTest::addColumn<bool>("startOnClose");
        QTest::addColumn<bool>("startMsgShown");
        QTest::addColumn<bool>("checkBoxShown");
        QTest::newRow("automatic") << smEinfhrg << true << true << true;
        QTest::newRow("test mode") << smPrfg << true << true << true;
        QTest::newRow("automatic without run start") << smEinfhrg << false << false << true;
        QTest::newRow("menu") << smMnuHinw << false << false << false;
        QTest::newRow("menu even with run start") << smMnuHinw << true << false << false;
    }
    void startMessageAndCheckBoxFollowTheMode() {
        QFETCH(TVELHinwShowModus, mode);
        QFETCH(bool, startOnClose);
        QFETCH(bool, startMsgShown);
        QFETCH(bool, checkBoxShown);
        // A window that was shown in another mode before is set up afresh.
        TfrmHinweis1 *w = Show(mode == smMnuHinw ? smEinfhrg : smMnuHinw, 0, !startOnClose);
        w->close();
        Show(mode, 0, startOnClose);
        QCOMPARE(w->lblStartMsg->isVisibleTo(w), startMsgShown);
        QCOMPARE(w->chkBxNoMoreDispl->isVisibleTo(w), checkBoxShown);
        QCOMPARE(w->Label7->height(), 4);
        QCOMPARE(QApplication::focusWidget(), w->btnOK);
    }

    // With the check box ticked, "Schließen" switches the automatic window off
    // and writes the setting at once; unticked it changes nothing.
    void tickedCheckBoxSwitchesHintsOffAndWritesIt_data() {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("ticked") << true;
        QTest::newRow("not ticked") << false;
    }
    void tickedCheckBoxSwitchesHintsOffAndWritesIt() {
        QFETCH(bool, ticked);
        TfrmHinweis1 *w = Show(smEinfhrg, 0, true);
        if (ticked) QTest::mouseClick(w->chkBxNoMoreDispl, Qt::LeftButton);
        QCOMPARE(w->chkBxNoMoreDispl->isChecked(), ticked);
        QTest::mouseClick(w->btnOK, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(GlobalParams.bChkHinwAnzEin, !ticked);
        QCOMPARE(TVELIniEx().ReadString(QStringLiteral("STARTPARAM"), QStringLiteral("HinwOn"), QStringLiteral("none")),
                 ticked ? QStringLiteral("0") : QStringLiteral("none"));
        QCOMPARE(FRuns, 1);
    }

    // Keeps the rule: a window opened from the menu and closed by the player no
    // longer counts as open in menu mode, so page changes offer the window again.
    void closingMenuWindowForgetsMenuMode_data() {
        QTest::addColumn<TVELHinwShowModus>("mode");
        QTest::addColumn<TVELHinwShowModus>("afterClose");
        QTest::newRow("menu") << smMnuHinw << smNone;
        QTest::newRow("automatic") << smEinfhrg << smEinfhrg;
        QTest::newRow("test mode") << smPrfg << smPrfg;
    }
    void closingMenuWindowForgetsMenuMode() {
        QFETCH(TVELHinwShowModus, mode);
        QFETCH(TVELHinwShowModus, afterClose);
        TfrmHinweis1 *w = Show(mode, 1, mode != smMnuHinw);
        QCOMPARE(TfrmHinweis1::HinwShowModus(), mode);
        QTest::keyClick(w->btnOK, Qt::Key_Escape);
        QCOMPARE(TfrmHinweis1::HinwShowModus(), afterClose);
    }

    void closeWinForgetsModeOnlyOfVisibleWindow() {
        Show(smMnuHinw, 1, false)->close();
        Show(smEinfhrg, 1, true)->hide();
        TfrmHinweis1::CloseWin();
        QCOMPARE(TfrmHinweis1::HinwShowModus(), smEinfhrg);
        Show(smEinfhrg, 1, true);
        TfrmHinweis1::CloseWin();
        QCOMPARE(TfrmHinweis1::HinwShowModus(), smNone);
        QVERIFY(!TfrmHinweis1::HinwVisible());
    }

    void secondShowWhileVisibleReusesWindowAndSwitchesPage() {
        TfrmHinweis1 *w = Show(smEinfhrg, 2, true);
        QCOMPARE(w->ntbkHinw->currentWidget()->objectName(), QStringLiteral("H2"));
        QCOMPARE(Show(smMnuHinw, 5, false), w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->ntbkHinw->currentWidget()->objectName(), QStringLiteral("H5"));
        QVERIFY(!w->StartTstOnClose());
        QCOMPARE(FPicturesAsked, QList<int>({2, 5}));
        QTest::keyClick(w->btnOK, Qt::Key_Escape);
        QCOMPARE(FRuns, 0);
    }

    void hinwShowAgainRepeatsLastShowOnlyWhileVisible() {
        TfrmHinweis1 *w = Show(smEinfhrg, 4, true);
        TfrmHinweis1::HinwShowAgain();
        QVERIFY(w->isVisible());
        QCOMPARE(FPicturesAsked, QList<int>({4, 4}));
        w->close();
        TfrmHinweis1::HinwShowAgain();
        QVERIFY(!w->isVisible());
        QCOMPARE(FPicturesAsked.size(), 2);
    }

    // A main-notebook page without a hint page (the intermediate test, 11)
    // shows the hint page shown last; page 15 ("Ende") does not show the window.
    void pageWithoutHintPageKeepsPreviousPage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("shown");
        QTest::newRow("intermediate test 11") << 11 << true;
        QTest::newRow("8") << 8 << true;
        QTest::newRow("-1") << -1 << true;
        QTest::newRow("Ende 15") << 15 << false;
    }
    void pageWithoutHintPageKeepsPreviousPage() {
        QFETCH(int, page);
        QFETCH(bool, shown);
        TfrmHinweis1 *w = Show(smEinfhrg, 6, true);
        w->close();
        QCOMPARE(Show(smMnuHinw, page, false), w);
        QCOMPARE(w->ntbkHinw->currentWidget()->objectName(), QStringLiteral("H6"));
        QCOMPARE(w->isVisible(), shown);
    }

    // iTime seconds are used only when they give more than 1 s and less than one hour.
    void autoCloseIntervalFromTime_data() {
        QTest::addColumn<int>("iTime");
        QTest::addColumn<int>("interval");
        QTest::newRow("180") << 180 << 180000;
        QTest::newRow("2") << 2 << 2000;
        QTest::newRow("3599") << 3599 << 3599000;
        QTest::newRow("1") << 1 << 120000;
        QTest::newRow("3600") << 3600 << 120000;
        QTest::newRow("0") << 0 << 120000;
        QTest::newRow("-5") << -5 << 120000;
        QTest::newRow("INT_MAX") << INT_MAX << 120000;
    }
    void autoCloseIntervalFromTime() {
        QFETCH(int, iTime);
        QFETCH(int, interval);
        TfrmHinweis1::HinwShow(smEinfhrg, iTime, 0, true, false);
        QCOMPARE(TfrmHinweis1::Instance()->tmrHinweis1->interval(), interval);
        QVERIFY(!TfrmHinweis1::Instance()->tmrHinweis1->isActive());
    }

    void memoLinesAsWritten_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("H0 memorise text")
            << 0
            << QStringList{"(1)´Nächste Runde`-", " klicken!", " ( oder ENTER )", "(2)´MerkText`merken!",
                           "(3) Merktext hier ", " eingeben", "(4)´Bestätigen` klicken", " ( oder ENTER )"};
        QTest::newRow("H3 name texts")
            << 3
            << QStringList{"(1)´Nächster`-Taste ", "drücken!", "(2) Fakten im Text ", "einprägen!",
                           "(3)Richtige Frage-", " Lösung anklicken!", "(4)´Antwort ", "bestätigen`",
                           "-Taste drücken!", "(5)´Nächste Frage`-", "Taste drücken!", "",
                           " Nächster Durchgang ", "mit ´Nächste Runde`!"};
        QTest::newRow("H6 graphic recognition")
            << 6
            << QStringList{"( 1 ) ´Nächster`-Taste drücken!", "( 2 ) Zahl/(Bild) einprägen!",
                           "( 3 ) Wiedererkannte Zahl/(Bild) anklicken!", "",
                           " Nächster Durchgang mit ´Nächster`!"};
        QTest::newRow("H7 word list")
            << 7
            << QStringList{"(1)´Nächste Runde`-", " klicken!", "  ( oder ENTER )", "(2)´Worte`in Anzeigefeld ",
                           "merken", "(3) Worte hier anklicken", "wenn Anzeigefeld ", "ausgeblendet",
                           "(4)´Bestätigen` klicken"};
    }
    void memoLinesAsWritten() {
        QFETCH(int, page);
        QFETCH(QStringList, lines);
        TfrmHinweis1 *w = Show(smMnuHinw, page, false);
        QPlainTextEdit *mmo = w->ntbkHinw->currentWidget()->findChild<QPlainTextEdit *>(QStringLiteral("mmoH%1").arg(page));
        QVERIFY(mmo);
        QVERIFY(mmo->isReadOnly());
        QCOMPARE(mmo->toPlainText().split(QLatin1Char('\n')), lines);
    }

    // The hint pages come from the pages of the main notebook, with the
    // layout each asks for: a page added later needs nothing of the window.
    void hintPagesComeFromTheNotebookPages() {
        class TNewPage : public TExercisePage {
        public:
            TNewPage() : TExercisePage(9) {}
            QStringList HintSteps() const override { return {QStringLiteral("(1) neu"), QStringLiteral("(2) weiter")}; }
            THintLayout HintLayout() const override { return hlSmallBox; }
        } extra;
        const auto pages = TfrmHinweis1::NtbkPage;
        TfrmHinweis1::NtbkPage = [&](int page) -> const TExercisePage * { return page == 9 ? &extra : pages(page); };
        TfrmHinweis1 *w = Show(smMnuHinw, 9, false);
        QCOMPARE(w->ntbkHinw->currentWidget()->objectName(), QStringLiteral("H9"));
        QCOMPARE(w->mmoH[9]->toPlainText(), QStringLiteral("(1) neu\n(2) weiter"));
        QCOMPARE(w->mmoH[9]->geometry(), QRect(0, 0, 360, 130));
        QVERIFY(!w->imgH[9]);
        // Every exercise has its picture with the steps at its right, the
        // name texts and graphic recognition too (no empty purple area);
        // the pages without steps have none.
        for (int page : {0, 1, 2, 3, 4, 5, 6, 7}) {
            QVERIFY(w->imgH[std::size_t(page)] && w->mmoH[std::size_t(page)]);
            QCOMPARE(w->imgH[std::size_t(page)]->geometry(), QRect(0, 0, 350, 241));
            QCOMPARE(w->mmoH[std::size_t(page)]->geometry(), QRect(350, 0, 174, 241));
        }
        for (int page : {8, 10, 11, 12, 15}) QVERIFY(!w->mmoH[std::size_t(page)]);
    }

    void textsAsWritten() {
        TfrmHinweis1 *w = Show(smEinfhrg, 0, true);
        QCOMPARE(w->objectName(), QStringLiteral("frmHinweis1"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Bedienhinweise Test-Vorgehen"));
        QCOMPARE(w->lblStartMsg->text(), QStringLiteral("Drücken der ''Schließen''-Taste:\n startet Aufgabe!"));
        QCOMPARE(w->chkBxNoMoreDispl->text(),
                 QStringLiteral("Dieses Fenster nicht mehr \nanzeigen (in Optionen \nimmer änderbar)"));
        QCOMPARE(w->btnOK->text(), QStringLiteral("&Schließen"));
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    // The picture of the page is asked for on every showing; without one the
    // page shows a neutral frame of the picture's size.
    void pagePictureOrNeutralFrame() {
        QPixmap red(40, 30);
        red.fill(Qt::red);
        TfrmHinweis1::PagePicture = [&](int page) { return page == 1 ? red : QPixmap(); };
        TfrmHinweis1 *w = Show(smEinfhrg, 1, true);
        QCOMPARE(w->imgH[1]->pixmap().toImage(), red.toImage());
        Show(smEinfhrg, 0, true);
        const QImage frame = w->imgH[0]->pixmap().toImage();
        QCOMPARE(frame.size(), QSize(350, 241));
        QVERIFY(frame.pixelColor(175, 20) != QColor(Qt::red));
    }

    void tmrBTFStopsOnceWindowIsVisible() {
        TfrmHinweis1 *w = Show(smEinfhrg, 0, true);
        QVERIFY(w->tmrBTF->isActive());
        QCOMPARE(w->tmrBTF->interval(), 300);
        w->tmrBTFTimer();
        QVERIFY(!w->tmrBTF->isActive());
    }

    // A modal window closes on its auto-close tick, starts the run and is
    // destroyed; the next HinwShow makes a new one.
    void modalWindowAutoClosesAndIsDestroyed() {
        bool timerRan = false;
        // Acts once the window runs modally (pending events are processed before that).
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *w = qobject_cast<TfrmHinweis1 *>(QApplication::activeModalWidget());
            if (!w) return;
            poll.stop();
            timerRan = w->tmrHinweis1->isActive() && w->tmrHinweis1->interval() == 5000;
            w->tmrHinweis1Timer();
        });
        poll.start(10);
        QVERIFY(TfrmHinweis1::HinwShow(smEinfhrg, 5, 3, true, true));
        QVERIFY(timerRan);
        QCOMPARE(FRuns, 1);
        QVERIFY(!TfrmHinweis1::Instance());
        QVERIFY(!TfrmHinweis1::HinwVisible());
        TfrmHinweis1 *w = Show(smEinfhrg, 2, true);
        QVERIFY(w && w->isVisible());
    }

    // The window has no system title bar: the player drags it by its caption;
    // a drag below the caption moves nothing.
    void draggingTheCaptionMovesTheWindow() {
        TfrmHinweis1 *w = Show(smMnuHinw, 0, false);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QPoint start = w->pos();
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(100, 8));
        QMouseEvent move(QEvent::MouseMove, QPointF(160, 48), w->mapToGlobal(QPointF(160, 48)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(160, 48));
        QCOMPARE(w->pos(), start + QPoint(60, 40));
        const QPoint moved = w->pos();
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(100, 200));
        QMouseEvent below(QEvent::MouseMove, QPointF(150, 250), w->mapToGlobal(QPointF(150, 250)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &below);
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(150, 250));
        QCOMPARE(w->pos(), moved);
        TfrmHinweis1::CloseWin();
    }
};

QTEST_MAIN(TstHintWindow)
#include "tst_hint_window.moc"
