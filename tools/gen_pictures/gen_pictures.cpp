// Draws the game's two background pictures and writes them into the folder
// named on the command line:
//   park.jpg        a calm park landscape, 2560 x 1920: sky with soft clouds,
//                   layered hills, trees, a pond and a path through the meadow
//   stone_tile.png  80 x 80, a field of rounded stones that tiles without seams
// Everything is computed from fixed seeds, so every build draws the same pictures.
// A file whose contents are already right is left untouched.
#include <QByteArray>
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

// ------------------------------------------------------------ small helpers

constexpr double Pi = std::numbers::pi;

// A tiny deterministic generator (the standard distributions differ between
// libraries; this one gives the same numbers everywhere).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : FState(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t Next() {
        FState ^= FState >> 12;
        FState ^= FState << 25;
        FState ^= FState >> 27;
        return FState * 0x2545F4914F6CDD1Dull;
    }
    double Real() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); } // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Real(); }

private:
    std::uint64_t FState;
};

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double Mix(double a, double b, double t) { return a + (b - a) * t; }
double SmoothStep(double e0, double e1, double x) {
    const double t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

struct Rgb {
    double r, g, b;
};
Rgb Mix(const Rgb &a, const Rgb &b, double t) { return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t)}; }
Rgb Scale(const Rgb &a, double f) { return {a.r * f, a.g * f, a.b * f}; }
Rgb Hex(unsigned v) { return {double((v >> 16) & 0xFF), double((v >> 8) & 0xFF), double(v & 0xFF)}; }
QRgb ToQRgb(const Rgb &c) {
    auto ch = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
    return qRgb(ch(c.r), ch(c.g), ch(c.b));
}
QColor ToQColor(const Rgb &c, int alpha = 255) {
    const QRgb v = ToQRgb(c);
    return QColor(qRed(v), qGreen(v), qBlue(v), alpha);
}

// Value noise on an integer lattice; with a period > 0 the lattice wraps, so
// the noise tiles with that period.
double Hash2(int x, int y, std::uint32_t seed) {
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h & 0xFFFFFF) / double(0xFFFFFF);
}

double ValueNoise(double x, double y, std::uint32_t seed, int period = 0) {
    const double fx = std::floor(x), fy = std::floor(y);
    int x0 = int(fx), y0 = int(fy), x1 = x0 + 1, y1 = y0 + 1;
    if (period > 0) {
        auto wrap = [period](int v) { return ((v % period) + period) % period; };
        x0 = wrap(x0), x1 = wrap(x1), y0 = wrap(y0), y1 = wrap(y1);
    }
    const double tx = x - fx, ty = y - fy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = Mix(Hash2(x0, y0, seed), Hash2(x1, y0, seed), sx);
    const double b = Mix(Hash2(x0, y1, seed), Hash2(x1, y1, seed), sx);
    return Mix(a, b, sy);
}

// Fractal sum of octaves, result roughly in [0, 1].
double Fbm(double x, double y, int octaves, std::uint32_t seed, int period = 0) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * ValueNoise(x, y, seed + std::uint32_t(i) * 131u, period);
        norm += amp;
        x *= 2, y *= 2, amp *= 0.5;
        if (period > 0) period *= 2;
    }
    return sum / norm;
}

// 1-D fractal noise for ridge lines.
double Ridge(double x, std::uint32_t seed, int octaves = 5) { return Fbm(x, 0.5, octaves, seed); }

bool WriteIfChanged(const QString &path, const QByteArray &data) {
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == data) return true;
    existing.close();
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return out.write(data) == data.size();
}

// ------------------------------------------------------------ the park

constexpr int ParkW = 2560;
constexpr int ParkH = 1920;

// Height of a hill layer (in pixels from the top) at column x.
struct HillLayer {
    double base, amplitude, frequency;
    std::uint32_t seed;
    double At(double x) const { return base - amplitude * (Ridge(x * frequency / ParkW, seed) - 0.5) * 2.0; }
};

