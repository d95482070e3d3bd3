#include "dialog_service.h"
#include "exercise_page.h"
#include "glyph_button.h"
#include "help_window.h"
#include "hint_window.h"
#include "result_store.h"
#include "main_window.h"
#include "program_folder.h"
#include "run_stats.h"
#include "start_params.h"
#include "tab_bar.h"
#include "ini_file.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

using namespace kog;

// A page that counts its starts and can be answered.
class TFakePage : public TExercisePage {
public:
    TFakePage(int index, TVELTstArt kind) : TExercisePage(index), FKind(kind) {}
    int starts = 0;
    int level = 3;
    void StartRun() override {
        ++starts;
        TVELPTstEinstellDta rec;
        SetEinstellTstArt(rec, FKind);
        StartRunStats(0, 0, rec, QStringLiteral("Anzahl"));
    }
    void Answer() { Shell()->ReportAnswer(true, true, level, 1); }

private:
    TVELTstArt FKind;
};

class TstNavigation : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmMain> w;
    std::unique_ptr<TLDM1> dm;
    std::array<TFakePage *, 8> fake{};
    QStringList questions;
    QList<int> pageAtQuestion;

    void Answer(int page) {
        QTRY_VERIFY(w->btnNaechster->isEnabled());
        QTest::mouseRelease(w->btnNaechster, Qt::LeftButton);
        fake.at(std::size_t(page))->Answer();
    }

