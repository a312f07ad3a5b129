// An in-process HID bus whose interfaces a test sets up: receivers backed by one emulated
// receiver, decoys, unopenable interfaces, slow or silent receivers, and plugging in and out
// between commands.
#pragma once

#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>
#include <string>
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
    // Input reports the device sends after each command, ahead of its reply.
    std::vector<Report> aheadOfReply;
    int unplugAfterWrites = -1;   // writes that succeed before the device is gone; -1: never
    int device = 0;               // the device behind the path; plugged in again, a new one
};

class FakeBus : public link::HidBus {
public:
    FakeInterface& Add(std::uint16_t vendor, std::uint16_t product, int inputLength = 8, int outputLength = 8);
    FakeInterface& AddReceiver() { return Add(ReceiverVendorId, ReceiverProductId); }
    // Plugged in at `index` of the listing, ahead of the interfaces from there on.
    FakeInterface& Insert(std::size_t index, std::uint16_t vendor, std::uint16_t product);
    // Gone from the listing; its open channels fail from now on.
    void Unplug(const std::string& path);
    // Unplugged and plugged in again under the same path: a new device.
    void Replug(const std::string& path);
    // The program behind the interface has ended: still listed, its channels hang up and fail,
    // and opening it is refused.
    void HangUp(const std::string& path);

    std::vector<link::HidInterface> List() override;
    link::OpenResult Open(const link::HidInterface& which) override;
    std::optional<std::string> ChangeToken() override;
    bool AccessGranted(const link::HidInterface& which) override;

    bool Gone(int device) const { return std::find(gone.begin(), gone.end(), device) != gone.end(); }
    bool HungUp(int device) const { return std::find(hungUp.begin(), hungUp.end(), device) != hungUp.end(); }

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
    int listings = 0;
    bool tellsChanges = true;            // false: ChangeToken() has no token
    std::vector<int> gone;               // devices unplugged
    std::vector<int> hungUp;             // devices whose program has ended

private:
    FakeInterface* Find(const std::string& path);
    FakeInterface Made(std::uint16_t vendor, std::uint16_t product, int inputLength, int outputLength);
    int nextNode_ = 0;
    int nextDevice_ = 1;
};

}  // namespace starbridge::test
