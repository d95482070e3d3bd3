/*
 * A modal warning box: a bold, centred, word-wrapped label above an OK button whose Released
 * signal accepts the dialog, so the dialog ends when the button reports a release.
 */
#include "warning_dialog.h"

#include "release_button.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kog {

TfrmWarnung::TfrmWarnung(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmWarnung"));
    setWindowTitle(QStringLiteral("Achtung:"));
    setModal(true);
    auto *lay = new QVBoxLayout(this);
    lblMsg = new QLabel(this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);
    QFont f = lblMsg->font();
    f.setBold(true);
    lblMsg->setFont(f);
    bitbtnOK = new TVELReleaseButton(QStringLiteral("OK"), this);
    bitbtnOK->setObjectName(QStringLiteral("bitbtnOK"));
    // Any key released on it closes the dialog.
    bitbtnOK->SetKeys(TVELReleaseButton::TKeys::AnyKey);
    lay->addWidget(lblMsg, 1);
    lay->addWidget(bitbtnOK, 0, Qt::AlignHCenter);
    connect(bitbtnOK, &TVELReleaseButton::Released, this, &QDialog::accept);
    resize(320, 150);
}

void TfrmWarnung::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // The focus is given on every show, so keys typed while the box is open go to the OK button
    // and their release closes it.
    bitbtnOK->setFocus();
}

} // namespace kog
