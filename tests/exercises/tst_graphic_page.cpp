#include "colors.h"
#include "fake_shell.h"
#include "graphic_page.h"
#include "page_decorations.h"
#include "picture_names.h"
#include "random.h"
#include "run_stats.h"

#include <QCheckBox>
#include <QtTest>

using namespace kog;

namespace {

bool HasColour(const QImage &img, QRgb c) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == c) return true;
    return false;
}

} // namespace

// The graphic recognition page on a fake shell: the picture seen, the grid
// the player clicks in, the level and the options.
class TstGraphicPage : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TFakeShell> shell;
    std::unique_ptr<TGraphicPage> page;

    QList<int> VisibleGrid() const {
        QList<int> shown;
        for (int n = TGraphicEngine::FirstPicture; n <= TGraphicEngine::LastPicture; ++n)
            if (page->Image(n)->isVisible()) shown << n;
        return shown;
    }
    // The grid pictures that look exactly like the picture seen.
    QList<int> LikeTheSeenOne(qreal dpr) const {
        const QImage seen = page->ImgOrgAbstr->Render(dpr);
        QList<int> like;
        for (const int n : VisibleGrid())
            if (page->Image(n)->Render(dpr) == seen) like << n;
        return like;
    }
    // One task: shown, then the grid; the player clicks a picture.
    void PlayTask(bool right) {
        page->NewTask();
        page->DisplayTimerTick();
        const int target = page->Engine().TargetIndex();
        const int click = right ? target : (target == TGraphicEngine::FirstPicture ? target + 1 : target - 1);
        QTest::mouseClick(page->Image(click), Qt::LeftButton);
    }

