#include "message_panel.h"

#include <QMouseEvent>
#include <QPainter>

namespace kog {

TVELPnlBigMsg::TVELPnlBigMsg(QWidget *parent) : QFrame(parent) {
    constexpr int kHeight = 45;
    constexpr int kWidth = 301;
    constexpr int kBevel = 3;
    resize(kWidth, kHeight);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBevel);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize((kHeight - kBevel) / 2);
    setFont(f);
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

void TVELPnlBigMsg::Clear() { SetCaption(QString()); }

void TVELPnlBigMsg::ShowOK() {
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
    p.setFont(font());
    p.setPen(ToQColor(FFontColor));
    p.drawText(contentsRect(), Qt::AlignCenter, FCaption);
}

void TVELPnlBigMsg::mouseDoubleClickEvent(QMouseEvent *event) {
    emit DblClick();
    QFrame::mouseDoubleClickEvent(event);
}

} // namespace kog
