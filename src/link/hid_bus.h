// The seam between the program and the HID devices: a bus that lists interfaces and opens one,
// and a channel that moves one report each way with a time limit.
//
// Contracts, in the manner of a HID library header:
// - List() returns every interface present, in an order that is stable while nothing is plugged
//   in or out. It opens no device.
// - Open() returns a channel, or no channel and the reason; a failed open changes nothing.
// - Write() sends exactly `size` bytes as one output report. Done when the device took it,
//   TimedOut when it has not within `limit`, Failed on an error (device gone, I/O error).
// - Read() receives one input report into `into` (at most `size` bytes; bytes the report does
//   not fill are left alone). Done when a report arrived, TimedOut when none did within `limit`,
//   Failed on an error. A channel never has more than one read outstanding.
// - A channel is used by one thread at a time; closing it (destroying it) cancels nothing that
//   runs, since nothing runs on it when it is destroyed.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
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
};

enum class OpenError { None, PermissionDenied, Other };

struct OpenResult {
    std::unique_ptr<HidChannel> channel;
    OpenError error = OpenError::None;
};

class HidBus {
public:
    virtual ~HidBus() = default;
    virtual std::vector<HidInterface> List() = 0;
    virtual OpenResult Open(const HidInterface& which) = 0;
};

}  // namespace starbridge::link
