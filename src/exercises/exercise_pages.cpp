/*
 * Builds the option controls of the exercise pages. Each page constructor passes its page number
 * to TExercisePage, then creates its labels, check boxes, spin boxes, line edits and combo box as
 * children, names them through Named and places them at fixed pixel positions. Pages 2 and 11 add
 * no controls. TVELRadioGroup puts radio buttons into a captioned group box laid out as a grid,
 * keeps them in item order and reports the checked one as an item index. The controls are public
 * fields, so code outside the page reads and sets them directly.
 */
#include "exercise_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kog {

// ---------------------------------------------------------------- page 1

TFacesPage::TFacesPage(QWidget *parent) : TExercisePage(1, parent) {
    // The frame is the label's parent, so the label's geometry (10, 10) is measured from the
    // frame's corner, not the page's.
    pnlT2Anzeig = Named(new QFrame(this), "pnlT2Anzeig");
    pnlT2Anzeig->setGeometry(10, 60, 90, 80);
    imgAbfragGesicht = Named(new QLabel(pnlT2Anzeig), "imgAbfragGesicht");
    imgAbfragGesicht->setGeometry(10, 10, 70, 60);
    grpBxTst1 = Named(new QGroupBox(this), "grpBxTst1");
    grpBxTst1->setGeometry(10, 250, 100, 44);
    // The check box lives inside grpBxTst1, so its position (6, 12) is relative to the group box.
    chkLevelTst1 = Named(new QCheckBox(QStringLiteral("Stufe 2"), grpBxTst1), "chkLevelTst1");
    chkLevelTst1->setGeometry(6, 12, 90, 24);
}

// ---------------------------------------------------------------- page 2

TBubblePage::TBubblePage(QWidget *parent) : TExercisePage(2, parent) {}

// ---------------------------------------------------------------- page 3

TNameTextsPage::TNameTextsPage(QWidget *parent) : TExercisePage(3, parent) {
    lblTstNrTst3 = Named(new QLabel(QStringLiteral("Text Nr( 1..3):"), this), "lblTstNrTst3");
    lblTstNrTst3->setGeometry(16, 270, 150, 26);
    EdtTxtNrTst3 = Named(new QLineEdit(QStringLiteral("1"), this), "EdtTxtNrTst3");
    // One character at most: with the default "1", typing replaces the digit rather than adding a
    // second one.
    EdtTxtNrTst3->setMaxLength(1);
    EdtTxtNrTst3->setGeometry(170, 268, 30, 30);
}

// ---------------------------------------------------------------- page 4

TCardFieldPage::TCardFieldPage(QWidget *parent) : TExercisePage(4, parent) {
    lblMmryGrTst4 = Named(new QLabel(QStringLiteral("Anzahl Reihen(3 - 6):"), this), "lblMmryGrTst4");
    lblMmryGrTst4->setGeometry(10, 292, 230, 28);
    edtMMryGroesse = Named(new QSpinBox(this), "edtMMryGroesse");
    // QSpinBox clamps into the range, so setValue(8) later would show 6; the start value 3 is the
    // lowest row count.
    edtMMryGroesse->setRange(3, 6);
    edtMMryGroesse->setValue(3);
    edtMMryGroesse->setGeometry(240, 290, 56, 32);
    chkMMryAbstrakt = Named(new QCheckBox(QStringLiteral("Graphik"), this), "chkMMryAbstrakt");
    chkMMryAbstrakt->setGeometry(310, 292, 120, 28);
}

// ---------------------------------------------------------------- page 5

TArithmeticPage::TArithmeticPage(QWidget *parent) : TExercisePage(5, parent) {
    lblTst5ADStellenAnzhlAushlAnzg =
        Named(new QLabel(QStringLiteral("Stellen(1..5):"), this), "lblTst5ADStellenAnzhlAushlAnzg");
    lblTst5ADStellenAnzhlAushlAnzg->setGeometry(380, 200, 150, 28);
    edtTst5AnzStelln = Named(new QSpinBox(this), "edtTst5AnzStelln");
    edtTst5AnzStelln->setRange(1, 7);
    // Starts at the lowest value the spin box allows.
    edtTst5AnzStelln->setValue(1);
    edtTst5AnzStelln->setGeometry(530, 198, 56, 32);
    cbkT5ADEinkauf = Named(new QCheckBox(QStringLiteral("Einkaufsmodus"), this), "cbkT5ADEinkauf");
    // The tool tip is the only hint on the page that this mode uses decimal numbers.
    cbkT5ADEinkauf->setToolTip(QStringLiteral("Mit Kommazahlen"));
    cbkT5ADEinkauf->setGeometry(380, 240, 200, 28);
}

// ---------------------------------------------------------------- page 6

