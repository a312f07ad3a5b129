// A HID channel over a connected SOCK_SEQPACKET socket: one packet is one report.
#pragma once

#include <string>

#include "hid_bus.h"

namespace starbridge::link {

// Owns its socket descriptor and closes it on destruction; copying is deleted so only one object
// closes it.
class SocketChannel : public HidChannel {
public:
    explicit SocketChannel(int fd) : fd_(fd) {}
    ~SocketChannel() override;
    SocketChannel(const SocketChannel&) = delete;
    SocketChannel& operator=(const SocketChannel&) = delete;

    IoStatus Write(const Byte* data, std::size_t size, std::chrono::milliseconds limit) override;
    IoStatus Read(Byte* into, std::size_t size, std::chrono::milliseconds limit) override;
    // The text of the most recent failure; a later successful call does not clear it.
    std::string ErrorText() const override { return error_; }
    bool HungUp() override;

private:
    // Waits up to `limit` for `events`, retrying after signals until the deadline passes.
    IoStatus Await(short events, std::chrono::milliseconds limit);
    IoStatus Fail(std::string error);
    int fd_;
    std::string error_;
};

}  // namespace starbridge::link
