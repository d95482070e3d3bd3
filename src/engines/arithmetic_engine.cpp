/*
 * Builds the columns of an addition exercise, filters what the player types in the answer field,
 * computes how long a column is shown and checks the answer against the sum. A column holds either
 * whole numbers or prices. StartRun resets the level and clears the column. NewTask then draws
 * FLevel.Level() lines and stores the digit count and mode, which the member DisplayTimeMs and
 * CheckAnswer read later, so both depend on a preceding NewTask. Prices are summed in whole
 * hundredths.
 */
#include "arithmetic_engine.h"

#include <algorithm>
#include <limits>

namespace kog {

namespace {

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool AllDigits(const QString &s) { return std::all_of(s.begin(), s.end(), IsAsciiDigit); }

QString DrawDigits(int Count, TRandomSource &Random) {
    QString s;
    s.reserve(Count);
    // The digits are drawn independently, so a number may start with zeros, such as "007", which
    // Evaluate reads as 7.
    for (int i = 0; i < Count; ++i) s += QChar(u'0' + Random.RandomInt(10));
    return s;
}

bool AllZeros(const QString &s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c == u'0'; });
}

// Appends the digits of s to Value (Value · 10^n + s); false on overflow.
bool AppendDigits(std::int64_t &Value, const QString &s) {
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    for (const QChar c : s) {
        const int d = c.unicode() - u'0';
        // Value·10+d ≤ Max holds exactly when Value ≤ (Max−d)/10, so the test stops before the
        // multiplication can overflow.
        if (Value > (Max - d) / 10) return false;
        Value = Value * 10 + d;
    }
    return true;
}

// The player may type either "," or "." as the decimal separator.
bool IsSeparatorChar(QChar c) { return c == u',' || c == u'.'; }

} // namespace

void TArithmeticEngine::StartRun() {
    FLevel.Restart();
    FColumn.clear();
}

// ---------------------------------------------------------------- answer field

bool TArithmeticEngine::AcceptsChar(const QString &Typed, const QString &FieldText) const {
    // Only a single typed character is judged here; pasted text goes through AcceptsText.
    if (Typed.size() != 1) return false;
    if (IsAsciiDigit(Typed.front())) return true;
    // One separator, whichever of the two is typed.
    if (FWithSeparator && IsSeparatorChar(Typed.front())) return std::none_of(FieldText.begin(), FieldText.end(), IsSeparatorChar);
    return false;
}

bool TArithmeticEngine::AcceptsText(const QString &Text) const {
    const auto separators = std::count_if(Text.begin(), Text.end(), IsSeparatorChar);
    // Without separator mode any separator rejects the text; with it, at most one is allowed.
    if (separators > (FWithSeparator ? 1 : 0)) return false;
    return std::all_of(Text.begin(), Text.end(), [](QChar c) { return IsAsciiDigit(c) || IsSeparatorChar(c); });
}

// ---------------------------------------------------------------- a task

int TArithmeticEngine::DigitsFromText(const QString &Text, int Min, int Max) {
    bool ok = false;
    // Examples: "abc" and "0" give FallbackDigits, "-3" gives 3 and "99" with a range 1..8 gives
    // 8. The negation of the smallest value would overflow, so that value maps to the largest,
    // which the clamp then cuts.
    qlonglong v = Text.trimmed().toLongLong(&ok);
    if (!ok) v = FallbackDigits;
    if (v < 0) v = (v == std::numeric_limits<qlonglong>::min()) ? std::numeric_limits<qlonglong>::max() : -v;
    if (v == 0) v = FallbackDigits;
    // Whatever the text says, the numbers keep to the field's range.
    return static_cast<int>(std::clamp<qlonglong>(v, Min, std::max(Min, Max)));
}

QString TArithmeticEngine::DrawNumber(int Digits, TRandomSource &Random) {
    // A count of 0 or less becomes 1, and the loop redraws until some digit is non-zero, so no
    // line is "000".
    Digits = std::max(1, Digits);
    QString s;
    do {
        s = DrawDigits(Digits, Random);
    } while (AllZeros(s));
    return s;
}

QString TArithmeticEngine::DrawPrice(int Digits, const QString &Separator, TRandomSource &Random) {
    Digits = std::max(1, Digits);
    QString whole, cents;
    do {
        whole = DrawDigits(Digits, Random);
        // Half of the prices have a 0 in the tenths: 4,07 as often as 3,58.
        if (Random.RandomInt(2) == 0)
            cents = QStringLiteral("0") + DrawDigits(1, Random);
        else
            cents = DrawDigits(2, Random);
    } while (AllZeros(whole) && AllZeros(cents));
    return whole + Separator + cents;
}

const QStringList &TArithmeticEngine::NewTask(int Digits, bool Shopping) {
    FTaskShopping = Shopping;
    FTaskDigits = Digits;
    FColumn.clear();
    // The line count comes from the current level.
    FColumn.reserve(FLevel.Level());
    const QString sep = DecimalSeparator();
    for (int i = 0; i < FLevel.Level(); ++i)
        FColumn << (Shopping ? DrawPrice(Digits, sep, FRandom) : DrawNumber(Digits, FRandom));
    // Marks the new task as not yet answered.
    FLevel.SetAnswered(false);
    return FColumn;
}

