#include "notice_dialog.h"

#include "release_button.h"
#include "ui_helpers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace kog {

std::function<void(TfrmDialg1 *)> TfrmDialg1::OnShown;

TfrmDialg1::TfrmDialg1(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmDialg1"));
    setModal(true);
    setFixedSize(297, 170);

    lblAnzg = new QLabel(this);
    lblAnzg->setObjectName(QStringLiteral("lblAnzg"));
    lblAnzg->setGeometry(15, 14, 267, 97);
    lblAnzg->setAlignment(Qt::AlignCenter);
    lblAnzg->setWordWrap(true);
    QFont f = lblAnzg->font();
    f.setBold(true);
    lblAnzg->setFont(f);

    // Any key released on the button closes the dialog, as does a mouse
    // button released over it; no press does.
    btnBitOK = new TVELReleaseButton(QStringLiteral("OK"), this);
    btnBitOK->setObjectName(QStringLiteral("btnBitOK"));
    btnBitOK->setGeometry(111, 127, 75, 25);
    btnBitOK->SetKeys(TVELReleaseButton::TKeys::AnyKey);
    btnBitOK->setDefault(true);
    btnBitOK->setFocus();
    connect(btnBitOK, &TVELReleaseButton::Released, this, &QDialog::accept);

    // Centred on the screen, not on the window behind it.
    CenterOnScreen(this);
}

void TfrmDialg1::keyPressEvent(QKeyEvent *event) {
    // No press closes the dialog, not even Escape or Enter without the button focused.
    event->accept();
}

void ShowDialg1(const QString &Caption, const QString &Text) {
    TfrmDialg1 dlg(QApplication::activeWindow());
    dlg.setWindowTitle(Caption);
    dlg.lblAnzg->setText(QString(Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (TfrmDialg1::OnShown) {
        QTimer::singleShot(0, &dlg, [&dlg] {
            if (TfrmDialg1::OnShown) TfrmDialg1::OnShown(&dlg);
        });
    }
    dlg.exec();
}

} // namespace kog
