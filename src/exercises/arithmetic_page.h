#pragma once
// TArithmeticPage: page "Test 6", the arithmetic exercise. A column of numbers
// (or prices in shopping mode) is shown for a time that grows with it, then
// hidden; the player types the sum.
#include "arithmetic_engine.h"
#include "declarations.h"
#include "exercise_page.h"
#include "release_button.h"

#include <QSpinBox>
#include <QValidator>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kog {

class TVELGradientPanel;
class TVELPaintedPicture;
class TVELShape;

// TVELSpinEdit: a spin box that tells when its up or down button (or an arrow
// key or the wheel) changed the value, apart from typing and the program.
class TVELSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;
    void stepBy(int steps) override;

signals:
    void Stepped();
};

// TArithmeticAnswerValidator: holds the answer field to the characters the
// engine takes, pasted text included.
class TArithmeticAnswerValidator : public QValidator {
    Q_OBJECT
public:
    TArithmeticAnswerValidator(const TArithmeticEngine &Engine, QObject *parent)
        : QValidator(parent), FEngine(Engine) {}
    State validate(QString &input, int &pos) const override;

private:
    const TArithmeticEngine &FEngine;
};

class TArithmeticPage : public TExercisePage {
    Q_OBJECT
public:
    explicit TArithmeticPage(QWidget *parent = nullptr);

    TArithmeticEngine &Engine() { return FEngine; }
    const TArithmeticEngine &Engine() const { return FEngine; }

    // Engine operations.
    void ReStartRun();
    void ReChangeOptions();
    void ReNewTask();
    void ReEndDisplay();
    void ReCheckAnswer(int Key);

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

    QGroupBox *grpBxTst5ADTstAbfrAnzg = nullptr;
    TVELPaintedPicture *imgReAbfrAnzgHiGru = nullptr;
    QPlainTextEdit *mmoTst5Anzeige = nullptr;
    QLabel *Label12 = nullptr;
    QLineEdit *edtTst5Abfrage = nullptr;
    QLabel *Label13 = nullptr;
    QLabel *lblTst5Anzeige = nullptr;
    QLabel *lblTst5ADStellenAnzhlAushlAnzg = nullptr;
    TVELSpinEdit *edtTst5AnzStelln = nullptr;
    QCheckBox *cbkT5ADEinkauf = nullptr;
    TVELReleaseButton *btnBestaetTst5 = nullptr;
    TVELGradientPanel *grdT6L = nullptr;
    TVELGradientPanel *grdT6R = nullptr;
    TVELShape *ShpT6Dco1 = nullptr;

public slots:
    void cbkT5ADEinkaufClick();
    void btnBestaetTst5Click();
    void mmoTst5AnzeigeEnter();

protected:
    void DoStartRun() override;
    void ChangeOptions() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The key filter of the answer field: true lets the key through.
    bool edtTst5AbfrageKeyPress(const QKeyEvent &Key) const;
    // Enter in the digits field: a text outside the field's range becomes
    // "2", then the run restarts with the digits.
    void edtTst5AnzStellnKeyDown(int Key);

private:
    // What starting a run and changing the options share.
    void StartRunSteps();
    // The digits field's range: 1..5 in shopping mode, else 1..7. The value
    // is kept in range at once, so no record is built with a value outside.
    void ApplyDigitsRange();
    // The digits of a run as the field shows them.
    int RunDigits() const;
    // An option control changed; ignored while a change is being handled.
    void OptionControlChanged();

    TArithmeticEngine FEngine;
    TArithmeticAnswerValidator *FValidator = nullptr;
    bool FInOptionChange = false;
    // The key last pressed in the answer field (its release answers).
    int FAnswerKeyPressed = 0;
};

} // namespace kog
