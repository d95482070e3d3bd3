#pragma once
// TBubblePage: page "Test 3", the bubble-count exercise. Bubbles scattered
// over a pond of ten lines are shown briefly; the player types how many
// there were.
#include "bubble_count_engine.h"
#include "exercise_page.h"
#include "release_button.h"

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace kog {

class TVELGradientPanel;
class TVELPaintedPicture;
class TVELShape;
class TVELSolutionNote;

class TBubblePage : public TExercisePage {
    Q_OBJECT
public:
    explicit TBubblePage(QWidget *parent = nullptr);

    TBubbleCountEngine &Engine() { return FEngine; }

    // Engine operations.
    void SFStartRun();
    void SFNewTask();
    void SFEndDisplay();
    void SFCheckAnswer(int Key);
    // Empties the ten pond lines.
    void ClearTGrAnzeige();
    // The ten pond lines as shown now, line 1 first.
    QStringList ShownPond() const;

    // Shell hooks.
    void NewTask() override;
    QList<TOwnOption> OwnOptions() const override;
    void RestoreOwnOptions(const QHash<QString, QString> &Values) override;
    void DisplayTimerTick() override;
    QList<TInstructionMarker> InstructionMarkers() const override;
    QStringList HintSteps() const override;
    QList<QWidget *> OptionControls() const override;
    void FocusAnswerPlace() override;
    QString SpokenTask() const override;
    QString SpokenSolution() const override;

    QGroupBox *grpBxKrzzt21 = nullptr;
    QFrame *Panel3 = nullptr;
    TVELPaintedPicture *imgT3GrTeich = nullptr;
    QLabel *lblTGr_1 = nullptr;
    QLabel *lblTGr_2 = nullptr;
    QLabel *lblTGr_3 = nullptr;
    QLabel *lblTGr_4 = nullptr;
    QLabel *lblTGr_5 = nullptr;
    QLabel *lblTGr_6 = nullptr;
    QLabel *lblTGr_7 = nullptr;
    QLabel *lblTGr_8 = nullptr;
    QLabel *lblTGr_9 = nullptr;
    QLabel *lblTGr_10 = nullptr;
    QGroupBox *grpBx2Tst2 = nullptr;
    QLabel *lblKzzt2Zeichn = nullptr;
    QLineEdit *edtKzzt2Zeichn = nullptr;
    QGroupBox *grpBx1Tst3 = nullptr;
    QLabel *lblKzzt2GesehnMsg = nullptr;
    QLineEdit *EdtKzzt2GesehnAbfr = nullptr;
    TVELReleaseButton *btnTst2Bestaetigen = nullptr;
    TVELGradientPanel *grdT3L = nullptr;
    TVELGradientPanel *grdT3R = nullptr;
    TVELShape *ShpT3Dco1 = nullptr;
    TVELPaintedPicture *imgT3GrFrsch = nullptr;
    // After a wrong count: how many bubbles there were.
    TVELSolutionNote *lblSFLoesung = nullptr;

public slots:
    void btnTst2BestaetigenClick();

protected:
    void DoStartRun() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Puts the pond of the task into the ten lines, in one font that lets
    // every bubble be seen.
    void ShowTGrAnzeige();

    TBubbleCountEngine FEngine;
    std::array<QLabel *, TBubbleCountEngine::PondLines> FPondLabels{};
    // The key last pressed in the answer field (its release answers).
    int FAnswerKeyPressed = 0;
};

} // namespace kog
