// One faces task at level 35: the engine's new task plus painting the shown
// face and the 35 grid faces into pixmaps of 70 x 60, at device pixel ratio 1
// and 2. Prints the median and the 99th percentile over 200 tasks, for fresh
// pixmaps in every task and for 36 pixmaps kept from task to task (as the
// page's pictures are) and repainted.
//   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKOG_BUILD_TESTS=OFF
//   cmake --build build/release --target bench_faces
//   QT_QPA_PLATFORM=offscreen build/release/bench/bench_faces
#include "face_painter.h"
#include "faces_engine.h"
#include "random.h"

#include <QGuiApplication>
#include <QPixmap>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace kog;

namespace {

constexpr int Tasks = 200;

// CPU time of this thread (user and system), in milliseconds: on a shared
// machine the wall clock also counts the time other processes ran.
double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

void Run(qreal dpr, bool hard, bool reuse) {
    TRandomSource random;
    random.SetSeed(2024);
    TFacesEngine engine(random);
    engine.SetLevel(TFacesEngine::MaxLevel);
    const QSize size(TFacesEngine::PictureWidth, TFacesEngine::PictureHeight);
    std::vector<double> ms, cpu;
    ms.reserve(Tasks);
    cpu.reserve(Tasks);
    std::vector<QPixmap> kept(TFacesEngine::MaxLevel + 1);
    qint64 sink = 0;
    for (int t = 0; t < Tasks; ++t) {
        const double cpuStart = ThreadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        engine.NewTask(hard);
        if (reuse) {
            RepaintFacePixmap(kept[0], engine.ShownFace(), size, dpr);
            for (std::size_t i = 0; i < engine.GridFaces().size(); ++i)
                RepaintFacePixmap(kept[i + 1], engine.GridFaces()[i], size, dpr);
            sink += kept.back().cacheKey();
        } else {
            QPixmap shown = FacePixmap(engine.ShownFace(), size, dpr);
            std::vector<QPixmap> grid;
            grid.reserve(engine.GridFaces().size());
            for (const TFaceParams &f : engine.GridFaces()) grid.push_back(FacePixmap(f, size, dpr));
            sink += shown.cacheKey() + static_cast<qint64>(grid.size());
        }
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        cpu.push_back(ThreadCpuMs() - cpuStart);
    }
    std::printf("level 35, %-7s, dpr %.0f, %-13s: wall median %6.3f ms, p99 %6.3f ms; cpu median %6.3f ms, p99 %6.3f "
                "ms (%d tasks)%s\n",
                hard ? "Stufe 2" : "normal", dpr, reuse ? "pixmaps kept" : "fresh pixmaps", Percentile(ms, 0.5),
                Percentile(ms, 0.99), Percentile(cpu, 0.5), Percentile(cpu, 0.99), Tasks, sink == 0 ? " " : "");
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // "kept2" runs only the kept pixmaps at ratio 2 (for a profiler).
    const bool only = argc > 1 && qstrcmp(argv[1], "kept2") == 0;
    for (const bool reuse : {false, true})
        for (const qreal dpr : {1.0, 2.0})
            for (const bool hard : {false, true})
                if (!only || (reuse && dpr == 2.0)) Run(dpr, hard, reuse);
    return 0;
}
