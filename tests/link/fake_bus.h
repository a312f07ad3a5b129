// An in-process HID bus whose interfaces a test sets up: receivers backed by one emulated
// receiver, decoys, unopenable interfaces, slow or silent receivers, and unplugging.
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <vector>

#include "link/hid_bus.h"
#include "protocol/receiver_ids.h"
#include "sim/receiver_emulator.h"

namespace starbridge::test {

struct FakeInterface {
    link::HidInterface info;
    link::OpenError openError = link::OpenError::None;  // anything else: the open fails
    std::chrono::milliseconds replyDelay{0};
    bool answerWrites = true;
    bool replyEmpty = false;      // reads complete without data
    int unplugAfterWrites = -1;   // writes that succeed before the device is gone; -1: never
};

class FakeBus : public link::HidBus {
public:
    FakeInterface& Add(std::uint16_t vendor, std::uint16_t product, int inputLength = 8, int outputLength = 8);
    FakeInterface& AddReceiver() { return Add(ReceiverVendorId, ReceiverProductId); }

    std::vector<link::HidInterface> List() override;
    link::OpenResult Open(const link::HidInterface& which) override;

    sim::ReceiverEmulator emulator;
    std::vector<FakeInterface> interfaces;
    std::vector<std::string> opened;     // paths, in order of opening
    std::vector<std::vector<Byte>> written;  // every output report, as written
    std::optional<Report> keyPress;      // delivered to the next read that finds nothing waiting
    // Input reports already waiting on the handle before anything else, as a hidraw node hands
    // a copy of every report to every open handle: a late reply, another program's answer.
    std::deque<Report> strayInput;
    bool unplugged = false;              // every read and write fails from now on
    int openChannels = 0;                // channels alive now
    int writes = 0;
};

}  // namespace starbridge::test