private slots:
    void init() {
        InitDeclarationsUnit();
        GlobalParams.iTimeMult = 10; // as the main window sets it
        Random::SetSeed(4711);
        shell = std::make_unique<test::TFakeShell>();
        page = std::make_unique<TGraphicPage>();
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

    // The picture is shown for 1515 ms with the grid hidden and the
    // next-button off; then the grid of L pictures replaces it.
    void taskShowsThePictureThenTheGrid() {
        QVERIFY(VisibleGrid().isEmpty());
        QVERIFY(!page->ImgOrgAbstr->isVisible());
        page->NewTask();
        QVERIFY(page->ImgOrgAbstr->isVisible());
        QVERIFY(VisibleGrid().isEmpty());
        QVERIFY(shell->Timer.isActive());
        QCOMPARE(shell->Timer.interval(), 1515);
        QVERIFY(!shell->NextButtonEnabled);
        page->DisplayTimerTick();
        QVERIFY(!shell->Timer.isActive());
        QVERIFY(!page->ImgOrgAbstr->isVisible());
        QCOMPARE(VisibleGrid(), (QList<int>{37, 38, 39}));
        // Row r of the grid holds Image<37 + 8r> .. Image<44 + 8r>, left to right.
        QCOMPARE(page->Image(45)->y() - page->Image(37)->y(), page->Image(46)->y() - page->Image(38)->y());
        QVERIFY(page->Image(45)->y() > page->Image(44)->y());
        QCOMPARE(page->Image(45)->x(), page->Image(37)->x());
        QVERIFY(page->Image(38)->x() > page->Image(37)->x());
        QCOMPARE(page->Image(84)->geometry().size(), QSize(60, 53));
        QVERIFY(page->rect().contains(page->Image(84)->geometry()));
    }

    // Exactly one grid picture looks like the one seen, pixel for pixel at
    // both pixel ratios, and it is the target; clicking it is right.
    void exactlyOneGridPictureLooksLikeTheSeenOne_data() {
        QTest::addColumn<bool>("stufe2");
        QTest::addColumn<int>("rightAnswersBefore");
        QTest::addColumn<qreal>("dpr");
        for (const bool s : {false, true})
            for (const int level : {0, 12, 45})
                for (const qreal dpr : {1.0, 2.0})
                    QTest::newRow(qPrintable(QStringLiteral("%1 level %2 @%3").arg(s ? "Stufe 2" : "numbers").arg(level + 3).arg(dpr)))
                        << s << level << dpr;
    }
    void exactlyOneGridPictureLooksLikeTheSeenOne() {
        QFETCH(bool, stufe2);
        QFETCH(int, rightAnswersBefore);
        QFETCH(qreal, dpr);
        if (stufe2) page->ChkLvlTst6->click();
        for (int i = 0; i < rightAnswersBefore; ++i) PlayTask(true);
        page->NewTask();
        page->DisplayTimerTick();
        const int level = 3 + rightAnswersBefore;
        QCOMPARE(VisibleGrid().size(), level);
        QCOMPARE(LikeTheSeenOne(dpr), QList<int>{page->Engine().TargetIndex()});
        // "Stufe 2" draws yellow figures, number mode black numbers on white.
        QCOMPARE(HasColour(page->ImgOrgAbstr->Render(dpr), ToQColor(cl::clYellow).rgb()), stufe2);
        QCOMPARE(HasColour(page->Image(37)->Render(dpr), ToQColor(cl::clYellow).rgb()), stufe2);
        const int answers = shell->Answers.size();
        QTest::mouseClick(page->Image(page->Engine().TargetIndex()), Qt::LeftButton);
        QCOMPARE(shell->Answers.size(), answers + 1);
        QVERIFY(shell->Answers.last().Right);
        // The seen picture comes back beside the grid.
        QVERIFY(page->ImgOrgAbstr->isVisible());
        QCOMPARE(VisibleGrid().size(), level);
    }

    // 3 pictures at the start; a right answer adds one up to 48 (48 stays),
    // a wrong one takes one away down to 3 (3 stays).
    void levelWalk3To48() {
        QList<int> sizes;
        for (int i = 0; i < 47; ++i) {
            PlayTask(true);
            sizes << VisibleGrid().size();
        }
        QCOMPARE(sizes.first(), 3);
        QCOMPARE(sizes.at(45), 48);
        QCOMPARE(sizes.last(), 48);
        QCOMPARE(page->Engine().Level(), 48);
        QCOMPARE(VisibleGrid().last(), 84);
        PlayTask(false);
        QCOMPARE(VisibleGrid().size(), 48);
        QCOMPARE(page->Engine().Level(), 47);
        QCOMPARE(shell->Answers.last().LevelBefore, 48);
        QCOMPARE(shell->Answers.last().LevelAfter, 47);
        page->StartRun();
        PlayTask(false);
        QCOMPARE(page->Engine().Level(), 3);
        PlayTask(true);
        QCOMPARE(VisibleGrid().size(), 3);
        QCOMPARE(page->Engine().Level(), 4);
    }

    // After a wrong click the right picture is framed green and the clicked
    // one with red dashes, in number mode and with figures; a right click
    // frames nothing; the next task takes the frames away. The answer counts
    // once, as without the solution.
    void wrongClickShowsTheRightPicture_data() {
        QTest::addColumn<bool>("hard");
        QTest::newRow("numbers") << false;
        QTest::newRow("Stufe 2") << true;
    }
    void wrongClickShowsTheRightPicture() {
        QFETCH(bool, hard);
        if (hard) page->ChkLvlTst6->click();
        PlayTask(true);
        for (int n = TGraphicEngine::FirstPicture; n <= TGraphicEngine::LastPicture; ++n)
            QCOMPARE(page->SolutionMark(n), slmNone);
        PlayTask(false);
        const int target = page->Engine().TargetIndex();
        const int wrong = target == TGraphicEngine::FirstPicture ? target + 1 : target - 1;
        for (int n = TGraphicEngine::FirstPicture; n <= TGraphicEngine::LastPicture; ++n)
            QCOMPARE(page->SolutionMark(n), n == target ? slmRight : n == wrong ? slmChosen : slmNone);
        const QImage right = page->Image(target)->Render();
        const QImage chosen = page->Image(wrong)->Render();
        QCOMPARE(QColor(right.pixel(1, right.height() / 2)), QColor(0, 160, 0));
        QCOMPARE(QColor(chosen.pixel(6, 1)), QColor(220, 0, 0));
        for (const int n : VisibleGrid())
            if (n != target && n != wrong) {
                QVERIFY(!HasColour(page->Image(n)->Render(), qRgb(0, 160, 0)));
                QVERIFY(!HasColour(page->Image(n)->Render(), qRgb(220, 0, 0)));
            }
        QCOMPARE(CalcStatParam().iAnzVers, 2);
        QCOMPARE(CalcStatParam().iAnzVersOK, 1);
        QCOMPARE(page->Image(target)->accessibleDescription(), QStringLiteral("Das war das richtige Bild."));
        QCOMPARE(page->Image(wrong)->accessibleDescription(), QStringLiteral("Dieses Bild wurde gewählt."));
        page->NewTask();
        page->DisplayTimerTick();
        QVERIFY(!HasColour(page->Image(target)->Render(), qRgb(0, 160, 0)));
        QVERIFY(page->Image(target)->accessibleDescription().isEmpty());
    }

    // A task is answered once: a second click brings the notice and counts nothing.
    void secondClickBringsTheDoubleEntryNotice() {
        PlayTask(false);
        QCOMPARE(shell->Answers.size(), 1);
        QCOMPARE(shell->SetOnNaechsterCalls, 1);
        QTest::mouseClick(page->Image(page->Engine().TargetIndex()), Qt::LeftButton);
        QCOMPARE(shell->DoubleEntryNotices, 1);
        QCOMPARE(shell->Answers.size(), 1);
        QCOMPARE(CalcStatParam().iAnzVers, 1);
    }

    // "Stufe 2" is an option of the run: the run being left is offered with
    // the options it was played with, then the level starts at 3 again and
    // the run statistics afresh.
    void stufe2RestartsTheRun() {
        PlayTask(true);
        PlayTask(true);
        QCOMPARE(page->Engine().Level(), 5);
        TVELPTstEinstellDta atOffer;
        int answersAtOffer = -1;
        shell->OnChangeTstMode4All = [&] {
            atOffer = page->RunEinstellDta();
            answersAtOffer = CalcStatParam().iAnzVers;
        };
        const int focusCalls = shell->SetOnNaechsterCalls;
        page->ChkLvlTst6->click();
        QCOMPARE(shell->OptionChanges, 1);
        QVERIFY(!atOffer.WESchwer());
        QCOMPARE(answersAtOffer, 2);
        QCOMPARE(page->Engine().Level(), 3);
        QCOMPARE(CalcStatParam().iAnzVers, 0);
        QVERIFY(RunStats.FTstEinstellDta.WESchwer());
        QCOMPARE(RunStats.FParam1Bedtg, QStringLiteral("Anzahl Felder"));
        QCOMPARE(RunStats.FAnschlag, 0);
        QVERIFY(VisibleGrid().isEmpty());
        QCOMPARE(shell->SetOnNaechsterCalls, focusCalls + 1);
        TVELPTstEinstellDta rec;
        page->GetEinstellDta(rec);
        std::int32_t i1, i2, tm;
        bool b1, b2;
        GetEinstellWerte(rec, i1, i2, tm, b1, b2);
        QCOMPARE(GetEinstellTstArt(rec), ttWE);
        QVERIFY(b1 && rec.WESchwer());
        QCOMPARE(i1, -1);
        QCOMPARE(page->RunEinstellDta(), rec);
    }
};

QTEST_MAIN(TstGraphicPage)
#include "tst_graphic_page.moc"
