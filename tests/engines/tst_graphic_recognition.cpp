/*
 * Checks the graphic recognition engine by painting its pictures into images and comparing their
 * pixels. Each test seeds a TRandomSource so that the engine's tasks repeat from run to run. The
 * helpers below paint either the target or one grid picture onto a magenta background, so any
 * pixel the engine leaves unpainted stays magenta. Other tests cover the level bounds, the shifted
 * number table, the ranges of the random figure, the display time and the answer check.
 */
#include "card_painters.h"
#include "colors.h"
#include "graphic_engine.h"
#include "graphic_painters.h"
#include "picture_names.h"
#include "random.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <set>

using namespace kog;

namespace {

const QSize PictureSize(TGraphicEngine::PictureWidth, TGraphicEngine::PictureHeight);

// Magenta serves as the background, so a pixel that is still magenta after painting was never
// touched by the painter; the frame test counts such pixels.
QImage Blank() {
    QImage img(PictureSize, QImage::Format_RGB32);
    img.fill(Qt::magenta);
    return img;
}

QImage Target(const TGraphicEngine &e) {
    QImage img = Blank();
    QPainter p(&img);
    e.PaintTarget(p, PictureSize);
    return img;
}

QImage Grid(const TGraphicEngine &e, int number) {
    QImage img = Blank();
    QPainter p(&img);
    e.PaintGridPicture(p, PictureSize, number);
    return img;
}

// Counts the pixels that exactly equal c, over every row and column, as a rough measure of how
// much of one colour a picture holds.
int Count(const QImage &img, QRgb c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == c;
    return n;
}

} // namespace

class TstGraphicRecognition : public QObject {
    Q_OBJECT
private slots:
    void exactlyOneGridPictureEqualsTheSeenOne_data();
    void exactlyOneGridPictureEqualsTheSeenOne();
    void levelBounds3To48();
    void numberTableIsAShiftedShuffle();
    void gridNumbersArePairwiseDifferent();
    void stufe2DrawsFiguresNumberModeDrawsNumbers();
    void pictureFigureStaysInItsRanges();
    void pictureFigureIsWhiteWithABlackFrame();
    void displayTimeIs1515ForTheStandingValues();
    void answerChecksThePictureNumber();
};

void TstGraphicRecognition::exactlyOneGridPictureEqualsTheSeenOne_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("hard");
    for (const int level : {3, 20, 48}) {
        QTest::newRow(qPrintable(QString("level %1 numbers").arg(level))) << level << false;
        QTest::newRow(qPrintable(QString("level %1 Stufe 2").arg(level))) << level << true;
    }
}

void TstGraphicRecognition::exactlyOneGridPictureEqualsTheSeenOne() {
    QFETCH(int, level);
    QFETCH(bool, hard);
    TRandomSource r;
    // Each data row gets its own repeatable seed, level * 3 + hard; for example, level 20 in Stufe
    // 2 gives 61.
    r.SetSeed(quint32(level * 3 + hard));
    TGraphicEngine e(r);
    e.StartRun();
    e.SetLevel(level);
    for (int task = 0; task < 4; ++task) {
        e.NewTask(hard);
        QCOMPARE(e.Hard(), hard);
        QCOMPARE(int(hard ? e.GridFigures().size() : e.GridNumbers().size()), level);
        const QImage seen = Target(e);
        int identical = 0, where = 0;
        // Grid picture numbers run from FirstPicture up to FirstPicture + level - 1, so level 3
        // checks 37, 38 and 39. Exactly one of them must paint the same image as the target, and
        // that one must be TargetIndex.
        for (int n = TGraphicEngine::FirstPicture; n < TGraphicEngine::FirstPicture + level; ++n)
            if (Grid(e, n) == seen) {
                ++identical;
                where = n;
            }
        QCOMPARE(identical, 1);
        QCOMPARE(where, e.TargetIndex());
        QVERIFY(e.TargetIndex() >= 37 && e.TargetIndex() <= 36 + level);
        QVERIFY(!e.Answered());
    }
}

