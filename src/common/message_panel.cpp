/*
 * Draws a caption centred in a sunken frame. ShowOK and ShowFalse set its colour and text from
 * stored pairs, and Clear empties both the caption and the spoken name. The caption is painted
 * after the frame, shrunk by FittedFont to the area the caption margins leave, and each setter
 * that changes something repaints.
 */
#include "message_panel.h"

#include "ui_helpers.h"

#include <QMouseEvent>
#include <QPainter>

namespace kog {

TVELPnlBigMsg::TVELPnlBigMsg(QWidget *parent) : QFrame(parent) {
    constexpr int kBevel = 3;
    resize(DefaultWidth, DefaultHeight);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBevel);
    // The font size passed is half the default height less the bevel: (45 - 3) / 2 = 21.
    setFont(MakeFont("Arial", (DefaultHeight - kBevel) / 2, true));
}

void TVELPnlBigMsg::SetCaption(const QString &Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    update();
}

void TVELPnlBigMsg::SetFontColor(TColor Value) {
    if (Value == FFontColor) return;
    FFontColor = Value;
    update();
}

void TVELPnlBigMsg::SetCaptionMargins(const QMargins &Margins) {
    FCaptionMargins = Margins;
    update();
}

void TVELPnlBigMsg::Clear() {
    SetCaption(QString());
    SetSpokenText(QString());
}

void TVELPnlBigMsg::SetSpokenText(const QString &Text) { SetSpokenName(this, Text); }

void TVELPnlBigMsg::ShowOK() {
    // Both setters call update(); the colour and the text arrive in the same repaint.
    SetFontColor(FColorOK);
    SetCaption(FMsgOK);
}

void TVELPnlBigMsg::ShowFalse() {
    SetFontColor(FColorFalse);
    SetCaption(FMsgFalse);
}

void TVELPnlBigMsg::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    if (FCaption.isEmpty()) return;
    QPainter p(this);
    // The panel's font, smaller only where the message would not fit.
    const QRect area = contentsRect().marginsRemoved(FCaptionMargins);
    p.setFont(FittedFont(font(), FCaption, area.size()));
    p.setPen(ToQColor(FFontColor));
    p.drawText(area, Qt::AlignCenter, FCaption);
}

void TVELPnlBigMsg::mouseDoubleClickEvent(QMouseEvent *event) {
    emit DblClick();
    // The signal goes out before the base class handles the double-click.
    QFrame::mouseDoubleClickEvent(event);
}

} // namespace kog
