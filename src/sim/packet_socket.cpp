#include "packet_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "link/unix_socket.h"
#include "sim_error.h"
#include "text/translate.h"

namespace starbridge::sim {

namespace {

// Longer than any report, so that an oversized packet is seen as such rather than cut to size.
constexpr std::size_t LargestPacket = 256;

UniqueFd NewPacketSocket(int flags = 0)
{
    return UniqueFd(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | flags, 0));
}

// Anything at `path` must be a socket nobody serves any more, or nothing at all.
void CheckFreeToServe(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return;
        throw SimError(SystemErrorText(text::Fill(text::Tr("sim", "无法查看“%1”"), {path}), errno));
    }
    if (!S_ISSOCK(st.st_mode))
        throw SimError(text::Fill(text::Tr("sim", "“%1”已经存在，但不是套接字；请删除它，或用 --name 另选一个名字"), {path}));
    if (ConnectPacketSocket(path))
        throw SimError(text::Fill(text::Tr("sim", "“%1”已经由另一个正在运行的程序提供"), {path}));
    if (errno != ECONNREFUSED)
        throw SimError(SystemErrorText(text::Fill(text::Tr("sim", "无法检查旧的套接字“%1”"), {path}), errno));
}

}  // namespace

ListeningSocket::ListeningSocket(const std::string& path) : path_(path)
{
    CheckFreeToServe(path);

    // Bound and listening under a hidden name first and then renamed into place, so that the
    // socket never appears under its own name before it accepts connections, and a stale one
    // is replaced in one step.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    const std::string hidden = folder + "/.starting-" + std::to_string(::getpid()) + "-" +
                               path.substr(slash == std::string::npos ? 0 : slash + 1);
    sockaddr_un address{};
    if (!link::FillUnixAddress(address, hidden))
        throw SimError(text::Fill(text::Tr("sim", "套接字路径太长，Unix 套接字放不下：%1"), {path}));

    // Non-blocking, so that accepting drains the queue and stops when it is empty.
    fd_ = NewPacketSocket(SOCK_NONBLOCK);
    if (!fd_)
        throw SimError(SystemErrorText(text::Tr("sim", "无法创建套接字"), errno));
    ::unlink(hidden.c_str());
    if (::bind(fd_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw SimError(SystemErrorText(text::Fill(text::Tr("sim", "无法绑定“%1”"), {hidden}), errno));
    if (::listen(fd_.get(), 16) != 0 || ::rename(hidden.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(hidden.c_str());
        throw SimError(SystemErrorText(text::Fill(text::Tr("sim", "无法在“%1”上提供接收器"), {path}), error));
    }
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0)
        inode_ = st.st_ino;
}

ListeningSocket::~ListeningSocket()
{
    struct stat st {};
    if (::lstat(path_.c_str(), &st) == 0 && st.st_ino == inode_)
        ::unlink(path_.c_str());
}

UniqueFd ListeningSocket::Accept() const
{
    return UniqueFd(::accept4(fd_.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
}

UniqueFd ConnectPacketSocket(const std::string& path) { return link::ConnectUnixSocket(path, SOCK_SEQPACKET); }

bool SendPacket(int fd, const void* data, std::size_t size)
{
    const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    return sent == static_cast<ssize_t>(size);
}

ReceivedPacket ReceivePacket(int fd, std::chrono::milliseconds limit)
{
    pollfd wait{fd, POLLIN, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(limit.count()));
    if (ready == 0)
        return {PacketStatus::TimedOut, {}};
    if (ready < 0)
        return {PacketStatus::Failed, {}};

    std::vector<Byte> bytes(LargestPacket);
    const ssize_t length = ::recv(fd, bytes.data(), bytes.size(), MSG_TRUNC | MSG_DONTWAIT);
    if (length == 0)
        return {PacketStatus::Closed, {}};
    if (length < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return {PacketStatus::TimedOut, {}};
        return {errno == ECONNRESET ? PacketStatus::Closed : PacketStatus::Failed, {}};
    }
    bytes.resize(std::min(bytes.size(), static_cast<std::size_t>(length)));
    return {PacketStatus::Packet, std::move(bytes)};
}

}  // namespace starbridge::sim
