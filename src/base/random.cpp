/*
 * Wraps a Mersenne Twister engine. The Random functions forward to one source, created on first
 * use, whose constructor seeds it from the clock; SetSeed then reseeds it to give a repeatable
 * sequence.
 */
#include "random.h"

#include <chrono>

namespace kog {

TRandomSource::TRandomSource() { Randomize(); }

void TRandomSource::Randomize() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto t = static_cast<unsigned long long>(ticks);
    // Both halves of the tick count feed the seed, so the high bits are not lost.
    std::seed_seq seq{static_cast<quint32>(t), static_cast<quint32>(t >> 32)};
    FGen.seed(seq);
}

void TRandomSource::SetSeed(quint32 Seed) { FGen.seed(Seed); }

int TRandomSource::RandomInt(int N) {
    if (N <= 0) return 0;
    return std::uniform_int_distribution<int>(0, N - 1)(FGen);
}

double TRandomSource::RandomReal() {
    // 53 random bits scaled by 2^-53: always below 1.
    const auto hi = static_cast<quint64>(FGen() >> 5); // 27 bits
    const auto lo = static_cast<quint64>(FGen() >> 6); // 26 bits
    return static_cast<double>((hi << 26) | lo) * (1.0 / 9007199254740992.0);
}

namespace Random {
TRandomSource &Source() {
    static TRandomSource source;
    return source;
}
void Randomize() { Source().Randomize(); }
void SetSeed(quint32 Seed) { Source().SetSeed(Seed); }
int RandomInt(int N) { return Source().RandomInt(N); }
double RandomReal() { return Source().RandomReal(); }
} // namespace Random

} // namespace kog
