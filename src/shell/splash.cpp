/*
 * Builds the frameless, always-on-top aqua start-up window and runs its timer. The repeating
 * tmrHide fires once, after SplashTimeMs; tmrHideTimer then sets the global bSplashFertig and
 * stops the timer, but it does not hide the window. RunProgram polls that flag and hides the
 * splash itself. Escape or a mouse release on the panel hides the window early, yet the flag stays
 * false until the timer fires, so the start-up still waits out the full time.
 */
#include "splash.h"

#include "program_picture.h"
#include "ui_helpers.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace kog {

// Cleared by RunProgram after the timer starts and set only by tmrHideTimer; hiding the window
// never touches it.
bool bSplashFertig = false;

TfrmSplashScreen::TfrmSplashScreen(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplashScreen"));
    setFixedSize(361, 350);
    setWindowTitle(QString::fromUtf8(ProductTitle));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // The panel covers the whole fixed-size window, so a click anywhere on its background reaches
    // the event filter.
    Panel1->setGeometry(0, 0, 361, 350);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    Panel1->setAutoFillBackground(true);
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, QColor(0, 255, 255)); // aqua
    Panel1->setPalette(pal);
    Panel1->installEventFilter(this);

    auto *lay = new QVBoxLayout(Panel1);
    lay->setContentsMargins(6, 20, 6, 20);
    PrgIconGld = new QLabel(Panel1);
    PrgIconGld->setObjectName(QStringLiteral("PrgIconGld"));
    PrgIconGld->setPixmap(kog::PrgIconGld(150));
    PrgIconGld->setAccessibleName(QStringLiteral("Programmsymbol"));
    PrgIconGld->setAlignment(Qt::AlignCenter);
    lblTitel = new QLabel(QString::fromUtf8(ProductTitle), Panel1);
    lblTitel->setObjectName(QStringLiteral("lblTitel"));
    lblTitel->setAlignment(Qt::AlignCenter);
    lblTitel->setFont(MakeFont("Arial", 20, true));
    lblTitel->setStyleSheet(QStringLiteral("color: #000080;"));
    lblHilfe = new QLabel(QStringLiteral("  F1 für Hilfe / Anleitung"), Panel1);
    lblHilfe->setObjectName(QStringLiteral("lblHilfe"));
    lblHilfe->setFont(MakeFont("Times New Roman", 24, true));
    lblHilfe->setAutoFillBackground(true);
    lblHilfe->setStyleSheet(QStringLiteral("background: white; color: black;"));
    lblHilfe->setAlignment(Qt::AlignCenter);
    lay->addWidget(PrgIconGld, 1);
    lay->addWidget(lblTitel);
    lay->addSpacing(8);
    lay->addWidget(lblHilfe);

    tmrHide = new QTimer(this);
    tmrHide->setObjectName(QStringLiteral("tmrHide"));
    tmrHide->setInterval(SplashTimeMs);
    // Although repeating, the timer fires only once, because its handler stops it on the first
    // timeout.
    tmrHide->setSingleShot(false);
    connect(tmrHide, &QTimer::timeout, this, &TfrmSplashScreen::tmrHideTimer);

    // Centring comes after setFixedSize so it uses the final 361×350 size.
    CenterOnScreen(this);
}

void TfrmSplashScreen::tmrHideTimer() {
    bSplashFertig = true;
    tmrHide->stop();
}

void TfrmSplashScreen::keyReleaseEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        // Only the window goes away here; the caller keeps waiting for bSplashFertig.
        hide();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

bool TfrmSplashScreen::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Panel1 && event->type() == QEvent::MouseButtonRelease) {
        hide();
        // Returning true consumes the release, so the panel gets no further handling of it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kog
