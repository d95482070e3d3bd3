#include "selection_panel.h"

#include "ui_helpers.h"
#include "program_picture.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QTimer>

namespace kog {

namespace {

constexpr int PanelWidth = 350;
constexpr int PanelHeight = 256;
constexpr int Bevel = 3;
// Pause between two steps of the slide.
constexpr int SlidePauseMs = 15;
constexpr int SlideInSteps = 31;
constexpr int SlideOutSteps = 33;
constexpr int SlideDivisor = 30;
// Rows of the exercise labels below the heading.
constexpr int FirstLabelTop = 50;
constexpr int LabelPitch = 33;

const char *const SelHeading = "  Wähle eine Übung: ";

// The caption of an action as a label shows it: the accelerator underlined.
QString LabelText(const QString &caption, const char *colour) {
    QString text = caption.toHtmlEscaped();
    if (text.startsWith(QStringLiteral("&amp;")))
        text = QStringLiteral("<u>") + text.mid(5, 1) + QStringLiteral("</u>") + text.mid(6);
    return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(QString::fromLatin1(colour), text);
}

// Blue for an exercise that can be chosen, grey while the exercises are locked.
const char *LabelColour(const QAction *a) { return a->isEnabled() ? "blue" : "gray"; }

QPixmap BulletPicture() {
    QPixmap pm = HiDpiPixmap(QSize(16, 16));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(6, 6), 8);
    g.setColorAt(0, QColor(255, 255, 200));
    g.setColorAt(1, QColor(220, 120, 0));
    p.setPen(QPen(QColor(120, 60, 0), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(2, 2, 12, 12));
    return pm;
}

} // namespace

TSelectionPanel::TSelectionPanel(QWidget *window, QLabel *handle) : QFrame(window), FWindow(window), FHandle(handle) {
    setObjectName(QStringLiteral("pnlBeweg"));
    resize(PanelWidth, PanelHeight);
    // A raised inner and a lowered outer bevel, each 3 wide.
    setStyleSheet(QStringLiteral(
        "#pnlBeweg { background: aqua; border-width: 3px; border-style: inset;"
        " border-color: #808080 #ffffff #ffffff #808080; }"
        "#pnlBewegInner { background: aqua; border-width: 3px; border-style: outset;"
        " border-color: #ffffff #808080 #808080 #ffffff; }"));
    FInner = new QFrame(this);
    FInner->setObjectName(QStringLiteral("pnlBewegInner"));
    FInner->setGeometry(Bevel, Bevel, PanelWidth - 2 * Bevel, PanelHeight - 2 * Bevel);

    imgWahlGriffBeweg = new QLabel(this);
    imgWahlGriffBeweg->setObjectName(QStringLiteral("imgWahlGriffBeweg"));
    imgWahlGriffBeweg->setPixmap(WahlGriffPicture());
    imgWahlGriffBeweg->setAccessibleName(QStringLiteral("Griff der Übungs-Auswahl"));
    imgWahlGriffBeweg->setGeometry((PanelWidth - 105) / 2, 0, 105, 15);

    lblAuswhl_pnlBewegUeberschr = new QLabel(QString::fromUtf8(SelHeading), FInner);
    lblAuswhl_pnlBewegUeberschr->setObjectName(QStringLiteral("lblAuswhl_pnlBewegUeberschr"));
    lblAuswhl_pnlBewegUeberschr->setFont(MakeFont("Times New Roman", 24, true));
    lblAuswhl_pnlBewegUeberschr->setStyleSheet(
        QStringLiteral("background: yellow; color: fuchsia; border: 2px solid navy;"));
    lblAuswhl_pnlBewegUeberschr->setGeometry(12, 10, PanelWidth - 2 * Bevel - 24, 38);
    FitLabelFont(lblAuswhl_pnlBewegUeberschr, QString::fromUtf8(SelHeading));

    imgWahlGriffBeweg->raise();
    for (QLabel *h : {FHandle, imgWahlGriffBeweg}) h->installEventFilter(this);
    hide();

    FSlideTimer = new QTimer(this);
    FSlideTimer->setObjectName(QStringLiteral("tmrSlide"));
    FSlideTimer->setInterval(SlidePauseMs);
    FSlideTimer->setTimerType(Qt::PreciseTimer);
    connect(FSlideTimer, &QTimer::timeout, this, &TSelectionPanel::SlideTick);
}

void TSelectionPanel::AddExercise(TVELTstArt kind, const char *labelName, QAction *action) {
    const int top = FirstLabelTop + static_cast<int>(FEntries.size()) * LabelPitch;
    auto *bullet = new QLabel(FInner);
    bullet->setPixmap(BulletPicture());
    bullet->setAccessibleName(QStringLiteral("Aufzählungspunkt"));
    bullet->setGeometry(20, top + (LabelPitch - 16) / 2, 16, 16);
    auto *lbl = new QLabel(FInner);
    lbl->setObjectName(QString::fromLatin1(labelName));
    lbl->setFont(MakeFont("Times New Roman", 28, true));
    lbl->setTextFormat(Qt::RichText);
    lbl->setGeometry(42, top - 2, PanelWidth - 2 * Bevel - 48, LabelPitch + 2);
    lbl->setCursor(Qt::PointingHandCursor);
    lbl->installEventFilter(this);
    const TEntry entry{kind, lbl, action};
    FEntries.append(entry);
    ShowLabel(entry, LabelColour(action));
    connect(action, &QAction::changed, lbl, [this, entry] {
        entry.Label->setEnabled(entry.Action->isEnabled());
        ShowLabel(entry, LabelColour(entry.Action));
    });
}

QLabel *TSelectionPanel::Label(TVELTstArt kind) const {
    for (const TEntry &e : FEntries)
        if (e.Kind == kind) return e.Label;
    return nullptr;
}

void TSelectionPanel::ShowLabel(const TEntry &e, const char *colour) {
    // The label's font is the panel's, smaller only where the caption would not fit.
    e.Label->setFont(FittedFont(MakeFont("Times New Roman", 28, true), e.Action->text(), e.Label->contentsRect().size()));
    e.Label->setText(LabelText(e.Action->text(), colour));
}

void TSelectionPanel::ResetLabels() {
    for (const TEntry &e : FEntries) ShowLabel(e, LabelColour(e.Action));
}

int TSelectionPanel::SlideStep() const { return (height() / 2 + FWindow->height() / 2) / SlideDivisor; }

bool TSelectionPanel::SlideRunning() const { return FSlideTimer->isActive(); }

bool TSelectionPanel::SlidingOut() const { return FSlideOut && FSlideTimer->isActive(); }

void TSelectionPanel::KeepCentred() {
    if (!FPnlBewegIstOben || FSlideTimer->isActive()) return;
    move((FWindow->width() - width()) / 2, FWindow->height() / 2 - height() / 2);
}

bool TSelectionPanel::KeyPressed(const QKeyEvent &Key) {
    if (Key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    if (Key.key() == Qt::Key_Escape) {
        SlideSelectionOut(true);
        return true;
    }
    // The label whose caption begins with the digit (its accelerator).
    const QString digit = Key.text();
    if (digit.size() != 1 || !digit.front().isDigit()) return false;
    for (const TEntry &e : FEntries) {
        if (!e.Action->text().startsWith(QLatin1Char('&') + digit)) continue;
        // A locked exercise (during the intermediate test) is not chosen.
        if (!e.Action->isEnabled()) return true;
        e.Action->trigger();
        if (!SlidingOut()) SlideSelectionOut(true);
        return true;
    }
    return false;
}

void TSelectionPanel::SlideSelectionIn(bool animate) {
    // A slide out that is cut short still leaves the labels in their colours.
    if (FSlideTimer->isActive() && FSlideOut) ResetLabels();
    FSlideTimer->stop();
    // Up, the panel takes clicks again.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    hide();
    move((FWindow->width() - width()) / 2, FWindow->height() - 10);
    show();
    raise();
    FHandle->hide();
    QCoreApplication::processEvents();
    FPnlBewegIstOben = true;
    if (animate) {
        // The steps run from the timer, so the window stays responsive.
        FSlideOut = false;
        FSlideDelta = -SlideStep();
        FSlideStepsLeft = SlideInSteps;
        FSlideTimer->start();
        return;
    }
    move(x(), FWindow->height() / 2 - height() / 2);
}

void TSelectionPanel::SlideSelectionOut(bool animate) {
    FSlideTimer->stop();
    // On its way down the panel takes no click: a click meant for the page
    // below it (a card of the right board) reaches the page.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    hide();
    move((FWindow->width() - width()) / 2, y());
    FSlideOut = true;
    if (animate) {
        move(x(), FWindow->height() - SlideDivisor * SlideStep() - 10);
        show();
        raise();
        FSlideDelta = SlideStep();
        FSlideStepsLeft = SlideOutSteps;
        FSlideTimer->start();
        return;
    }
    move(x(), FWindow->height() + 10);
    FSlideStepsLeft = 0;
    SlideTick();
}

void TSelectionPanel::SlideTick() {
    if (FSlideStepsLeft > 0) {
        move(x(), y() + FSlideDelta);
        repaint();
        --FSlideStepsLeft;
        if (FSlideStepsLeft > 0) return;
    }
    FSlideTimer->stop();
    if (!FSlideOut) return;
    // The panel is down again.
    FHandle->show();
    hide();
    ResetLabels();
    FPnlBewegIstOben = false;
}

bool TSelectionPanel::eventFilter(QObject *watched, QEvent *event) {
    // The handle brings the panel up.
    if ((watched == FHandle || watched == imgWahlGriffBeweg) && event->type() == QEvent::MouseButtonRelease) {
        if (!FPnlBewegIstOben) SlideSelectionIn(true);
        return true;
    }
    for (const TEntry &e : FEntries) {
        if (watched != e.Label) continue;
        switch (event->type()) {
        // The label under the mouse lights up red.
        case QEvent::Enter:
            if (e.Label->isEnabled()) ShowLabel(e, "red");
            break;
        case QEvent::Leave: ShowLabel(e, LabelColour(e.Action)); break;
        // Releasing the mouse on a label chooses its exercise.
        case QEvent::MouseButtonRelease:
            if (e.Label->isEnabled() && !SlidingOut() &&
                e.Label->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
                e.Action->trigger();
                // Choosing the exercise has sent the panel on its way already.
                if (!SlidingOut()) SlideSelectionOut(true);
            }
            return true;
        default: break;
        }
        return false;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace kog
