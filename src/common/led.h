#pragma once
// A round indicator lamp: ColorOn while active, ColorOff otherwise.
#include "colors.h"

#include <QWidget>

namespace kog {

// TVELLed: a round signal lamp with an on and an off colour.
class TVELLed : public QWidget {
    Q_OBJECT
public:
    explicit TVELLed(QWidget *parent = nullptr);

    bool Active() const { return FActive; }
    void SetActive(bool Value);
    TColor ColorOn() const { return FColorOn; }
    void SetColorOn(TColor Value);
    TColor ColorOff() const { return FColorOff; }
    void SetColorOff(TColor Value);
    // The colour the lamp shows now.
    TColor CurrentColor() const { return FActive ? FColorOn : FColorOff; }

    QSize sizeHint() const override { return {17, 17}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool FActive = false;
    TColor FColorOn = cl::clLime;
    TColor FColorOff = cl::clGreen;
};

} // namespace kog
