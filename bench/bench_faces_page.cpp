// A faces task at level 35 through the page, as the next-button starts it:
// GENewTask draws the faces, paints the shown face and puts it on the page
// (offscreen, at the screen's pixel ratio), starts the display time and
// paints the 35 grid faces into the page's hidden pictures. Prints the median
// and the 99th percentile over 200 tasks, wall clock and CPU time of the
// thread, of the whole GENewTask and of the part until the face is on the
// page and its time runs.
//   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKOG_BUILD_TESTS=OFF
//   cmake --build build/release --target bench_faces_page
//   QT_QPA_PLATFORM=offscreen build/release/bench/bench_faces_page
//   QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 build/release/bench/bench_faces_page
#include "declarations.h"
#include "faces_page.h"
#include "null_shell.h"
#include "random.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace kog;

namespace {

constexpr int Tasks = 200;
constexpr int WarmUp = 10;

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

using Clock = std::chrono::steady_clock;

// The shell of the page: it notes when the page disables the next-button,
// which it does once the face is on the page and its time runs; a run is
// going on. Everything else it ignores, as the null shell does.
class TTimingShell final : public TNullShell {
public:
    Clock::time_point FaceShownAt;
    double FaceShownCpuMs = 0;
    bool IsRunRunning() const override { return true; }
    void EnableNextButton(bool Enable, bool) override {
        if (Enable) return;
        FaceShownAt = Clock::now();
        FaceShownCpuMs = ThreadCpuMs();
    }
};

void Print(const char *what, bool hard, qreal dpr, const std::vector<double> &ms, const std::vector<double> &cpu) {
    std::printf("%-17s level 35, %-7s, pixel ratio %.0f: wall median %6.3f ms, p99 %6.3f ms; cpu median %6.3f ms, "
                "p99 %6.3f ms (%d tasks)\n",
                what, hard ? "Stufe 2" : "normal", dpr, Percentile(ms, 0.5), Percentile(ms, 0.99),
                Percentile(cpu, 0.5), Percentile(cpu, 0.99), Tasks);
}

void Run(TFacesPage &page, TTimingShell &shell, bool hard) {
    page.chkLevelTst1->setChecked(hard);
    std::vector<double> ms, cpu, shownMs, shownCpu;
    for (int t = -WarmUp; t < Tasks; ++t) {
        page.Engine().SetLevel(TFacesEngine::MaxLevel);
        const double cpuStart = ThreadCpuMs();
        const auto start = Clock::now();
        page.GENewTask();
        const auto end = Clock::now();
        const double cpuEnd = ThreadCpuMs();
        // The grid is shown between tasks, as the player sees it.
        page.GEEndDisplay();
        QCoreApplication::processEvents();
        if (t < 0) continue;
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        cpu.push_back(cpuEnd - cpuStart);
        shownMs.push_back(std::chrono::duration<double, std::milli>(shell.FaceShownAt - start).count());
        shownCpu.push_back(shell.FaceShownCpuMs - cpuStart);
    }
    Print("GENewTask", hard, page.devicePixelRatioF(), ms, cpu);
    Print("  face on screen", hard, page.devicePixelRatioF(), shownMs, shownCpu);
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitDeclarationsUnit();
    GlobalParams.iTimeMult = 10;
    Random::SetSeed(2024);
    TTimingShell shell;
    TFacesPage page;
    page.SetShell(&shell);
    page.resize(623, 329);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page)) return 1;
    page.StartRun();
    for (const bool hard : {false, true}) Run(page, shell, hard);
    return 0;
}
