/*
 * Builds the name-texts page, whose only control is a one-character text-number field, and turns
 * that field into the settings record of its exercise.
 */
#include "option_only_pages.h"

#include "page_decorations.h"

#include <QLabel>
#include <QLineEdit>

namespace kog {

// ---------------------------------------------------------------- page 3

TNameTextsPage::TNameTextsPage(QWidget *parent) : TExercisePage(ttNT, parent) {
    lblTstNrTst3 = Named(new QLabel(QStringLiteral("Text Nr( 1..3):"), this), "lblTstNrTst3");
    lblTstNrTst3->setGeometry(16, 270, 150, 26);
    EdtTxtNrTst3 = Named(new QLineEdit(QStringLiteral("1"), this), "EdtTxtNrTst3");
    EdtTxtNrTst3->setAccessibleName(QStringLiteral("Textnummer"));
    EdtTxtNrTst3->setMaxLength(1);
    EdtTxtNrTst3->setGeometry(170, 268, 30, 30);
}

void TNameTextsPage::GetEinstellDta(TVELPTstEinstellDta &rec) const {
    SetEinstellTstArt(rec, ttNT);
    bool ok = false;
    // Text that does not parse as a number, such as an empty field, stores 0; otherwise the parsed
    // value is stored as typed, so "2" gives 2.
    const int no = EdtTxtNrTst3->text().trimmed().toInt(&ok);
    rec.SetNamensTxtNo(ok ? no : 0);
    SetEinstellWerte(rec, rec.NamensTxtNo(), -1, -1, false, false);
}

} // namespace kog