std::int64_t TArithmeticEngine::DisplayTimeMs(int Lines, int Digits, bool Shopping, int ZeitMult, int TimeMult) {
    const std::int64_t l = Lines;
    const std::int64_t m = Shopping ? 2 : 1;
    // Example: 4 lines of 3 digits, no shopping, ZeitMult 10 and TimeMult 10 give
    // (16/4+3)·1·(10+600) = 4270 ms. The division is integer division, so 5 lines give 6, not
    // 6.25.
    return (l * l / 4 + Digits) * m * (std::int64_t(ZeitMult) + std::int64_t(TimeMult) * 60);
}

std::int64_t TArithmeticEngine::DisplayTimeMs(int ZeitMult, int TimeMult) const {
    // Uses the line count and mode of the last NewTask.
    return DisplayTimeMs(static_cast<int>(FColumn.size()), FTaskDigits, FTaskShopping, ZeitMult, TimeMult);
}

// ---------------------------------------------------------------- the check

bool TArithmeticEngine::ReadWhole(const QString &Text, std::int64_t &Value) {
    // Empty text, a sign or a separator all give false, and Value is left unchanged in that case.
    if (Text.isEmpty() || !AllDigits(Text)) return false;
    std::int64_t v = 0;
    if (!AppendDigits(v, Text)) return false;
    Value = v;
    return true;
}

TArithmeticEngine::TCents TArithmeticEngine::ReadCents(const QString &Text, const QString &Separator) {
    TCents r;
    const QString t = Text.trimmed();
    // The first separator splits the text; a second one ends up in the fraction and fails the
    // digit check.
    const qsizetype at = Separator.isEmpty() ? -1 : t.indexOf(Separator);
    const QString whole = at < 0 ? t : t.left(at);
    const QString fraction = at < 0 ? QString() : t.mid(at + Separator.size());
    // At least one digit, and digits only on both sides of one separator.
    if (whole.isEmpty() && fraction.isEmpty()) return r;
    // Either side may be empty: ",5" reads as 50 hundredths and "12," as 1200.
    if (!AllDigits(whole) || !AllDigits(fraction)) return r;
    std::int64_t cents = 0;
    if (!AppendDigits(cents, whole)) return r;
    // The first two fraction digits are padded with zeros: "3" becomes 30 hundredths. "12,3301"
    // gives 1233 with BeyondCents true, because "01" follows.
    if (!AppendDigits(cents, fraction.left(2).leftJustified(2, u'0'))) return r;
    r.Ok = true;
    r.Cents = cents;
    r.BeyondCents = !AllZeros(fraction.mid(2));
    return r;
}

TArithmeticEngine::TResult TArithmeticEngine::Evaluate(const QStringList &Column, bool Shopping, const QString &Answer,
                                                       const QLocale &Locale) {
    TResult r;
    if (!Shopping) {
        // Leading zeros count for nothing: 007 is 7.
        std::int64_t sum = 0;
        for (const QString &line : Column) {
            std::int64_t v = 0;
            // An unreadable line adds nothing to the sum of whole numbers.
            if (ReadWhole(line.trimmed(), v)) sum += v;
        }
        std::int64_t answer = UnreadableWhole;
        // An unreadable answer is compared as UnreadableWhole.
        if (!ReadWhole(Answer.trimmed(), answer)) answer = UnreadableWhole;
        r.SumText = QString::number(sum);
        r.Right = answer == sum;
        return r;
    }
    // Prices in whole hundredths: no rounding error can make a wrong sum right.
    const QString sep = Locale.decimalPoint();
    std::int64_t sum = 0;
    for (const QString &line : Column) {
        const TCents c = ReadCents(line, sep);
        // In shopping mode an unreadable line adds UnreadableCents to the sum.
        sum += c.Ok ? c.Cents : UnreadableCents;
    }
    // The answer's separator is "," or ".", whatever the locale writes.
    QString typed = Answer;
    // Both "," and "." are replaced by the locale's separator, so "4.07" reads as 4,07 where the
    // locale writes ",".
    for (QChar &c : typed)
        if (IsSeparatorChar(c)) c = sep.front();
    // With a separator of more than one character, the answer is read unchanged.
    TCents answer = sep.size() == 1 ? ReadCents(typed, sep) : ReadCents(Answer, sep);
    // An unreadable answer is replaced by UnreadableCents so that the comparison still runs.
    if (!answer.Ok) answer = TCents{true, UnreadableCents, false};
    // Right when |answer - sum| < 0.01: the same hundredths, or one hundredth
    // below with more digits after them (12,3301 for 12,34).
    r.Right = answer.Cents == sum || (answer.Cents == sum - 1 && answer.BeyondCents);
    // The sum is shown in the locale's currency form, such as 1233 hundredths as 12.33 with the
    // locale's separator and symbol.
    r.SumText = Locale.toCurrencyString(static_cast<double>(sum) / 100.0);
    return r;
}

TArithmeticEngine::TAnswer TArithmeticEngine::CheckAnswer(const QString &Answer) {
    const TResult result = Evaluate(FColumn, FTaskShopping, Answer, FLocale);
    // The level receives the verdict, and its result is returned together with the text of the
    // sum.
    return {FLevel.Answer(result.Right), result.SumText};
}

} // namespace kog
