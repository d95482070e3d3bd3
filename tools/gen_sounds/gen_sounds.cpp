// Synthesises the game's three sounds as 16-bit PCM mono WAV files at
// 22050 Hz and writes them into each folder named on the command line:
//   KOGRichtigSnd2fast.wav       right answer: a short, bright rising chime
//   KOGFalschSnd2FastPTromp.wav  wrong answer: two soft, low, falling muted-brass notes
//   KOGTstEndeSnd2PTTromp.wav    end of time: a short brass fanfare
// A file whose contents are already right is left untouched, so running the
// generator on every build costs nothing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int SampleRate = 22050;
constexpr double TwoPi = 2.0 * std::numbers::pi;
// Highest partial we let through, safely below half the sample rate.
constexpr double TopFreq = 10000.0;

using Signal = std::vector<double>;

std::size_t Samples(double seconds) { return static_cast<std::size_t>(seconds * SampleRate + 0.5); }

// Smooth 0 → 1 ramp over x in [0, 1] (raised cosine), no corners at the ends.
double SmoothRamp(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

// A bell-like note: a few sine partials that die away exponentially.
void AddChimeNote(Signal &out, double start, double freq, double decay, double level) {
    struct Partial { double ratio, amp, decayScale; };
    const Partial partials[] = {{1.0, 1.0, 1.0}, {2.0, 0.28, 0.6}, {3.0, 0.08, 0.4}, {4.16, 0.05, 0.3}};
    const std::size_t first = Samples(start);
    const double attack = 0.004;
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = double(i - first) / SampleRate;
        const double env = SmoothRamp(t / attack);
        double v = 0.0;
        for (const Partial &p : partials) {
            if (freq * p.ratio >= TopFreq) continue;
            v += p.amp * std::exp(-t / (decay * p.decayScale)) * std::sin(TwoPi * freq * p.ratio * t);
        }
        out[i] += level * env * v;
    }
}

// A brass-like note by additive synthesis. The partials open up with the
// loudness (brighter at full blow, darker while swelling and fading), the pitch
// scoops in from slightly below, and a held note gets a gentle vibrato.
struct BrassNote {
    double start, length, freq;
    double attack, release;
    double darkCutoff, brightCutoff; // partial roll-off while soft / at full blow
    double rolloff;                  // partial n has amplitude n^-rolloff
    double bendAtEnd;                // relative pitch change over the note (e.g. -0.03)
    double vibratoDepth;             // relative, after the first 0.18 s
    double level;
};

void AddBrassNote(Signal &out, const BrassNote &n) {
    const std::size_t first = Samples(n.start);
    const std::size_t count = Samples(n.length);
    const int maxPartials = 16;
    std::vector<double> phase(maxPartials + 1, 0.0);
    for (std::size_t k = 0; k < count && first + k < out.size(); ++k) {
        const double t = double(k) / SampleRate;
        const double env = SmoothRamp(t / n.attack) * SmoothRamp((n.length - t) / n.release);
        const double scoop = -0.02 * (1.0 - SmoothRamp(t / (n.attack * 1.5)));
        const double bend = n.bendAtEnd * SmoothRamp((t - 0.5 * n.length) / (0.5 * n.length));
        const double vib = n.vibratoDepth * SmoothRamp((t - 0.18) / 0.15) * std::sin(TwoPi * 5.5 * t);
        const double f = n.freq * (1.0 + scoop + bend + vib);
        const double cutoff = n.darkCutoff + (n.brightCutoff - n.darkCutoff) * env;
        double v = 0.0;
        for (int h = 1; h <= maxPartials; ++h) {
            const double fh = f * h;
            phase[h] = std::fmod(phase[h] + TwoPi * fh / SampleRate, TwoPi);
            if (fh >= TopFreq) continue;
            const double amp = std::pow(h, -n.rolloff) / (1.0 + std::pow(fh / cutoff, 4.0));
            v += amp * std::sin(phase[h]);
        }
        out[first + k] += n.level * env * v;
    }
}

