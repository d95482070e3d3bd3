#pragma once
// TIntermediatePage: page "Zwischentest0", the intermediate arithmetic test.
// The word list puts it between showing its words and letting the player
// choose them: five additions of two digits that must all be solved before
// the word list goes on. It has no score and no level of its own; the run of
// the word list goes on while it is shown.
#include "exercise_page.h"
#include "intermediate_test_engine.h"
#include "release_button.h"

#include <array>

class QFrame;
class QLabel;
class QLineEdit;

namespace kog {

class TIntermediatePage : public TExercisePage {
    Q_OBJECT
public:
    explicit TIntermediatePage(QWidget *parent = nullptr);

    TIntermediateTestEngine &Engine() { return FEngine; }
    // The test is shown and not yet left.
    bool Active() const { return FActive; }
    int RueckTabNo() const { return ZwTstRueckTabNo; }

    // Shows the test; TabNo is the tab of the exercise it returns to.
    void StartZwTst(int TabNo);
    // Leaves the test, after checking the sums when Check is set (then only
    // when all are right).
    void FinishZwTst(bool Check);
    // Checks the five sums; shows the first wrong line when there is one.
    bool CheckZwTst();

    // The run was reset or ran out while the test is shown.
    void LeaveWithoutCheck() override;

    // The answer edit of line 1..5.
    QLineEdit *AnswerEdit(int Line) const;
    // The sum of a line as a screen reader says it ("3 + 4 =").
    QString SpokenSum(int Line) const;

    QLabel *lblZwTst0UberschrGr = nullptr;
    QLabel *lblZwTstBitteAusrech = nullptr;
    QLabel *lblZwTst0ZwUeberschr = nullptr;
    QLabel *lblZwTst0NrBez1 = nullptr;
    QLabel *lblZwTst0NrBez2 = nullptr;
    QLabel *lblZwTst0NrBez3 = nullptr;
    QLabel *lblZwTst0NrBez4 = nullptr;
    QLabel *lblZwTst0NrBez5 = nullptr;
    QLabel *lblZwTst0AL1 = nullptr;
    QLabel *lblZwTst0AL2 = nullptr;
    QLabel *lblZwTst0AL3 = nullptr;
    QLabel *lblZwTst0AL4 = nullptr;
    QLabel *lblZwTst0AL5 = nullptr;
    QLabel *lblZwTst0Plus1 = nullptr;
    QLabel *lblZwTst0Plus2 = nullptr;
    QLabel *lblZwTst0Plus3 = nullptr;
    QLabel *lblZwTst0Plus4 = nullptr;
    QLabel *lblZwTst0Plus5 = nullptr;
    QLabel *lblZwTst0AR1 = nullptr;
    QLabel *lblZwTst0AR2 = nullptr;
    QLabel *lblZwTst0AR3 = nullptr;
    QLabel *lblZwTst0AR4 = nullptr;
    QLabel *lblZwTst0AR5 = nullptr;
    QLabel *lblZwTst0Gleich1 = nullptr;
    QLabel *lblZwTst0Gleich2 = nullptr;
    QLabel *lblZwTst0Gleich3 = nullptr;
    QLabel *lblZwTst0Gleich4 = nullptr;
    QLabel *lblZwTst0Gleich5 = nullptr;
    QLineEdit *edtZwTst01 = nullptr;
    QLineEdit *edtZwTst02 = nullptr;
    QLineEdit *edtZwTst03 = nullptr;
    QLineEdit *edtZwTst04 = nullptr;
    QLineEdit *edtZwTst05 = nullptr;
    TVELReleaseButton *btnZwTst0Ende = nullptr;
    QFrame *pnlFehlerInZwTst = nullptr;
    QLabel *lblZwTst0TxtFalseZeil = nullptr;
    QLabel *lblZwTst0AnzFalseZeil = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Enter pressed in an answer edit: on to the next line, after line 5 to the button.
    void AnswerEditEnter(QLineEdit *Edit);
    void ShowError(int Line);
    void HideError();

    TIntermediateTestEngine FEngine;
    int ZwTstRueckTabNo = 0;
    bool FActive = false;
    // The controls of the five lines, line 1 first.
    std::array<QLabel *, TIntermediateTestEngine::LineCount> FLeftLabels{};
    std::array<QLabel *, TIntermediateTestEngine::LineCount> FRightLabels{};
    std::array<QLineEdit *, TIntermediateTestEngine::LineCount> FEdits{};
};

} // namespace kog
