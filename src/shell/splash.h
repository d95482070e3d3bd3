#pragma once
// The splash window shown while the program starts.
#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

namespace kog {

// Set once the splash time is over.
extern bool bSplashFertig;

// TfrmSplashScreen: the window shown for four seconds at start-up.
class TfrmSplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSplashScreen(QWidget *parent = nullptr);

    QFrame *Panel1 = nullptr;
    QLabel *PrgIconGld = nullptr;
    QLabel *lblTitel = nullptr;
    QLabel *lblHilfe = nullptr;
    QTimer *tmrHide = nullptr;

    static constexpr int SplashTimeMs = 4000;

public slots:
    void tmrHideTimer();

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace kog
