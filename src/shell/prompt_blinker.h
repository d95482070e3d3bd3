#pragma once
// TPromptBlinker: the prompt "mind. ein Zeichen eingeben!" above the message
// panel, which blinks three times when an answer was empty.
#include <QObject>

class QFrame;
class QLabel;
class QTimer;

namespace kog {

class TPromptBlinker : public QObject {
    Q_OBJECT
public:
    // The prompt label and the two frame shapes that stand in its place
    // while it is hidden.
    TPromptBlinker(QLabel *lblActnMsgAzg, QFrame *shpLeft, QFrame *shpRight, QObject *parent);

    // Shows the prompt and starts the blinking.
    void AnzeigeAnforderungMindEinZeichenEigeb();
    // Hides the prompt.
    void AnzeigeAnfordergMind1ZeichenEigeb_Aus();

    QTimer *tmrMind1Zeich = nullptr;
    int FDrchLaufMind1ZeichenBlinker = 0;

public slots:
    void tmrMind1ZeichTimer();

private:
    QLabel *FLabel;
    QFrame *FShpLeft;
    QFrame *FShpRight;
};

} // namespace kog