const HillLayer FarHills{0.455 * ParkH, 0.075 * ParkH, 3.0, 11};
const HillLayer MidHills{0.525 * ParkH, 0.060 * ParkH, 4.0, 23};
const HillLayer NearHills{0.600 * ParkH, 0.045 * ParkH, 3.0, 37};

// The pond: an ellipse in the meadow.
constexpr double PondCx = 0.64 * ParkW, PondCy = 0.745 * ParkH;
constexpr double PondRx = 0.205 * ParkW, PondRy = 0.058 * ParkH;

// Signed elliptic distance of the pond shore: < 1 inside.
double PondDist(double x, double y) {
    const double dx = (x - PondCx) / PondRx, dy = (y - PondCy) / PondRy;
    // A slightly irregular shore.
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r > 1.3) return r; // far from the shore: no need for the wobble
    const double a = std::atan2(dy, dx); // the wobble runs round the shore without a seam
    const double wobble = 0.09 * (Fbm(std::cos(a) * 1.4 + 5, std::sin(a) * 1.4 + 5, 3, 71) - 0.5);
    return r + wobble;
}

// The path: a gentle S-curve from the lower left over the near hill, where
// it vanishes behind the crest.
constexpr double PathTop = 0.575 * ParkH;
double PathT(double y) { return Clamp01((y - PathTop) / (ParkH - PathTop)); } // 0 far, 1 near
double PathCentre(double y) {
    const double t = PathT(y);
    return ParkW * (0.36 - 0.14 * t + 0.07 * std::sin(t * 5.0));
}
double PathHalfWidth(double y) {
    const double t = PathT(y);
    return ParkW * (0.0015 + 0.080 * std::pow(t, 1.7));
}

Rgb SkyAt(double x, double y) {
    const double t = Clamp01(y / (0.60 * ParkH));
    const Rgb top = Hex(0x6E9FCB), middle = Hex(0x9CC3E0), horizon = Hex(0xE6EEEA);
    Rgb c = t < 0.55 ? Mix(top, middle, SmoothStep(0, 0.55, t)) : Mix(middle, horizon, SmoothStep(0.55, 1.0, t));
    // A soft warm glow of the sun behind the right-hand clouds.
    const double dx = (x - 0.76 * ParkW) / ParkW, dy = (y - 0.20 * ParkH) / ParkH;
    const double glow = std::exp(-(dx * dx + dy * dy) / 0.045);
    c = Mix(c, Hex(0xFFF6E2), 0.30 * glow);
    // Clouds: stretched fractal noise, soft-edged, thinning towards the horizon.
    const double n = Fbm(x / 520.0, y / 170.0, 6, 5);
    const double fade = 1.0 - SmoothStep(0.30 * ParkH, 0.46 * ParkH, y);
    const double cover = SmoothStep(0.52, 0.74, n) * fade;
    if (cover > 0) {
        // Lit from above: the lower part of a cloud is a little grey-blue.
        const double shade = SmoothStep(0.55, 0.85, Fbm(x / 520.0, (y - 40) / 170.0, 4, 5));
        const Rgb cloud = Mix(Hex(0xC9D5E0), Hex(0xFBFCFC), shade);
        c = Mix(c, cloud, 0.92 * cover);
    }
    return c;
}