void TstGraphicRecognition::levelBounds3To48() {
    QCOMPARE(TGraphicEngine::MinLevel, 3);
    QCOMPARE(TGraphicEngine::MaxLevel, 48);
    QCOMPARE(TGraphicEngine::FirstPicture, 37);
    QCOMPARE(TGraphicEngine::LastPicture, 84);
    TRandomSource r;
    r.SetSeed(1);
    TGraphicEngine e(r);
    // StartRun comes after the level is raised to 30 and the task is marked answered, so the test
    // shows that StartRun resets the level to the lowest, 3, and clears the answered flag.
    e.SetLevel(30);
    e.SetAnswered(true);
    e.StartRun();
    QCOMPARE(e.Level(), 3);
    QVERIFY(!e.Answered());
    e.NewTask(false);
    QCOMPARE(int(e.GridNumbers().size()), 3);
    e.SetLevel(48);
    std::set<int> targets;
    // With seed 1, 600 tasks at level 48 are enough for every one of the 48 picture numbers, 37 to
    // 84, to come up as the target at least once.
    for (int i = 0; i < 600; ++i) {
        e.NewTask(false);
        QCOMPARE(int(e.GridNumbers().size()), 48);
        QVERIFY(e.TargetIndex() >= 37 && e.TargetIndex() <= 84);
        targets.insert(e.TargetIndex());
    }
    QCOMPARE(int(targets.size()), 48);
    // Picture numbers just outside 37..84 must make painting throw rather than draw.
    QVERIFY_THROWS_EXCEPTION(std::exception, Grid(e, 36));
    QVERIFY_THROWS_EXCEPTION(std::exception, Grid(e, 85));
    e.ChangeOptions();
    QCOMPARE(e.Level(), 3);
}

void TstGraphicRecognition::numberTableIsAShiftedShuffle() {
    TRandomSource r;
    r.SetSeed(2);
    std::set<int> bases;
    for (int i = 0; i < 2000; ++i) {
        const TNumberTable t = BuildNumberTable(r);
        // A table holds 49 distinct consecutive numbers starting at its smallest value. That base
        // lies in 10..52, and all 43 possible bases turn up in 2000 draws.
        const int base = *std::min_element(t.begin(), t.end());
        QVERIFY(base >= 10 && base <= 52);
        bases.insert(base);
        QCOMPARE(int(std::set<int>(t.begin(), t.end()).size()), 49);
        QCOMPARE(*std::max_element(t.begin(), t.end()), base + 48);
        // Positions 47 and 48 are not shuffled.
        QCOMPARE(t[47], base + 47);
        QCOMPARE(t[48], base + 48);
    }
    QCOMPARE(int(bases.size()), 43);
}

void TstGraphicRecognition::gridNumbersArePairwiseDifferent() {
    TRandomSource r;
    r.SetSeed(3);
    TGraphicEngine e(r);
    e.SetLevel(48);
    for (int i = 0; i < 50; ++i) {
        e.NewTask(false);
        const auto &g = e.GridNumbers();
        QCOMPARE(int(std::set<int>(g.begin(), g.end()).size()), 48);
        // Grid numbers come from base..base+47, and the target's number sits at index TargetIndex
        // - 37, since grid index 0 belongs to picture 37.
        const int base = *std::min_element(e.NumberTable().begin(), e.NumberTable().end());
        for (int v : g) QVERIFY(v >= base && v <= base + 47);
        QCOMPARE(g[std::size_t(e.TargetIndex() - 37)], e.TargetNumber());
    }
}

void TstGraphicRecognition::stufe2DrawsFiguresNumberModeDrawsNumbers() {
    TRandomSource r;
    r.SetSeed(4);
    TGraphicEngine e(r);
    e.SetLevel(10);
    e.NewTask(true);
    // Stufe 2 paints yellow figures, so the target and all 10 grid pictures at level 10 need more
    // than 100 yellow pixels; number mode paints no yellow and keeps no figures.
    const QRgb yellow = ToQColor(cl::clYellow).rgb();
    QVERIFY(Count(Target(e), yellow) > 100);
    for (int n = 37; n < 47; ++n) QVERIFY(Count(Grid(e, n), yellow) > 100);
    e.NewTask(false);
    QCOMPARE(Count(Target(e), yellow), 0);
    QVERIFY(e.GridFigures().empty());
    // A number: white with black text, at 20 points.
    const QImage number = Target(e);
    QVERIFY(Count(number, qRgb(255, 255, 255)) > 2000);
    QVERIFY(Count(number, qRgb(0, 0, 0)) > 50);
}

