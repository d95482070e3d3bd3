/*
 * Tests the arithmetic exercise engine without any window. Seeded `TRandomSource` draws feed the
 * engine's number columns, which are checked for their form and spread. The static `Evaluate`,
 * `DisplayTimeMs` and `DigitsFromText` are checked against hand-computed rows. The answer field's
 * character rules are checked per engine and locale. One test sets the process-wide default locale
 * and restores it straight after the draw, so later tests see the previous default.
 */
#include "arithmetic_engine.h"
#include "random.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace kog;

// The arithmetic exercise without any window: columns, display times and sums.
class TstArithmeticEngine : public QObject {
    Q_OBJECT

    static QLocale German() { return QLocale(QLocale::German, QLocale::Germany); }
    // The US English locale writes a decimal point and puts the dollar sign before the sum,
    // against the German comma and trailing euro sign.
    static QLocale English() { return QLocale(QLocale::English, QLocale::UnitedStates); }

private slots:
    // One digit: every line is 1 to 9 (a drawn 0 is drawn again), and each of
    // the nine turns up.
    void oneDigitLinesAreOneToNine() {
        TRandomSource rnd;
        rnd.SetSeed(1);
        TArithmeticEngine engine(rnd, German());
        engine.StartRun();
        QCOMPARE(engine.Level(), 2);
        engine.SetLevel(30);
        QSet<QString> seen;
        // 20 tasks of 30 lines give 600 one-digit draws, enough for all nine values 1 to 9 to
        // appear under this seed.
        for (int task = 0; task < 20; ++task) {
            const QStringList column = engine.NewTask(1, false);
            QCOMPARE(column.size(), 30);
            for (const QString &line : column) {
                QVERIFY2(line.size() == 1 && line >= QLatin1String("1") && line <= QLatin1String("9"), qPrintable(line));
                seen << line;
            }
        }
        QCOMPARE(seen.size(), 9);
    }

    // Three digits: a number keeps its leading zeros (042 stays 042, about one
    // in ten starts with 0), is never 000, and 007 counts as 7.
    void leadingZerosStayAndCountForNothing() {
        TRandomSource rnd;
        rnd.SetSeed(2);
        const QRegularExpression threeDigits(QStringLiteral("^[0-9]{3}$"));
        int leadingZero = 0;
        for (int i = 0; i < 3000; ++i) {
            const QString s = TArithmeticEngine::DrawNumber(3, rnd);
            QVERIFY2(threeDigits.match(s).hasMatch() && s != QLatin1String("000"), qPrintable(s));
            if (s.startsWith(QLatin1Char('0'))) ++leadingZero;
        }
        // With one draw in ten starting with 0, 3000 draws give about 300; the window 200 to 400
        // leaves room for chance.
        QVERIFY2(leadingZero > 200 && leadingZero < 400, qPrintable(QString::number(leadingZero)));
        // "007" plus "010" is 7 + 10 = 17, and SumText shows 17 without the drawn leading zeros.
        const auto r = TArithmeticEngine::Evaluate({QStringLiteral("007"), QStringLiteral("010")}, false,
                                                   QStringLiteral("17"), German());
        QVERIFY(r.Right);
        QCOMPARE(r.SumText, QStringLiteral("17"));
    }

