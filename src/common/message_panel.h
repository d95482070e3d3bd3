#pragma once
// Sunken panel that shows the right/wrong message of an answer in large bold
// letters. Other controls (pictures, count-down display) may sit on it; the
// caption is painted by the panel itself, beneath them.
#include "colors.h"

#include <QFrame>
#include <QMargins>
#include <QString>
#include <functional>

namespace kog {

// TVELPnlBigMsg: the sunken panel with the big right/wrong message.
class TVELPnlBigMsg : public QFrame {
    Q_OBJECT
public:
    explicit TVELPnlBigMsg(QWidget *parent = nullptr);

    const QString &MessageOK() const { return FMsgOK; }
    void SetMessageOK(const QString &Value) { FMsgOK = Value; }
    const QString &MessageFalse() const { return FMsgFalse; }
    void SetMessageFalse(const QString &Value) { FMsgFalse = Value; }
    TColor ColorOK() const { return FColorOK; }
    void SetColorOK(TColor Value) { FColorOK = Value; }
    TColor ColorFalse() const { return FColorFalse; }
    void SetColorFalse(TColor Value) { FColorFalse = Value; }
    // Stored for the owner; the panel itself never calls it.
    const std::function<void()> &OnClear() const { return FClearEvent; }
    void SetOnClear(std::function<void()> Value) { FClearEvent = std::move(Value); }

    const QString &Caption() const { return FCaption; }
    void SetCaption(const QString &Value);
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor Value);
    int BevelWidth() const { return lineWidth(); }

    // Empties the caption.
    void Clear();
    // Caption MessageOK in ColorOK.
    void ShowOK();
    // Caption MessageFalse in ColorFalse.
    void ShowFalse();
    // The message as a screen reader says it ("Richtig.", "Leider falsch,
    // richtig war: …"): the panel's accessible name, told with a change
    // event; Clear() empties it with the caption.
    void SetSpokenText(const QString &Text);
    QString SpokenText() const { return accessibleName(); }

    // Room inside the frame that the message keeps free for controls lying
    // on the panel (pictures at the sides, a line at the bottom).
    void SetCaptionMargins(const QMargins &Margins);

    static constexpr int DefaultWidth = 301;
    static constexpr int DefaultHeight = 45;
    QSize sizeHint() const override { return {DefaultWidth, DefaultHeight}; }

signals:
    void DblClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString FMsgFalse;
    QString FMsgOK;
    std::function<void()> FClearEvent;
    TColor FColorFalse = cl::clGray;
    TColor FColorOK = cl::clRed;
    QString FCaption;
    QMargins FCaptionMargins;
    TColor FFontColor = cl::clRed;
};

} // namespace kog
