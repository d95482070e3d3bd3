#include "option_only_pages.h"

#include "page_decorations.h"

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

TFacesPage::TFacesPage(QWidget *parent) : TExercisePage(ttGE, parent) {
    pnlT2Anzeig = Named(new QFrame(this), "pnlT2Anzeig");
    pnlT2Anzeig->setGeometry(10, 60, 90, 80);
    imgAbfragGesicht = Named(new QLabel(pnlT2Anzeig), "imgAbfragGesicht");
    imgAbfragGesicht->setGeometry(10, 10, 70, 60);
    grpBxTst1 = Named(new QGroupBox(this), "grpBxTst1");
    grpBxTst1->setGeometry(10, 250, 100, 44);
    chkLevelTst1 = Named(new QCheckBox(QStringLiteral("Stufe 2"), grpBxTst1), "chkLevelTst1");
    chkLevelTst1->setGeometry(6, 12, 90, 24);
}

// ---------------------------------------------------------------- page 3

TNameTextsPage::TNameTextsPage(QWidget *parent) : TExercisePage(ttNT, parent) {
    lblTstNrTst3 = Named(new QLabel(QStringLiteral("Text Nr( 1..3):"), this), "lblTstNrTst3");
    lblTstNrTst3->setGeometry(16, 270, 150, 26);
    EdtTxtNrTst3 = Named(new QLineEdit(QStringLiteral("1"), this), "EdtTxtNrTst3");
    EdtTxtNrTst3->setMaxLength(1);
    EdtTxtNrTst3->setGeometry(170, 268, 30, 30);
}

// ---------------------------------------------------------------- page 4

TCardFieldPage::TCardFieldPage(QWidget *parent) : TExercisePage(ttMM, parent) {
    lblMmryGrTst4 = Named(new QLabel(QStringLiteral("Anzahl Reihen(3 - 6):"), this), "lblMmryGrTst4");
    lblMmryGrTst4->setGeometry(10, 292, 230, 28);
    edtMMryGroesse = Named(new QSpinBox(this), "edtMMryGroesse");
    edtMMryGroesse->setRange(3, 6);
    edtMMryGroesse->setValue(3);
    edtMMryGroesse->setGeometry(240, 290, 56, 32);
    chkMMryAbstrakt = Named(new QCheckBox(QStringLiteral("Graphik"), this), "chkMMryAbstrakt");
    chkMMryAbstrakt->setGeometry(310, 292, 120, 28);
}

// ---------------------------------------------------------------- page 5

TArithmeticPage::TArithmeticPage(QWidget *parent) : TExercisePage(ttRe, parent) {
    lblTst5ADStellenAnzhlAushlAnzg =
        Named(new QLabel(QStringLiteral("Stellen(1..5):"), this), "lblTst5ADStellenAnzhlAushlAnzg");
    lblTst5ADStellenAnzhlAushlAnzg->setGeometry(380, 200, 150, 28);
    edtTst5AnzStelln = Named(new QSpinBox(this), "edtTst5AnzStelln");
    edtTst5AnzStelln->setRange(1, 7);
    edtTst5AnzStelln->setValue(1);
    edtTst5AnzStelln->setGeometry(530, 198, 56, 32);
    cbkT5ADEinkauf = Named(new QCheckBox(QStringLiteral("Einkaufsmodus"), this), "cbkT5ADEinkauf");
    cbkT5ADEinkauf->setToolTip(QStringLiteral("Mit Kommazahlen"));
    cbkT5ADEinkauf->setGeometry(380, 240, 200, 28);
}

// ---------------------------------------------------------------- page 6

TGraphicPage::TGraphicPage(QWidget *parent) : TExercisePage(ttWE, parent) {
    grpBxTst6 = Named(new QGroupBox(this), "grpBxTst6");
    grpBxTst6->setGeometry(10, 250, 100, 44);
    ChkLvlTst6 = Named(new QCheckBox(QStringLiteral("Stufe 2"), grpBxTst6), "ChkLvlTst6");
    ChkLvlTst6->setGeometry(6, 12, 90, 24);
}

// ---------------------------------------------------------------- settings records

void TFacesPage::GetEinstellDta(TVELPTstEinstellDta &rec) const {
    SetEinstellTstArt(rec, ttGE);
    rec.Setschwer(chkLevelTst1->isChecked());
    SetEinstellWerte(rec, -1, -1, -1, rec.schwer(), false);
}

void TNameTextsPage::GetEinstellDta(TVELPTstEinstellDta &rec) const {
    SetEinstellTstArt(rec, ttNT);
    bool ok = false;
    const int no = EdtTxtNrTst3->text().trimmed().toInt(&ok);
    rec.SetNamensTxtNo(ok ? no : 0);
    SetEinstellWerte(rec, rec.NamensTxtNo(), -1, -1, false, false);
}

// The stored size is the number of rows minus 3.
void TCardFieldPage::GetEinstellDta(TVELPTstEinstellDta &rec) const {
    SetEinstellTstArt(rec, ttMM);
    rec.SetKantengroesse(edtMMryGroesse->value() - 3);
    rec.SetGraphisch(chkMMryAbstrakt->isChecked());
    SetEinstellWerte(rec, rec.Kantengroesse(), -1, -1, rec.Graphisch(), false);
}

// The stored digits are the number of digits minus 1.
void TArithmeticPage::GetEinstellDta(TVELPTstEinstellDta &rec) const {
    SetEinstellTstArt(rec, ttRe);
    rec.SetStellen(edtTst5AnzStelln->value() - 1);
    rec.SetEinkaufsModus(cbkT5ADEinkauf->isChecked());
    SetEinstellWerte(rec, rec.Stellen(), -1, -1, rec.EinkaufsModus(), false);
}

void TGraphicPage::GetEinstellDta(TVELPTstEinstellDta &rec) const {
    SetEinstellTstArt(rec, ttWE);
    rec.SetWESchwer(ChkLvlTst6->isChecked());
    SetEinstellWerte(rec, -1, -1, -1, rec.WESchwer(), false);
}

} // namespace kog
