#pragma once
// A round dial gauge from 0 to Maximum with a scale of ten steps and a needle.
#include <QWidget>

namespace kog {

// TVELDialGauge: the round dial that shows the live score.
class TVELDialGauge : public QWidget {
    Q_OBJECT
public:
    explicit TVELDialGauge(QWidget *parent = nullptr);

    double Value() const { return FValue; }
    // Values outside 0..Maximum are kept but the needle stops at the scale's ends.
    void SetValue(double Value);
    double Maximum() const { return FMaximum; }
    // Maximum must be above 0; other values are ignored.
    void SetMaximum(double Value);

    QSize sizeHint() const override { return {90, 85}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double FValue = 0.0;
    double FMaximum = 10.0;
};

} // namespace kog
