#include "ui_helpers.h"

#include <QPalette>
#include <QWidget>

namespace kog {

QFont MakeFont(const char *family, int pixelSize, bool bold, bool italic) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void SetBackground(QWidget *w, const QColor &c) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
}

void SetTextColor(QWidget *w, const QColor &c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    w->setPalette(pal);
}

} // namespace kog
