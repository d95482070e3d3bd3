#pragma once
// Controls the exercise pages share: the gradient strips and the ellipse of
// the page decoration, a group of radio buttons with an item index, and a
// transparent picture that paints itself at the screen's pixel density.
#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <utility>

class QGroupBox;
class QRadioButton;

namespace kog {

// TVELGradientPanel: a horizontal colour gradient from a start to an end
// colour, painted as up to 100 bands of plain colour (fewer when narrower).
class TVELGradientPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxBands = 100;
    explicit TVELGradientPanel(QWidget *parent = nullptr);
    void SetColors(const QColor &start, const QColor &end);
    QColor StartColor() const { return FStart; }
    QColor EndColor() const { return FEnd; }
    // Number of bands painted at the current width.
    int BandCount() const;
    // The bands at the given size and pixel density.
    QPixmap Render(const QSize &size, qreal devicePixelRatio) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor FStart{Qt::yellow};
    QColor FEnd{Qt::blue};
    // The bands as last painted: a page that hides controls in front of the
    // gradient has it copied from here instead of painted band by band
    // through the many pieces of the uncovered area.
    QPixmap FCache;
};

// TVELShape: an ellipse of the page decoration, filled with the brush colour.
class TVELShape : public QWidget {
    Q_OBJECT
public:
    explicit TVELShape(QWidget *parent = nullptr);
    void SetBrushColor(const QColor &c);
    QColor BrushColor() const { return FBrush; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor FBrush{Qt::yellow};
};

// TVELRadioGroup: radio buttons in columns inside a captioned frame, with
// the index of the chosen item.
class TVELRadioGroup : public QWidget {
    Q_OBJECT
public:
    TVELRadioGroup(const QString &caption, const QStringList &items, int columns, QWidget *parent = nullptr);
    // The chosen item, -1 when none is chosen.
    int ItemIndex() const;
    void SetItemIndex(int index);
    int Count() const;
    QRadioButton *Button(int index) const;

signals:
    // The player clicked an item.
    void Clicked();

private:
    QGroupBox *FBox = nullptr;
    QList<QRadioButton *> FButtons;
};

// A picture on a page: a painter function draws it at the widget's size and
// the screen's pixel density, on a transparent ground. Mouse clicks pass
// through to what lies beneath unless SetClickable(true).
class TVELPaintedPicture : public QWidget {
    Q_OBJECT
public:
    using TPainterFn = std::function<void(QPainter &, const QSize &)>;
    explicit TVELPaintedPicture(QWidget *parent = nullptr, TPainterFn painter = {});
    void SetPainter(TPainterFn painter);
    void SetClickable(bool clickable);
    // The picture as painted at the given pixel density (tests compare pixels).
    QImage Render(qreal devicePixelRatio = 1.0) const;

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TPainterFn FPainter;
};

// The part a control of an exercise page plays in the main window's look:
// it takes the exercise background, the text colour contrasting with it, it
// is a gradient (black into the colour, or back into black), or decoration
// (an ellipse or a picture). A page marks its controls; the main window
// finds them by their marks on any page.
enum TLookRole : int {
    lrBackground = 1,
    lrText = 2,
    lrGradientLeft = 4,
    lrGradientRight = 8,
    lrDecoShape = 16,
    lrDecoPicture = 32,
};
// Marks the named controls below Page with their roles.
void MarkLook(QWidget *Page, std::initializer_list<std::pair<const char *, int>> Roles);
// Marks one control with its roles.
void MarkLook(QWidget *Control, int Roles);
// The roles of a control (0: none).
int LookRoles(const QWidget *Control);

} // namespace kog
