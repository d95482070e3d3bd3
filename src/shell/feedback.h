#pragma once
// TFeedback: how the shell acknowledges an answer besides the message: the
// face pictures on the message panel and the three sounds (right, wrong, end
// of the count-down), with the switches that silence them.
#include <QObject>

class QLabel;

namespace kog {

class TVELSoundPlayer;

// Which face pictures of the feedback are shown.
enum TVELBildOKStatus : quint8 { isAus, isOK, isFalse };

class TFeedback : public QObject {
    Q_OBJECT
public:
    // The three pictures belong to the message panel; the players to this object.
    TFeedback(QLabel *imgGesichtOKL, QLabel *imgGesichtOKR, QLabel *imgGesichtOKRfalse, QObject *parent);

    void ShowGesichtImgOK(TVELBildOKStatus ZeigStatus);
    TVELBildOKStatus OKGesichtsVisibState() const { return FOKGesichtsVisibState; }

    void SetSoundOO(bool An4OK, bool An4Fehler, bool An4Ende);
    bool SndShallPlaySnd4OK() const { return FPlaySnd4OK; }
    bool SndShallPlaySnd4Fehler() const { return FPlaySnd4Fehler; }
    bool SndShallPlaySnd4Ende() const { return FPlaySnd4Ende; }
    void SndDoPlaySnd4OK();
    void SndDoPlaySnd4Fehler();
    void SndDoPlaySnd4Ende();
    // Opens the three sound files of the program folder; when one fails, says
    // which and stays silent.
    void OpenSounds();
    void CloseSounds();
    bool SoundOpen() const { return FSoundOpen; }

    TVELSoundPlayer *mpOK = nullptr;
    TVELSoundPlayer *mpFehler = nullptr;
    TVELSoundPlayer *mpEnde = nullptr;

private:
    QLabel *FimgGesichtOKL;
    QLabel *FimgGesichtOKR;
    QLabel *FimgGesichtOKRfalse;
    TVELBildOKStatus FOKGesichtsVisibState = isAus;
    bool FSoundOpen = false;
    bool FPlaySnd4OK = false;
    bool FPlaySnd4Fehler = false;
    bool FPlaySnd4Ende = false;
};

} // namespace kog