TGraphicPage::TGraphicPage(QWidget *parent) : TExercisePage(6, parent) {
    grpBxTst6 = Named(new QGroupBox(this), "grpBxTst6");
    grpBxTst6->setGeometry(10, 250, 100, 44);
    ChkLvlTst6 = Named(new QCheckBox(QStringLiteral("Stufe 2"), grpBxTst6), "ChkLvlTst6");
    ChkLvlTst6->setGeometry(6, 12, 90, 24);
}

// ---------------------------------------------------------------- page 7

TWordListPage::TWordListPage(QWidget *parent) : TExercisePage(7, parent) {
    // Three items in three columns put every button in grid row 0 (i / 3 is 0 for i 0..2), so they
    // sit side by side.
    RGrpTst7 = Named(new TVELRadioGroup(QStringLiteral(" Art: "),
                                        {QStringLiteral("Objekte     "), QStringLiteral("Namen"), QStringLiteral("Vokab./E")},
                                        3, this),
                     "RGrpTst7");
    RGrpTst7->setGeometry(200, 262, 300, 56);
    // Without this no button is checked and ItemIndex() would return -1; SetItemIndex does not
    // emit Clicked.
    RGrpTst7->SetItemIndex(0);
    cmbBxT7AbfragListnLaengLvl = Named(new QComboBox(this), "cmbBxT7AbfragListnLaengLvl");
    cmbBxT7AbfragListnLaengLvl->addItems({QStringLiteral("leicht"), QStringLiteral("mittel"), QStringLiteral("schwer")});
    cmbBxT7AbfragListnLaengLvl->setCurrentIndex(0);
    cmbBxT7AbfragListnLaengLvl->setGeometry(506, 276, 100, 32);
    grpBx1Tst7 = Named(new QGroupBox(QStringLiteral("Zwischentest: "), this), "grpBx1Tst7");
    grpBx1Tst7->setGeometry(10, 262, 180, 56);
    // The check box is a child of the "Zwischentest: " group box, placed below its caption at (10,
    // 22).
    ChkZwTstTst7 = Named(new QCheckBox(QStringLiteral("ein"), grpBx1Tst7), "ChkZwTstTst7");
    ChkZwTstTst7->setToolTip(QStringLiteral("Zusätzlicher Schwierigkeitsgrad: Ablenkung trainieren"));
    // The QCheckBox selector limits the yellow ground to this check box.
    ChkZwTstTst7->setStyleSheet(QStringLiteral("QCheckBox { background: yellow; }"));
    ChkZwTstTst7->setGeometry(10, 22, 80, 26);
}

// ---------------------------------------------------------------- page 11

TIntermediatePage::TIntermediatePage(QWidget *parent) : TExercisePage(11, parent) {}

// ---------------------------------------------------------------- radio group

TVELRadioGroup::TVELRadioGroup(const QString &caption, const QStringList &items, int columns, QWidget *parent)
    : QWidget(parent) {
    // Zero margins let the group box fill the whole widget, so setGeometry on the radio group
    // sizes the box itself.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    FBox = new QGroupBox(caption, this);
    outer->addWidget(FBox);
    auto *grid = new QGridLayout(FBox);
    grid->setContentsMargins(4, 2, 4, 2);
    for (int i = 0; i < items.size(); ++i) {
        auto *rb = new QRadioButton(items.at(i), FBox);
        rb->setObjectName(QStringLiteral("item%1").arg(i));
        // Item i goes to row i / columns and column i % columns: with 5 items in 2 columns, item 4
        // lands in row 2, column 0. qMax(1, columns) avoids dividing by zero and puts every item
        // on its own row when columns is 0 or less.
        grid->addWidget(rb, i / qMax(1, columns), i % qMax(1, columns));
        // FButtons keeps the order of items, so a list index is an item index.
        FButtons << rb;
        // clicked fires only on user activation or click(), not on setChecked, so SetItemIndex
        // changes the selection silently.
        connect(rb, &QRadioButton::clicked, this, &TVELRadioGroup::Clicked);
    }
}

// Radio buttons with the same parent are auto-exclusive, so at most one is checked; the loop
// returns its index, or -1 when none is checked or the group is empty.
int TVELRadioGroup::ItemIndex() const {
    for (int i = 0; i < FButtons.size(); ++i)
        if (FButtons.at(i)->isChecked()) return i;
    return -1;
}

// Out-of-range indexes, -1 included, are ignored, so this cannot clear the selection; checking one
// button unchecks the one checked before.
void TVELRadioGroup::SetItemIndex(int index) {
    if (index >= 0 && index < FButtons.size()) FButtons.at(index)->setChecked(true);
}

int TVELRadioGroup::Count() const { return static_cast<int>(FButtons.size()); }

// QList::value returns nullptr for an index outside the list instead of failing.
QRadioButton *TVELRadioGroup::Button(int index) const { return FButtons.value(index); }

} // namespace kog
