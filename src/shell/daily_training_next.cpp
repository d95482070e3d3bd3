/*
 * Shows a modal notice between two exercises that counts down and then accepts itself, unless the
 * player goes on at once or ends the training. The constructor builds the labels and buttons,
 * fills the count-down label and starts a one-second timer; each tick lowers FRest and either
 * redraws the label or accepts the dialog. The overridden reject marks the training as ended, and
 * ShowTagestrainingWeiter reads that mark after exec returns to give its result.
 */
#include "daily_training_next.h"

#include "daily_training_dialog.h"
#include "ui_helpers.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kog {

namespace {
const char *const TxtCaption = "Tagestraining";
const char *const TxtNaechste = "Als Nächstes: %1";
const char *const TxtWarten1 = "Die Übung beginnt in 1 Sekunde.";
const char *const TxtWarten = "Die Übung beginnt in %1 Sekunden.";
const char *const TxtWeiter = "&Jetzt weiter";
const char *const TxtBeenden = "Training &beenden";
} // namespace

// Optional hook, empty unless assigned elsewhere; ShowTagestrainingWeiter calls it with the dialog
// once the dialog's event loop runs.
std::function<void(TfrmTagestrainingWeiter *)> TfrmTagestrainingWeiter::OnShown;

TfrmTagestrainingWeiter::TfrmTagestrainingWeiter(const QString &NaechsteUebung, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmTagestrainingWeiter"));
    setProperty("helpContext", HelpCtxTagestraining);
    setModal(true);
    setWindowTitle(QString::fromUtf8(TxtCaption));
    setFont(MakeFontPx("Arial", 13));

    lblNaechste = new QLabel(QString::fromUtf8(TxtNaechste).arg(NaechsteUebung), this);
    lblNaechste->setObjectName(QStringLiteral("lblNaechste"));
    lblNaechste->setFont(MakeFontPx("Arial", 20, true));
    lblNaechste->setAlignment(Qt::AlignCenter);
    lblWarten = new QLabel(this);
    lblWarten->setObjectName(QStringLiteral("lblWarten"));
    lblWarten->setAlignment(Qt::AlignCenter);

    btnWeiter = new QPushButton(QString::fromUtf8(TxtWeiter), this);
    btnWeiter->setObjectName(QStringLiteral("btnWeiter"));
    btnWeiter->setDefault(true);
    btnBeenden = new QPushButton(QString::fromUtf8(TxtBeenden), this);
    btnBeenden->setObjectName(QStringLiteral("btnBeenden"));
    btnBeenden->setAutoDefault(false);
    // The button that has the focus says what comes next.
    btnWeiter->setAccessibleName(SpokenCaption(btnWeiter->text()));
    btnWeiter->setAccessibleDescription(lblNaechste->text());
    btnBeenden->setAccessibleName(SpokenCaption(btnBeenden->text()));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnWeiter);
    buttons->addWidget(btnBeenden);
    buttons->addStretch();
    auto *all = new QVBoxLayout(this);
    all->setContentsMargins(24, 18, 24, 18);
    all->setSpacing(12);
    all->addWidget(lblNaechste);
    all->addWidget(lblWarten);
    all->addLayout(buttons);

    tmrWeiter = new QTimer(this);
    tmrWeiter->setObjectName(QStringLiteral("tmrWeiter"));
    tmrWeiter->setInterval(1000);
    connect(tmrWeiter, &QTimer::timeout, this, &TfrmTagestrainingWeiter::tmrWeiterTimer);
    connect(btnWeiter, &QPushButton::clicked, this, &QDialog::accept);
    // reject is this class's override, so the button takes the same path as Escape and the close
    // button and sets FBeendet.
    connect(btnBeenden, &QPushButton::clicked, this, &TfrmTagestrainingWeiter::reject);
    // Fills lblWarten before the first tick, so the label shows the full count as soon as the
    // dialog appears.
    ShowRest();
    tmrWeiter->start();
    btnWeiter->setFocus();
    adjustSize();
    // adjustSize first lets the layout choose its natural width; the dialog is never made narrower
    // than 380 pixels.
    setMinimumWidth(std::max(width(), 380));
    CenterOnScreen(this);
}

void TfrmTagestrainingWeiter::tmrWeiterTimer() {
    // With FRest starting at 5, the ticks leave 4, 3, 2 and 1 and redraw; the fifth tick reaches
    // 0, stops the timer and accepts, about five seconds after the start.
    if (--FRest > 0) {
        ShowRest();
        return;
    }
    tmrWeiter->stop();
    accept();
}

void TfrmTagestrainingWeiter::reject() {
    // Escape, the frame's close button and "Training beenden" end the training.
    tmrWeiter->stop();
    FBeendet = true;
    QDialog::reject();
}

void TfrmTagestrainingWeiter::ShowRest() {
    // Exactly one second gets the singular text; any other count is put into the plural text.
    lblWarten->setText(FRest == 1 ? QString::fromUtf8(TxtWarten1) : QString::fromUtf8(TxtWarten).arg(FRest));
}

bool ShowTagestrainingWeiter(const QString &NaechsteUebung) {
    TfrmTagestrainingWeiter dlg(NaechsteUebung, QApplication::activeWindow());
    // The zero-delay timer fires only once exec has started the event loop. Using dlg as context
    // drops the call if the dialog is gone, and the hook is checked again because it may have been
    // cleared in the meantime.
    if (TfrmTagestrainingWeiter::OnShown)
        QTimer::singleShot(0, &dlg, [&dlg] {
            if (TfrmTagestrainingWeiter::OnShown) TfrmTagestrainingWeiter::OnShown(&dlg);
        });
    dlg.exec();
    // Both the timer and "Jetzt weiter" accept without touching FBeendet, so only reject makes
    // this false.
    return !dlg.TrainingBeendet();
}

} // namespace kog
