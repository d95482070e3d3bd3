#include "fake_shell.h"
#include "faces_page.h"
#include "random.h"
#include "run_stats.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <utility>

using namespace kog;

namespace {

// A shell that, while it reports an answer, lets one more click on the grid
// through, as processing pending events in the middle of the report does;
// it also tells when the next-button is disabled.
class TReentrantShell : public test::TFakeShell {
public:
    std::function<void()> DuringReport;
    std::function<void()> OnDisableNext;
    void ReportAnswer(const TAnswerOutcome &Outcome) override {
        TFakeShell::ReportAnswer(Outcome);
        if (DuringReport) std::exchange(DuringReport, nullptr)();
    }
    void EnableNextButton(bool Enable, bool Focus) override {
        TFakeShell::EnableNextButton(Enable, Focus);
        if (!Enable && OnDisableNext) OnDisableNext();
    }
};

// Counts the paints of a control.
class TPaintCounter : public QObject {
public:
    int Paints = 0;
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

} // namespace

// The faces page on a fake shell: what the page shows in each state, what
// it asks of the shell, and that its pictures hold the faces of the task.
class TstFacesPage : public QObject {
    Q_OBJECT

    std::unique_ptr<TReentrantShell> shell;
    std::unique_ptr<TFacesPage> page;

    int Level() { return page->Engine().Level(); }
    int VisibleGridPictures() const {
        int n = 0;
        for (int i = TFacesEngine::FirstPicture; i <= TFacesEngine::LastPicture; ++i) n += page->Image(i)->isVisible();
        return n;
    }
    int WrongPicture() const { return page->Engine().TargetIndex() == 2 ? 3 : 2; }
    // A click as the player makes it: through the window, on whatever lies
    // at the middle of the picture.
    void ClickThroughWindow(int number) {
        TVELFacePicture *img = page->Image(number);
        const QPoint at = img->mapTo(page.get(), img->rect().center());
        QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, at);
    }
    // One task: the next-button, the end of the display, a click on the grid.
    void PlayTask(bool right) {
        page->NewTask();
        page->DisplayTimerTick();
        QTest::mouseClick(page->Image(right ? page->Engine().TargetIndex() : WrongPicture()), Qt::LeftButton);
    }

private slots:
    void init() {
        InitDeclarationsUnit();
        GlobalParams.iTimeMult = 10; // as the main window sets it
        Random::SetSeed(4711);
        shell = std::make_unique<TReentrantShell>();
        page = std::make_unique<TFacesPage>();
        page->SetShell(shell.get());
        page->resize(623, 329);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        page->FirstShow();
    }
    void cleanup() {
        page.reset();
        shell.reset();
    }

    // Ready, Showing, Choosing, Answered: what is on the page in each state.
    void aTaskShowsTheFaceAloneThenTheGrid() {
        QVERIFY(!page->imgAbfragGesicht->isVisible());
        QVERIFY(page->lblT2GesFrageZ->isVisible());
        QCOMPARE(page->lblT2GesFrageZ->text(), QStringLiteral(" ?"));
        QVERIFY(!page->lblT2GesFragAuswhl->isVisible());
        QCOMPARE(VisibleGridPictures(), 0);

        page->NewTask();
        QVERIFY(page->imgAbfragGesicht->isVisible());
        QVERIFY(page->imgAbfragGesicht->HasFace());
        QVERIFY(!page->lblT2GesFrageZ->isVisible());
        QVERIFY(!page->lblT2GesFragAuswhl->isVisible());
        QCOMPARE(VisibleGridPictures(), 0);
        QVERIFY(shell->Timer.isActive());
        QCOMPARE(shell->Timer.interval(), 1805);
        QVERIFY(!shell->NextButtonEnabled);

        page->DisplayTimerTick();
        QVERIFY(!shell->Timer.isActive());
        QVERIFY(!page->imgAbfragGesicht->isVisible());
        QVERIFY(page->lblT2GesFrageZ->isVisible());
        QVERIFY(page->lblT2GesFragAuswhl->isVisible());
        QCOMPARE(page->lblT2GesFragAuswhl->text(), QStringLiteral(" Wähle:"));
        QCOMPARE(VisibleGridPictures(), 3);
        for (int n = 2; n <= 4; ++n) QVERIFY(page->Image(n)->isVisible());

        shell->PromptShown = true;
        QTest::mouseClick(page->Image(page->Engine().TargetIndex()), Qt::LeftButton);
        QCOMPARE(shell->Answers.size(), 1);
        QVERIFY(shell->Answers.first().Right);
        QCOMPARE(shell->Answers.first().LevelBefore, 3);
        QCOMPARE(shell->Answers.first().LevelAfter, 4);
        // The shown face is back beside the grid, which stays.
        QVERIFY(page->imgAbfragGesicht->isVisible());
        QVERIFY(!page->lblT2GesFrageZ->isVisible());
        QVERIFY(!page->lblT2GesFragAuswhl->isVisible());
        QCOMPARE(VisibleGridPictures(), 3);
        QVERIFY(!shell->PromptShown);
        QVERIFY(shell->NextButtonEnabled && shell->NextButtonFocused);

        // The next task starts with the face alone again, one face more to come.
        page->NewTask();
        QCOMPARE(VisibleGridPictures(), 0);
        page->DisplayTimerTick();
        QCOMPARE(VisibleGridPictures(), 4);
    }

