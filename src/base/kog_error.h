#pragma once
// The program's one exception type: a fixed short text that names a set-up or
// programming error. Nothing catches it on the way up; the application object
// shows the text in a message box and the current action is abandoned.
#include <QString>
#include <stdexcept>

namespace kog {

// EKogError: the program's error with a fixed short text.
class EKogError : public std::runtime_error {
public:
    explicit EKogError(const QString &text)
        : std::runtime_error(text.toStdString()), FText(text) {}
    const QString &Text() const noexcept { return FText; }

private:
    QString FText;
};

} // namespace kog
