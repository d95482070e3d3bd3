#pragma once
// Pages of exercises that are not playable yet: each holds the option
// controls of its exercise, so the settings record of the exercise can be
// built, and nothing else. Each is replaced by the exercise's real page.
#include "declarations.h"
#include "exercise_page.h"

class QRadioButton;
class QCheckBox;
class QGroupBox;
class QSpinBox;
class QComboBox;
class QLineEdit;
class QLabel;
class QFrame;

namespace kog {

// Page 1, "Test 2": faces.
class TFacesPage : public TExercisePage {
    Q_OBJECT
public:
    explicit TFacesPage(QWidget *parent = nullptr);
    void GetEinstellDta(TVELPTstEinstellDta &rec) const override;
    QFrame *pnlT2Anzeig = nullptr;
    QLabel *imgAbfragGesicht = nullptr;
    QGroupBox *grpBxTst1 = nullptr;
    QCheckBox *chkLevelTst1 = nullptr;
};

// Page 3, "Test 4": name texts.
class TNameTextsPage : public TExercisePage {
    Q_OBJECT
public:
    explicit TNameTextsPage(QWidget *parent = nullptr);
    void GetEinstellDta(TVELPTstEinstellDta &rec) const override;
    QLabel *lblTstNrTst3 = nullptr;
    QLineEdit *EdtTxtNrTst3 = nullptr;
};

// Page 4, "Test 5": card field.
class TCardFieldPage : public TExercisePage {
    Q_OBJECT
public:
    explicit TCardFieldPage(QWidget *parent = nullptr);
    void GetEinstellDta(TVELPTstEinstellDta &rec) const override;
    QLabel *lblMmryGrTst4 = nullptr;
    QSpinBox *edtMMryGroesse = nullptr;
    QCheckBox *chkMMryAbstrakt = nullptr;
};

// Page 5, "Test 6": arithmetic.
class TArithmeticPage : public TExercisePage {
    Q_OBJECT
public:
    explicit TArithmeticPage(QWidget *parent = nullptr);
    void GetEinstellDta(TVELPTstEinstellDta &rec) const override;
    QLabel *lblTst5ADStellenAnzhlAushlAnzg = nullptr;
    QSpinBox *edtTst5AnzStelln = nullptr;
    QCheckBox *cbkT5ADEinkauf = nullptr;
};

// Page 6, "Test 7": graphic recognition.
class TGraphicPage : public TExercisePage {
    Q_OBJECT
public:
    explicit TGraphicPage(QWidget *parent = nullptr);
    void GetEinstellDta(TVELPTstEinstellDta &rec) const override;
    QGroupBox *grpBxTst6 = nullptr;
    QCheckBox *ChkLvlTst6 = nullptr;
};

} // namespace kog
