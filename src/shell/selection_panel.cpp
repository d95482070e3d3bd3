#include "selection_panel.h"

#include "grid_keyboard.h"
#include "program_picture.h"
#include "release_button.h"
#include "ui_helpers.h"

#include <QAction>
#include <QApplication>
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

    // The handle is reached with Tab and shows the two-tone mark while it
    // has the focus; so does the label with the focus.
    FHandle->setFocusPolicy(Qt::TabFocus);
    if (FHandle->accessibleName().isEmpty()) FHandle->setAccessibleName(FHandle->toolTip());
    FHandleMark = new TFocusMark(FHandle);
    FLabelMark = new TFocusMark(FInner);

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
    lbl->setFocusPolicy(FPnlBewegIstOben ? Qt::TabFocus : Qt::NoFocus);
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

int TSelectionPanel::FocusedEntry() const {
    for (int i = 0; i < FEntries.size(); ++i)
        if (FEntries.at(i).Label->hasFocus()) return i;
    return -1;
}

QLabel *TSelectionPanel::FocusedLabel() const {
    const int at = FocusedEntry();
    return at < 0 ? nullptr : FEntries.at(at).Label;
}

void TSelectionPanel::SetLabelsFocusable(bool Focusable) {
    for (const TEntry &e : FEntries) e.Label->setFocusPolicy(Focusable ? Qt::TabFocus : Qt::NoFocus);
}

void TSelectionPanel::MoveLabelFocus(int Step) {
    const int n = static_cast<int>(FEntries.size());
    if (n == 0) return;
    int at = FocusedEntry();
    if (at < 0) at = Step > 0 ? -1 : n;
    for (int i = 0; i < n; ++i) {
        at = ((at + Step) % n + n) % n;
        if (FEntries.at(at).Action->isEnabled()) {
            FEntries.at(at).Label->setFocus(Step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void TSelectionPanel::Choose(const TEntry &e) {
    if (!e.Label->isEnabled() || SlidingOut()) return;
    e.Action->trigger();
    // Choosing the exercise has sent the panel on its way already.
    if (!SlidingOut()) SlideSelectionOut(true);
}

bool TSelectionPanel::KeyPressed(const QKeyEvent &Key) {
    if (Key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    // The keys that move between the labels and choose one, while a label
    // has the focus.
    if (FocusedEntry() >= 0) {
        switch (Key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
        case Qt::Key_Backtab: MoveLabelFocus(-1); return true;
        case Qt::Key_Down:
        case Qt::Key_Right:
        case Qt::Key_Tab: MoveLabelFocus(1); return true;
        default:
            if (TVELReleaseButton::IsPushKey(Key.key())) {
                FPressedOn = FocusedLabel();
                FPressedKey = Key.key();
                return true;
            }
        }
    }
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
        Choose(e);
        return true;
    }
    return false;
}

bool TSelectionPanel::KeyReleased(const QKeyEvent &Key) {
    if (Key.isAutoRepeat() || Key.key() != FPressedKey) return false;
    QObject *on = FPressedOn;
    FPressedOn = nullptr;
    FPressedKey = 0;
    // Only the release over the label the key was pressed on chooses.
    const int at = FocusedEntry();
    if (at < 0 || FEntries.at(at).Label != on) return true;
    Choose(FEntries.at(at));
    return true;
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
    FFocusBackToHandle = false;
    SetLabelsFocusable(true);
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
    // Nor does it take the focus: Tab goes on past it. A label's focus is
    // let go here, before the panel hides, or the hiding would pass it on
    // to some control of the window.
    SetLabelsFocusable(false);
    FPressedOn = nullptr;
    FPressedKey = 0;
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus)) {
        FFocusBackToHandle = true;
        focus->clearFocus();
    }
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
    // The panel is down again. The focus it had (Escape, or any key that
    // sent it away) goes back to the handle, where the player left off,
    // unless a chosen exercise has given it to its next-button meanwhile.
    FHandle->show();
    const QWidget *focus = QApplication::focusWidget();
    if (FFocusBackToHandle && (!focus || focus == window() || isAncestorOf(focus)))
        FHandle->setFocus(Qt::OtherFocusReason);
    FFocusBackToHandle = false;
    hide();
    ResetLabels();
    FPnlBewegIstOben = false;
}

bool TSelectionPanel::HandleKeyEvent(QEvent *event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        FHandleMark->setGeometry(FHandle->rect());
        FHandleMark->show();
        FHandleMark->raise();
        return false;
    case QEvent::FocusOut:
        FHandleMark->hide();
        FPressedOn = nullptr;
        return false;
    case QEvent::KeyPress: {
        const auto *ke = static_cast<QKeyEvent *>(event);
        if (!TVELReleaseButton::IsPushKey(ke->key()) || (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        if (!ke->isAutoRepeat()) {
            FPressedOn = FHandle;
            FPressedKey = ke->key();
        }
        return true;
    }
    case QEvent::KeyRelease: {
        const auto *ke = static_cast<QKeyEvent *>(event);
        if (ke->isAutoRepeat() || ke->key() != FPressedKey || FPressedOn != FHandle) return false;
        FPressedOn = nullptr;
        FPressedKey = 0;
        // Up comes the panel, with the focus on its first label.
        if (!FPnlBewegIstOben) {
            SlideSelectionIn(true);
            MoveLabelFocus(1);
        }
        return true;
    }
    default: return false;
    }
}

bool TSelectionPanel::eventFilter(QObject *watched, QEvent *event) {
    // The handle brings the panel up.
    if ((watched == FHandle || watched == imgWahlGriffBeweg) && event->type() == QEvent::MouseButtonRelease) {
        if (!FPnlBewegIstOben) SlideSelectionIn(true);
        return true;
    }
    if (watched == FHandle && HandleKeyEvent(event)) return true;
    for (const TEntry &e : FEntries) {
        if (watched != e.Label) continue;
        switch (event->type()) {
        // The label under the mouse or with the focus lights up red.
        case QEvent::Enter:
            if (e.Label->isEnabled()) ShowLabel(e, "red");
            break;
        case QEvent::Leave:
            if (!e.Label->hasFocus()) ShowLabel(e, LabelColour(e.Action));
            break;
        case QEvent::FocusIn:
            ShowLabel(e, "red");
            FLabelMark->setGeometry(e.Label->geometry());
            FLabelMark->show();
            FLabelMark->raise();
            break;
        case QEvent::FocusOut:
            ShowLabel(e, LabelColour(e.Action));
            FLabelMark->hide();
            break;
        // Releasing the mouse on a label chooses its exercise.
        case QEvent::MouseButtonRelease:
            if (e.Label->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) Choose(e);
            return true;
        default: break;
        }
        return false;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace kog