// Meadow and hills by depth; d is the row's depth 0 (horizon) .. 1 (front).
Rgb GroundAt(double x, double y, double far, double mid, double nearH, double &depthOut) {
    Rgb c;
    double depth;
    if (y >= nearH) {
        depth = Clamp01((y - nearH) / (ParkH - nearH));
        c = Mix(Hex(0x86B45F), Hex(0x5C9140), SmoothStep(0, 1, (y - 0.60 * ParkH) / (0.40 * ParkH)));
        // A soft shade band right below the crest of the near hill.
        c = Scale(c, 1.0 - 0.07 * std::exp(-(y - nearH) / 30.0));
    } else if (y >= mid) {
        depth = -0.3;
        c = Mix(Hex(0x8EB37A), Hex(0x7AA768), SmoothStep(mid, nearH, y));
        c = Scale(c, 1.0 - 0.05 * std::exp(-(y - mid) / 25.0));
    } else {
        depth = -0.6;
        c = Mix(Hex(0x9DB9B4), Hex(0x9BB9A0), SmoothStep(far, mid, y));
    }
    depthOut = depth;
    // Grass texture: faint and larger in front.
    const double scale = depth > 0 ? Mix(60.0, 14.0, depth) : 80.0;
    const double grain = Fbm(x / (scale * 2.5), y / scale, 4, 91) - 0.5;
    const double mottled = Fbm(x / 420.0, y / 160.0, 3, 93) - 0.5;
    c = Scale(c, 1.0 + 0.10 * grain + 0.12 * mottled);
    return c;
}

// Edge coverage of a boundary at position e for the pixel row/column v.
double Cover(double v, double e) { return Clamp01(v - e + 0.5); }

void PaintParkPixels(QImage &img) {
    // The crest lines depend on the column only.
    std::vector<double> farCrest(ParkW), midCrest(ParkW), nearCrest(ParkW);
    for (int px = 0; px < ParkW; ++px) {
        farCrest[px] = FarHills.At(px + 0.5);
        midCrest[px] = MidHills.At(px + 0.5);
        nearCrest[px] = NearHills.At(px + 0.5);
    }
    for (int py = 0; py < ParkH; ++py) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(py));
        const double y = py + 0.5;
        for (int px = 0; px < ParkW; ++px) {
            const double x = px + 0.5;
            const double far = farCrest[px], mid = midCrest[px], nearH = nearCrest[px];
            if (y < far - 1) {
                line[px] = ToQRgb(SkyAt(x, y));
                continue;
            }
            double depth = 0;
            Rgb c = GroundAt(x, y, far, mid, nearH, depth);
            // Anti-aliased crests.
            if (y < far + 1) c = Mix(SkyAt(x, y), c, Cover(y, far));
            else if (std::abs(y - mid) < 1) c = Mix(GroundAt(x, mid - 1, far, mid, nearH, depth), c, Cover(y, mid));
            else if (std::abs(y - nearH) < 1) c = Mix(GroundAt(x, nearH - 1, far, mid, nearH, depth), c, Cover(y, nearH));
            // Haze over the distance.
            const double haze = std::exp(-std::max(0.0, y - far) / 260.0);
            c = Mix(c, Hex(0xD5E2E2), 0.35 * haze);
            // The path, from the crest of the near hill down to the front.
            if (y > PathTop && y > nearH) {
                const double dx = std::abs(x - PathCentre(y));
                const double hw = PathHalfWidth(y);
                const double edgeSoft = std::max(1.0, hw * 0.10);
                const double ragged = (Fbm(x / 18.0, y / 18.0, 3, 51) - 0.5) * edgeSoft * 1.6;
                const double on = (1.0 - SmoothStep(hw - edgeSoft, hw + edgeSoft, dx + ragged)) * Cover(y, nearH + 1);
                if (on > 0) {
                    const double t = PathT(y);
                    Rgb sand = Mix(Hex(0xD6CBA8), Hex(0xCDB98E), t);
                    sand = Mix(sand, Hex(0xC4CFB4), 0.35 * (1 - t)); // a little haze far off
                    sand = Scale(sand, 1.0 + 0.08 * (Fbm(x / 9.0, y / 6.0, 3, 53) - 0.5));
                    sand = Scale(sand, 1.0 - 0.08 * SmoothStep(hw * 0.6, hw, dx)); // worn edge
                    c = Mix(c, sand, on);
                }
            }
            // The pond.
            const double pd = PondDist(x, y);
            if (pd < 1.08) {
                // A darker, damp rim along the shore.
                const double rim = SmoothStep(1.08, 1.0, pd) * (1.0 - SmoothStep(1.0, 0.97, pd));
                c = Mix(c, Scale(c, 0.74), 0.5 * rim);
                const double water = SmoothStep(1.0, 0.985, pd);
                if (water > 0) {
                    // Mirrored sky: lighter at the far shore, deeper towards the front.
                    const double v = Clamp01((y - (PondCy - PondRy)) / (2 * PondRy));
                    Rgb w = Mix(Hex(0xC4DCE6), Hex(0x72A0BA), SmoothStep(0, 1, v));
                    // Calm ripples: long faint horizontal streaks.
                    const double streak = Fbm(x / 260.0, y / 3.5, 3, 61);
                    w = Mix(w, Hex(0xE9F3F4), 0.30 * SmoothStep(0.62, 0.80, streak));
                    // The far bank mirrored along the upper shore.
                    const double bank = SmoothStep(0.30, 0.0, v);
                    w = Mix(w, Hex(0x7C9C72), 0.45 * bank);
                    c = Mix(c, w, water);
                }
            }
            line[px] = ToQRgb(c);
        }
    }
}

