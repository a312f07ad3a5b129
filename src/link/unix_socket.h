// Unix sockets named by a path: the address, and connecting to whoever listens there.
#pragma once

#include <sys/un.h>

#include <string>

#include "unique_fd.h"

namespace starbridge::link {

// False when `path` is empty or too long for a socket address.
bool FillUnixAddress(sockaddr_un& address, const std::string& path);

// A socket of `type` (SOCK_SEQPACKET, ...) connected to `path`; empty with errno set when nobody
// listens there. `flags` (SOCK_NONBLOCK) are added to the type.
UniqueFd ConnectUnixSocket(const std::string& path, int type, int flags = 0);

}  // namespace starbridge::link
