#pragma once
// The main window with its data module, as the shell and end-to-end tests
// need it: program-wide data back at its start-up state, an empty data
// folder and settings file, a seeded random source, and no hook that an
// earlier test left set.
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
    // The ways a player chooses an exercise.
    enum class TWay {
        Usual,          // its tab, or its entry in "Weitere Übungen" when it has no tab
        Tab,            // a click on its tab
        Menu,           // its entry in the menu
        SelectionPanel, // its label on the selection panel
    };

    // Both put the class-level hooks back (ResetHooks).
    TMainWindowFixture();
    ~TMainWindowFixture();
    TMainWindowFixture(const TMainWindowFixture &) = delete;
    TMainWindowFixture &operator=(const TMainWindowFixture &) = delete;

    // Clears the data folder and the settings file, resets the program-wide
    // data and creates the window (not shown) with its data module. Hooks a
    // test set before stay.
    void Create(quint32 Seed = 4711, bool ClearFiles = true);
    // Shows the window and waits until it is active; false when it never was.
    bool Show();
    // Create() and Show() without the hint window's offer on entering an exercise.
    bool Start();
    // Destroys the window and its data module and puts the hooks back.
    void Destroy();

    // Chooses the exercise of a kind as the player does; the next-button is
    // still due (the delays of the page change and of the reset run). Returns
    // the page then shown, nullptr when it is not the kind's page.
    TExercisePage *Choose(TVELTstArt kind, TWay way = TWay::Usual);
    // Lets the pending delays of the next-button pass (their slots are called
    // instead of waiting): after a page change or a reset it is back. True
    // when the next-button is enabled then.
    bool Settle();
    // Choose() and Settle(): the exercise shown with its next-button back.
    // Returns the page as its own class; nullptr when it is not shown or
    // its next-button did not come back.
    template <class P = TExercisePage> P *Enter(TVELTstArt kind, TWay way = TWay::Usual) {
        TExercisePage *page = Choose(kind, way);
        return page && Settle() ? dynamic_cast<P *>(page) : nullptr;
    }

    TfrmMain *Window() const { return FWindow.get(); }
    TLDM1 *Data() const { return FData.get(); }
    // The page of an exercise kind, as its own class (nullptr when it is another).
    template <class P> P *PageOf(TVELTstArt kind) const {
        return dynamic_cast<P *>(FWindow->Page(GetPageIdx4TstArt(kind)));
    }
    // Rows of the results table as a fresh data module reads them from the file.
    static int StoredRows();

    // Puts every class-level hook a test may set back to its start: the
    // handlers called when a dialog shows, the file choosers (a file dialog
    // a test did not script fails it), the test-end dialog's opener, the
    // hint window's hooks and the hint and help windows themselves. The
    // dialog service stays with its owner (TScriptedDialogs gives it back).
    static void ResetHooks();

private:
    void DestroyWindow();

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
