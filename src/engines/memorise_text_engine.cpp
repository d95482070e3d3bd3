/*
 * Makes random strings for the memorise-text exercise, as long as the current level, times how
 * long they stay visible and judges typed answers. NewTask stores its string in FExpectedText, and
 * IsRight, FirstWrongChar and CheckAnswer compare the answer with it after NormaliseAnswer, so a
 * task must be drawn before any answer is judged. CheckAnswer passes the verdict to FLevel, whose
 * level sets the length of the next NewTask and the next DisplayTimeMs.
 */
#include "memorise_text_engine.h"

#include "string_utils.h"
#include <algorithm>

#include <cstring>

namespace kog {

namespace {
QChar Letter(TRandomSource &r) { return QChar(u'A' + static_cast<int>(26 * r.RandomReal())); }
QChar Digit(TRandomSource &r) { return QChar(u'0' + static_cast<int>(10 * r.RandomReal())); }
// Picks a character of set by a random index below its strlen length, so set must hold at least
// one character.
QChar From(const char *set, TRandomSource &r) {
    return QChar::fromLatin1(set[r.RandomInt(static_cast<int>(std::strlen(set)))]);
}
} // namespace

void TMemoriseTextEngine::SetTimeFactor(int Factor) {
    // Out-of-range factors fall back to the normal one: 0 or 51 is stored as 10, while 1 and 50
    // are kept.
    FTimeFactor = (Factor >= 1 && Factor <= 50) ? Factor : NormalTimeFactor;
}

void TMemoriseTextEngine::StartRun() {
    FLevel.Restart();
}

QString TMemoriseTextEngine::GenerateText(TVELTxtOptionTst0 Kind, int Length, TRandomSource &Random) {
    QString s;
    s.reserve(Length);
    switch (Kind) {
    case Tst0OptnPseudoWo:
        // A one-character pseudo-word is a single vowel, not the consonant the alternating loop
        // would give it.
        if (Length == 1) {
            s += From(Vowels, Random);
        } else {
            // Odd positions (counted from 1) are consonants, even ones vowels.
            for (int pos = 1; pos <= Length; ++pos) s += From(pos % 2 == 1 ? Consonants : Vowels, Random);
        }
        // Upper case, so the expected text matches the upper-cased answer that NormaliseAnswer
        // makes for this kind.
        return s.toUpper();
    case Tst0OptnBu:
        for (int i = 0; i < Length; ++i) s += Letter(Random);
        return s;
    case Tst0OptnZahln:
        for (int i = 0; i < Length; ++i) s += Digit(Random);
        return s;
    case Tst0OptnBuUZahlnGrKl:
        // Each position is about even odds a digit or an upper-case letter. The answer for this
        // kind keeps its case, so a letter typed in lower case counts as wrong.
        for (int i = 0; i < Length; ++i) s += Random.RandomReal() > 0.5 ? Digit(Random) : Letter(Random);
        return s;
    // These kinds produce an empty string.
    case Tst0OptnBuUZahlnGr:
    case Tst0OptnNone: break;
    }
    return s;
}

QString TMemoriseTextEngine::NewTask(TVELTxtOptionTst0 Kind) {
    FExpectedText = GenerateText(Kind, FLevel.Level(), FRandom);
    FLevel.SetAnswered(false);
    return FExpectedText;
}

int TMemoriseTextEngine::DisplayTimeMs(int ZeitMult, int TimeMult) const {
    // Example: ZeitMult 2, TimeMult 1, level 5 and factor 10 give (2 + 4) * 50 = 300 ms.
    return (ZeitMult + TimeMult * 4) * (FLevel.Level() * FTimeFactor);
}

QString TMemoriseTextEngine::NormaliseAnswer(const QString &Answer, TVELTxtOptionTst0 Kind) {
    // Blanks around the answer cannot be seen and count for nothing.
    const QString typed = Trim(Answer);
    return Kind == Tst0OptnBuUZahlnGrKl ? typed : typed.toUpper();
}

bool TMemoriseTextEngine::IsRight(const QString &Answer, TVELTxtOptionTst0 Kind) const {
    return NormaliseAnswer(Answer, Kind) == FExpectedText;
}

int TMemoriseTextEngine::FirstWrongChar(const QString &Answer, TVELTxtOptionTst0 Kind) const {
    const QString answer = NormaliseAnswer(Answer, Kind);
    if (answer == FExpectedText) return -1;
    // Example: expected "ABC" and answer "AB" give common 2, the loop stops at 2, and 2 is
    // returned for the missing character; "ABX" also gives 2.
    const qsizetype common = std::min(answer.size(), FExpectedText.size());
    qsizetype i = 0;
    while (i < common && answer.at(i) == FExpectedText.at(i)) ++i;
    return static_cast<int>(i);
}

TAnswerOutcome TMemoriseTextEngine::CheckAnswer(const QString &Answer, TVELTxtOptionTst0 Kind) {
    // FLevel steps the level from the verdict and returns the outcome.
    return FLevel.Answer(IsRight(Answer, Kind));
}

} // namespace kog
