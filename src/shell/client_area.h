#pragma once
// TClientArea: the client area of the main window. It shows the window's own
// colour and keeps the big mode's background controls at its full size,
// behind the exercise area.
#include <QColor>
#include <QList>
#include <QWidget>

namespace kog {

class TClientArea : public QWidget {
    Q_OBJECT
public:
    explicit TClientArea(QWidget *parent = nullptr);

    // The window's own colour, seen wherever nothing lies on the area.
    QColor Color() const { return FColor; }
    // A new colour repaints only what the exercise area leaves free.
    void SetColor(const QColor &color);

    // A control that always covers the whole area (a background picture).
    void AddFilling(QWidget *control);
    // The exercise area; a change of colour leaves it alone.
    void SetExerciseArea(QWidget *area) { FExerciseArea = area; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QColor FColor{Qt::white};
    QList<QWidget *> FFillings;
    QWidget *FExerciseArea = nullptr;
};

} // namespace kog