// Scales the signal to the given peak and fades the last milliseconds out.
void Finish(Signal &s, double peak) {
    const std::size_t fade = Samples(0.02);
    for (std::size_t k = 0; k < fade && k < s.size(); ++k)
        s[s.size() - 1 - k] *= SmoothRamp(double(k) / double(fade));
    double top = 0.0;
    for (double v : s) top = std::max(top, std::abs(v));
    if (top > 0.0)
        for (double &v : s) v *= peak / top;
}

Signal RightSound() {
    Signal s(Samples(0.35), 0.0);
    // C6, E6, G6 in quick succession, the last one ringing a little longer.
    AddChimeNote(s, 0.00, 1046.50, 0.08, 0.8);
    AddChimeNote(s, 0.06, 1318.51, 0.08, 0.8);
    AddChimeNote(s, 0.12, 1567.98, 0.12, 1.0);
    Finish(s, 0.60);
    return s;
}

Signal WrongSound() {
    Signal s(Samples(0.50), 0.0);
    // A3 then F3, soft and dark like a muted trombone; the second note sags.
    AddBrassNote(s, {0.00, 0.22, 220.00, 0.035, 0.05, 350.0, 900.0, 1.3, 0.0, 0.0, 1.0});
    AddBrassNote(s, {0.21, 0.29, 174.61, 0.035, 0.10, 350.0, 900.0, 1.3, -0.04, 0.0, 1.0});
    Finish(s, 0.50);
    return s;
}

Signal EndSound() {
    Signal s(Samples(1.20), 0.0);
    // G4, C5, E5 and a held G5 with vibrato, bright like a trumpet.
    const double bright = 4200.0, dark = 700.0, roll = 0.7;
    AddBrassNote(s, {0.00, 0.14, 392.00, 0.02, 0.03, dark, bright, roll, 0.0, 0.0, 0.8});
    AddBrassNote(s, {0.15, 0.14, 523.25, 0.02, 0.03, dark, bright, roll, 0.0, 0.0, 0.8});
    AddBrassNote(s, {0.30, 0.14, 659.25, 0.02, 0.03, dark, bright, roll, 0.0, 0.0, 0.85});
    AddBrassNote(s, {0.45, 0.75, 783.99, 0.03, 0.35, dark, bright, roll, 0.0, 0.006, 1.0});
    Finish(s, 0.70);
    return s;
}

void PutLe(std::string &b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::string WaveBytes(const Signal &s) {
    const std::uint32_t dataSize = static_cast<std::uint32_t>(s.size() * 2);
    std::string b;
    b.reserve(44 + dataSize);
    b += "RIFF";
    PutLe(b, 36 + dataSize, 4);
    b += "WAVE";
    b += "fmt ";
    PutLe(b, 16, 4);
    PutLe(b, 1, 2);              // PCM
    PutLe(b, 1, 2);              // mono
    PutLe(b, SampleRate, 4);
    PutLe(b, SampleRate * 2, 4); // bytes per second
    PutLe(b, 2, 2);              // block align
    PutLe(b, 16, 2);             // bits per sample
    b += "data";
    PutLe(b, dataSize, 4);
    for (double v : s) {
        const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        PutLe(b, static_cast<std::uint32_t>(static_cast<std::int16_t>(q)) & 0xFFFF, 2);
    }
    return b;
}

bool WriteIfChanged(const std::filesystem::path &file, const std::string &bytes) {
    {
        std::ifstream in(file, std::ios::binary);
        if (in) {
            const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == bytes) return true;
        }
    }
    // Write beside the target and rename, so a reader never sees half a file.
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    return !ec;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>...\n", argv[0]);
        return 2;
    }
    const struct { const char *name; std::string bytes; } sounds[] = {
        {"KOGRichtigSnd2fast.wav", WaveBytes(RightSound())},
        {"KOGFalschSnd2FastPTromp.wav", WaveBytes(WrongSound())},
        {"KOGTstEndeSnd2PTTromp.wav", WaveBytes(EndSound())},
    };
    int rc = 0;
    for (int a = 1; a < argc; ++a) {
        const std::filesystem::path dir(argv[a]);
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        for (const auto &snd : sounds) {
            if (!WriteIfChanged(dir / snd.name, snd.bytes)) {
                std::fprintf(stderr, "gen_sounds: cannot write %s\n", (dir / snd.name).string().c_str());
                rc = 1;
            }
        }
    }
    return rc;
}
