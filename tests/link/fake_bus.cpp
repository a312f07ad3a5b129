#include "fake_bus.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <thread>

namespace starbridge::test {

namespace {

using namespace std::chrono;

class FakeChannel : public link::HidChannel {
public:
    FakeChannel(FakeBus& bus, const FakeInterface& setup) : bus_(bus), setup_(setup) { ++bus_.openChannels; }
    ~FakeChannel() override { --bus_.openChannels; }

    link::IoStatus Write(const Byte* data, std::size_t size, milliseconds) override
    {
        if (setup_.unplugAfterWrites >= 0 && writesHere_ >= setup_.unplugAfterWrites)
            unpluggedHere_ = true;
        if (bus_.unplugged || unpluggedHere_)
            return link::IoStatus::Failed;
        ++writesHere_;
        ++bus_.writes;
        bus_.written.emplace_back(data, data + size);
        Report command{};
        std::memcpy(command.data(), data, std::min(size, command.size()));
        const bool isWrite = command[1] == 0xFF;
        std::optional<Report> reply = bus_.emulator.Handle(command);
        if (reply && (!isWrite || setup_.answerWrites))
            pending_.push_back({steady_clock::now() + setup_.replyDelay, *reply});
        return link::IoStatus::Done;
    }

    link::IoStatus Read(Byte* into, std::size_t size, milliseconds limit) override
    {
        const auto deadline = steady_clock::now() + limit;
        if (bus_.unplugged)
            return link::IoStatus::Failed;
        if (!bus_.strayInput.empty()) {
            pending_.push_front({steady_clock::time_point::min(), bus_.strayInput.front()});
            bus_.strayInput.pop_front();
        }
        if (pending_.empty() && bus_.keyPress) {
            pending_.push_back({steady_clock::now(), *bus_.keyPress});
            bus_.keyPress.reset();
        }
        // Reports leave in the order they were made, as from a receiver that answers in turn.
        if (pending_.empty() || pending_.front().readyAt > deadline) {
            std::this_thread::sleep_until(deadline);
            return link::IoStatus::TimedOut;
        }
        std::this_thread::sleep_until(pending_.front().readyAt);
        if (!setup_.replyEmpty)
            std::memcpy(into, pending_.front().report.data(), std::min(size, ReportSize));
        pending_.pop_front();
        return link::IoStatus::Done;
    }

    std::string ErrorText() const override { return bus_.unplugged || unpluggedHere_ ? "No such device" : ""; }

private:
    struct Pending {
        steady_clock::time_point readyAt;
        Report report;
    };

    FakeBus& bus_;
    FakeInterface setup_;
    std::deque<Pending> pending_;
    int writesHere_ = 0;
    bool unpluggedHere_ = false;
};

}  // namespace

FakeInterface& FakeBus::Add(std::uint16_t vendor, std::uint16_t product, int inputLength, int outputLength)
{
    FakeInterface i;
    i.info = {"/fake/hidraw" + std::to_string(interfaces.size()), vendor, product, inputLength, outputLength};
    interfaces.push_back(i);
    return interfaces.back();
}

std::vector<link::HidInterface> FakeBus::List()
{
    std::vector<link::HidInterface> all;
    for (const FakeInterface& i : interfaces)
        all.push_back(i.info);
    return all;
}

link::OpenResult FakeBus::Open(const link::HidInterface& which)
{
    const auto found = std::find_if(interfaces.begin(), interfaces.end(),
                                    [&](const FakeInterface& i) { return i.info.path == which.path; });
    if (found == interfaces.end())
        return {nullptr, link::OpenError::Other};
    opened.push_back(which.path);
    if (found->openError != link::OpenError::None)
        return {nullptr, found->openError};
    return {std::make_unique<FakeChannel>(*this, *found), link::OpenError::None};
}

}  // namespace starbridge::test
