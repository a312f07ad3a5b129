// Presents HID devices through uhid inside the test machine: the receiver, answering as the
// emulated receiver does, and a decoy with the receiver's vendor ID and another product ID.
//
//   sb-uhid-receivers --control FIFO --ready FILE
//
// Lines written to FIFO steer the receiver so that the link's failure paths can be reached:
//   delay-next MS     the reply to the next command comes MS milliseconds late
//   delay-each MS     every reply from now on comes MS milliseconds late (0: on time again)
//   inject            sends an input report that answers no command, as the answer to a learn
//                     command of a program that is gone would reach every open handle
//   unplug-after N    the receiver answers N more commands and is unplugged when the next
//                     one arrives, so that command is written but never answered
// and plug devices in and out between commands:
//   plug              plugs the receiver in (again), on USB
//   unplug            unplugs the receiver
//   plug-bluetooth    plugs in a second receiver, on Bluetooth: it comes after every USB
//                     interface in the listing
//   unplug-decoy      unplugs the decoy
//   others N          N unrelated HID interfaces (another vendor) are plugged in from now on
//   quit
// FILE is created, holding 0, once the first two hidraw nodes exist. After each line it holds
// the number of lines carried out: a device unplugged is gone by then, but the node of a device
// plugged in may appear a little later, so the other side waits for it.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "protocol/receiver_ids.h"
#include "receiver_descriptor.h"
#include "sim/receiver_emulator.h"
#include "stray_report.h"
#include "uhid_device.h"

namespace starbridge::vmtest {
namespace {

using Clock = std::chrono::steady_clock;

// Below the receiver's product ID, so that the decoy's sysfs name sorts first and discovery
// meets it before the receiver.
inline constexpr std::uint16_t DecoyProductId = 0xD000;
inline constexpr std::uint8_t DecoyFill = 0xDD;
// Unrelated interfaces, as a mouse or a keyboard would be: listed, never opened.
inline constexpr std::uint16_t OtherVendorId = 0x046D;
inline constexpr std::uint16_t OtherFirstProductId = 0xC000;
inline constexpr std::uint16_t BusBluetooth = 0x05;
inline constexpr auto NodeWaitLimit = std::chrono::seconds(5);

struct PendingReply {
    Clock::time_point due;
    Report report;
};

// The HID_ID line the kernel writes for a USB device, as in "HID_ID=0003:00001241:0000E000".
std::string HidIdLine(std::uint16_t vendor, std::uint16_t product)
{
    char line[40];
    std::snprintf(line, sizeof line, "HID_ID=%04X:%08X:%08X", BusUsb, vendor, product);
    return line;
}

bool HidrawNodeExists(const std::string& hidIdLine)
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/hidraw", ec)) {
        std::ifstream uevent(entry.path() / "device" / "uevent");
        for (std::string line; std::getline(uevent, line);)
            if (line == hidIdLine)
                return std::filesystem::exists("/dev" / entry.path().filename());
    }
    return false;
}

