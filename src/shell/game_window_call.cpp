#include "game_window_call.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include <unistd.h>

namespace kog {

namespace {
// Bounds the refused start's call: a game that does not answer at once is
// not waited for.
constexpr int CallWaitMs = 1000;
} // namespace

QString GameWindowCallName(const QString &folder) {
    // In the abstract namespace: no socket file is left behind by a game
    // that was killed. The user's number keeps two players on one computer
    // apart.
    const QByteArray key = QFile::encodeName(QDir::cleanPath(folder)) + '\0' + QByteArray::number(::getuid());
    return QStringLiteral("quellwerk-kog-") +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32));
}

TGameWindowListener::TGameWindowListener(QWidget *window, const QString &folder, QObject *parent)
    : QObject(parent), FWindow(window), FServer(new QLocalServer(this)) {
    FServer->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    connect(FServer, &QLocalServer::newConnection, this, &TGameWindowListener::Answer);
    if (!FServer->listen(GameWindowCallName(folder)))
        qWarning("kog: a second start cannot call this game's window: %s", qPrintable(FServer->errorString()));
}

bool TGameWindowListener::Listening() const { return FServer->isListening(); }

void TGameWindowListener::Answer() {
    while (QLocalSocket *call = FServer->nextPendingConnection()) {
        call->abort();
        call->deleteLater();
    }
    if (!FWindow) return;
    if (FWindow->isMinimized()) FWindow->showNormal();
    FWindow->show();
    FWindow->raise();
    FWindow->activateWindow();
}

bool CallRunningGameWindow(const QString &folder) {
    QLocalSocket call;
    call.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    call.connectToServer(GameWindowCallName(folder));
    const bool answered = call.waitForConnected(CallWaitMs);
    call.abort();
    return answered;
}

} // namespace kog
