#include "bottom_strip.h"

#include "colors.h"
#include "dial_gauge.h"
#include "feedback_pictures.h"
#include "glyph_button.h"
#include "led.h"
#include "message_panel.h"
#include "program_picture.h"
#include "ui_helpers.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include <algorithm>

namespace kog {

namespace {
// The message panel, with the handle of the selection panel below it.
constexpr int MsgLeft = 135;
constexpr int MsgWidth = 302;
constexpr int MsgTop = 11;
constexpr int MsgHeight = 51;
constexpr int MsgBevel = 3;
constexpr int HandleHeight = 15;
// The count-down line along the bottom of the message panel keeps this much
// room of its own below the message; the face pictures keep theirs at the sides.
constexpr int CountDownRowHeight = 16;
constexpr int FaceRoomLeft = 42;
constexpr int FaceRoomRight = 30;
} // namespace

TBottomStrip::TBottomStrip(int width, QWidget *parent) : QFrame(parent) {
    setObjectName(QStringLiteral("pnlBtm"));
    resize(width, StripHeight);
    SetBackground(this, Qt::white);

    lblLaeuft = new QLabel(QStringLiteral("Test aus"), this);
    lblLaeuft->setObjectName(QStringLiteral("lblLaeuft"));
    lblLaeuft->setFont(MakeFont("Arial", 9, true));
    SetTextColor(lblLaeuft, ToQColor(cl::clGreen));
    lblLaeuft->setGeometry(4, 2, 76, 16);

    LEDAnzgTLft = new TVELLed(this);
    LEDAnzgTLft->setObjectName(QStringLiteral("LEDAnzgTLft"));
    LEDAnzgTLft->SetColorOn(cl::clWhite);
    LEDAnzgTLft->SetColorOff(cl::clLime);
    LEDAnzgTLft->setGeometry(10, 22, 20, 20);

    edtTDsp = new QLineEdit(QStringLiteral("0"), this);
    edtTDsp->setObjectName(QStringLiteral("edtTDsp"));
    edtTDsp->setReadOnly(true);
    edtTDsp->setFocusPolicy(Qt::NoFocus);
    edtTDsp->setFont(MakeFont("Arial", 15, true));
    SetTextColor(edtTDsp, ToQColor(cl::clRed));
    edtTDsp->setAlignment(Qt::AlignCenter);
    edtTDsp->setGeometry(2, 48, 52, 30);

    ggDirektErfolgsAnzge = new TVELDialGauge(this);
    ggDirektErfolgsAnzge->setObjectName(QStringLiteral("ggDirektErfolgsAnzge"));
    ggDirektErfolgsAnzge->SetMaximum(10);
    ggDirektErfolgsAnzge->setGeometry(46, -2, 90, 85);

    // Two small frame shapes above the corners of the message panel; they
    // step aside while the prompt shows.
    shpErfolgsMsgRandLi = new QFrame(this);
    shpErfolgsMsgRandLi->setObjectName(QStringLiteral("shpErfolgsMsgRandLi"));
    shpErfolgsMsgRandLi->setGeometry(MsgLeft, 2, 60, 8);
    shpErfolgsMsgRandRe = new QFrame(this);
    shpErfolgsMsgRandRe->setObjectName(QStringLiteral("shpErfolgsMsgRandRe"));
    shpErfolgsMsgRandRe->setGeometry(MsgLeft + MsgWidth - 60, 2, 60, 8);
    for (QFrame *shp : {shpErfolgsMsgRandLi, shpErfolgsMsgRandRe})
        shp->setStyleSheet(QStringLiteral("border: 1px solid #C0C0C0; border-radius: 4px; background: #F4F4F4;"));

    BuildMessagePanel();

    // The prompt for at least one character lies over the message area of
    // the panel, between the face picture and the bulb, which may show
    // beside it: it shows only while a task waits for its answer, when the
    // panel has no message.
    const int promptLeft = std::max(imgGesichtOKL->geometry().right(), imgGesichtOKRfalse->geometry().right()) + 3;
    const int promptRight = imgGesichtOKR->geometry().left() - 3;
    lblActnMsgAzg = new QLabel(this);
    lblActnMsgAzg->setObjectName(QStringLiteral("lblActnMsgAzg"));
    lblActnMsgAzg->setFont(MakeFont("Arial", 19, true));
    SetTextColor(lblActnMsgAzg, ToQColor(cl::clRed));
    lblActnMsgAzg->setAlignment(Qt::AlignCenter);
    lblActnMsgAzg->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblActnMsgAzg->setGeometry(MsgLeft + promptLeft, MsgTop + MsgBevel, promptRight - promptLeft + 1,
                               MsgHeight - 2 * MsgBevel - CountDownRowHeight);
    FitLabelFont(lblActnMsgAzg, QStringLiteral("mind. ein Zeichen eingeben!"));
    lblActnMsgAzg->hide();

    // The handle of the selection panel sits below the message panel, inside the strip.
    imgWahlGriff = new QLabel(this);
    imgWahlGriff->setObjectName(QStringLiteral("imgWahlGriff"));
    imgWahlGriff->setPixmap(WahlGriffPicture());
    imgWahlGriff->setToolTip(QStringLiteral("Übungs-Auswahl"));
    imgWahlGriff->setGeometry(MsgLeft + (MsgWidth - 105) / 2, MsgTop + MsgHeight + 2, 105, HandleHeight);
    imgWahlGriff->setCursor(Qt::PointingHandCursor);

    btnNaechster = new TVELGlyphButton(QStringLiteral("NÄCHSTE RUNDE"), this);
    btnNaechster->setObjectName(QStringLiteral("btnNaechster"));
    btnNaechster->setFont(MakeFont("Arial", 19, true));
    btnNaechster->setToolTip(QStringLiteral("Nächste Übung ( Enter/Return)"));
    btnNaechster->SetGlyph(NextButtonGlyph());
    btnNaechster->setGeometry(452, 9, 157, 64);

    NameForScreenReaders();
}

void TBottomStrip::NameForScreenReaders() {
    // The indicators say what they show; the dial and the remaining-time
    // bar carry their value in the name, as the player reads it off them.
    SetSpokenName(LEDAnzgTLft, lblLaeuft->text());
    edtTDsp->setAccessibleName(QStringLiteral("Kennzahl"));
    const auto nameScore = [this] {
        SetSpokenName(ggDirektErfolgsAnzge, QStringLiteral("Kennzahl ") + edtTDsp->text());
    };
    connect(edtTDsp, &QLineEdit::textChanged, this, nameScore);
    nameScore();
    const auto nameTime = [this](int seconds) {
        seconds = std::max(0, seconds);
        SetSpokenName(prgrBarCntDown, QStringLiteral("Restzeit %1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10,
                                                                                               QLatin1Char('0')));
    };
    connect(prgrBarCntDown, &QProgressBar::valueChanged, this, nameTime);
    nameTime(prgrBarCntDown->value());
    // The pictures beside the message say what they stand for.
    imgGesichtOKL->setAccessibleName(QStringLiteral("Lachendes Gesicht"));
    imgGesichtOKR->setAccessibleName(QStringLiteral("Glühbirne"));
    imgGesichtOKRfalse->setAccessibleName(QStringLiteral("Ruhiges Gesicht"));
    imgWahlGriff->setAccessibleName(imgWahlGriff->toolTip());
}

void TBottomStrip::BuildMessagePanel() {
    PnlBigMsg1 = new TVELPnlBigMsg(this);
    PnlBigMsg1->setObjectName(QStringLiteral("PnlBigMsg1"));
    PnlBigMsg1->setGeometry(MsgLeft, MsgTop, MsgWidth, MsgHeight);
    PnlBigMsg1->setFont(MakeFont("Arial", 21, true));
    // The message keeps clear of the count-down line and of the face pictures.
    PnlBigMsg1->SetCaptionMargins(QMargins(FaceRoomLeft - MsgBevel, 0, FaceRoomRight - MsgBevel, CountDownRowHeight));
    PnlBigMsg1->SetMessageOK(QStringLiteral("** ! RICHTIG ! **"));
    PnlBigMsg1->SetColorOK(cl::clRed);
    PnlBigMsg1->SetMessageFalse(QStringLiteral("leider falsch"));
    PnlBigMsg1->SetColorFalse(cl::clGray);

    // Face pictures on the message panel, hidden at start.
    imgGesichtOKL = new QLabel(PnlBigMsg1);
    imgGesichtOKL->setObjectName(QStringLiteral("imgGesichtOKL"));
    imgGesichtOKL->setPixmap(LaughingFacePicture(37));
    imgGesichtOKL->setGeometry(7, 4, 37, 37);
    imgGesichtOKR = new QLabel(PnlBigMsg1);
    imgGesichtOKR->setObjectName(QStringLiteral("imgGesichtOKR"));
    imgGesichtOKR->setPixmap(BulbPicture(24));
    imgGesichtOKR->setGeometry(MsgWidth - 32, 8, 24, 24);
    imgGesichtOKRfalse = new QLabel(PnlBigMsg1);
    imgGesichtOKRfalse->setObjectName(QStringLiteral("imgGesichtOKRfalse"));
    imgGesichtOKRfalse->setPixmap(CalmFacePicture(37));
    imgGesichtOKRfalse->setGeometry(7, 4, 37, 37);
    for (QLabel *img : {imgGesichtOKL, imgGesichtOKR, imgGesichtOKRfalse}) {
        img->setAttribute(Qt::WA_TranslucentBackground);
        img->hide();
    }

    // The count-down line along the bottom edge of the panel: caption,
    // remaining time and progress bar, each with room for its text.
    const int rowTop = MsgHeight - MsgBevel - CountDownRowHeight;
    lblRestZeitCap = new QLabel(QStringLiteral("Restzeit:"), PnlBigMsg1);
    lblRestZeitCap->setObjectName(QStringLiteral("lblRestZeitCap"));
    lblRestZeitCap->setFont(MakeFont("Arial", 11, false));
    SetTextColor(lblRestZeitCap, Qt::black);
    const int capWidth = QFontMetrics(lblRestZeitCap->font()).horizontalAdvance(lblRestZeitCap->text()) + 4;
    lblRestZeitCap->setGeometry(FaceRoomLeft, rowTop, capWidth, CountDownRowHeight);
    lblRestZt = new QLabel(QStringLiteral("---"), PnlBigMsg1);
    lblRestZt->setObjectName(QStringLiteral("lblRestZt"));
    lblRestZt->setFont(MakeFont("Arial", 9, true));
    SetTextColor(lblRestZt, ToQColor(cl::clRed));
    const int timeWidth = QFontMetrics(lblRestZt->font()).horizontalAdvance(QStringLiteral("999:59")) + 4;
    lblRestZt->setGeometry(FaceRoomLeft + capWidth, rowTop, timeWidth, CountDownRowHeight);
    prgrBarCntDown = new QProgressBar(PnlBigMsg1);
    prgrBarCntDown->setObjectName(QStringLiteral("prgrBarCntDown"));
    prgrBarCntDown->setTextVisible(false);
    prgrBarCntDown->setRange(0, 1);
    prgrBarCntDown->setValue(0);
    const int barLeft = FaceRoomLeft + capWidth + timeWidth;
    prgrBarCntDown->setGeometry(barLeft, rowTop + 4, MsgWidth - MsgBevel - 6 - barLeft, 9);
    prgrBarCntDown->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid #808080; background: white; }"
                                                 "QProgressBar::chunk { background: lime; }"));
}

} // namespace kog
