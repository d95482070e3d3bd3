#pragma once
// The main window with its data module, as the shell and end-to-end tests
// need it: program-wide data back at its start-up state, an empty data
// folder and settings file, a seeded random source.
#include "bottom_strip.h"
#include "exercise_page.h"
#include "feedback.h"
#include "main_window.h"
#include "prompt_blinker.h"
#include "result_store.h"
#include "selection_panel.h"

#include <memory>

namespace kog::test {

class TMainWindowFixture {
public:
    // Clears the data folder and the settings file, resets the program-wide
    // data and creates the window (not shown) with its data module.
    void Create(quint32 Seed = 4711, bool ClearFiles = true);
    // Shows the window and waits until it is active; false when it never was.
    bool Show();
    void Destroy();

    TfrmMain *Window() const { return FWindow.get(); }
    TLDM1 *Data() const { return FData.get(); }
    // The page of an exercise kind, as its own class (nullptr when it is another).
    template <class P> P *PageOf(TVELTstArt kind) const {
        return dynamic_cast<P *>(FWindow->Page(GetPageIdx4TstArt(kind)));
    }
    // Rows of the results table as a fresh data module reads them from the file.
    static int StoredRows();

private:
    std::unique_ptr<TfrmMain> FWindow;
    std::unique_ptr<TLDM1> FData;
};

// A page standing in for an exercise: it counts what the shell asks of it
// and answers on request.
class TStandInPage : public TExercisePage {
public:
    // The run statistics start with StartLevelSum and the level caption LevelLabel.
    explicit TStandInPage(TVELTstArt kind, int StartLevelSum = 3, const QString &LevelLabel = QStringLiteral("Länge"))
        : TExercisePage(kind), FStartLevelSum(StartLevelSum), FLevelLabel(LevelLabel) {}
    int starts = 0, tasks = 0, ticks = 0;
    // The stand-in's level: 3 at the start of a run, stepped by each answer.
    TExerciseLevel level{3, NoHighestLevel, true};
    void NewTask() override { ++tasks; }
    void DisplayTimerTick() override { ++ticks; }
    // One step in the hint window, naming the page it stands in for.
    QStringList HintSteps() const override { return {QStringLiteral("(1) ") + NtbkPageCaption(PageIndex())}; }
    void Answer(bool right) {
        level.SetAnswered(false);
        Shell().ReportAnswer(level.Answer(right));
    }

protected:
    void DoStartRun() override;

private:
    int FStartLevelSum;
    QString FLevelLabel;
};

} // namespace kog::test
