#pragma once
// TNameTextsPage: page "Test 4", name texts. A story full of names is shown
// for a fixed reading time, then twenty questions follow one at a time; each
// offers five names and the player ticks those that stood in the story.
#include "declarations.h"
#include "exercise_page.h"
#include "name_texts_engine.h"
#include "release_button.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;

namespace kog {

class TVELSolutionNote;

class TNameTextsPage : public TExercisePage {
    Q_OBJECT
public:
    explicit TNameTextsPage(QWidget *parent = nullptr);
    ~TNameTextsPage() override;

    TNameTextsEngine &Engine() { return FEngine; }
    const TNameTextsEngine &Engine() const { return FEngine; }
    // The folder that holds the folder TT with the stories; the game's
    // folder unless a test points elsewhere.
    void SetTextFolder(const QString &Folder) { FTextFolder = Folder; }
    QString TextFolder() const;

    // The reading time: iTimeMult × 560 + 10000 ms.
    static int ReadingTimeMs(int TimeMult) { return TimeMult * 560 + 10000; }

    // Engine operations.
    void NTStartRun();
    void NTChangeOptions();
    void NTNewTask();
    void NTEndDisplay();
    void NTShowQuestion();
    void NTCheckAnswer();

    // Shell hooks.
    bool TaskCanStart() override;
    void NewTask() override;
    void DisplayTimerTick() override;
    void GetEinstellDta(TVELPTstEinstellDta &rec) const override;
    QList<TOwnOption> OwnOptions() const override;
    void RestoreOwnOptions(const QHash<QString, QString> &Values) override;
    // The steps of the hint window; the page has no instruction picture.
    QStringList HintSteps() const override;
    QList<TInstructionMarker> InstructionMarkers() const override;
    QList<QWidget *> OptionControls() const override;
    QString SpokenTask() const override;
    QString SpokenSolution() const override;

    QStackedWidget *NtbkTxt = nullptr;
    QWidget *p0 = nullptr;
    QWidget *p1 = nullptr;
    QPlainTextEdit *mmoTxt = nullptr;
    QLabel *Label21 = nullptr;
    QGroupBox *GrpBxFrage = nullptr;
    std::array<QCheckBox *, TNameTextsEngine::BoxCount> ChkBxFrage{};
    TVELReleaseButton *btnTst3AntwBestaet = nullptr;
    TVELReleaseButton *btnTst3NaechstFrage = nullptr;
    TVELReleaseButton *Button1 = nullptr;
    TVELReleaseButton *Button2 = nullptr;
    QLabel *lblTstNrTst3 = nullptr;
    QLineEdit *EdtTxtNrTst3 = nullptr;
    QLabel *Label22 = nullptr;
    // "Frage n von 20" while the questions are answered.
    QLabel *lblNTFrageNr = nullptr;
    // After a wrong answer: the names that stood in the story.
    TVELSolutionNote *lblNTLoesung = nullptr;

public slots:
    void btnTst3AntwBestaetClick();
    void btnTst3NaechstFrageClick();
    void Button1Click();
    void Button2Click();
    // The text-number field was left: a text that is not 1..3 becomes "1";
    // a different story restarts the run through the shell's option change.
    void EdtTxtNrTst3Exit();

protected:
    void DoStartRun() override;
    void ChangeOptions() override;

private:
    // The settings record of the page and the start of the run statistics.
    void StartStatistics();
    // The story the field chooses (TextNoOf); the field then shows it.
    int FieldTextNo();
    // After a wrong answer: the boxes with the names of the story stand out
    // and the note names them; the next question takes both away.
    void ShowSolution();
    void HideSolution();

    TNameTextsEngine FEngine;
    QString FTextFolder;
};

} // namespace kog
