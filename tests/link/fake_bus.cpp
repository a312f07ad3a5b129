#include "fake_bus.h"

#include <algorithm>
#include <cstring>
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
        if (bus_.unplugged || (setup_.unplugAfterWrites >= 0 && writesHere_ >= setup_.unplugAfterWrites))
            return link::IoStatus::Failed;
        ++writesHere_;
        ++bus_.writes;
        bus_.written.emplace_back(data, data + size);
        Report command{};
        std::memcpy(command.data(), data, std::min(size, command.size()));
        const bool isWrite = command[1] == 0xFF;
        std::optional<Report> reply = bus_.emulator.Handle(command);
        if (reply && (!isWrite || setup_.answerWrites)) {
            pending_ = *reply;
            readyAt_ = steady_clock::now() + setup_.replyDelay;
        }
        return link::IoStatus::Done;
    }

    link::IoStatus Read(Byte* into, std::size_t size, milliseconds limit) override
    {
        const auto deadline = steady_clock::now() + limit;
        if (bus_.unplugged)
            return link::IoStatus::Failed;
        if (!pending_ && bus_.keyPress) {
            pending_ = bus_.keyPress;
            bus_.keyPress.reset();
            readyAt_ = steady_clock::now();
        }
        if (!pending_ || readyAt_ > deadline) {
            std::this_thread::sleep_until(deadline);
            return link::IoStatus::TimedOut;
        }
        std::this_thread::sleep_until(readyAt_);
        if (!setup_.replyEmpty)
            std::memcpy(into, pending_->data(), std::min(size, pending_->size()));
        pending_.reset();
        return link::IoStatus::Done;
    }

private:
    FakeBus& bus_;
    FakeInterface setup_;
    std::optional<Report> pending_;
    steady_clock::time_point readyAt_;
    int writesHere_ = 0;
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
