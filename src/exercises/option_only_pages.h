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

namespace kog {

class TVELRadioGroup;

// Page 2, "Test 3": bubble count.
class TBubblePage : public TExercisePage {
    Q_OBJECT
public:
    explicit TBubblePage(QWidget *parent = nullptr);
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

// Page 7, "Test 8": word list.
class TWordListPage : public TExercisePage {
    Q_OBJECT
public:
    explicit TWordListPage(QWidget *parent = nullptr);
    void GetEinstellDta(TVELPTstEinstellDta &rec) const override;
    TVELRadioGroup *RGrpTst7 = nullptr;
    QComboBox *cmbBxT7AbfragListnLaengLvl = nullptr;
    QGroupBox *grpBx1Tst7 = nullptr;
    QCheckBox *ChkZwTstTst7 = nullptr;
};

// Page 11, "Zwischentest0": intermediate arithmetic test.
class TIntermediatePage : public TExercisePage {
    Q_OBJECT
public:
    explicit TIntermediatePage(QWidget *parent = nullptr);
};

} // namespace kog