    // Prices: digits, the locale's separator and two decimals, a 0 in the
    // tenths for about half of them (4,07 as well as 3,58), never 0,00.
    void pricesLookLikePrices_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("zero");
        // One digit before the separator and two after, matching a one-digit price.
        QTest::newRow("German") << German() << "^[0-9],[0-9]{2}$" << "0,00";
        QTest::newRow("English") << English() << "^[0-9]\\.[0-9]{2}$" << "0.00";
    }
    void pricesLookLikePrices() {
        QFETCH(QLocale, locale);
        QFETCH(QString, pattern);
        QFETCH(QString, zero);
        TRandomSource rnd;
        rnd.SetSeed(3);
        TArithmeticEngine engine(rnd, locale);
        engine.StartRun();
        engine.SetLevel(100);
        const QRegularExpression re(pattern);
        int lines = 0, zeroTenths = 0;
        for (int task = 0; task < 40; ++task) {
            for (const QString &line : engine.NewTask(1, true)) {
                QVERIFY2(re.match(line).hasMatch() && line != zero, qPrintable(line));
                ++lines;
                // With the form d,dd, index 2 is the tenths digit.
                if (line.at(2) == QLatin1Char('0')) ++zeroTenths;
            }
        }
        // Half of them by the rule, a tenth of the others by chance: 55 %.
        const double share = double(zeroTenths) / lines;
        // Half the prices get a 0 in the tenths by rule and a tenth of the rest by chance: 0.5 +
        // 0.5 · 0.1 = 0.55, checked within ±0.05.
        QVERIFY2(share > 0.50 && share < 0.60, qPrintable(QString::number(share)));
    }

    void evaluate_data() {
        QTest::addColumn<QStringList>("column");
        QTest::addColumn<bool>("shopping");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        const QStringList whole{QStringLiteral("007"), QStringLiteral("010")};
        // 4.07 + 8.27 = 12.34 and 5.50 + 6.50 = 12.00.
        const QStringList prices{QStringLiteral("4,07"), QStringLiteral("8,27")}; // 12,34
        const QStringList even{QStringLiteral("5,50"), QStringLiteral("6,50")};   // 12,00
        const QStringList pricesEn{QStringLiteral("4.07"), QStringLiteral("8.27")};
        QTest::newRow("whole: the sum") << whole << false << German() << "17" << true;
        // Leading zeros in a typed answer do not change its value, so 0017 reads as 17.
        QTest::newRow("whole: leading zeros in the answer") << whole << false << German() << "0017" << true;
        QTest::newRow("whole: one off") << whole << false << German() << "18" << false;
        // 1.7 · 10^23 is larger than any 64-bit integer; such an answer is judged wrong.
        QTest::newRow("whole: too long to read") << whole << false << German() << "170000000000000000000000" << false;
        QTest::newRow("price: the sum") << prices << true << German() << "12,34" << true;
        // 12.344 differs from 12.34 by 0.004, under a hundredth, so it counts as right.
        QTest::newRow("price: 12,344 is within a hundredth") << prices << true << German() << "12,344" << true;
        QTest::newRow("price: 12,3301 is within a hundredth") << prices << true << German() << "12,3301" << true;
        // More decimals than a double keeps, yet still below 12,35, which the row after judges
        // wrong.
        QTest::newRow("price: 12,3499999999999999999999") << prices << true << German() << "12,3499999999999999999999"
                                                           << true;
        // trunc((12.35 - 12.34) * 100) is 0 in binary floating point.
        QTest::newRow("price: 12,35 is a hundredth off") << prices << true << German() << "12,35" << false;
        // A full hundredth below the sum is wrong, as a full hundredth above is.
        QTest::newRow("price: 12,33 is a hundredth off") << prices << true << German() << "12,33" << false;
        // A sum of 12,00 may be typed without its decimals or with only the separator.
        QTest::newRow("price: whole euros") << even << true << German() << "12" << true;
        QTest::newRow("price: separator at the end") << even << true << German() << "12," << true;
        // The sum is 0,07, so an answer with no digits before the comma is read as 0,07.
        QTest::newRow("price: cents without euros") << QStringList{QStringLiteral("0,07")} << true << German() << ",07"
                                                    << true;
        // A separator with no digit on either side is not a number.
        QTest::newRow("price: the separator alone") << even << true << German() << "," << false;
        QTest::newRow("price: English") << pricesEn << true << English() << "12.344" << true;
        // Rule: a typed "," or "." is the decimal separator, whatever the locale writes.
        QTest::newRow("price: a typed comma under English") << pricesEn << true << English() << "12,34" << true;
        QTest::newRow("price: a typed point under German") << prices << true << German() << "12.34" << true;
        // Two different separators in one answer make it wrong, even though 12.34 and 12,34 are
        // each right alone.
        QTest::newRow("price: two separators") << prices << true << German() << "12.3,4" << false;
        // Rule: blanks around an answer count for nothing.
        QTest::newRow("whole: a blank behind") << whole << false << German() << "17 " << true;
        QTest::newRow("whole: blanks around") << whole << false << German() << "  17\t" << true;
        // Blanks are trimmed only at the ends; one inside breaks the number.
        QTest::newRow("whole: a blank inside") << whole << false << German() << "1 7" << false;
        QTest::newRow("price: blanks around") << prices << true << German() << " 12,34 " << true;
    }
    void evaluate() {
        QFETCH(QStringList, column);
        QFETCH(bool, shopping);
        QFETCH(QLocale, locale);
        QFETCH(QString, answer);
        QFETCH(bool, right);
        // Only the verdict is compared here; SumText is checked in the tests around it.
        QCOMPARE(TArithmeticEngine::Evaluate(column, shopping, answer, locale).Right, right);
    }

    // The true sum of prices in the locale's currency format.
    void priceSumInTheCurrencyFormat() {
        // The answer "1" is wrong; SumText is compared all the same.
        const auto de = TArithmeticEngine::Evaluate({QStringLiteral("4,07"), QStringLiteral("8,27")}, true,
                                                    QStringLiteral("1"), German());
        // 4,07 + 8,27 = 12,34; German currency format puts a no-break space (U+00A0) and the euro
        // sign after the number.
        QCOMPARE(de.SumText, QStringLiteral("12,34\u00a0€"));
        const auto en = TArithmeticEngine::Evaluate({QStringLiteral("999.99"), QStringLiteral("234.56")}, true,
                                                    QStringLiteral("1"), English());
        // 999.99 + 234.56 = 1234.55, written with a leading dollar sign and a thousands comma.
        QCOMPARE(en.SumText, QStringLiteral("$1,234.55"));
    }

    // (L·L div 4 + D) · m · (10 + 60 · 10) milliseconds, m = 2 for prices.
    void displayTime_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("digits");
        QTest::addColumn<bool>("shopping");
        QTest::addColumn<qint64>("ms");
        // L = 2, D = 1: 4 div 4 = 1, plus 1 is 2, times 610 is 1220.
        QTest::newRow("2 lines, 1 digit") << 2 << 1 << false << qint64(1220);
        // Shopping doubles the time: 2 · 2 · 610 = 2440.
        QTest::newRow("2 lines, 1 digit, shopping") << 2 << 1 << true << qint64(2440);
        QTest::newRow("3 lines: 9 div 4 is 2") << 3 << 1 << false << qint64(1830);
        // 36 div 4 = 9, plus 3 is 12, times 610 is 7320.
        QTest::newRow("6 lines, 3 digits") << 6 << 3 << false << qint64(7320);
        // 100 div 4 = 25, plus 5 is 30, times 2 and 610 is 36600.
        QTest::newRow("10 lines, 5 digits, shopping") << 10 << 5 << true << qint64(36600);
        // Far beyond 32 bits, still exact.
        QTest::newRow("200000 lines, 7 digits, shopping") << 200000 << 7 << true << qint64(12200000008540);
    }
    void displayTime() {
        QFETCH(int, lines);
        QFETCH(int, digits);
        QFETCH(bool, shopping);
        QFETCH(qint64, ms);
        // The two 10s yield the factor 10 + 60 · 10 = 610 used in every row.
        QCOMPARE(TArithmeticEngine::DisplayTimeMs(lines, digits, shopping, 10, 10), ms);
    }

    // The digits field's text: its number without sign, 2 for no number or
    // 0, and never outside the field's range however large the text.
    void digitsFromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("digits");
        QTest::newRow("2") << "2" << 7 << 2;
        QTest::newRow("7") << "7" << 7 << 7;
        // The maximum 5 clamps 6 down to 5.
        QTest::newRow("6 in shopping mode") << "6" << 5 << 5;
        // The sign is dropped, so -3 counts as 3 digits.
        QTest::newRow("-3") << "-3" << 7 << 3;
        // 0 is no usable count and falls back to 2, as empty text and letters do.
        QTest::newRow("0") << "0" << 7 << 2;
        QTest::newRow("empty") << "" << 7 << 2;
        QTest::newRow("letters") << "drei" << 7 << 2;
        // 2147483648 is one past the largest 32-bit int, yet is still clamped to the maximum 7.
        QTest::newRow("above 32 bits") << "2147483648" << 7 << 7;
        // The lowest 64-bit value has no positive counterpart in 64 bits; the result still stays
        // at the maximum 5.
        QTest::newRow("lowest 64-bit") << "-9223372036854775808" << 5 << 5;
    }
    void digitsFromText() {
        QFETCH(QString, text);
        QFETCH(int, max);
        QFETCH(int, digits);
        // The minimum is 1 and the maximum comes from the row, 5 for shopping and 7 otherwise.
        QCOMPARE(TArithmeticEngine::DigitsFromText(text, 1, max), digits);
    }

    // The answer field's characters: digits, and in shopping mode one
    // separator, "," or ".".
    void answerCharacters() {
        TRandomSource rnd;
        TArithmeticEngine engine(rnd, German());
        // With false, only digits pass; the comma after "1" is refused.
        engine.SetAktCharZiffernMitDecSep(false);
        // AcceptsChar takes the typed character and the field's text before it.
        QVERIFY(engine.AcceptsChar(QStringLiteral("7"), QString()));
        QVERIFY(!engine.AcceptsChar(QStringLiteral(","), QStringLiteral("1")));
        QVERIFY(!engine.AcceptsText(QStringLiteral("1,5")));
        engine.SetAktCharZiffernMitDecSep(true);
        QVERIFY(engine.AcceptsChar(QStringLiteral(","), QStringLiteral("1")));
        // A second separator is refused, whether comma or point.
        QVERIFY(!engine.AcceptsChar(QStringLiteral(","), QStringLiteral("1,5")));
        QVERIFY(engine.AcceptsChar(QStringLiteral("."), QStringLiteral("1")));
        QVERIFY(!engine.AcceptsChar(QStringLiteral("."), QStringLiteral("1,5")));
        QVERIFY(!engine.AcceptsChar(QStringLiteral("a"), QStringLiteral("1")));
        QVERIFY(engine.AcceptsText(QStringLiteral("12,50")));
        QVERIFY(engine.AcceptsText(QStringLiteral("12.50")));
        QVERIFY(!engine.AcceptsText(QStringLiteral("1,2,5")));
        QVERIFY(!engine.AcceptsText(QStringLiteral("1.2,5")));
        QVERIFY(!engine.AcceptsText(QStringLiteral("1a2")));
        // Under English both separators are still accepted, so the rule does not follow the
        // locale.
        engine.SetLocale(English());
        QVERIFY(engine.AcceptsText(QStringLiteral("12.50")));
        QVERIFY(engine.AcceptsText(QStringLiteral("12,50")));
    }

    // Rule: under a C locale the prices are written with a decimal comma
    // and "896,11" is read as 896.11, not as 89611.
    void pricesUnderTheCLocale() {
        // A default-constructed QLocale holds the current default, which is restored after the
        // draw.
        const QLocale before;
        // The engine below gets no locale, so it is built while the C locale is the default.
        QLocale::setDefault(QLocale::c());
        TRandomSource rnd;
        rnd.SetSeed(7);
        TArithmeticEngine engine(rnd);
        engine.SetLevel(3);
        const QStringList column = engine.NewTask(3, true);
        // Restored at once so later tests see the previous default; the engine keeps the locale it
        // was built with.
        QLocale::setDefault(before);
        qint64 cents = 0;
        for (const QString &price : column) {
            QVERIFY2(price.contains(QLatin1Char(',')) && !price.contains(QLatin1Char('.')), qPrintable(price));
            // Each price has two decimals, so dropping the comma gives cents: "896,11" becomes
            // 89611.
            cents += QString(price).remove(QLatin1Char(',')).toLongLong();
        }
        // Cents back to a sum, e.g. 89611 gives "896,11", and 5 cents pads to "05".
        const QString sum = QStringLiteral("%1,%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
        for (const QString &answer : {sum, QString(sum).replace(QLatin1Char(','), QLatin1Char('.'))}) {
            QVERIFY2(TArithmeticEngine::Evaluate(column, true, answer, engine.Locale()).Right, qPrintable(answer));
            // Without a separator the answer reads 100 times too large and is judged wrong.
            QVERIFY2(!TArithmeticEngine::Evaluate(column, true, QString(answer).remove(QLatin1Char(',')).remove(QLatin1Char('.')) ,
                                                 engine.Locale()).Right, qPrintable(answer));
        }
        // CheckAnswer judges against the engine's own last column and locale.
        QVERIFY(engine.CheckAnswer(sum).Right);
    }
};

// QTEST_MAIN creates the application object and runs every private slot in order.
QTEST_MAIN(TstArithmeticEngine)
#include "tst_arithmetic_engine.moc"
