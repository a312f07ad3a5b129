/*
 * Builds a Unix socket address from a path and connects a new close-on-exec socket to it,
 * returning an empty descriptor with errno from the failing step.
 */
#include "unix_socket.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace starbridge::link {

bool FillUnixAddress(sockaddr_un& address, const std::string& path)
{
    address = {};
    address.sun_family = AF_UNIX;
    // The path needs room for its terminating zero, which memcpy copies too, so one as long as
    // sun_path is refused.
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

UniqueFd ConnectUnixSocket(const std::string& path, int type, int flags)
{
    sockaddr_un address{};
    if (!FillUnixAddress(address, path)) {
        errno = ENAMETOOLONG;
        return {};
    }
    UniqueFd fd(::socket(AF_UNIX, type | SOCK_CLOEXEC | flags, 0));
    if (!fd)
        return {};
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // errno is saved around Reset, which may change it before the caller reads it.
        const int error = errno;
        fd.Reset();
        errno = error;
    }
    return fd;
}

}  // namespace starbridge::link