const Rgb HazeColour = Hex(0xC9D8D6);

// A rounded deciduous tree standing at (x, ground): trunk and a crown of
// overlapping blobs in three tones, lit from the upper right. haze fades
// distant trees into the air.
void PaintTree(QPainter &p, Rng &rng, double x, double ground, double size, const Rgb &leaf, double haze) {
    auto tone = [&](const Rgb &c, int alpha = 255) { return ToQColor(Mix(c, HazeColour, haze), alpha); };
    const double crownY = ground - size * 0.66, crownRx = size * 0.36, crownRy = size * 0.30;
    // Shadow on the grass, cast a little to the left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(35, 65, 25, int(60 * (1 - haze))));
    p.drawEllipse(QPointF(x - size * 0.12, ground + size * 0.005), size * 0.38, size * 0.045);
    // Trunk and two branches.
    QPen bark(tone(Hex(0x5C4B3B)), size * 0.055);
    bark.setCapStyle(Qt::RoundCap);
    p.setPen(bark);
    p.drawLine(QPointF(x, ground), QPointF(x, crownY));
    bark.setWidthF(size * 0.03);
    p.setPen(bark);
    p.drawLine(QPointF(x, ground - size * 0.32), QPointF(x - size * 0.14, crownY + size * 0.02));
    p.drawLine(QPointF(x, ground - size * 0.38), QPointF(x + size * 0.15, crownY - size * 0.02));
    p.setPen(Qt::NoPen);
    // The crown: a dark base, a middle tone, and lit blobs towards the upper right.
    struct Layer { int count; double shiftX, shiftY, radius, bright, spread; };
    const Layer layers[] = {{18, -0.02, 0.03, 0.16, 0.72, 1.0}, {16, 0.01, -0.01, 0.14, 0.88, 0.85}, {10, 0.05, -0.06, 0.10, 1.04, 0.60}};
    for (const Layer &l : layers) {
        for (int i = 0; i < l.count; ++i) {
            const double a = rng.Range(0, 2 * Pi), r = std::sqrt(rng.Real()) * l.spread;
            const double bx = x + size * l.shiftX + std::cos(a) * r * crownRx;
            const double by = crownY + size * l.shiftY + std::sin(a) * r * crownRy;
            const double br = size * l.radius * rng.Range(0.8, 1.2);
            const Rgb c = Scale(leaf, l.bright * rng.Range(0.95, 1.05));
            QRadialGradient g(QPointF(bx + br * 0.3, by - br * 0.3), br * 1.2);
            g.setColorAt(0, tone(Scale(c, 1.10)));
            g.setColorAt(1, tone(Scale(c, 0.92)));
            p.setBrush(g);
            p.drawEllipse(QPointF(bx, by), br, br * 0.9);
        }
    }
    // Leafy texture on trees near enough to show it.
    if (size > 200) {
        const int leaves = int(size * 1.2);
        for (int i = 0; i < leaves; ++i) {
            const double a = rng.Range(0, 2 * Pi), r = std::sqrt(rng.Real()) * 0.95;
            const double lx = x + std::cos(a) * r * crownRx, ly = crownY + std::sin(a) * r * crownRy;
            const double lightSide = Clamp01(0.5 + (lx - x) / crownRx * 0.4 - (ly - crownY) / crownRy * 0.4);
            p.setBrush(tone(Scale(leaf, 0.78 + 0.40 * lightSide * rng.Range(0.8, 1.1)), 110));
            const double lr = size * rng.Range(0.008, 0.016);
            p.drawEllipse(QPointF(lx, ly), lr, lr * 0.8);
        }
    }
}

