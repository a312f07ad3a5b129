/*
 * Serves HID interfaces arranged by a test, whose channels pass every output report to one shared
 * emulator and queue its replies with a ready time. Open hands out a FakeChannel holding a copy of
 * the interface's setup. On every read and write, each channel checks the bus-wide lists of gone
 * and hung-up device numbers, so Unplug, Replug and HangUp reach channels already open. Listing,
 * opening and writing are all counted in fields a test inspects.
 */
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
    // The constructor and destructor keep openChannels equal to the number of channels alive,
    // which shows a handle that was never released.
    FakeChannel(FakeBus& bus, const FakeInterface& setup) : bus_(bus), setup_(setup) { ++bus_.openChannels; }
    ~FakeChannel() override { --bus_.openChannels; }

    link::IoStatus Write(const Byte* data, std::size_t size, milliseconds) override
    {
        // This is checked before counting, so with unplugAfterWrites at 2 the first two writes
        // succeed and the third fails; 0 fails the very first.
        if (setup_.unplugAfterWrites >= 0 && writesHere_ >= setup_.unplugAfterWrites)
            unpluggedHere_ = true;
        if (Dead())
            return link::IoStatus::Failed;
        ++writesHere_;
        ++bus_.writes;
        bus_.written.emplace_back(data, data + size);
        Report command{};
        std::memcpy(command.data(), data, std::min(size, command.size()));
        const bool isWrite = command[1] == 0xFF;
        // The emulator handles every write, so its memory changes even when answerWrites holds
        // back the reply.
        std::optional<Report> reply = bus_.emulator.Handle(command);
        for (const Report& other : setup_.aheadOfReply)
            pending_.push_back({steady_clock::now(), other});
        if (reply && (!isWrite || setup_.answerWrites))
            pending_.push_back({steady_clock::now() + setup_.replyDelay, *reply});
        return link::IoStatus::Done;
    }

    link::IoStatus Read(Byte* into, std::size_t size, milliseconds limit) override
    {
        const auto deadline = steady_clock::now() + limit;
        if (Dead())
            return link::IoStatus::Failed;
        if (!bus_.strayInput.empty()) {
            // A stray report is ready at the earliest time and goes to the front, so it is read
            // before any reply; each read takes one.
            pending_.push_front({steady_clock::time_point::min(), bus_.strayInput.front()});
            bus_.strayInput.pop_front();
        }
        if (pending_.empty() && bus_.keyPress) {
            pending_.push_back({steady_clock::now(), *bus_.keyPress});
            bus_.keyPress.reset();
        }
        // Reports leave in the order they were made, as from a receiver that answers in turn.
        if (pending_.empty() || pending_.front().readyAt > deadline) {
            // A front report not ready by the deadline blocks the ones behind it too, so the read
            // waits out the full limit.
            std::this_thread::sleep_until(deadline);
            return link::IoStatus::TimedOut;
        }
        std::this_thread::sleep_until(pending_.front().readyAt);
        // With replyEmpty the read returns Done but leaves into untouched, still using up the
        // report.
        if (!setup_.replyEmpty)
            std::memcpy(into, pending_.front().report.data(), std::min(size, ReportSize));
        pending_.pop_front();
        return link::IoStatus::Done;
    }

    std::string ErrorText() const override { return Dead() ? "No such device" : ""; }
    bool HungUp() override { return bus_.HungUp(setup_.device); }

private:
    bool Dead() const
    {
        // The device number comes from the setup copied at open. After Replug, the old channel's
        // number is in gone, while new opens of the same path work.
        return bus_.unplugged || unpluggedHere_ || bus_.Gone(setup_.device) || bus_.HungUp(setup_.device);
    }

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

FakeInterface FakeBus::Made(std::uint16_t vendor, std::uint16_t product, int inputLength, int outputLength)
{
    FakeInterface i;
    // Node numbers count every interface ever made. With hidraw0 to hidraw3 present, Insert(1,
    // ...) lists hidraw4 in second place.
    i.info = {"/fake/hidraw" + std::to_string(nextNode_++), vendor, product, inputLength, outputLength};
    i.device = nextDevice_++;
    return i;
}

FakeInterface& FakeBus::Add(std::uint16_t vendor, std::uint16_t product, int inputLength, int outputLength)
{
    interfaces.push_back(Made(vendor, product, inputLength, outputLength));
    return interfaces.back();
}

FakeInterface& FakeBus::Insert(std::size_t index, std::uint16_t vendor, std::uint16_t product)
{
    return *interfaces.insert(interfaces.begin() + static_cast<std::ptrdiff_t>(index), Made(vendor, product, 8, 8));
}

FakeInterface* FakeBus::Find(const std::string& path)
{
    const auto found = std::find_if(interfaces.begin(), interfaces.end(),
                                    [&](const FakeInterface& i) { return i.info.path == path; });
    return found == interfaces.end() ? nullptr : &*found;
}

void FakeBus::Unplug(const std::string& path)
{
    if (FakeInterface* i = Find(path)) {
        gone.push_back(i->device);
        interfaces.erase(interfaces.begin() + (i - interfaces.data()));
    }
}

void FakeBus::Replug(const std::string& path)
{
    if (FakeInterface* i = Find(path)) {
        gone.push_back(i->device);
        i->device = nextDevice_++;
    }
}

void FakeBus::HangUp(const std::string& path)
{
    if (FakeInterface* i = Find(path)) {
        hungUp.push_back(i->device);
        // The interface stays listed with the same path and device number, so ChangeToken does not
        // change; open channels learn of it through HungUp and Dead.
        i->openError = link::OpenError::Other;
    }
}

std::optional<std::string> FakeBus::ChangeToken()
{
    if (!tellsChanges)
        return std::nullopt;
    std::string token;
    // The token holds a path and device number per listed interface: plugging, unplugging and
    // replugging change it, while open errors do not.
    for (const FakeInterface& i : interfaces)
        token += i.info.path + '#' + std::to_string(i.device) + ' ';
    return token;
}

bool FakeBus::AccessGranted(const link::HidInterface& which)
{
    const FakeInterface* i = Find(which.path);
    return i && i->openError != link::OpenError::PermissionDenied;
}

std::vector<link::HidInterface> FakeBus::List()
{
    ++listings;
    std::vector<link::HidInterface> all;
    for (const FakeInterface& i : interfaces)
        all.push_back(i.info);
    return all;
}

link::OpenResult FakeBus::Open(const link::HidInterface& which)
{
    const FakeInterface* found = Find(which.path);
    if (!found)
        return {nullptr, link::OpenError::Other};
    // Every open of a listed path is recorded, failed ones included; an unlisted path fails as
    // Other and is not recorded.
    opened.push_back(which.path);
    if (found->openError != link::OpenError::None)
        return {nullptr, found->openError};
    return {std::make_unique<FakeChannel>(*this, *found), link::OpenError::None};
}

}  // namespace starbridge::test