bool WaitForNodes()
{
    const auto deadline = Clock::now() + NodeWaitLimit;
    while (Clock::now() < deadline) {
        if (HidrawNodeExists(HidIdLine(ReceiverVendorId, ReceiverProductId)) &&
            HidrawNodeExists(HidIdLine(ReceiverVendorId, DecoyProductId)))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

Report ToReport(const std::vector<std::uint8_t>& data)
{
    Report r{};
    std::copy_n(data.begin(), std::min(data.size(), r.size()), r.begin());
    return r;
}

// Replaced whole, so that the reader never sees it half written.
void Acknowledge(const std::string& path, int count)
{
    const std::string temporary = path + ".new";
    std::ofstream(temporary) << count << '\n';
    std::rename(temporary.c_str(), path.c_str());
}

UhidIdentity ReceiverIdentity(std::uint16_t bus)
{
    return {"starbridge receiver", bus, ReceiverVendorId, ReceiverProductId, ReceiverReportDescriptor};
}

class Receivers {
public:
    Receivers()
    {
        decoy_.emplace(UhidIdentity{"starbridge decoy", BusUsb, ReceiverVendorId, DecoyProductId,
                                    ReceiverReportDescriptor});
        receiver_.emplace(ReceiverIdentity(BusUsb));
    }

    int Serve(int control, const std::string& ackPath)
    {
        std::string pendingText;
        int carriedOut = 0;
        for (;;) {
            // Every device's events are taken, so that none waits on the kernel's side. An
            // unplugged device's descriptor is -1, which poll passes over.
            std::vector<pollfd> fds = {{control, POLLIN, 0}, {Fd(decoy_), POLLIN, 0}, {Fd(receiver_), POLLIN, 0},
                                       {Fd(bluetooth_), POLLIN, 0}};
            for (const auto& other : others_)
                fds.push_back({other->fd(), POLLIN, 0});
            if (poll(fds.data(), fds.size(), TimeToNextReply()) < 0 && errno != EINTR)
                return 1;
            // The devices first, while they are still those that were polled: a control line
            // may plug them in or out.
            if (fds[1].revents & POLLIN)
                AnswerDecoy();
            if (fds[2].revents & POLLIN)
                TakeReceiverCommand();
            if (fds[3].revents & POLLIN)
                AnswerAtOnce(*bluetooth_);
            for (std::size_t i = 0; i < others_.size(); ++i)
                if (fds[4 + i].revents & POLLIN)
                    others_[i]->TakeEvent();
            SendDueReplies();
            if (fds[0].revents & POLLIN) {
                char chunk[256];
                const ssize_t got = read(control, chunk, sizeof chunk);
                if (got > 0)
                    pendingText.append(chunk, static_cast<std::size_t>(got));
                for (std::size_t end; (end = pendingText.find('\n')) != std::string::npos;) {
                    const std::string line = pendingText.substr(0, end);
                    pendingText.erase(0, end + 1);
                    if (!Steer(line))
                        return 0;
                    Acknowledge(ackPath, ++carriedOut);
                }
            }
        }
    }

private:
    static int Fd(const std::optional<UhidDevice>& device) { return device ? device->fd() : -1; }

    bool Steer(const std::string& line)
    {
        std::istringstream words(line);
        std::string verb;
        long value = 0;
        words >> verb >> value;
        if (verb == "delay-next")
            nextDelay_ = std::chrono::milliseconds(value);
        else if (verb == "delay-each")
            everyDelay_ = std::chrono::milliseconds(value);
        else if (verb == "inject" && receiver_)
            receiver_->SendInput(StrayReport);
        else if (verb == "unplug-after")
            answersBeforeUnplug_ = static_cast<int>(value);
        else if (verb == "plug") {
            UnplugReceiver();
            receiver_.emplace(ReceiverIdentity(BusUsb));
        } else if (verb == "unplug")
            UnplugReceiver();
        else if (verb == "plug-bluetooth")
            bluetooth_.emplace(ReceiverIdentity(BusBluetooth));
        else if (verb == "unplug-decoy")
            decoy_.reset();
        else if (verb == "others")
            SetOthers(static_cast<std::size_t>(value));
        else if (verb == "quit")
            return false;
        else
            std::cerr << "uhid: unknown control line: " << line << '\n';
        return true;
    }

    void SetOthers(std::size_t count)
    {
        others_.resize(std::min(count, others_.size()));
        while (others_.size() < count) {
            const auto product = static_cast<std::uint16_t>(OtherFirstProductId + others_.size());
            others_.push_back(std::make_unique<UhidDevice>(
                UhidIdentity{"unrelated device", BusUsb, OtherVendorId, product, ReceiverReportDescriptor}));
        }
    }

    void UnplugReceiver()
    {
        receiver_.reset();
        pending_.clear();
    }

    void AnswerDecoy()
    {
        if (!decoy_->TakeEvent())
            return;
        Report reply;
        reply.fill(DecoyFill);
        reply[0] = CommandReportId;
        decoy_->SendInput(reply);
    }

    void AnswerAtOnce(UhidDevice& device)
    {
        const auto output = device.TakeEvent();
        if (!output)
            return;
        if (const auto reply = emulator_.Handle(ToReport(*output)))
            device.SendInput(*reply);
    }

    void TakeReceiverCommand()
    {
        const auto output = receiver_->TakeEvent();
        if (!output)
            return;
        if (answersBeforeUnplug_ && (*answersBeforeUnplug_)-- == 0) {
            // Unplugged before the reply could be sent. Unplugging right after a reply instead
            // would race the reader: a reader that polls after the removal sees the error
            // and not the reply still queued.
            UnplugReceiver();
            answersBeforeUnplug_.reset();
            std::cout << "uhid: receiver unplugged" << std::endl;
            return;
        }
        const auto reply = emulator_.Handle(ToReport(*output));
        if (!reply)
            return;  // a learn command waits for a remote key that never comes here
        // Replies leave in the order of their commands, as from a receiver that answers in turn.
        Clock::time_point due = Clock::now() + std::max(nextDelay_, everyDelay_);
        if (!pending_.empty())
            due = std::max(due, pending_.back().due);
        nextDelay_ = {};
        pending_.push_back({due, *reply});
    }

    int TimeToNextReply() const
    {
        if (pending_.empty())
            return -1;
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(pending_.front().due - Clock::now());
        return static_cast<int>(std::max<long>(0, wait.count()));
    }

    void SendDueReplies()
    {
        while (!pending_.empty() && pending_.front().due <= Clock::now()) {
            receiver_->SendInput(pending_.front().report);
            pending_.pop_front();
        }
    }

    std::optional<UhidDevice> decoy_;
    std::optional<UhidDevice> receiver_;
    std::optional<UhidDevice> bluetooth_;
    std::vector<std::unique_ptr<UhidDevice>> others_;
    sim::ReceiverEmulator emulator_;
    std::deque<PendingReply> pending_;
    std::chrono::milliseconds nextDelay_{0};
    std::chrono::milliseconds everyDelay_{0};
    std::optional<int> answersBeforeUnplug_;
};

}  // namespace
}  // namespace starbridge::vmtest

int main(int argc, char** argv)
{
    std::string controlPath;
    std::string readyPath;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--control")
            controlPath = argv[i + 1];
        else if (option == "--ready")
            readyPath = argv[i + 1];
    }
    if (controlPath.empty() || readyPath.empty()) {
        std::cerr << "usage: " << argv[0] << " --control FIFO --ready FILE\n";
        return 2;
    }
    if (mkfifo(controlPath.c_str(), 0600) != 0 && errno != EEXIST) {
        std::perror("mkfifo");
        return 1;
    }
    // Opened for writing too, so that the FIFO never reads as closed between writers.
    const int control = open(controlPath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (control < 0) {
        std::perror("open control");
        return 1;
    }
    try {
        starbridge::vmtest::Receivers receivers;
        if (!starbridge::vmtest::WaitForNodes()) {
            std::cerr << "uhid: hidraw nodes did not appear\n";
            return 1;
        }
        starbridge::vmtest::Acknowledge(readyPath, 0);
        return receivers.Serve(control, readyPath);
    } catch (const std::exception& e) {
        std::cerr << "uhid: " << e.what() << '\n';
        return 1;
    }
}