// A slim conifer: stacked soft tiers.
void PaintConifer(QPainter &p, double x, double ground, double size, double haze) {
    auto tone = [&](const Rgb &c) { return ToQColor(Mix(c, HazeColour, haze)); };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(35, 65, 25, int(55 * (1 - haze))));
    p.drawEllipse(QPointF(x - size * 0.08, ground + size * 0.004), size * 0.20, size * 0.03);
    p.setBrush(tone(Hex(0x574231)));
    p.drawRect(QRectF(x - size * 0.025, ground - size * 0.14, size * 0.05, size * 0.145));
    const int tiers = 5;
    for (int i = 0; i < tiers; ++i) {
        const double t0 = double(i) / tiers;
        const double baseY = ground - size * 0.10 - size * 0.72 * t0;
        const double half = size * 0.21 * (1.0 - t0 * 0.75);
        const double tip = baseY - size * 0.30;
        QLinearGradient g(x - half, 0, x + half, 0);
        g.setColorAt(0, tone(Scale(Hex(0x36603C), 0.92 + 0.03 * i)));
        g.setColorAt(1, tone(Scale(Hex(0x56865A), 0.92 + 0.03 * i)));
        p.setBrush(g);
        QPainterPath tier;
        tier.moveTo(x - half, baseY);
        tier.quadTo(x - half * 0.35, baseY - size * 0.10, x, tip);
        tier.quadTo(x + half * 0.35, baseY - size * 0.10, x + half, baseY);
        tier.quadTo(x, baseY + size * 0.04, x - half, baseY);
        p.drawPath(tier);
    }
}

