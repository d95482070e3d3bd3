#pragma once
// TArithmeticEngine: the logic of the arithmetic exercise: the level (lines of
// a column), the column of numbers or prices, its display time, the
// characters the answer field takes and the check of a sum. No widgets.
#include "level_step.h"
#include "random.h"
#include "string_utils.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace kog {

class TArithmeticEngine {
public:
    explicit TArithmeticEngine(TRandomSource &Random, const QLocale &Locale = NumberLocale())
        : FRandom(Random), FLocale(Locale) {}

    static constexpr int MinLevel = 2;
    static constexpr int StartLevelSum = 0;
    // A column of this many lines and more gets a vertical scroll bar.
    static constexpr int ScrollBarFromLines = 10;
    // The digits field: 1 to 7 digits, 1 to 5 in shopping mode; 2 for a
    // text that is no number in range.
    static constexpr int MinDigits = 1;
    static constexpr int MaxDigits = 7;
    static constexpr int MaxDigitsShopping = 5;
    static constexpr int FallbackDigits = 2;
    static constexpr int MaxDigitsFor(bool Shopping) { return Shopping ? MaxDigitsShopping : MaxDigits; }
    // What an unreadable answer counts as (so it is never right).
    static constexpr std::int64_t UnreadableWhole = -1233;
    static constexpr std::int64_t UnreadableCents = -1323400; // -13234.00

    // The locale gives the decimal separator and the currency format.
    void SetLocale(const QLocale &Locale) { FLocale = Locale; }
    const QLocale &Locale() const { return FLocale; }
    QString DecimalSeparator() const { return FLocale.decimalPoint(); }

    int Level() const { return FLevel.Level(); }
    // Tests, benchmarks and screenshots start from a level of their choice.
    void SetLevel(int Level) { FLevel.SetLevel(Level); }
    bool Answered() const { return FLevel.Answered(); }
    void SetAnswered(bool Value) { FLevel.SetAnswered(Value); }
    // The column of the current task, one number or price per line.
    const QStringList &Column() const { return FColumn; }
    // A task was shown and is not answered yet.
    bool TaskOpen() const { return !FColumn.isEmpty() && !FLevel.Answered(); }

    // A new run: not answered, two lines, no column.
    void StartRun();

    // ---- the answer field
    // The characters the field takes besides Backspace: digits, and when
    // WithSeparator (shopping mode) one decimal separator, "," or ".".
    void SetAktCharZiffernMitDecSep(bool WithSeparator) { FWithSeparator = WithSeparator; }
    bool SeparatorAllowed() const { return FWithSeparator; }
    // Whether a typed character may go into a field holding FieldText: it
    // must be in the active set, and the separator only once.
    bool AcceptsChar(const QString &Typed, const QString &FieldText) const;
    // Whether a whole text may stand in the field (what pasting is held to):
    // active characters only, at most one separator.
    bool AcceptsText(const QString &Text) const;

    // ---- a task
    // The digits the numbers have: the digits field's text read as a whole
    // number without its sign (2 when it is none or 0), kept in Min..Max.
    static int DigitsFromText(const QString &Text, int Min, int Max);
    // A number of Digits digits, leading zeros kept, never all zeros.
    static QString DrawNumber(int Digits, TRandomSource &Random);
    // A price: Digits digits, the separator and two decimals (half of them
    // "0" and a digit); never zero.
    static QString DrawPrice(int Digits, const QString &Separator, TRandomSource &Random);
    // A column of Level lines; the task is open until it is answered.
    const QStringList &NewTask(int Digits, bool Shopping);
    bool TaskShopping() const { return FTaskShopping; }
    int TaskDigits() const { return FTaskDigits; }
    bool ShowsScrollBar() const { return FColumn.size() >= ScrollBarFromLines; }

    // How long a column stays visible, in milliseconds, from the page's time
    // multiplier and the global one: (L·L div 4 + D) · m · (ZeitMult + 60·TimeMult),
    // m = 2 in shopping mode. In 64 bits: no column length can overflow it.
    static std::int64_t DisplayTimeMs(int Lines, int Digits, bool Shopping, int ZeitMult, int TimeMult);
    std::int64_t DisplayTimeMs(int ZeitMult, int TimeMult) const;

    // ---- the check
    struct TResult {
        bool Right = false;
        // The true sum as shown: a whole number, or the locale's currency format.
        QString SumText;
    };
    // Sums the column and compares the answer. Whole numbers must match;
    // prices are right when they differ by less than one hundredth, compared
    // exactly in decimal (12,344 is right for 12,34, 12,35 is not).
    static TResult Evaluate(const QStringList &Column, bool Shopping, const QString &Answer, const QLocale &Locale);
    // ReCheckAnswer's engine part: takes the answer to the column and steps
    // the level (no upper bound; down to MinLevel). The true sum comes with it.
    struct TAnswer : TAnswerOutcome {
        QString SumText;
    };
    TAnswer CheckAnswer(const QString &Answer);

    // A decimal text read exactly: its value in hundredths, truncated towards
    // zero, and whether digits beyond the hundredths are not all zero.
    struct TCents {
        bool Ok = false;
        std::int64_t Cents = 0;
        bool BeyondCents = false;
    };
    static TCents ReadCents(const QString &Text, const QString &Separator);
    // A whole number of digits only; false when it is none or too large.
    static bool ReadWhole(const QString &Text, std::int64_t &Value);

private:
    TRandomSource &FRandom;
    QLocale FLocale;
    TExerciseLevel FLevel{MinLevel, NoHighestLevel, true};
    bool FWithSeparator = false;
    QStringList FColumn;
    bool FTaskShopping = false;
    int FTaskDigits = 0;
};

} // namespace kog
