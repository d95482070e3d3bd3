// The level of the exercises: the one step rule, the level state an engine
// keeps, and each exercise stepping within its own bounds when it takes an
// answer.
#include "arithmetic_engine.h"
#include "bubble_count_engine.h"
#include "faces_engine.h"
#include "graphic_engine.h"
#include "level_step.h"
#include "memorise_text_engine.h"
#include "random.h"
#include "vocabulary_processor.h"
#include "word_list_engine.h"

#include <QtTest>

#include <functional>

using namespace kog;

namespace {

// Sets up a task of an exercise at a level and answers it right or wrong.
using TAnswerAt = std::function<TAnswerOutcome(TRandomSource &, int Level, bool Right)>;

TAnswerOutcome AnswerMemoriseText(TRandomSource &r, int level, bool right) {
    TMemoriseTextEngine e(r);
    e.StartRun();
    e.SetLevel(level);
    e.NewTask(Tst0OptnBu);
    return e.CheckAnswer(right ? e.ExpectedText() : QStringLiteral("?"), Tst0OptnBu);
}

TAnswerOutcome AnswerFaces(TRandomSource &r, int level, bool right) {
    TFacesEngine e(r);
    e.StartRun();
    e.SetLevel(level);
    e.NewTask(false);
    const int target = e.TargetIndex();
    return e.CheckAnswer(right ? target : (target == 2 ? 3 : 2));
}

TAnswerOutcome AnswerBubbleCount(TRandomSource &r, int level, bool right) {
    TBubbleCountEngine e(r);
    e.StartRun();
    e.SetLevel(level);
    e.NewTask(QChar(u'o'));
    return e.CheckAnswer(QString::number(right ? e.Count() : e.Count() + 1));
}

TAnswerOutcome AnswerArithmetic(TRandomSource &r, int level, bool right) {
    TArithmeticEngine e(r, QLocale(QLocale::German));
    e.StartRun();
    e.SetLevel(level);
    e.NewTask(2, false);
    // No number of a column is 0, so no sum is.
    const QString sum = TArithmeticEngine::Evaluate(e.Column(), false, QString(), e.Locale()).SumText;
    return e.CheckAnswer(right ? sum : QStringLiteral("0"));
}

TAnswerOutcome AnswerGraphic(TRandomSource &r, int level, bool right) {
    TGraphicEngine e(r);
    e.StartRun();
    e.SetLevel(level);
    e.NewTask(false);
    const int target = e.TargetIndex();
    return e.CheckAnswer(right ? target : (target == 37 ? 38 : 37));
}

TAnswerOutcome AnswerWordList(TRandomSource &r, int level, bool right, TT7AbfragListnLaengLvlWert size) {
    TVELVProc proc(r);
    TWordListEngine e(proc, r);
    e.ChangeOptions(waObj, size);
    e.SetLevel(level);
    e.NewTask(waObj, size);
    QList<int> shown;
    for (int i = 0; i < e.Entries().Count(); ++i)
        if (proc.IsAntwortIdxInFrageSet(i)) shown << i;
    return e.CheckAnswer(right ? shown : QList<int>{});
}

} // namespace

namespace kog {
// How a failing comparison prints an outcome.
char *toString(const TAnswerOutcome &o) {
    return QTest::toString(QStringLiteral("{right %1, double entry %2, level %3 -> %4}")
                               .arg(o.Right)
                               .arg(o.DoubleEntry)
                               .arg(o.LevelBefore)
                               .arg(o.LevelAfter));
}
} // namespace kog

Q_DECLARE_METATYPE(TAnswerAt)

