#pragma once
// TExercisePage: the base of every page of the main notebook. A page owns its
// controls and its exercise; it knows the shell only through IKogShell. The
// shell drives the exercise through the operations below; the steps every
// exercise shares (the save offer before an option change restarts the run,
// remembering the options a run is played with, starting the run
// statistics) are done here, so no page can get their order wrong.
#include "declarations.h"
#include "kinds.h"
#include "shell_interface.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace kog {

// A numbered marker of the instruction picture and the control it explains;
// no control means the next-button of the bottom strip.
struct TInstructionMarker {
    int Number = 0;
    const QWidget *Target = nullptr;
};

// How the hint window lays out the steps of a page.
enum THintLayout : std::uint8_t {
    hlBesidePicture,  // the instruction picture at the left, the steps beside it
    hlWithoutPicture, // the steps at the right, no picture
    hlSmallBox,       // the steps alone, in a smaller box at the top left
};

// One of the exercise's own options as the settings file keeps it: its key
// (unique among all exercises) and its value as text.
struct TOwnOption {
    QString Key;
    QString Value;
};

class TExercisePage : public QWidget {
    Q_OBJECT
public:
    // A page of the notebook where no exercise lives.
    explicit TExercisePage(int pageIndex, QWidget *parent = nullptr);
    // The page of an exercise kind.
    explicit TExercisePage(TVELTstArt kind, QWidget *parent = nullptr);
    ~TExercisePage() override;

    int PageIndex() const { return FPageIndex; }
    // The exercise of the page; only meaningful when HasExercise().
    TVELTstArt Kind() const { return FKind; }
    bool HasExercise() const { return FHasExercise; }
    // The shell the page talks to; nullptr gives the page a do-nothing shell.
    void SetShell(IKogShell *shell);

    // ---- driven by the shell
    // Starts the exercise afresh: the options the controls show now become
    // the options of the new run, then the exercise's own start.
    void StartRun();
    // The first showing of the main window (memorise text also resets its
    // time factor); by default a fresh run.
    virtual void FirstShow() { StartRun(); }
    // The next-button was pressed while the page is shown, before the run
    // clock starts: false keeps the page as it is (what it needs for a task
    // is missing, and it has told the player).
    virtual bool TaskCanStart() { return true; }
    // The next-button was pressed while the page is shown: the next task.
    virtual void NewTask() {}
    // The display timer fired while the page is shown.
    virtual void DisplayTimerTick() {}
    // The card field: a game is under way (neither freshly dealt nor solved).
    virtual bool GameInPlay() const { return false; }
    // The intermediate test: leave it without checking the answers.
    virtual void LeaveWithoutCheck() {}
    // Numbered markers of the instruction picture. A page without markers
    // has no instruction picture.
    virtual QList<TInstructionMarker> InstructionMarkers() const { return {}; }
    // The numbered steps the hint window shows for the page, one line each,
    // and how it lays them out (a page with instruction markers has its
    // picture beside them). A page without steps has no page in the hint
    // window, which then keeps the page it showed before.
    virtual QStringList HintSteps() const { return {}; }
    virtual THintLayout HintLayout() const { return hlBesidePicture; }

    // ---- a task on screen
    // From the next-button until the task is answered (or the run ends) a
    // task is shown: the option controls of the page then take no key, no
    // click and no focus, so nothing the player types for the answer can
    // change a setting. The shell marks the start and the end.
    bool TaskShown() const { return FTaskShown; }
    void SetTaskShown(bool Shown);
    // The controls that change an option of the exercise (with their inner
    // widgets: the buttons of a radio group, the edit of a spin box).
    virtual QList<QWidget *> OptionControls() const { return {}; }
    bool IsOptionControl(const QWidget *w) const;
    // The focus goes where the answer will be typed now; while there is no
    // such place (the task is still being shown) to the page itself, which
    // takes no key.
    virtual void FocusAnswerPlace();

    // ---- what a screen reader says
    // While a task is shown: what is to be memorised or done, in words (the
    // string, the numbers, the words, or what to look at); empty when the
    // display is over and the answer is due. The shell lets the control
    // that has the focus carry it, so a screen reader reads it out.
    virtual QString SpokenTask() const { return {}; }
    // The right answer to the last task in words, for the feedback after a
    // wrong answer ("Leider falsch, richtig war: …"); empty when there is no
    // single answer to name.
    virtual QString SpokenSolution() const { return {}; }

    // ---- the settings record
    // The options as the controls show them now, in the stored encoding;
    // FTmSec is left at -1 (the count-down belongs to the shell).
    virtual void GetEinstellDta(TVELPTstEinstellDta &rec) const;
    // The options the current run was started with, in the same encoding.
    const TVELPTstEinstellDta &RunEinstellDta() const { return FRunEinstellDta; }

    // ---- the exercise's own options in the settings file
    // The options as the controls show them, each under its key; none for a
    // page without options.
    virtual QList<TOwnOption> OwnOptions() const { return {}; }
    // Puts options read from the settings file into the controls, before the
    // page's next run starts. A key that is missing or a value the control
    // cannot show leaves that control as it is (its design value).
    virtual void RestoreOwnOptions(const QHash<QString, QString> &Values) { Q_UNUSED(Values); }

signals:
    // The player changed an option of the exercise (the run restarted with it).
    void OwnOptionsChanged();

protected:
    IKogShell &Shell() const { return *FShell; }
    // Reports an answer to the shell and tells whether the task answered is
    // still the current one afterwards. The report lets pending events run;
    // among them the count-down can end and start the run afresh, or a new
    // task can start. The steps a page takes after the report (framing the
    // solution, showing the face again, the next-button) belong to the task
    // answered, so a page takes them only when this returns true.
    bool ReportAnswerOfCurrentTask(const TAnswerOutcome &Outcome);
    // An option control of the page changed: first the shell offers to save
    // the run being left (with the options it was played with), then the
    // page restarts with the new options.
    void OptionsChanged();
    // The restart after an option change; a fresh run by default.
    virtual void ChangeOptions() { StartRun(); }
    // The exercise's own start of a run (the engine's StartRun and the page).
    virtual void DoStartRun() {}
    // Starts the run statistics of a new run with the page's level caption;
    // EngineRec carries the values the score weighting reads.
    void StartRunStatistics(int StartLevelSum, int FixedLevel, const TVELPTstEinstellDta &EngineRec) const;
    // A stored option read back: true and Value set when Key holds a whole
    // number from Lo to Hi, or "0" or "1" for a switch.
    static bool OptionInt(const QHash<QString, QString> &Values, const QString &Key, int Lo, int Hi, int &Value);
    static bool OptionBool(const QHash<QString, QString> &Values, const QString &Key, bool &Value);

private:
    int FPageIndex;
    TVELTstArt FKind = ttMT;
    bool FHasExercise = false;
    std::unique_ptr<IKogShell> FNullShell;
    IKogShell *FShell;
    TVELPTstEinstellDta FRunEinstellDta;
    bool FTaskShown = false;
    // Counts the starts of runs and tasks; an answer's report compares it
    // before and after.
    std::uint64_t FTaskStamp = 0;
    // Keeps keys, clicks and the focus off the option controls while a task is shown.
    QObject *FOptionGuard = nullptr;
};

// Gives a control its object name and hands it back.
template <class W> W *Named(W *w, const char *name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace kog
