#pragma once
// TMemoriseTextPage: page "Test 1", the memorise-text exercise. A string is
// shown for a time that grows with its length, then hidden; the player types
// it from memory.
#include "declarations.h"
#include "exercise_page.h"
#include "memorise_text_engine.h"
#include "release_button.h"

#include <QLabel>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace kog {

class TVELGradientPanel;
class TVELPaintedPicture;
class TVELShape;

// The label that shows the string; it reports each paint with or without
// text, so the time the string is really visible can be measured. After a
// wrong answer it frames the first character the answer got wrong.
class TVELDisplayLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // Frames the character at Index (the text's length: the place after
    // its end); -1 frames none.
    void SetMarkedChar(int Index);
    int MarkedChar() const { return FMarkedChar; }
    // Where the framed character stands in the label.
    QRectF MarkedCell() const;

signals:
    void Painted(bool withText);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int FMarkedChar = -1;
};

class TMemoriseTextPage : public TExercisePage {
    Q_OBJECT
public:
    explicit TMemoriseTextPage(QWidget *parent = nullptr);

    TVELTxtOptionTst0 GetTst0WoMo() const;
    TMemoriseTextEngine &Engine() { return FEngine; }

    // Engine operations.
    void MTStartRun(TVELTxtOptionTst0 Kind);
    void MTChangeOptions(bool Visual);
    void MTNewTask(TVELTxtOptionTst0 Kind);
    void MTEndDisplay();
    void MTCheckAnswer(int Key);

    // Shell hooks.
    void FirstShow() override;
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

    QLabel *lblMsg = nullptr;
    TVELDisplayLabel *lblAnzeige = nullptr;
    QLabel *lblGesehen = nullptr;
    QLineEdit *edtKurzzeit = nullptr;
    TVELReleaseButton *btnBestaetTst0 = nullptr;
    QGroupBox *GrpBxTst0MerkTxtArt = nullptr;
    QRadioButton *rbTst0OptnPseudowo = nullptr;
    QRadioButton *rbTst0OptnBuchst = nullptr;
    QRadioButton *rbTst0OptnZahlen = nullptr;
    QRadioButton *rbTst0OptnBuUZahlen = nullptr;
    QFrame *pnlVisuellTst0 = nullptr;
    QCheckBox *chkVisuellTst0 = nullptr;
    TVELGradientPanel *grdT1L = nullptr;
    TVELGradientPanel *grdT1R = nullptr;
    TVELShape *ShpT1Dco1 = nullptr;
    TVELPaintedPicture *imtT1MTBustDeco = nullptr;

public slots:
    void Tst0GrpBxChangeWoMo();
    void chkVisuellTst0Click();
    void btnBestaetTst0Click();

protected:
    void DoStartRun() override;
    void ChangeOptions() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Only the chosen kind of text is a Tab stop.
    void KindTabStop();
    // What starting a run and changing the options share: the engine
    // starts afresh, the displays are cleared and the run statistics start.
    void StartRunSteps(TVELTxtOptionTst0 Kind);
    TVELTxtOptionTst0 FRunKind = Tst0OptnPseudoWo;
    TMemoriseTextEngine FEngine;
};

} // namespace kog
