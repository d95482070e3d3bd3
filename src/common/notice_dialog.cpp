#include "notice_dialog.h"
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

    btnBitOK = new QPushButton(QStringLiteral("OK"), this);
    btnBitOK->setObjectName(QStringLiteral("btnBitOK"));
    btnBitOK->setGeometry(111, 127, 75, 25);
    btnBitOK->setDefault(true);
    btnBitOK->setFocus();
    btnBitOK->installEventFilter(this);

    // Centred on the screen, not on the window behind it.
    CenterOnScreen(this);
}

bool TfrmDialg1::eventFilter(QObject *watched, QEvent *event) {
    if (watched != btnBitOK) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        // Swallowed: neither the button nor the dialog may act on a press
        // (Enter, Space, Escape would otherwise close it at once).
        return true;
    case QEvent::KeyRelease:
        if (!static_cast<QKeyEvent *>(event)->isAutoRepeat()) accept();
        return true;
    case QEvent::MouseButtonRelease: {
        const auto *me = static_cast<QMouseEvent *>(event);
        if (btnBitOK->rect().contains(me->position().toPoint())) {
            btnBitOK->setDown(false);
            accept();
            return true;
        }
        return false;
    }
    default:
        return false;
    }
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