    // The face is painted on the page before its time starts, and its time
    // starts before the grid is painted: it is shown for the full time.
    void faceIsOnScreenBeforeItsTimeStarts() {
        page->Engine().SetLevel(35);
        TPaintCounter counter;
        page->imgAbfragGesicht->installEventFilter(&counter);
        int paintsAtStart = -1, gridFacesAtStart = -1;
        shell->OnDisableNext = [&] {
            QVERIFY(shell->Timer.isActive());
            paintsAtStart = counter.Paints;
            gridFacesAtStart = 0;
            for (int n = 2; n <= 36; ++n) gridFacesAtStart += page->Image(n)->HasFace();
        };
        page->NewTask();
        QCOMPARE(paintsAtStart, 1);
        QCOMPARE(gridFacesAtStart, 0);
        for (int n = 2; n <= 36; ++n) QVERIFY(page->Image(n)->HasFace());
    }

    // 3 at the start, one more per right answer up to 35, one less per wrong
    // answer down to 3.
    void levelWalk() {
        QCOMPARE(Level(), 3);
        PlayTask(false);
        QCOMPARE(Level(), 3);
        QCOMPARE(VisibleGridPictures(), 3);
        for (int i = 0; i < 32; ++i) PlayTask(true);
        QCOMPARE(Level(), 35);
        PlayTask(true);
        QCOMPARE(VisibleGridPictures(), 35);
        QCOMPARE(Level(), 35);
        PlayTask(false);
        QCOMPARE(VisibleGridPictures(), 35);
        QCOMPARE(Level(), 34);
        const TStatParam stat = CalcStatParam();
        QCOMPARE(stat.iAnzVers, 35);
        QCOMPARE(stat.iAnzVersOK, 33);
    }

