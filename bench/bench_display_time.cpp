// Display-time fidelity of the memorise-text exercise: how long the string is
// really on screen, measured from the paint that shows it to the paint that
// clears it, against the time the engine computed. Driven through the real
// main window and its display timer; the event loop runs as in the game.
//
//   QT_QPA_PLATFORM=offscreen build/release/bench/bench_display_time [tasks]
//   xvfb-run -s "-screen 0 1280x1024x24" build/release/bench/bench_display_time [tasks]
#include "declarations.h"
#include "dialog_service.h"
#include "main_window.h"
#include "bottom_strip.h"
#include "feedback.h"
#include "prompt_blinker.h"
#include "selection_panel.h"
#include "memorise_text_page.h"
#include "startup.h"
#include "ini_file.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kog;

namespace {

constexpr double FrameMs = 1000.0 / 60.0; // one 60 Hz frame
constexpr double EarlyLimitMs = -1.0;     // never shorter than computed - 1 ms
constexpr int PauseBetweenTasksMs = 40;

// Runs the event loop until the condition holds or the time is up.
bool WaitUntil(const std::function<bool()> &done, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Runs the event loop for a while, whatever comes.
void Idle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

double Quantile(std::vector<double> sorted, double q) {
    // Nearest rank.
    if (sorted.empty()) return 0;
    std::sort(sorted.begin(), sorted.end());
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// Notes the moment the display timer fires, before the page handles it.
class TTimerProbe : public QObject {
public:
    TTimerProbe(const QElapsedTimer &clock, qint64 &at) : FClock(clock), FAt(at) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Timer && FAt < 0) FAt = FClock.nsecsElapsed();
        return false;
    }

private:
    const QElapsedTimer &FClock;
    qint64 &FAt;
};

struct TModeResult {
    const char *name = "";
    int computedMs = 0;
    int tasks = 0;
    int lost = 0; // tasks whose paints never came
    std::vector<double> errors;        // measured - computed, ms
    std::vector<double> showToTimer;   // show paint to timer event, ms
    std::vector<double> timerToHide;   // timer event to hide paint, ms
    std::vector<double> showToStart;   // show paint to the return of MTNewTask, ms
    bool computedSteady = true;        // the computed time stayed the same
};

TMemoriseTextPage *MemoriseTextPage(TfrmMain &w) {
    return qobject_cast<TMemoriseTextPage *>(w.ExercisePage(ttMT));
}

TModeResult Measure(TfrmMain &w, bool visual, int tasks) {
    TMemoriseTextPage *page = MemoriseTextPage(w);
    QTimer *tmrShowTime = w.Timers().tmrShowTime;
    TModeResult r;
    r.name = visual ? "visuell" : "normal";
    r.tasks = tasks;

    page->chkVisuellTst0->setChecked(visual);
    page->Engine().SetTimeFactor(visual ? TMemoriseTextEngine::VisualTimeFactor
                                        : TMemoriseTextEngine::NormalTimeFactor);
    const TVELTxtOptionTst0 kind = page->GetTst0WoMo();

    QElapsedTimer clock;
    clock.start();
    enum { Off, WaitShow, WaitHide, Done } state = Off;
    qint64 shownAt = -1, hiddenAt = -1, timerAt = -1;
    TTimerProbe probe(clock, timerAt);
    tmrShowTime->installEventFilter(&probe);

    QEventLoop loop;
    const auto conn = QObject::connect(page->lblAnzeige, &TVELDisplayLabel::Painted, page, [&](bool withText) {
        const qint64 now = clock.nsecsElapsed();
        if (state == WaitShow && withText) {
            shownAt = now;
            state = WaitHide;
        } else if (state == WaitHide && !withText) {
            hiddenAt = now;
            state = Done;
            loop.quit();
        }
    });

    // The run clock goes as in play: its one-second tick competes with the display timer.
    w.StartRunClock();
    for (int i = 0; i < tasks; ++i) {
        shownAt = hiddenAt = timerAt = -1;
        state = WaitShow;
        // A fresh run before every task keeps the level, and so the time, the same.
        page->MTStartRun(kind);
        page->MTNewTask(kind);
        const qint64 returnedAt = clock.nsecsElapsed();
        // The time the page computed for this task is what it gave the display timer.
        const int computed = tmrShowTime->interval();
        if (i == 0)
            r.computedMs = computed;
        else if (computed != r.computedMs)
            r.computedSteady = false;

        if (state != Done) {
            QTimer guard;
            guard.setSingleShot(true);
            QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
            guard.start(computed + 3000);
            loop.exec();
        }
        if (state != Done || shownAt < 0) {
            ++r.lost;
        } else {
            const double measured = static_cast<double>(hiddenAt - shownAt) / 1e6;
            r.errors.push_back(measured - computed);
            r.showToStart.push_back(static_cast<double>(returnedAt - shownAt) / 1e6);
            if (timerAt >= 0) {
                r.showToTimer.push_back(static_cast<double>(timerAt - shownAt) / 1e6);
                r.timerToHide.push_back(static_cast<double>(hiddenAt - timerAt) / 1e6);
            }
        }
        state = Off;
        Idle(PauseBetweenTasksMs);
    }
    QObject::disconnect(conn);
    tmrShowTime->removeEventFilter(&probe);
    w.StopRunClock();
    return r;
}

bool TargetsHold(const TModeResult &r) {
    if (r.errors.empty() || r.lost > 0) return false;
    return Quantile(r.errors, 0.99) <= FrameMs && *std::min_element(r.errors.begin(), r.errors.end()) >= EarlyLimitMs;
}

void Print(const std::vector<TModeResult> &results) {
    std::printf("\nDisplay time of the memorise-text string (error = measured - computed, ms)\n");
    std::printf("platform: %s\n\n", qPrintable(QGuiApplication::platformName()));
    std::printf("%-8s %6s %6s %9s %9s %9s %9s %9s  %s\n", "mode", "tasks", "lost", "computed", "median", "p99",
                "min", "max", "targets");
    for (const auto &r : results) {
        const bool ok = TargetsHold(r);
        if (r.errors.empty()) {
            std::printf("%-8s %6d %6d %9d %9s %9s %9s %9s  %s\n", r.name, r.tasks, r.lost, r.computedMs, "-", "-", "-",
                        "-", "FAIL");
            continue;
        }
        std::printf("%-8s %6d %6d %9d %9.3f %9.3f %9.3f %9.3f  %s%s\n", r.name, r.tasks, r.lost, r.computedMs,
                    Quantile(r.errors, 0.5), Quantile(r.errors, 0.99),
                    *std::min_element(r.errors.begin(), r.errors.end()),
                    *std::max_element(r.errors.begin(), r.errors.end()), ok ? "ok" : "FAIL",
                    r.computedSteady ? "" : " (computed time changed)");
    }
    std::printf("\ntargets: p99 error <= %.1f ms (one 60 Hz frame), min error >= %.1f ms\n", FrameMs, EarlyLimitMs);

    std::printf("\nWhere the time goes (median / max, ms):\n");
    std::printf("%-8s %22s %22s %22s\n", "mode", "show paint->task set", "show paint->timer evt", "timer evt->hide paint");
    for (const auto &r : results) {
        auto cell = [](const std::vector<double> &v) {
            if (v.empty()) return QStringLiteral("-");
            return QStringLiteral("%1 / %2")
                .arg(Quantile(v, 0.5), 0, 'f', 3)
                .arg(*std::max_element(v.begin(), v.end()), 0, 'f', 3);
        };
        std::printf("%-8s %22s %22s %22s\n", r.name, qPrintable(cell(r.showToStart)), qPrintable(cell(r.showToTimer)),
                    qPrintable(cell(r.timerToHide)));
    }
}

} // namespace

