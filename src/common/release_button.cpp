#include "release_button.h"

#include "ui_helpers.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace kog {

TVELReleaseButton::TVELReleaseButton(QWidget *parent) : QPushButton(parent) { Init(); }

TVELReleaseButton::TVELReleaseButton(const QString &text, QWidget *parent) : QPushButton(text, parent) { Init(); }

TVELReleaseButton::TVELReleaseButton(const QIcon &icon, const QString &text, QWidget *parent)
    : QPushButton(icon, text, parent) {
    Init();
}

void TVELReleaseButton::Init() {
    // A click that comes from code, an accelerator or a screen reader's
    // "press" acts like a mouse release; the click of a real mouse release
    // has acted already.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!FInMouseRelease) emit Released(0);
    });
}

bool TVELReleaseButton::IsPushKey(int key) { return IsEnterKey(key) || key == Qt::Key_Space; }

bool TVELReleaseButton::TakesKey(int key) const {
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == 0 || key == Qt::Key_unknown) return false;
    return FKeys == TKeys::AnyKey || IsPushKey(key);
}

void TVELReleaseButton::TakeKeyPress(int key) {
    if (!TakesKey(key)) return;
    FPressedKey = key;
    setDown(true);
}

void TVELReleaseButton::CancelPress() {
    FPressedKey = 0;
    setDown(false);
}

void TVELReleaseButton::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    // Ctrl and Alt combinations belong to the window (shortcuts, its menu).
    const bool combined = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!TakesKey(key) || (combined && FKeys == TKeys::PushKeys)) {
        event->ignore();
        return;
    }
    // Swallowed; only a first press counts, not the repeats of a held key
    // that was pressed somewhere else.
    event->accept();
    if (!event->isAutoRepeat()) TakeKeyPress(key);
}

void TVELReleaseButton::keyReleaseEvent(QKeyEvent *event) {
    const int key = event->key();
    if (!TakesKey(key)) {
        event->ignore();
        return;
    }
    event->accept();
    if (event->isAutoRepeat() || key != FPressedKey) return;
    CancelPress();
    emit Released(key);
}

void TVELReleaseButton::mouseReleaseEvent(QMouseEvent *event) {
    FInMouseRelease = true;
    QPushButton::mouseReleaseEvent(event);
    FInMouseRelease = false;
    setDown(false);
    // Any mouse button released over the button.
    if (!rect().contains(event->position().toPoint())) return;
    event->accept();
    FPressedKey = 0;
    emit Released(0);
}

void TVELReleaseButton::focusOutEvent(QFocusEvent *event) {
    CancelPress();
    QPushButton::focusOutEvent(event);
}

void TVELReleaseButton::hideEvent(QHideEvent *event) {
    CancelPress();
    QPushButton::hideEvent(event);
}

void TVELReleaseButton::changeEvent(QEvent *event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled()) CancelPress();
    QPushButton::changeEvent(event);
}

} // namespace kog