    // The pictures hold the engine's faces: exactly one grid picture is the
    // shown face, pixel for pixel, and it is the one the answer counts right.
    void exactlyOneGridPictureIsTheShownFace_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("hard");
        QTest::addColumn<quint32>("seed");
        for (const int level : {3, 17, 35}) {
            QTest::newRow(qPrintable(QString("level %1").arg(level))) << level << false << quint32(100 + level);
            QTest::newRow(qPrintable(QString("level %1 Stufe 2").arg(level))) << level << true << quint32(200 + level);
        }
    }
    void exactlyOneGridPictureIsTheShownFace() {
        QFETCH(int, level);
        QFETCH(bool, hard);
        QFETCH(quint32, seed);
        Random::SetSeed(seed);
        page->chkLevelTst1->setChecked(hard);
        page->Engine().SetLevel(level);
        page->NewTask();
        const QImage shown = page->imgAbfragGesicht->Picture();
        QVERIFY(!shown.isNull());
        QList<int> identical;
        for (int n = TFacesEngine::FirstPicture; n <= TFacesEngine::LastPicture; ++n) {
            const QImage pic = page->Image(n)->Picture();
            QCOMPARE(pic.isNull(), n > level + 1);
            if (!pic.isNull() && pic == shown) identical << n;
        }
        QCOMPARE(identical, QList<int>{page->Engine().TargetIndex()});
        page->DisplayTimerTick();
        QTest::mouseClick(page->Image(identical.first()), Qt::LeftButton);
        QVERIFY(shell->Answers.last().Right);
    }

    void picturesArePaintedAtTheScreensPixelRatio() {
        page->NewTask();
        const qreal dpr = page->devicePixelRatioF();
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(dpr, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        for (TVELFacePicture *pic : {page->imgAbfragGesicht, page->Image(2)}) {
            QCOMPARE(pic->size(), QSize(70, 60));
            const QImage img = pic->Picture();
            QCOMPARE(img.size(), (QSizeF(70, 60) * dpr).toSize());
            QCOMPARE(img.devicePixelRatio(), dpr);
        }
        // On the page, the picture shows its face as painted, not scaled.
        page->DisplayTimerTick();
        const QImage grabbed = page->Image(2)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(grabbed, page->Image(2)->Picture().convertToFormat(QImage::Format_RGB32));
    }

    // After a wrong click the right face is framed green and the clicked one
    // with red dashes, until the next task; a right click frames nothing.
    // The answer counts once, as without the solution.
    void wrongClickShowsTheRightFace() {
        PlayTask(true);
        for (int n = TFacesEngine::FirstPicture; n <= TFacesEngine::LastPicture; ++n)
            QCOMPARE(page->Image(n)->Mark(), slmNone);
        PlayTask(false);
        const int target = page->Engine().TargetIndex();
        const int wrong = WrongPicture();
        for (int n = TFacesEngine::FirstPicture; n <= TFacesEngine::LastPicture; ++n)
            QCOMPARE(page->Image(n)->Mark(), n == target ? slmRight : n == wrong ? slmChosen : slmNone);
        // What the player sees: the frame's colour at the picture's edge,
        // the face itself in the middle.
        const QImage right = page->Image(target)->grab().toImage();
        const QImage chosen = page->Image(wrong)->grab().toImage();
        QCOMPARE(QColor(right.pixel(1, right.height() / 2)), QColor(0, 160, 0));
        QCOMPARE(QColor(chosen.pixel(6, 1)), QColor(220, 0, 0));
        QCOMPARE(right.pixel(right.width() / 2, right.height() / 2),
                 page->Image(target)->Picture().scaled(right.size()).pixel(right.width() / 2, right.height() / 2));
        // A screen reader tells them too.
        QCOMPARE(page->Image(target)->accessibleDescription(), QStringLiteral("Das war das richtige Bild."));
        QCOMPARE(page->Image(wrong)->accessibleDescription(), QStringLiteral("Dieses Bild wurde gewählt."));
        QCOMPARE(CalcStatParam().iAnzVers, 2);
        QCOMPARE(CalcStatParam().iAnzVersOK, 1);
        QCOMPARE(shell->Answers.size(), 2);
        // The next task starts without marks.
        page->NewTask();
        page->DisplayTimerTick();
        for (int n = TFacesEngine::FirstPicture; n <= TFacesEngine::LastPicture; ++n) {
            QCOMPARE(page->Image(n)->Mark(), slmNone);
            QVERIFY(page->Image(n)->accessibleDescription().isEmpty());
        }
    }

    // While the face is shown the grid is hidden: a click where a grid face
    // will be reaches no picture. Once the grid is shown the same click answers.
    void noAnswerWhileTheFaceIsShown() {
        page->NewTask();
        const int target = page->Engine().TargetIndex();
        ClickThroughWindow(target);
        QVERIFY(shell->Answers.isEmpty());
        QVERIFY(!page->Engine().Answered());
        page->DisplayTimerTick();
        ClickThroughWindow(target);
        QCOMPARE(shell->Answers.size(), 1);
        QVERIFY(shell->Answers.first().Right);
    }

    // A task is answered once: a further click brings the notice and the
    // first answer stands.
    void clickAfterTheAnswerBringsTheNotice() {
        PlayTask(false);
        QCOMPARE(shell->Answers.size(), 1);
        QTest::mouseClick(page->Image(page->Engine().TargetIndex()), Qt::LeftButton);
        QCOMPARE(shell->DoubleEntryNotices, 1);
        QCOMPARE(shell->Answers.size(), 1);
        QCOMPARE(Level(), 3);
    }

    // A click let through while the first answer is being reported (pending
    // events are processed there) does not count a second time.
    void clickDuringTheReportCountsOnce() {
        page->NewTask();
        page->DisplayTimerTick();
        const int target = page->Engine().TargetIndex();
        shell->DuringReport = [&] { QTest::mouseClick(page->Image(target), Qt::LeftButton); };
        QTest::mouseClick(page->Image(WrongPicture()), Qt::LeftButton);
        QCOMPARE(shell->Answers.size(), 1);
        QVERIFY(!shell->Answers.first().Right);
        QCOMPARE(shell->DoubleEntryNotices, 1);
        QCOMPARE(CalcStatParam().iAnzVers, 1);
    }

    // The steps after an answer act only on the task answered: a run that
    // starts afresh while the answer is reported keeps its fresh page (no
    // frames, no old face, " ?" shown, the next-button left to the shell).
    void runRestartedDuringTheReportKeepsItsFreshPage_data() {
        QTest::addColumn<bool>("right");
        QTest::newRow("right") << true;
        QTest::newRow("wrong") << false;
    }
    void runRestartedDuringTheReportKeepsItsFreshPage() {
        QFETCH(bool, right);
        page->NewTask();
        page->DisplayTimerTick();
        shell->DuringReport = [&] {
            page->StartRun();
            shell->NextButtonEnabled = false;
        };
        QTest::mouseClick(page->Image(right ? page->Engine().TargetIndex() : WrongPicture()), Qt::LeftButton);
        QCOMPARE(shell->Answers.size(), 1);
        QVERIFY(!page->imgAbfragGesicht->isVisible());
        QVERIFY(page->lblT2GesFrageZ->isVisible());
        for (int n = TFacesEngine::FirstPicture; n <= TFacesEngine::LastPicture; ++n) {
            QCOMPARE(page->Image(n)->Mark(), slmNone);
            QVERIFY(!page->Image(n)->isVisible());
        }
        QVERIFY(!shell->NextButtonEnabled);
    }

    // "Stufe 2" lets the shell offer the run being left first, with the
    // options it was played with and its answers; only then level and run
    // statistics start afresh, and the faces are the harder ones.
    void stufe2OffersTheOldRunThenRestarts() {
        PlayTask(true);
        PlayTask(true);
        QCOMPARE(Level(), 5);
        bool hardAtOffer = true;
        int answersAtOffer = -1, levelAtOffer = -1;
        shell->OnChangeTstMode4All = [&] {
            hardAtOffer = page->RunEinstellDta().schwer();
            answersAtOffer = CalcStatParam().iAnzVers;
            levelAtOffer = Level();
        };
        page->NewTask();
        page->chkLevelTst1->click();
        QCOMPARE(shell->OptionChanges, 1);
        QVERIFY(!hardAtOffer);
        QCOMPARE(answersAtOffer, 2);
        QCOMPARE(levelAtOffer, 5);
        QCOMPARE(Level(), 3);
        QCOMPARE(CalcStatParam().iAnzVers, 0);
        QVERIFY(RunStats.FTstEinstellDta.schwer());
        QVERIFY(page->RunEinstellDta().schwer());
        QCOMPARE(RunStats.FParam1Bedtg, QStringLiteral("Anzahl Gesichter"));
        // Nothing of the task stays; the next-button is offered.
        QVERIFY(!shell->Timer.isActive());
        QVERIFY(!page->imgAbfragGesicht->isVisible());
        QVERIFY(page->lblT2GesFrageZ->isVisible());
        QVERIFY(!page->lblT2GesFragAuswhl->isVisible());
        QCOMPARE(VisibleGridPictures(), 0);
        QCOMPARE(shell->SetOnNaechsterCalls, 1);

        page->NewTask();
        page->DisplayTimerTick();
        QCOMPARE(VisibleGridPictures(), 3);
        for (int n = 2; n <= 4; ++n) {
            const TFaceParams &f = page->Image(n)->Face();
            QVERIFY(f.HasHair && f.BrowUpper && f.CheekLines);
            QCOMPARE(f.HairInset, 3);
        }
        page->chkLevelTst1->click();
        QCOMPARE(shell->OptionChanges, 2);
        QVERIFY(!RunStats.FTstEinstellDta.schwer());
    }

    // The settings record carries "Stufe 2" as its first switch; a greyed
    // box counts as set.
    void settingsRecordInTheStoredEncoding_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("hard");
        QTest::newRow("unchecked") << int(Qt::Unchecked) << false;
        QTest::newRow("checked") << int(Qt::Checked) << true;
        QTest::newRow("greyed") << int(Qt::PartiallyChecked) << true;
    }
    void settingsRecordInTheStoredEncoding() {
        QFETCH(int, state);
        QFETCH(bool, hard);
        page->chkLevelTst1->setTristate(true);
        page->chkLevelTst1->setCheckState(Qt::CheckState(state));
        TVELPTstEinstellDta rec;
        page->GetEinstellDta(rec);
        std::int32_t i1, i2, tm;
        bool b1, b2;
        GetEinstellWerte(rec, i1, i2, tm, b1, b2);
        QCOMPARE(GetEinstellTstArt(rec), ttGE);
        QCOMPARE(rec.schwer(), hard);
        QCOMPARE(b1, hard);
        QVERIFY(!b2);
        QCOMPARE(i1, -1);
        QCOMPARE(i2, -1);
        QCOMPARE(tm, -1);
        page->NewTask();
        QCOMPARE(page->Engine().Hard(), hard);
    }

    void controlsOfThePage() {
        for (const char *name : {"grdT2L", "ShpT2Dco1", "pnlT2Anzeig", "imgAbfragGesicht", "lblT2GesFrageZ",
                                 "lblT2GesFragAuswhl", "grpBxTst1", "chkLevelTst1", "pnlBack"})
            QVERIFY2(page->findChild<QWidget *>(QString::fromLatin1(name)), name);
        QCOMPARE(page->chkLevelTst1->text(), QStringLiteral("&Stufe 2"));
        QCOMPARE(page->chkLevelTst1->parentWidget(), page->grpBxTst1);
        QCOMPARE(page->imgAbfragGesicht->parentWidget(), page->pnlT2Anzeig);
        // Image2 .. Image8 in the top row, the rest in four rows of seven on
        // pnlBack; every row left to right in rising numbers.
        int lastY = -1, lastX = -1;
        for (int n = 2; n <= 36; ++n) {
            TVELFacePicture *img = page->Image(n);
            QCOMPARE(img->objectName(), QStringLiteral("Image%1").arg(n));
            QCOMPARE(img->size(), QSize(70, 60));
            QCOMPARE(img->parentWidget(), n <= 8 ? static_cast<QWidget *>(page.get()) : page->pnlBack);
            const QPoint at = img->mapTo(page.get(), QPoint(0, 0));
            QVERIFY(QRect(QPoint(0, 0), page->size()).contains(img->geometry().translated(at - img->pos())));
            if ((n - 2) % 7 == 0) {
                QVERIFY(at.y() > lastY);
                lastY = at.y();
            } else {
                QCOMPARE(at.y(), lastY);
                QVERIFY(at.x() >= lastX + 70);
            }
            lastX = at.x();
        }
        QVERIFY(!page->Image(1));
        QVERIFY(!page->Image(37));
    }
};

QTEST_MAIN(TstFacesPage)
#include "tst_faces_page.moc"
