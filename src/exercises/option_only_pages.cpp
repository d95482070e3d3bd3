#include "option_only_pages.h"

#include "page_decorations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kog {

// ---------------------------------------------------------------- page 2

TBubblePage::TBubblePage(QWidget *parent) : TExercisePage(ttSF, parent) {}

// ---------------------------------------------------------------- page 3

TNameTextsPage::TNameTextsPage(QWidget *parent) : TExercisePage(ttNT, parent) {
    lblTstNrTst3 = Named(new QLabel(QStringLiteral("Text Nr( 1..3):"), this), "lblTstNrTst3");
    lblTstNrTst3->setGeometry(16, 270, 150, 26);
    EdtTxtNrTst3 = Named(new QLineEdit(QStringLiteral("1"), this), "EdtTxtNrTst3");
    EdtTxtNrTst3->setMaxLength(1);
    EdtTxtNrTst3->setGeometry(170, 268, 30, 30);
}

// ---------------------------------------------------------------- page 7

TWordListPage::TWordListPage(QWidget *parent) : TExercisePage(ttWO, parent) {
    RGrpTst7 = Named(new TVELRadioGroup(QStringLiteral(" Art: "),
                                        {QStringLiteral("Objekte     "), QStringLiteral("Namen"), QStringLiteral("Vokab./E")},
                                        3, this),
                     "RGrpTst7");
    RGrpTst7->setGeometry(200, 262, 300, 56);
    RGrpTst7->SetItemIndex(0);
    cmbBxT7AbfragListnLaengLvl = Named(new QComboBox(this), "cmbBxT7AbfragListnLaengLvl");
    cmbBxT7AbfragListnLaengLvl->addItems({QStringLiteral("leicht"), QStringLiteral("mittel"), QStringLiteral("schwer")});
    cmbBxT7AbfragListnLaengLvl->setCurrentIndex(0);
    cmbBxT7AbfragListnLaengLvl->setGeometry(506, 276, 100, 32);
    grpBx1Tst7 = Named(new QGroupBox(QStringLiteral("Zwischentest: "), this), "grpBx1Tst7");
    grpBx1Tst7->setGeometry(10, 262, 180, 56);
    ChkZwTstTst7 = Named(new QCheckBox(QStringLiteral("ein"), grpBx1Tst7), "ChkZwTstTst7");
    ChkZwTstTst7->setToolTip(QStringLiteral("Zusätzlicher Schwierigkeitsgrad: Ablenkung trainieren"));
    ChkZwTstTst7->setStyleSheet(QStringLiteral("QCheckBox { background: yellow; }"));
    ChkZwTstTst7->setGeometry(10, 22, 80, 26);
}

// ---------------------------------------------------------------- page 11

TIntermediatePage::TIntermediatePage(QWidget *parent) : TExercisePage(ttZwTst1, parent) {}

// ---------------------------------------------------------------- settings records

void TNameTextsPage::GetEinstellDta(TVELPTstEinstellDta &rec) const {
    SetEinstellTstArt(rec, ttNT);
    bool ok = false;
    const int no = EdtTxtNrTst3->text().trimmed().toInt(&ok);
    rec.SetNamensTxtNo(ok ? no : 0);
    SetEinstellWerte(rec, rec.NamensTxtNo(), -1, -1, false, false);
}

}

void TWordListPage::GetEinstellDta(TVELPTstEinstellDta &rec) const {
    SetEinstellTstArt(rec, ttWO);
    rec.SetZwischenTst(ChkZwTstTst7->isChecked());
    rec.SetTstGroesse(
        TT7AbfragListnLaengLvl{static_cast<TT7AbfragListnLaengLvlWert>(cmbBxT7AbfragListnLaengLvl->currentIndex())});
    rec.SetWoArt(static_cast<TVELKOGWortArt>(RGrpTst7->ItemIndex()));
    SetEinstellWerte(rec, rec.WoArt(), rec.TstGroesse().Wert, -1, rec.ZwischenTst(), false);
}

} // namespace kog