void TstGraphicRecognition::pictureFigureStaysInItsRanges() {
    TRandomSource r;
    r.SetSeed(5);
    const int W = 60, H = 53;
    // lo starts at the largest value and hi at the smallest, so the first figure sets both, and
    // after 5000 draws they hold the observed range of each field.
    TCardFigure lo{SHRT_MAX, SHRT_MAX, SHRT_MAX, SHRT_MAX, SHRT_MAX, SHRT_MAX, SHRT_MAX};
    TCardFigure hi{SHRT_MIN, SHRT_MIN, SHRT_MIN, SHRT_MIN, SHRT_MIN, SHRT_MIN, SHRT_MIN};
    for (int i = 0; i < 5000; ++i) {
        const TCardFigure f = RandomPictureFigure(W, H, r);
        auto upd = [](qint16 &l, qint16 &h, qint16 v) { l = std::min(l, v), h = std::max(h, v); };
        upd(lo.PieStartX, hi.PieStartX, f.PieStartX);
        upd(lo.PieEndX, hi.PieEndX, f.PieEndX);
        upd(lo.EllipseRight, hi.EllipseRight, f.EllipseRight);
        upd(lo.EllipseHeight, hi.EllipseHeight, f.EllipseHeight);
        upd(lo.RectWidth, hi.RectWidth, f.RectWidth);
        upd(lo.RectHeight, hi.RectHeight, f.RectHeight);
        upd(lo.TriangleTopY, hi.TriangleTopY, f.TriangleTopY);
    }
    QCOMPARE(lo, (TCardFigure{0, 0, 10, 10, 15, 4, 1}));
    // Only EllipseHeight differs from the card figure: 10 + 0..H div 2 - 1.
    QCOMPARE(hi, (TCardFigure{29, 29, 39, 35, 28, 51, 52}));
}

void TstGraphicRecognition::pictureFigureIsWhiteWithABlackFrame() {
    // Frame pixels on the left, right and bottom edges (x 0, x 59, y 52) must be black, the inside
    // white, and no magenta may remain, so the figure covers the whole picture.
    TCardFigure f{0, 0, 10, 10, 15, 4, 40};
    QImage img = Blank();
    {
        QPainter p(&img);
        DrawPictureFigure(p, PictureSize, f);
    }
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), yellow = ToQColor(cl::clYellow).rgb();
    QCOMPARE(img.pixel(0, 40), black);
    QCOMPARE(img.pixel(59, 20), black);
    QCOMPARE(img.pixel(20, 52), black);
    QCOMPARE(img.pixel(20, 45), white);
    // Yellow ellipse (1, 27)-(10, 36) and triangle to (45, 40).
    QCOMPARE(img.pixel(5, 31), yellow);
    QCOMPARE(img.pixel(45, 50), yellow);
    QCOMPARE(Count(img, qRgb(255, 0, 255)), 0);
}

void TstGraphicRecognition::displayTimeIs1515ForTheStandingValues() {
    QCOMPARE(TGraphicEngine::DisplayTimeMs(5, 10), 1515);
}

void TstGraphicRecognition::answerChecksThePictureNumber() {
    TRandomSource r;
    r.SetSeed(6);
    TGraphicEngine e(r);
    e.StartRun();
    // Before any task, picture 37 is not a right answer.
    QVERIFY(!e.IsRight(37));
    e.NewTask(true);
    const int t = e.TargetIndex();
    // IsRight takes the picture's name, while CheckAnswer takes its number and marks the task
    // answered. The wrong name comes from 37, or from 38 when 37 is the target.
    QVERIFY(e.IsRight(PictureName(t)));
    QVERIFY(!e.IsRight(PictureName(t == 37 ? 38 : 37)));
    QVERIFY(e.CheckAnswer(t).Right);
    QVERIFY(e.Answered());
}

QTEST_MAIN(TstGraphicRecognition)
#include "tst_graphic_recognition.moc"
