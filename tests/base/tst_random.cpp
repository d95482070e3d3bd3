/*
 * Tests the Random functions: RandomInt(n) stays within 0 to n - 1 and reaches both ends over 5000
 * draws, RandomReal stays within [0, 1) and comes near both ends, a zero or negative n gives 0,
 * and two TRandomSource objects seeded alike yield the same sequence.
 */
#include "random.h"

#include <QtTest>

using namespace kog;

class TstRandom : public QObject {
    Q_OBJECT
private slots:
    void intsStayInRangeAndReachBothEnds_data();
    void intsStayInRangeAndReachBothEnds();
    void realsStayBelowOne();
    void sameSeedSameSequence();
};

void TstRandom::intsStayInRangeAndReachBothEnds_data() {
    QTest::addColumn<int>("n");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("96") << 96;
}

void TstRandom::intsStayInRangeAndReachBothEnds() {
    QFETCH(int, n);
    // A fixed seed makes each run draw the same numbers, so the pass does not depend on luck.
    Random::SetSeed(7);
    bool low = false;
    bool high = false;
    for (int i = 0; i < 5000; ++i) {
        const int v = Random::RandomInt(n);
        QVERIFY(v >= 0 && v < n);
        low = low || v == 0;
        high = high || v == n - 1;
    }
    QVERIFY(low && high);
}

void TstRandom::realsStayBelowOne() {
    Random::SetSeed(11);
    double lo = 1.0;
    double hi = 0.0;
    for (int i = 0; i < 10000; ++i) {
        const double r = Random::RandomReal();
        QVERIFY(r >= 0.0 && r < 1.0);
        lo = qMin(lo, r);
        hi = qMax(hi, r);
    }
    QVERIFY(lo < 0.01 && hi > 0.99);
    // RandomInt must return 0 for a count of zero or below.
    QCOMPARE(Random::RandomInt(0), 0);
    QCOMPARE(Random::RandomInt(-3), 0);
}

void TstRandom::sameSeedSameSequence() {
    TRandomSource a;
    TRandomSource b;
    a.SetSeed(42);
    b.SetSeed(42);
    for (int i = 0; i < 20; ++i) QCOMPARE(a.RandomInt(1000), b.RandomInt(1000));
}

QTEST_GUILESS_MAIN(TstRandom)
#include "tst_random.moc"
