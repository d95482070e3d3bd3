// Painting the big mode's background over a 2560 x 1440 window: the park
// picture stretched (scaled once, then copied from the cache) and the stone
// field tiled. For each: the first paint, a repaint at the same size and a
// repaint after the window was resized. Target: a median under 50 ms each.
//
//   cmake --build build/release --target bench_background
//   QT_QPA_PLATFORM=offscreen build/release/bench/bench_background [rounds]
#include "background_pictures.h"
#include "tile_painter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace kog;

namespace {

constexpr double TargetMs = 50.0;

// One paint of the box into the window's surface, as the paint event does.
double PaintMs(TeCoverPaintBox &box, QImage &surface) {
    QElapsedTimer t;
    t.start();
    QPainter p(&surface);
    box.Paint(p, box.size());
    p.end();
    return t.nsecsElapsed() / 1e6;
}

struct Figures {
    std::vector<double> first, again, resized;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Worst(const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); }

Figures Measure(const QImage &source, bool tile, int rounds) {
    Figures f;
    const QSize big(2560, 1440), other(2400, 1350);
    QImage surface(big, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < rounds; ++i) {
        TeCoverPaintBox box;
        box.SetTileIt(tile);
        box.SetImageSource(source);
        box.resize(big);
        f.first.push_back(PaintMs(box, surface));
        f.again.push_back(PaintMs(box, surface));
        // The window had another size before: its cache holds that size.
        box.resize(other);
        PaintMs(box, surface);
        box.resize(big);
        f.resized.push_back(PaintMs(box, surface));
    }
    return f;
}

// Pass or fail goes by the median: the machine is shared, and a single
// round can be held up by other work on it. The worst round is shown beside it.
bool Report(const char *name, const Figures &f) {
    bool ok = true;
    const struct { const char *what; const std::vector<double> &v; } rows[] = {
        {"first paint", f.first}, {"repaint, same size", f.again}, {"repaint after resize", f.resized}};
    for (const auto &row : rows) {
        const double median = Median(row.v);
        ok = ok && median < TargetMs;
        std::printf("  %-12s %-22s median %7.2f ms   worst %7.2f ms   %s\n", name, row.what, median, Worst(row.v),
                    median < TargetMs ? "ok" : "TOO SLOW");
    }
    return ok;
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QElapsedTimer t;
    t.start();
    const QImage park = ParkPicture();
    const double decodeMs = t.nsecsElapsed() / 1e6;
    const QImage stone = StoneTile();
    std::printf("Background over 2560 x 1440, %d rounds (park decoded once in %.1f ms, not counted)\n", rounds,
                decodeMs);
    // The very first paint of the process also starts Qt's drawing threads; shown, not counted.
    const Figures cold = Measure(park, false, 1);
    std::printf("  %-12s %-22s %7.2f ms (first in the process, not counted)\n", "park", "first paint", cold.first[0]);
    const bool parkOk = Report("park", Measure(park, false, rounds));
    const bool stoneOk = Report("stone field", Measure(stone, true, rounds));
    std::printf("%s (target: the median of every paint under %.0f ms)\n", parkOk && stoneOk ? "PASS" : "FAIL", TargetMs);
    return parkOk && stoneOk ? 0 : 1;
}