class TstLevelStep : public QObject {
    Q_OBJECT

private slots:
    // Right raises by one while below the highest level; wrong lowers by one
    // while above the lowest level, and only where the exercise adjusts.
    void stepRule_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("adjust");
        QTest::addColumn<int>("minLevel");
        QTest::addColumn<int>("maxLevel");
        QTest::addColumn<int>("expected");
        QTest::newRow("right below the highest") << 34 << true << true << 3 << 35 << 35;
        QTest::newRow("right at the highest") << 35 << true << true << 3 << 35 << 35;
        QTest::newRow("right without a highest level") << 200 << true << true << 1 << NoHighestLevel << 201;
        QTest::newRow("right without adjusting") << 4 << true << false << 0 << 9 << 5;
        QTest::newRow("wrong above the lowest") << 7 << false << true << 3 << NoHighestLevel << 6;
        QTest::newRow("wrong at the lowest") << 3 << false << true << 3 << NoHighestLevel << 3;
        QTest::newRow("wrong without adjusting") << 7 << false << false << 3 << NoHighestLevel << 7;
        QTest::newRow("wrong at the highest") << 48 << false << true << 3 << 48 << 47;
    }
    void stepRule() {
        QFETCH(int, level);
        QFETCH(bool, right);
        QFETCH(bool, adjust);
        QFETCH(int, minLevel);
        QFETCH(int, maxLevel);
        QFETCH(int, expected);
        QCOMPARE(StepLevel(level, right, adjust, minLevel, maxLevel), expected);
    }

    // A task's answer is taken once: the outcome carries the level the task
    // was set at and the stepped one; a second answer is a double entry that
    // changes nothing.
    void answerTakenOnce() {
        TExerciseLevel level(3, 35, true);
        QCOMPARE(level.Answer(true), (TAnswerOutcome{true, false, 3, 4}));
        QVERIFY(level.Answered());
        QCOMPARE(level.Answer(true), (TAnswerOutcome{false, true, 4, 4}));
        QCOMPARE(level.Level(), 4);
        level.SetAnswered(false);
        QCOMPARE(level.Answer(false), (TAnswerOutcome{false, false, 4, 3}));
        level.SetLevel(20);
        level.Restart();
        QCOMPARE(level.Level(), 3);
        QVERIFY(!level.Answered());
    }

    // A level set outside the bounds comes back into them; a highest level
    // below the lowest one leaves the lowest.
    void keepInBounds_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("maxLevel");
        QTest::addColumn<int>("expected");
        QTest::newRow("above") << 300 << 24 << 24;
        QTest::newRow("below") << 0 << 24 << 2;
        QTest::newRow("inside") << 9 << 24 << 9;
        QTest::newRow("highest below lowest") << 9 << 1 << 2;
    }
    void keepInBounds() {
        QFETCH(int, level);
        QFETCH(int, maxLevel);
        QFETCH(int, expected);
        TExerciseLevel l(2, maxLevel, true);
        l.SetLevel(level);
        l.KeepInBounds();
        QCOMPARE(l.Level(), expected);
    }

    // Each exercise steps its level within its own bounds, whatever page the
    // shell shows: faces 3..35, graphic recognition 3..48, bubble count
    // 7..390, the word list up to the size of its choice list, memorise text
    // and arithmetic without a highest level.
    void eachExerciseWithinItsBounds_data() {
        QTest::addColumn<TAnswerAt>("answerAt");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("expected");
        const TAnswerAt listSmall = [](TRandomSource &r, int l, bool ok) { return AnswerWordList(r, l, ok, t7lvlKlein); };
        const TAnswerAt listLarge = [](TRandomSource &r, int l, bool ok) { return AnswerWordList(r, l, ok, t7lvlGross); };
        QTest::newRow("memorise text right at 200") << TAnswerAt(AnswerMemoriseText) << 200 << true << 201;
        QTest::newRow("memorise text wrong at 3") << TAnswerAt(AnswerMemoriseText) << 3 << false << 3;
        QTest::newRow("faces right at 34") << TAnswerAt(AnswerFaces) << 34 << true << 35;
        QTest::newRow("faces right at 35") << TAnswerAt(AnswerFaces) << 35 << true << 35;
        QTest::newRow("faces wrong at 3") << TAnswerAt(AnswerFaces) << 3 << false << 3;
        QTest::newRow("bubble count right at 390") << TAnswerAt(AnswerBubbleCount) << 390 << true << 390;
        QTest::newRow("bubble count wrong at 8") << TAnswerAt(AnswerBubbleCount) << 8 << false << 7;
        QTest::newRow("bubble count wrong at 7") << TAnswerAt(AnswerBubbleCount) << 7 << false << 7;
        QTest::newRow("arithmetic right at 60") << TAnswerAt(AnswerArithmetic) << 60 << true << 61;
        QTest::newRow("arithmetic wrong at 2") << TAnswerAt(AnswerArithmetic) << 2 << false << 2;
        QTest::newRow("graphic right at 47") << TAnswerAt(AnswerGraphic) << 47 << true << 48;
        QTest::newRow("graphic right at 48") << TAnswerAt(AnswerGraphic) << 48 << true << 48;
        QTest::newRow("graphic wrong at 48") << TAnswerAt(AnswerGraphic) << 48 << false << 47;
        QTest::newRow("word list right at 24 of 24") << listSmall << 24 << true << 24;
        QTest::newRow("word list right at 24 of 96") << listLarge << 24 << true << 25;
        QTest::newRow("word list wrong at 2") << listSmall << 2 << false << 2;
    }
    void eachExerciseWithinItsBounds() {
        QFETCH(TAnswerAt, answerAt);
        QFETCH(int, level);
        QFETCH(bool, right);
        QFETCH(int, expected);
        TRandomSource r;
        r.SetSeed(quint32(level * 2 + right));
        const TAnswerOutcome outcome = answerAt(r, level, right);
        QCOMPARE(outcome, (TAnswerOutcome{right, false, level, expected}));
    }
};

QTEST_MAIN(TstLevelStep)
#include "tst_level_step.moc"
