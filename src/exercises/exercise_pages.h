#pragma once
// The exercise pages with their option controls.
#include "declarations.h"
#include "exercise_page.h"
#include "memorise_text_page.h"

class QRadioButton;
class QCheckBox;
class QGroupBox;
class QSpinBox;
class QComboBox;
class QLineEdit;
class QLabel;
class QFrame;

namespace kog {

class TVELRadioGroup;

// Page 1, "Test 2": faces.
class TFacesPage : public TExercisePage {
    Q_OBJECT
public:
    explicit TFacesPage(QWidget *parent = nullptr);
    QFrame *pnlT2Anzeig = nullptr;
    QLabel *imgAbfragGesicht = nullptr;
    QGroupBox *grpBxTst1 = nullptr;
    QCheckBox *chkLevelTst1 = nullptr;
};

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
    QLabel *lblTstNrTst3 = nullptr;
    QLineEdit *EdtTxtNrTst3 = nullptr;
};

// Page 4, "Test 5": card field.
class TCardFieldPage : public TExercisePage {
    Q_OBJECT
public:
    explicit TCardFieldPage(QWidget *parent = nullptr);
    QLabel *lblMmryGrTst4 = nullptr;
    QSpinBox *edtMMryGroesse = nullptr;
    QCheckBox *chkMMryAbstrakt = nullptr;
};

// Page 5, "Test 6": arithmetic.
class TArithmeticPage : public TExercisePage {
    Q_OBJECT
public:
    explicit TArithmeticPage(QWidget *parent = nullptr);
    QLabel *lblTst5ADStellenAnzhlAushlAnzg = nullptr;
    QSpinBox *edtTst5AnzStelln = nullptr;
    QCheckBox *cbkT5ADEinkauf = nullptr;
};

// Page 6, "Test 7": graphic recognition.
class TGraphicPage : public TExercisePage {
    Q_OBJECT
public:
    explicit TGraphicPage(QWidget *parent = nullptr);
    QGroupBox *grpBxTst6 = nullptr;
    QCheckBox *ChkLvlTst6 = nullptr;
};

// Page 7, "Test 8": word list.
class TWordListPage : public TExercisePage {
    Q_OBJECT
public:
    explicit TWordListPage(QWidget *parent = nullptr);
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

// A group of radio buttons in columns with an item index, as a radio group has.
class TVELRadioGroup : public QWidget {
    Q_OBJECT
public:
    TVELRadioGroup(const QString &caption, const QStringList &items, int columns, QWidget *parent = nullptr);
    int ItemIndex() const;
    void SetItemIndex(int index);
    int Count() const;
    QRadioButton *Button(int index) const;

signals:
    void Clicked();

private:
    QGroupBox *FBox = nullptr;
    QList<QRadioButton *> FButtons;
};

} // namespace kog
