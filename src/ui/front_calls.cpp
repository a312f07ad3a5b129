#include "front_calls.h"

#include <QLocalSocket>
#include <QWidget>
#include <sys/socket.h>
#include <unistd.h>

#include "link/runtime_folder.h"

namespace starbridge::ui {

namespace {

// The refused copy ends right after: it waits no longer than this for the running one.
constexpr int CallTimeoutMs = 500;

// The folder is private already; the caller's user is checked too, as for any local peer.
bool CalledBySameUser(const QLocalSocket& caller)
{
    ucred peer{};
    socklen_t length = sizeof peer;
    const auto descriptor = static_cast<int>(caller.socketDescriptor());
    return ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::getuid();
}

}  // namespace

QString FrontCallsSocket()
{
    const std::string folder = link::StarbridgeRuntimeFolder();
    return folder.empty() ? QString() : QString::fromStdString(folder) + QStringLiteral("/window.sock");
}

FrontCalls::FrontCalls(QWidget& window, const QString& socket) : window_(window)
{
    if (socket.isEmpty())
        return;
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(socket);
    server_.listen(socket);
    connect(&server_, &QLocalServer::newConnection, this, &FrontCalls::Answer);
}

void FrontCalls::Answer()
{
    while (QLocalSocket* caller = server_.nextPendingConnection()) {
        const bool sameUser = CalledBySameUser(*caller);
        caller->disconnectFromServer();
        caller->deleteLater();
        if (!sameUser)
            continue;
        // Minimised, it is mapped again; covered by another program, raised, and it asks for the
        // focus, which raising alone leaves with the other program.
        window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
        window_.show();
        window_.raise();
        window_.activateWindow();
    }
}

void CallToTheFront(const QString& socket)
{
    if (socket.isEmpty())
        return;
    QLocalSocket call;
    call.connectToServer(socket, QIODevice::WriteOnly);
    if (call.waitForConnected(CallTimeoutMs))
        call.disconnectFromServer();
}

}  // namespace starbridge::ui
