#pragma once
// TBottomStrip: the white status and navigation strip at the bottom of the
// main window: run indicator, live score on a dial and as a number, the big
// right/wrong message with its face pictures and the count-down display, the
// prompt line above it, the next-button and the handle of the selection panel.
#include <QFrame>

class QLabel;
class QLineEdit;
class QProgressBar;

namespace kog {

class TVELDialGauge;
class TVELGlyphButton;
class TVELLed;
class TVELPnlBigMsg;

class TBottomStrip : public QFrame {
    Q_OBJECT
public:
    static constexpr int StripHeight = 82;
    TBottomStrip(int width, QWidget *parent);

    TVELLed *LEDAnzgTLft = nullptr;
    QLabel *lblLaeuft = nullptr;
    TVELDialGauge *ggDirektErfolgsAnzge = nullptr;
    QLineEdit *edtTDsp = nullptr;
    QLabel *lblActnMsgAzg = nullptr;
    QFrame *shpErfolgsMsgRandLi = nullptr;
    QFrame *shpErfolgsMsgRandRe = nullptr;
    TVELPnlBigMsg *PnlBigMsg1 = nullptr;
    QLabel *imgGesichtOKL = nullptr;
    QLabel *imgGesichtOKR = nullptr;
    QLabel *imgGesichtOKRfalse = nullptr;
    QLabel *lblRestZeitCap = nullptr;
    QLabel *lblRestZt = nullptr;
    QProgressBar *prgrBarCntDown = nullptr;
    TVELGlyphButton *btnNaechster = nullptr;
    QLabel *imgWahlGriff = nullptr;

private:
    void BuildMessagePanel();
    void NameForScreenReaders();
};

} // namespace kog
