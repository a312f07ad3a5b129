// The seam between the program and the HID devices: a bus that lists interfaces and opens one,
// and a channel that moves one report each way with a time limit.
//
// Contracts, in the manner of a HID library header:
// - List() returns every interface present, in an order that is stable while nothing is plugged
//   in or out. It opens no device.
// - Open() returns a channel, or no channel and the reason; a failed open changes nothing.
// - ChangeToken() is cheap and opens nothing. While it returns the same token, List() returns the
//   same interfaces, and each of them is still the device it was: a device unplugged and plugged
//   in again is a new device even under its old path. No token: the bus cannot tell.
// - AccessGranted() tells whether this user's rights on an interface would now let an open
//   through; true when the bus cannot tell.
// - Write() sends exactly `size` bytes as one output report. Done when the device took it,
//   TimedOut when it has not within `limit`, Failed on an error (device gone, I/O error).
// - Read() receives one input report into `into` (at most `size` bytes; bytes the report does
//   not fill are left alone). Done when a report arrived, TimedOut when none did within `limit`,
//   Failed on an error. A zero `limit` takes only a report that already waits. A channel never
//   has more than one read outstanding.
// - Input reports queue on the channel until read: on a hidraw node every open handle receives
//   its own copy of every report the device sends, whoever asked for it.
// - Write() and Read() go on through signals: a call interrupted by one carries on with the time
//   that remains, and a signal is never reported as Failed.
// - ErrorText() gives the platform's words for the error of the last call that returned Failed;
//   empty when it gave none. It is meant for a debug log, not for the user.
// - HungUp() is true once the other side is known to be gone for good (a receiver program that
//   ended); false when the channel cannot tell. It waits for nothing.
// - A channel is used by one thread at a time; closing it (destroying it) cancels nothing that
//   runs, since nothing runs on it when it is destroyed. A write that is still stuck in the
//   platform when its channel goes keeps the device open until it returns, then closes it.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/report.h"

namespace starbridge::link {

struct HidInterface {
    std::string path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    // Report lengths in bytes, report ID included; 0 when the platform does not tell.
    int inputReportLength = 0;
    int outputReportLength = 0;
};

enum class IoStatus { Done, TimedOut, Failed };

class HidChannel {
public:
    virtual ~HidChannel() = default;
    virtual IoStatus Write(const Byte* data, std::size_t size, std::chrono::milliseconds limit) = 0;
    virtual IoStatus Read(Byte* into, std::size_t size, std::chrono::milliseconds limit) = 0;
    virtual std::string ErrorText() const = 0;
    virtual bool HungUp() { return false; }
};

// NotServed: a virtual receiver's socket that refuses the connection, left behind by a server
// that is no longer running.
enum class OpenError { None, PermissionDenied, NotServed, Other };

struct OpenResult {
    std::unique_ptr<HidChannel> channel;
    OpenError error = OpenError::None;
};

class HidBus {
public:
    virtual ~HidBus() = default;
    virtual std::vector<HidInterface> List() = 0;
    virtual OpenResult Open(const HidInterface& which) = 0;
    virtual std::optional<std::string> ChangeToken() { return std::nullopt; }
    virtual bool AccessGranted(const HidInterface&) { return true; }
};

}  // namespace starbridge::link
