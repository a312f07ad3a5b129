#include "front_calls.h"

#include <QSocketNotifier>
#include <QWidget>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "link/runtime_folder.h"
#include "link/unix_socket.h"

namespace starbridge::ui {

namespace {

// A call is a connection and nothing else: one that is made or refused at once, never waited for.
constexpr int CallType = SOCK_SEQPACKET;

// The folder is private already; the caller's user is checked too, as for any local peer.
bool CalledBySameUser(int caller)
{
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(caller, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::getuid();
}

// Plain Unix sockets rather than the toolkit's network module: that module and the libraries it
// pulls in would cost every start of the window for a call that almost never comes.
link::UniqueFd Listen(const std::string& path)
{
    sockaddr_un address{};
    if (!link::FillUnixAddress(address, path))
        return {};
    link::UniqueFd fd(::socket(AF_UNIX, CallType | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd)
        return {};
    ::unlink(path.c_str());
    if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd.get(), 4) != 0)
        return {};
    return fd;
}

}  // namespace

QString FrontCallsSocket()
{
    const std::string folder = link::StarbridgeRuntimeFolder();
    return folder.empty() ? QString() : QString::fromStdString(folder) + QStringLiteral("/window.sock");
}

FrontCalls::FrontCalls(QWidget& window, const QString& socket) : window_(window), path_(socket.toStdString())
{
    if (path_.empty())
        return;
    listening_ = Listen(path_);
    if (!listening_)
        return;
    calls_ = new QSocketNotifier(listening_.get(), QSocketNotifier::Read, this);
    connect(calls_, &QSocketNotifier::activated, this, &FrontCalls::Answer);
}

FrontCalls::~FrontCalls()
{
    if (listening_)
        ::unlink(path_.c_str());
}

void FrontCalls::Answer()
{
    bool called = false;
    while (const link::UniqueFd caller{::accept4(listening_.get(), nullptr, nullptr, SOCK_CLOEXEC)})
        called = called || CalledBySameUser(caller.get());
    if (!called)
        return;
    // Minimised, it is mapped again; covered by another program, raised, and it asks for the
    // focus, which raising alone leaves with the other program.
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.show();
    window_.raise();
    window_.activateWindow();
}

void CallToTheFront(const QString& socket)
{
    if (!socket.isEmpty())
        link::ConnectUnixSocket(socket.toStdString(), CallType, SOCK_NONBLOCK);
}

}  // namespace starbridge::ui