void PaintParkTrees(QImage &img) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(2024);
    struct Tree { double x, ground, size; bool conifer; Rgb leaf; double haze; };
    std::vector<Tree> trees;
    // A loose row of small trees along the middle hills.
    for (double x = 40; x < ParkW; x += rng.Range(110, 300)) {
        const double g = MidHills.At(x) + rng.Range(8, 30);
        if (g > NearHills.At(x) - 6) continue;
        const double s = rng.Range(70, 105);
        const bool conifer = rng.Real() < 0.25;
        trees.push_back({x, g, conifer ? s * 1.3 : s, conifer, Hex(0x6A9650), 0.35});
    }
    // Groups of larger trees on the near hills, leaving the view to the pond open.
    struct Group { double x0, x1; int count; };
    const Group groups[] = {{0.01, 0.20, 6}, {0.80, 0.99, 4}, {0.50, 0.57, 2}};
    // A tree of the front meadow to the right of the pond.
    trees.push_back({0.935 * ParkW, 0.84 * ParkH, 560, false, Hex(0x4C7C3A), 0.0});
    for (const Group &grp : groups) {
        for (int i = 0; i < grp.count; ++i) {
            const double x = ParkW * rng.Range(grp.x0, grp.x1);
            const double g = NearHills.At(x) + rng.Range(15, 70);
            const double s = rng.Range(190, 270);
            const bool conifer = (i % 3) == 1;
            trees.push_back({x, g, conifer ? s * 1.35 : s, conifer, Mix(Hex(0x4F8040), Hex(0x6B8F3C), rng.Real()), 0.10});
        }
    }
    // Back to front: the trees behind the pond, then reeds and flowers, then the trees in front.
    std::sort(trees.begin(), trees.end(), [](const Tree &a, const Tree &b) { return a.ground < b.ground; });
    auto paintTrees = [&](double fromGround, double toGround) {
        for (const Tree &t : trees) {
            if (t.ground < fromGround || t.ground >= toGround) continue;
            if (t.conifer) PaintConifer(p, t.x, t.ground, t.size, t.haze);
            else PaintTree(p, rng, t.x, t.ground, t.size, t.leaf, t.haze);
        }
    };
    paintTrees(0, PondCy - PondRy);

    // Reeds in two clumps on the left and right shore of the pond.
    struct Clump { double angle, spread; int count; };
    const Clump clumps[] = {{Pi * 0.97, 0.26, 90}, {Pi * 0.08, 0.18, 55}};
    for (const Clump &cl : clumps) {
        for (int i = 0; i < cl.count; ++i) {
            const double a = cl.angle + rng.Range(-cl.spread, cl.spread);
            const double x = PondCx + std::cos(a) * PondRx * rng.Range(0.96, 1.02);
            const double y = PondCy - std::sin(a) * PondRy * rng.Range(0.90, 1.02) + 6;
            const double h = rng.Range(60, 135) * (1.0 - std::abs(a - cl.angle) / cl.spread * 0.5);
            const double lean = rng.Range(-12, 12);
            QPen pen(ToQColor(Mix(Hex(0x4E7036), Hex(0x8AA35A), rng.Real())), rng.Range(2.0, 3.2));
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
            QPainterPath reed;
            reed.moveTo(x, y);
            reed.quadTo(x + lean * 0.2, y - h * 0.6, x + lean, y - h);
            p.drawPath(reed);
            if (rng.Real() < 0.12) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0x6E, 0x5A, 0x44));
                p.drawRoundedRect(QRectF(x + lean * 0.8 - 3, y - h * 0.92, 6, 17), 3, 3);
            }
        }
    }
    // A few quiet meadow flowers in the front, in loose patches.
    p.setPen(Qt::NoPen);
    for (int patch = 0; patch < 14; ++patch) {
        const double px = rng.Range(0, ParkW), py = rng.Range(0.72 * ParkH, 0.98 * ParkH);
        const QColor colours[] = {QColor(248, 248, 238, 190), QColor(240, 222, 130, 190), QColor(226, 204, 226, 180)};
        const QColor colour = colours[rng.Next() % 3];
        for (int i = 0; i < 18; ++i) {
            const double x = px + rng.Range(-90, 90), y = py + rng.Range(-25, 25);
            if (PondDist(x, y) < 1.15) continue;
            if (std::abs(x - PathCentre(y)) < PathHalfWidth(y) * 1.3) continue;
            const double r = 1.5 + 3.0 * (y - 0.68 * ParkH) / (0.32 * ParkH);
            p.setBrush(colour);
            p.drawEllipse(QPointF(x, y), r, r);
        }
    }
    paintTrees(PondCy - PondRy, ParkH);
}

QImage DrawPark() {
    QImage img(ParkW, ParkH, QImage::Format_RGB32);
    PaintParkPixels(img);
    PaintParkTrees(img);
    return img;
}

// ------------------------------------------------------------ the stone tile

constexpr int TileSize = 80;

// Distances on the torus, so the field continues across every edge.
double TorusDelta(double a, double b) {
    double d = std::abs(a - b);
    return std::min(d, TileSize - d);
}

