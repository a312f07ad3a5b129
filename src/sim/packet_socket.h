// Unix SOCK_SEQPACKET sockets: one packet is one message, never split or merged, so one packet
// carries exactly one report.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "protocol/report.h"
#include "link/unique_fd.h"

namespace starbridge::sim {

using link::UniqueFd;

// A listening socket bound to a path; the path goes with it.
class ListeningSocket {
public:
    // Binds and listens at `path`. A socket file left there by a server that is gone is
    // replaced; one that still accepts connections is an error, and so is any other file.
    // Throws SimError.
    explicit ListeningSocket(const std::string& path);
    ~ListeningSocket();
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    int fd() const { return fd_.get(); }
    const std::string& path() const { return path_; }
    // A connection waiting to be accepted, non-blocking; empty when none waits.
    UniqueFd Accept() const;

private:
    UniqueFd fd_;
    std::string path_;
    ino_t inode_ = 0;  // of the socket file, so that a file someone put there later stays
};

// Connects to the socket at `path`; an empty fd and errno set when nobody listens there.
UniqueFd ConnectPacketSocket(const std::string& path);

// Sends one packet without blocking; false when it could not be sent whole.
bool SendPacket(int fd, const void* data, std::size_t size);

enum class PacketStatus { Packet, Closed, TimedOut, Failed };

struct ReceivedPacket {
    PacketStatus status = PacketStatus::Failed;
    std::vector<Byte> bytes;  // the whole packet, however long it was
};

// Waits up to `limit` for one packet (zero: only what is already there).
ReceivedPacket ReceivePacket(int fd, std::chrono::milliseconds limit);

}  // namespace starbridge::sim
