/*
 * Implements a button that acts only on release, plus the warning and about dialogs built on it.
 * TVELReleaseButton swallows key presses and emits Released on a real key release, or on a
 * left-button release inside its own rectangle. The warning dialog closes through that signal and
 * focuses its OK button when shown, so a key closes it only on release. The about box instead uses
 * a plain QPushButton marked as the default.
 */
#include "small_windows.h"

#include "program_picture.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace kog {

void TVELReleaseButton::keyPressEvent(QKeyEvent *event) {
    // Swallow the press: Enter, Space and the like act on release only.
    event->accept();
}

void TVELReleaseButton::keyReleaseEvent(QKeyEvent *event) {
    // Held keys send auto-repeated press/release pairs; accepting them without emitting means a
    // held key emits Released just once, on its final real release.
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    // Every non-repeated release emits, whatever the key, as long as the button has the focus.
    event->accept();
    emit Released();
}

void TVELReleaseButton::mouseReleaseEvent(QMouseEvent *event) {
    // Calling the base first keeps QPushButton's own pressed state and clicked handling; the rect
    // check means a press dragged off the button and released outside emits nothing.
    QPushButton::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Released();
}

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
    lay->addWidget(lblMsg, 1);
    lay->addWidget(bitbtnOK, 0, Qt::AlignHCenter);
    // The dialog closes through Released, not clicked, so it closes on release like the game's
    // other buttons.
    connect(bitbtnOK, &TVELReleaseButton::Released, this, &QDialog::accept);
    resize(320, 150);
}

void TfrmWarnung::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Focusing OK on every show lets the first key release close the dialog without a mouse.
    bitbtnOK->setFocus();
}

TAboutBoxKOG::TAboutBoxKOG(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBoxKOG"));
    setWindowTitle(QStringLiteral("Info"));
    setModal(true);
    auto *lay = new QHBoxLayout(this);
    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(PrgIconGld(96));
    lay->addWidget(ProgramIcon, 0, Qt::AlignTop);
    auto *col = new QVBoxLayout;
    ProductName = new QLabel(QString::fromUtf8(ProductTitle), this);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont f = ProductName->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    ProductName->setFont(f);
    Version = new QLabel(QStringLiteral("Version ") + QCoreApplication::applicationVersion(), this);
    Version->setObjectName(QStringLiteral("Version"));
    Comments = new QLabel(QStringLiteral("Training für Kurzzeitgedächtnis, Aufmerksamkeit\n"
                                         "und Kopfrechnen in kurzen Übungen."),
                          this);
    Comments->setObjectName(QStringLiteral("Comments"));
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // As the dialog's default button, OK is clicked by Enter from anywhere in the box, through
    // QPushButton's normal behaviour rather than on release.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    col->addWidget(ProductName);
    col->addWidget(Version);
    col->addWidget(Comments);
    col->addStretch(1);
    col->addWidget(OKButton, 0, Qt::AlignRight);
    lay->addLayout(col, 1);
}

} // namespace kog