private slots:
    void initTestCase() { InitProgramUserFolder(); }

    void init() {
        QDir(ProgramDataFolder()).removeRecursively();
        QFile::remove(SettingsFileName());
        questions.clear();
        pageAtQuestion.clear();
        SetDialogHandler([this](const TDialogRequest &r) {
            questions << r.text;
            pageAtQuestion << (w ? w->ntbkMain->currentIndex() : -1);
            return TModalResult::mrNo;
        });
        InitKindUnit();
        InitDeclarationsUnit();
        w = std::make_unique<TfrmMain>();
        dm = std::make_unique<TLDM1>();
        w->SetLDM1(dm.get());
        const TVELTstArt kinds[] = {ttMT, ttGE, ttSF, ttNT, ttMM, ttRe, ttWE, ttWO};
        for (int i = 0; i < 8; ++i) {
            fake.at(std::size_t(i)) = new TFakePage(i, kinds[i]);
            w->ReplacePage(i, fake.at(std::size_t(i)));
        }
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTRY_VERIFY(!w->SlideRunning() && w->FPnlBewegIstOben);
        QTRY_VERIFY(w->btnNaechster->isEnabled());
        questions.clear();
    }
    void cleanup() {
        TfrmHinweis1::ReleaseInstance();
        TfrmHilfe::ReleaseInstance();
        w.reset();
        dm.reset();
        SetDialogHandler({});
    }

    // The save offer comes while the old page is still shown; then the new page.
    void tabChangeOffersSaveBeforeTheNewPage() {
        GlobalParams.bChkHinwAnzEin = false;
        Answer(0);
        w->TabSet1->SetTabIndex(4);
        QCOMPARE(questions, QStringList{QStringLiteral("Testergebnis speichern?")});
        QCOMPARE(pageAtQuestion, QList<int>{0});
        QCOMPARE(w->ntbkMain->currentIndex(), 5);
        QCOMPARE(w->FOldTabSetIdx, 0);
        QVERIFY(!w->IsRunRunning());
        QCOMPARE(AktTstArt, ttRe);
    }

    void switchingByMenuAndPanel() {
        GlobalParams.bChkHinwAnzEin = false;
        // By the menu: the tab follows, the target becomes the current kind.
        const int startsBefore = fake[7]->starts;
        w->actnTstWoLst->trigger();
        QCOMPARE(w->TabSet1->TabIndex(), 5);
        QCOMPARE(w->ntbkMain->currentIndex(), 7);
        QCOMPARE(AktTstArt, ttWO);
        QVERIFY(fake[7]->starts >= startsBefore + 1);
        // The exercise already shown: no new tab, no save offer, but a reset.
        Answer(7);
        QVERIFY(w->IsRunRunning());
        const int starts = fake[7]->starts;
        w->actnTstWoLst->trigger();
        QVERIFY(questions.isEmpty());
        QVERIFY(!w->IsRunRunning());
        QVERIFY(fake[7]->starts > starts);
        QCOMPARE(w->TabSet1->TabIndex(), 5);
        // By the selection panel: releasing the mouse on a label.
        QVERIFY(w->FPnlBewegIstOben);
        QTest::mouseRelease(w->lblAuswhl_pnlBewegRe, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(w->ntbkMain->currentIndex(), 5);
        QCOMPARE(AktTstArt, ttRe);
        QTRY_VERIFY(!w->pnlBeweg->isVisible());
        QVERIFY(!w->FPnlBewegIstOben);
        QVERIFY(w->imgWahlGriff->isVisible());
    }

    void intermediatePageRules() {
        GlobalParams.bChkHinwAnzEin = false;
        w->actnTstWoLst->trigger();
        QTRY_VERIFY(w->btnNaechster->isEnabled());
        Answer(7);
        const int starts = fake[7]->starts;
        w->g0NtBkPageChange(ttZwTst1, false, wr2ZwTst);
        QCOMPARE(w->ntbkMain->currentIndex(), 11);
        QVERIFY(w->TabSet1->isHidden());
        QVERIFY(w->IsRunRunning()); // entering the intermediate test resets nothing
        QCOMPARE(w->HelpContext(), 2011);
        w->g0NtBkPageChange(ttWO, false, wrVonZwTst);
        QCOMPARE(w->ntbkMain->currentIndex(), 7);
        QVERIFY(!w->TabSet1->isHidden());
        QCOMPARE(fake[7]->starts, starts); // no restart on return
        QVERIFY(!w->tmrSetFocusOnNaechst->isActive());
        QVERIFY(w->IsRunRunning());
    }

    void actionsCanBeDisabledTogether() {
        w->DisableMnuNtryOO(true);
        for (QAction *a : w->actnLst1->actions()) QVERIFY(!a->isEnabled());
        QVERIFY(!w->lblAuswhl_pnlBewegGes->isEnabled());
        w->DisableMnuNtryOO(false);
        QVERIFY(w->lblAuswhl_pnlBewegGes->isEnabled());
    }

    void hintWindowOnPageChangeStartsRunOnEscape() {
        GlobalParams.bChkHinwAnzEin = true;
        w->actnTstGesichtr->trigger();
        QVERIFY(TfrmHinweis1::HinwVisible());
        QCOMPARE(TfrmHinweis1::HinwShowModus(), smEinfhrg);
        QCOMPARE(TfrmHinweis1::Instance()->ntbkHinw->currentIndex(), 1);
        QVERIFY(!w->IsRunRunning());
        QTest::keyClick(TfrmHinweis1::Instance(), Qt::Key_Escape);
        QVERIFY(!TfrmHinweis1::HinwVisible());
        QVERIFY(w->IsRunRunning());
        QCOMPARE(w->lblLaeuft->text(), QStringLiteral("Test läuft"));
    }

    void noHintOnTheFirstShowing() {
        // The start enters page 0 without the hint window, hints on or not.
        QVERIFY(!TfrmHinweis1::HinwVisible());
    }

    void menuHintWindowAndTheNextPageChange() {
        GlobalParams.bChkHinwAnzEin = true;
        w->mnuTestbedienHinweis->trigger();
        QVERIFY(TfrmHinweis1::HinwVisible());
        QCOMPARE(TfrmHinweis1::HinwShowModus(), smMnuHinw);
        QVERIFY(TfrmHinweis1::Instance()->lblStartMsg->isHidden());
        QVERIFY(TfrmHinweis1::Instance()->chkBxNoMoreDispl->isHidden());
        // A page change closes a menu window and opens no automatic one.
        w->actnTstRe->trigger();
        QVERIFY(!TfrmHinweis1::HinwVisible());
        QVERIFY(!w->IsRunRunning());
        // Closing a menu window by hand leaves hints working at the next change.
        w->mnuTestbedienHinweis->trigger();
        TfrmHinweis1::Instance()->btnOK->click();
        QVERIFY(!w->IsRunRunning());
        w->actnTstKaFld->trigger();
        QVERIFY(TfrmHinweis1::HinwVisible());
        QCOMPARE(TfrmHinweis1::HinwShowModus(), smEinfhrg);
    }

    void switchingHintsOffWritesTheSetting() {
        GlobalParams.bChkHinwAnzEin = true;
        w->actnTstGr->trigger();
        QVERIFY(TfrmHinweis1::HinwVisible());
        TfrmHinweis1::Instance()->chkBxNoMoreDispl->setChecked(true);
        TfrmHinweis1::Instance()->btnOK->click();
        QVERIFY(!GlobalParams.bChkHinwAnzEin);
        TVELIniEx ini;
        QCOMPARE(ini.ReadString(QStringLiteral("STARTPARAM"), QStringLiteral("HinwOn"), QString()), QStringLiteral("0"));
        w->actnTstRe->trigger();
        QVERIFY(!TfrmHinweis1::HinwVisible());
    }

    void selectionPanelSlidesToItsPositions() {
        const int h = w->height();
        const int ph = w->pnlBeweg->height();
        const int step = (ph / 2 + h / 2) / 30;
        QCOMPARE(w->SlideStep(), step);
        // Up, animated (from the start): 31 steps up from the bottom edge.
        QCOMPARE(w->pnlBeweg->y(), h - 10 - 31 * step);
        QCOMPARE(w->pnlBeweg->x(), (w->width() - w->pnlBeweg->width()) / 2);
        QVERIFY(w->imgWahlGriff->isHidden());
        // Out, animated: 33 steps down, then hidden.
        w->SlideSelectionOut(true);
        QVERIFY(w->SlideRunning());
        QTRY_VERIFY(!w->SlideRunning());
        QCOMPARE(w->pnlBeweg->y(), h - 30 * step - 10 + 33 * step);
        QVERIFY(w->pnlBeweg->isHidden());
        QVERIFY(!w->FPnlBewegIstOben);
        // Up without animation: centred.
        w->SlideSelectionIn(false);
        QCOMPARE(w->pnlBeweg->y(), h / 2 - ph / 2);
        QVERIFY(w->FPnlBewegIstOben);
        w->SlideSelectionOut(false);
        QCOMPARE(w->pnlBeweg->y(), h + 10);
        QVERIFY(w->imgWahlGriff->isVisible());
        // The handle brings it up again, and a click during the slide is not lost.
        QTest::mouseRelease(w->imgWahlGriff, Qt::LeftButton);
        QVERIFY(w->SlideRunning());
        QTest::mouseRelease(w->lblAuswhl_pnlBewegGes, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(w->ntbkMain->currentIndex(), 1);
        QTRY_VERIFY(!w->SlideRunning());
        QVERIFY(w->pnlBeweg->isHidden());
    }

    void labelsTurnRedUnderTheMouse() {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(w->lblAuswhl_pnlBewegBu, &enter);
        QVERIFY(w->lblAuswhl_pnlBewegBu->text().contains(QStringLiteral("red")));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w->lblAuswhl_pnlBewegBu, &leave);
        QVERIFY(w->lblAuswhl_pnlBewegBu->text().contains(QStringLiteral("blue")));
    }

    void f1OpensTheHelpPageOfTheShownExercise() {
        GlobalParams.bChkHinwAnzEin = false;
        w->actnTstRe->trigger();
        QTest::keyClick(w.get(), Qt::Key_F1);
        QVERIFY(TfrmHilfe::Instance()->isVisible());
        QCOMPARE(TfrmHilfe::Instance()->CurrentContext(), 2005);
    }
};

QTEST_MAIN(TstNavigation)
#include "tst_navigation.moc"
