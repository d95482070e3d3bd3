#pragma once
// The program's one source of random draws. It is seeded from the clock at
// start-up; tests seed it to get a repeatable sequence.
#include <QtGlobal>
#include <random>

namespace kog {

// TRandomSource: one uniform source of random integers and reals. The two
// draws are virtual so a test can hand an engine a source that gives the
// draws it needs.
class TRandomSource {
public:
    TRandomSource();
    virtual ~TRandomSource() = default;
    TRandomSource(const TRandomSource &) = default;
    TRandomSource &operator=(const TRandomSource &) = default;
    // Seeds from the clock.
    void Randomize();
    void SetSeed(quint32 Seed);
    // Uniform integer in 0..N-1; 0 when N <= 0.
    virtual int RandomInt(int N);
    // Uniform real in [0, 1).
    virtual double RandomReal();

private:
    std::mt19937 FGen;
};

namespace Random {
// The source every draw of the program uses.
TRandomSource &Source();
void Randomize();
void SetSeed(quint32 Seed);
int RandomInt(int N);
double RandomReal();
} // namespace Random

} // namespace kog
