/*
 * Shows the face pictures and plays the three sounds that acknowledge an answer. The three labels
 * are handed in by the caller and only toggled here, while the three sound players are created as
 * children of this object. OpenSounds must succeed before any SndDoPlay call makes a sound, and
 * SetSoundOO decides for each sound whether it plays.
 */
#include "feedback.h"
#include "string_utils.h"

#include "declarations.h"
#include "dialog_service.h"
#include "program_folder.h"
#include "sound_player.h"

#include <QLabel>

namespace kog {

namespace {
const char *const MsgSoundError = "Sound-Fehler (Sounddatei nicht gefunden?!?)";
const char *const SndFileOK = "KOGRichtigSnd2fast.wav";
const char *const SndFileFehler = "KOGFalschSnd2FastPTromp.wav";
const char *const SndFileEnde = "KOGTstEndeSnd2PTTromp.wav";
} // namespace

TFeedback::TFeedback(QLabel *imgGesichtOKL, QLabel *imgGesichtOKR, QLabel *imgGesichtOKRfalse, QObject *parent)
    : QObject(parent), FimgGesichtOKL(imgGesichtOKL), FimgGesichtOKR(imgGesichtOKR),
      FimgGesichtOKRfalse(imgGesichtOKRfalse) {
    setObjectName(QStringLiteral("Feedback"));
    mpOK = new TVELSoundPlayer(this);
    mpOK->setObjectName(QStringLiteral("mpOK"));
    mpFehler = new TVELSoundPlayer(this);
    mpFehler->setObjectName(QStringLiteral("mpFehler"));
    mpEnde = new TVELSoundPlayer(this);
    mpEnde->setObjectName(QStringLiteral("mpEnde"));
}

void TFeedback::ShowGesichtImgOK(TVELBildOKStatus ZeigStatus) {
    // The global option never to show faces overrides any request, and the stored state then
    // records isAus.
    if (GlobalParams.AnzeigeGesichtOK.AnzgGesichtNie) ZeigStatus = isAus;
    // isOK shows both the left and the right face, isFalse shows only the third picture, and isAus
    // hides all three.
    FimgGesichtOKL->setVisible(ZeigStatus == isOK);
    FimgGesichtOKR->setVisible(ZeigStatus == isOK);
    FimgGesichtOKRfalse->setVisible(ZeigStatus == isFalse);
    FOKGesichtsVisibState = ZeigStatus;
}

void TFeedback::SetSoundOO(bool An4OK, bool An4Fehler, bool An4Ende) {
    FPlaySnd4OK = An4OK;
    FPlaySnd4Fehler = An4Fehler;
    FPlaySnd4Ende = An4Ende;
}

void TFeedback::SndDoPlaySnd4OK() {
    // Plays only when this sound's switch is on and all three files opened.
    if (FPlaySnd4OK && FSoundOpen) mpOK->Play();
}

void TFeedback::SndDoPlaySnd4Fehler() {
    if (FPlaySnd4Fehler && FSoundOpen) mpFehler->Play();
}

void TFeedback::SndDoPlaySnd4Ende() {
    if (FPlaySnd4Ende && FSoundOpen) mpEnde->Play();
}

void TFeedback::OpenSounds() {
    const std::pair<TVELSoundPlayer *, const char *> players[] = {
        {mpOK, SndFileOK}, {mpFehler, SndFileFehler}, {mpEnde, SndFileEnde}};
    // Cleared first, so a failure on any file leaves every sound silent.
    FSoundOpen = false;
    for (const auto &[player, file] : players) {
        const QString name = ProgramFolder() + QString::fromLatin1(file);
        // Stops at the first file that fails to open, names it in a message and closes all three
        // players, including those already opened.
        if (!player->Open(name)) {
            ShowMessage(QString::fromUtf8(MsgSoundError) + QStringLiteral(": ") + PathForMessage(name));
            CloseSounds();
            return;
        }
    }
    FSoundOpen = true;
}

void TFeedback::CloseSounds() {
    for (TVELSoundPlayer *mp : {mpOK, mpFehler, mpEnde}) mp->Close();
}

} // namespace kog
