/*
 * Makes a prompt label blink to ask for at least one character, hiding two side frames meanwhile.
 * AnzeigeAnforderungMindEinZeichenEigeb starts a timer whose ticks toggle the label;
 * AnzeigeAnfordergMind1ZeichenEigeb_Aus clears and hides it and restores the frames.
 */
#include "prompt_blinker.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>

namespace kog {

namespace {
const char *const MsgMind1Zeichen = "mind. ein Zeichen eingeben!";
// The prompt changes its visibility this many times more before it rests visible.
constexpr int BlinkToggles = 5;
constexpr int BlinkIntervalMs = 200;
} // namespace

TPromptBlinker::TPromptBlinker(QLabel *lblActnMsgAzg, QFrame *shpLeft, QFrame *shpRight, QObject *parent)
    : QObject(parent), FLabel(lblActnMsgAzg), FShpLeft(shpLeft), FShpRight(shpRight) {
    tmrMind1Zeich = new QTimer(this);
    tmrMind1Zeich->setObjectName(QStringLiteral("tmrMind1Zeich"));
    tmrMind1Zeich->setInterval(BlinkIntervalMs);
    connect(tmrMind1Zeich, &QTimer::timeout, this, &TPromptBlinker::tmrMind1ZeichTimer);
}

void TPromptBlinker::AnzeigeAnforderungMindEinZeichenEigeb() {
    FLabel->setText(QString::fromUtf8(MsgMind1Zeichen));
    // Resetting the count lets a new request restart a full blink cycle.
    FDrchLaufMind1ZeichenBlinker = 0;
    FLabel->show();
    FShpLeft->hide();
    FShpRight->hide();
    tmrMind1Zeich->start();
}

void TPromptBlinker::tmrMind1ZeichTimer() {
    // From a visible label, counts 0 to 5 give six toggles, so it ends visible; the seventh tick,
    // about 1.4 s in, stops the timer.
    if (FDrchLaufMind1ZeichenBlinker <= BlinkToggles) {
        FLabel->setVisible(!FLabel->isVisible());
        ++FDrchLaufMind1ZeichenBlinker;
        return;
    }
    FDrchLaufMind1ZeichenBlinker = 0;
    tmrMind1Zeich->stop();
}

void TPromptBlinker::AnzeigeAnfordergMind1ZeichenEigeb_Aus() {
    FLabel->clear();
    FLabel->hide();
    FShpLeft->show();
    FShpRight->show();
}

} // namespace kog
