#include "dialog_service.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>

namespace kog {

namespace {
TDialogHandler &Handler() {
    static TDialogHandler handler;
    return handler;
}

QString &Title() {
    static QString title;
    return title;
}

// The widest word a message box shows whole. The box itself grows to the
// width of a small screen (up to 1024 pixels), on a larger one to at most
// 1000 pixels and 480 less than the screen; beyond that it would break the
// word anywhere and grow in height instead. Its icon and margins need the rest.
int MaxWordWidth(const QWidget *box) {
    const QScreen *screen = box->screen() ? box->screen() : QGuiApplication::primaryScreen();
    const int width = screen ? screen->availableGeometry().width() : 800;
    return width <= 1024 ? width * 2 / 3 : std::max(200, std::min(width - 480, 1000) - 150);
}

} // namespace

QString FitWordsToWidth(const QString &Text, const QFontMetrics &Metrics, int Width) {
    // A run without blanks cannot be wrapped at a word boundary; one wider
    // than the box would be broken into so many lines that the box outgrows
    // the screen (a long path). It is shortened in the middle instead.
    static const QRegularExpression word(QStringLiteral("\\S+"));
    QString out;
    qsizetype done = 0;
    auto it = word.globalMatch(Text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(Text).mid(done, m.capturedStart() - done);
        const QString w = m.captured();
        out += Metrics.horizontalAdvance(w) > Width ? Metrics.elidedText(w, Qt::ElideMiddle, Width) : w;
        done = m.capturedEnd();
    }
    out += QStringView(Text).mid(done);
    return out;
}

namespace {

TModalResult ShowBox(const TDialogRequest &req) {
    QMessageBox box(QApplication::activeWindow());
    switch (req.type) {
    case TMsgDlgType::mtInformation: box.setIcon(QMessageBox::Information); break;
    case TMsgDlgType::mtWarning: box.setIcon(QMessageBox::Warning); break;
    case TMsgDlgType::mtError: box.setIcon(QMessageBox::Critical); break;
    case TMsgDlgType::mtConfirmation: box.setIcon(QMessageBox::Question); break;
    }
    box.setWindowTitle(req.caption.isEmpty() ? Title() : req.caption);
    // Plain text: a file name in a message is never taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(FitWordsToWidth(QString(req.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                                QFontMetrics(box.font()), MaxWordWidth(&box)));
    QPushButton *first = nullptr;
    QPushButton *second = nullptr;
    QPushButton *third = nullptr;
    switch (req.buttons) {
    case TMsgDlgButtons::mbOK: first = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole); break;
    case TMsgDlgButtons::mbYesNo:
        first = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        second = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
        break;
    case TMsgDlgButtons::mbOKAbort:
        first = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        second = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
        break;
    case TMsgDlgButtons::mbYesNoCancel:
        first = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        second = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
        third = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
        break;
    }
    const bool secondIsDefault =
        second && (req.defaultButton == TModalResult::mrAbort || req.defaultButton == TModalResult::mrNo);
    box.setDefaultButton(secondIsDefault ? second : first);
    if (third)
        box.setEscapeButton(third);
    else if (second)
        box.setEscapeButton(second);
    box.exec();
    const bool firstClicked = box.clickedButton() == first;
    switch (req.buttons) {
    case TMsgDlgButtons::mbOK: return TModalResult::mrOK;
    case TMsgDlgButtons::mbYesNo: return firstClicked ? TModalResult::mrYes : TModalResult::mrNo;
    case TMsgDlgButtons::mbOKAbort: return firstClicked ? TModalResult::mrOK : TModalResult::mrAbort;
    case TMsgDlgButtons::mbYesNoCancel:
        if (firstClicked) return TModalResult::mrYes;
        return box.clickedButton() == second ? TModalResult::mrNo : TModalResult::mrCancel;
    }
    return TModalResult::mrNone;
}
} // namespace

TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons, const QString &caption) {
    return MessageDlg(TDialogRequest{type, caption, text, buttons});
}

TModalResult MessageDlg(const TDialogRequest &request) {
    if (Handler()) return Handler()(request);
    return ShowBox(request);
}

void ShowMessage(const QString &text) {
    MessageDlg(text, TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK);
}

void SetApplicationTitle(const QString &title) { Title() = title; }

QString ApplicationTitle() { return Title(); }

void SetDialogHandler(TDialogHandler handler) { Handler() = std::move(handler); }

} // namespace kog
