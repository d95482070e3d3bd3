#pragma once
// TWordListPage: page "Test 8", the word-list exercise. A short list of words
// is shown for a time that grows with its length, then a long choice list
// in which the player marks exactly the words that were shown; an
// intermediate arithmetic test can come in between as a distraction.
#include "declarations.h"
#include "exercise_page.h"
#include "release_button.h"
#include "word_list_engine.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QSplitter;

namespace kog {

class TVELRadioGroup;

class TWordListPage : public TExercisePage {
    Q_OBJECT
public:
    // One font for the choice lists of every kind and size: Arial 15 bold,
    // smaller only as far as the largest list needs to show every entry.
    static QFont ChoiceFont();
    explicit TWordListPage(QWidget *parent = nullptr);
    ~TWordListPage() override;

    // The engine works with the shell's vocabulary processor; it is made on
    // first use, once the shell has one.
    TWordListEngine &Engine();
    // The options the controls show.
    TVELKOGWortArt WortArt() const;
    TT7AbfragListnLaengLvlWert ListnLaengLvl() const;
    // A task was shown in this run (the choice list belongs to it).
    bool TaskShown() const { return FTaskShown; }
    // The positions selected in the choice list, ascending.
    QList<int> SelectedPositions() const;

    // Engine operations.
    void WOStartRun();
    void WOChangeOptions();
    void WONewTask();
    void WOEndDisplay();
    void WOCheckAnswer();

    // Shell hooks.
    void NewTask() override;
    void DisplayTimerTick() override;
    QList<TInstructionMarker> InstructionMarkers() const override;
    QStringList HintSteps() const override;
    QList<QWidget *> OptionControls() const override;
    void FocusAnswerPlace() override;
    QString SpokenTask() const override;
    QString SpokenSolution() const override;
    void GetEinstellDta(TVELPTstEinstellDta &rec) const override;
    QList<TOwnOption> OwnOptions() const override;
    void RestoreOwnOptions(const QHash<QString, QString> &Values) override;

    QPlainTextEdit *MmoTst7Praes = nullptr;
    QSplitter *Splitter2 = nullptr;
    QFrame *spltT7 = nullptr;
    QListWidget *ListBxTst7 = nullptr;
    TVELRadioGroup *RGrpTst7 = nullptr;
    QComboBox *cmbBxT7AbfragListnLaengLvl = nullptr;
    QGroupBox *grpBx1Tst7 = nullptr;
    QCheckBox *ChkZwTstTst7 = nullptr;
    TVELReleaseButton *btnTst8Bestaetign = nullptr;
    TVELReleaseButton *btnTWoZeigAufloesg = nullptr;

public slots:
    void ListBxTst7MouseUp();
    void btnTWoZeigAufloesgClick();

protected:
    void DoStartRun() override;
    void ChangeOptions() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What starting a run and changing the options share: the engine starts
    // afresh, the displays are cleared and the run statistics start.
    void StartRunSteps();
    // An option control was used: a new run when an option differs from the run's.
    void OptionControlUsed();
    // Memo beside the choice list (after an answer), or the memo alone while
    // the words are shown.
    void ShowMemoAndList(bool memo, bool list);
    // The grid of the choice list: all entries in view.
    void LayOutChoices();
    // The font of the memo: Arial 15 bold, smaller only as far as the longest
    // shown word needs to fit the memo's width.
    QFont MemoFont(const QStringList &Lines) const;
    // Space and Enter over the choice list; true when the event is used up.
    bool ListKeyEvent(QEvent *event);

    std::unique_ptr<TWordListEngine> FEngine;
    TVELVProc *FEngineVProc = nullptr;
    bool FTaskShown = false;
    int FListKeyPressed = 0;
};

} // namespace kog
