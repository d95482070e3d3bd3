#include "dialog_service.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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

TModalResult ShowBox(const TDialogRequest &req) {
    QMessageBox box(QApplication::activeWindow());
    switch (req.type) {
    case TMsgDlgType::mtInformation: box.setIcon(QMessageBox::Information); break;
    case TMsgDlgType::mtWarning: box.setIcon(QMessageBox::Warning); break;
    case TMsgDlgType::mtError: box.setIcon(QMessageBox::Critical); break;
    case TMsgDlgType::mtConfirmation: box.setIcon(QMessageBox::Question); break;
    }
    box.setWindowTitle(req.caption.isEmpty() ? Title() : req.caption);
    box.setText(QString(req.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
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