int main(int argc, char **argv) {
    // A private data folder: the benchmark leaves no settings or results behind.
    QTemporaryDir dataHome;
    if (!dataHome.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 2;
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));

    TKogApplication app(argc, argv);
    int tasks = 100;
    if (argc > 1) tasks = std::max(1, QString::fromLocal8Bit(argv[1]).toInt());

    // Every message box is answered at once; the sound files are missing beside the benchmark.
    SetDialogHandler([](const TDialogRequest &req) {
        std::fprintf(stderr, "[message] %s\n", qPrintable(req.text.simplified()));
        return req.buttons == TMsgDlgButtons::mbYesNo ? TModalResult::mrNo : TModalResult::mrOK;
    });

    try {
        InitUnits();
    } catch (...) {
        std::fprintf(stderr, "start-up failed\n");
        return 2;
    }
    TProgramWindows windows = CreateProgramWindows();
    TfrmMain &w = *windows.frmMain;
    w.show();
    const bool ready = WaitUntil(
        [&] {
            return w.windowHandle() && w.windowHandle()->isExposed() && MemoriseTextPage(w) &&
                   MemoriseTextPage(w)->isVisible() && !w.SelectionPanel()->SlideRunning() &&
                   !w.Timers().tmrBeweg->isActive();
        },
        10000);
    if (!ready) {
        std::fprintf(stderr, "the main window did not come up with the memorise-text page\n");
        DestroyProgramWindows(windows);
        ReleaseSharedIni();
        return 2;
    }
    Idle(500); // let the start-up paints and the selection panel settle

    std::vector<TModeResult> results;
    results.push_back(Measure(w, true, tasks));
    results.push_back(Measure(w, false, tasks));
    Print(results);

    DestroyProgramWindows(windows);
    ReleaseSharedIni();
    const bool allOk = std::all_of(results.begin(), results.end(), TargetsHold);
    return allOk ? 0 : 1;
}
