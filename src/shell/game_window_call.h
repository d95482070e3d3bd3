#pragma once
// A start that is refused because the game already runs on the same data
// folder brings the running game's window to the front: the running game
// listens on a local socket named after its data folder, and the refused
// start calls it. A call carries nothing; whoever connects only makes the
// window come forward.
#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QWidget;

namespace kog {

// The name of the socket for a data folder: the same folder and user give
// the same name.
QString GameWindowCallName(const QString &folder);

class TGameWindowListener : public QObject {
    Q_OBJECT
public:
    // Listens while it lives; at each call `window` is shown (restored when
    // minimised), raised and activated. When the name is taken the game
    // runs without listening.
    TGameWindowListener(QWidget *window, const QString &folder, QObject *parent = nullptr);
    bool Listening() const;

private:
    void Answer();

    QPointer<QWidget> FWindow;
    QLocalServer *FServer = nullptr;
};

// Asks the game on `folder` to show its window; false when none answered.
bool CallRunningGameWindow(const QString &folder);

} // namespace kog