QImage DrawStoneTile() {
    struct Stone { double x, y; Rgb colour; };
    std::vector<Stone> stones;
    Rng rng(77);
    // Evenly spread centres: a jittered 3 x 3 grid.
    const int cells = 3;
    const double step = double(TileSize) / cells;
    const Rgb palette[] = {Hex(0xAEA698), Hex(0xA49D92), Hex(0xB2A999), Hex(0x9F998F), Hex(0xA99F8E), Hex(0xA7A197)};
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            const double x = (i + 0.5 + rng.Range(-0.28, 0.28)) * step;
            const double y = (j + 0.5 + rng.Range(-0.28, 0.28)) * step;
            stones.push_back({x, y, palette[rng.Next() % 6]});
        }
    }
    // Height field: a rounded profile from the joint (0) up to the flat top of
    // each stone (1); the joints follow the cells around the stone centres.
    constexpr double Joint = 1.2;   // half width of a joint in pixels
    constexpr double Rounding = 7.0; // width of the rounded edge of a stone
    std::vector<double> height(TileSize * TileSize);
    std::vector<int> owner(TileSize * TileSize);
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            double d1 = 1e9, d2 = 1e9;
            int best = 0;
            for (int k = 0; k < int(stones.size()); ++k) {
                const double dx = TorusDelta(x + 0.5, stones[k].x), dy = TorusDelta(y + 0.5, stones[k].y);
                const double d = std::sqrt(dx * dx + dy * dy);
                if (d < d1) d2 = d1, d1 = d, best = k;
                else if (d < d2) d2 = d;
            }
            const double edge = (d2 - d1) * 0.5; // distance to the joint
            const double u = Clamp01((edge - Joint) / Rounding);
            height[y * TileSize + x] = edge < Joint ? 0.0 : std::sqrt(1.0 - (1.0 - u) * (1.0 - u));
            owner[y * TileSize + x] = best;
        }
    }
    auto heightAt = [&](int x, int y) {
        x = (x + TileSize) % TileSize, y = (y + TileSize) % TileSize;
        return height[y * TileSize + x];
    };
    QImage img(TileSize, TileSize, QImage::Format_RGB32);
    const Rgb joint = Hex(0x6B6358);
    // Light from the upper left, a little above the field.
    const double lx = -0.5, ly = -0.5, lz = 0.71;
    for (int y = 0; y < TileSize; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < TileSize; ++x) {
            const double h = height[y * TileSize + x];
            const double gx = (heightAt(x + 1, y) - heightAt(x - 1, y)) * 2.5;
            const double gy = (heightAt(x, y + 1) - heightAt(x, y - 1)) * 2.5;
            const double n = std::sqrt(gx * gx + gy * gy + 1.0);
            const double lambert = std::max(0.0, (-gx * lx - gy * ly + lz) / n);
            const double light = 0.55 + 0.64 * lambert;
            // Fine grain that wraps with the tile (the lattice period divides 80).
            const double grain = Fbm(x / 4.0, y / 4.0, 3, 303, TileSize / 4) - 0.5;
            const double blotch = Fbm(x / 16.0, y / 16.0, 2, 307, TileSize / 16) - 0.5;
            const Rgb stone = Scale(stones[owner[y * TileSize + x]].colour, light * (1.0 + 0.10 * grain + 0.08 * blotch));
            const Rgb gravel = Scale(joint, 1.0 + 0.25 * grain);
            line[x] = ToQRgb(Mix(gravel, stone, SmoothStep(0.0, 0.25, h)));
        }
    }
    return img;
}

QByteArray Encode(const QImage &img, const char *format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!img.save(&buffer, format, quality)) return {};
    return bytes;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gen_pictures <output folder>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "gen_pictures: cannot create %s\n", argv[1]);
        return 1;
    }
    const QByteArray park = Encode(DrawPark(), "JPEG", 88);
    const QByteArray tile = Encode(DrawStoneTile(), "PNG", -1);
    if (park.isEmpty() || tile.isEmpty()) {
        std::fprintf(stderr, "gen_pictures: encoding failed\n");
        return 1;
    }
    if (!WriteIfChanged(dir + QStringLiteral("/park.jpg"), park) ||
        !WriteIfChanged(dir + QStringLiteral("/stone_tile.png"), tile)) {
        std::fprintf(stderr, "gen_pictures: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
