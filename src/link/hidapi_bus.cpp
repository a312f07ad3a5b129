#include "hidapi_bus.h"

#include <hidapi/hidapi.h>

#include <cerrno>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>

#include "report_descriptor.h"

namespace starbridge::link {

namespace {

// hidapi cannot tell report lengths; on Linux the descriptor is beside the hidraw node in sysfs.
ReportLengths LengthsFromSysfs(const std::string& devicePath)
{
    const std::size_t slash = devicePath.rfind('/');
    const std::string node = devicePath.substr(slash == std::string::npos ? 0 : slash + 1);
    std::ifstream in("/sys/class/hidraw/" + node + "/device/report_descriptor", std::ios::binary);
    if (!in)
        return {};
    const std::vector<Byte> descriptor{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return ParseReportLengths(descriptor);
}

// hid_write blocks on Linux for as long as the kernel lets a USB write take (seconds, and
// uninterruptibly), so writes run on a worker thread and the caller gives up at its limit.
// hidapi is not thread-safe: reads happen only while no write is in flight, since the caller
// waits for each write before it reads. The worker's state is shared with its thread, so a
// worker abandoned in a stuck write stays valid until that write returns.
class WriteWorker {
public:
    explicit WriteWorker(hid_device* device) : state_(std::make_shared<State>())
    {
        state_->device = device;
        thread_ = std::thread([state = state_] { Run(*state); });
    }

    // Stops the thread; when it is stuck in a write, leaves it to finish on its own and says so.
    bool Stop()
    {
        {
            std::lock_guard lock(state_->mutex);
            state_->stopping = true;
            if (state_->pending) {
                thread_.detach();
                return false;
            }
        }
        state_->wake.notify_all();
        thread_.join();
        return true;
    }

    IoStatus Write(const Byte* data, std::size_t size, std::chrono::milliseconds limit)
    {
        State& s = *state_;
        std::unique_lock lock(s.mutex);
        if (s.pending)
            return IoStatus::Failed;  // an earlier write never finished
        s.data.assign(data, data + size);
        s.pending = true;
        s.done = false;
        s.wake.notify_all();
        if (!s.finished.wait_for(lock, limit, [&s] { return s.done; }))
            return IoStatus::TimedOut;
        return s.result == static_cast<int>(size) ? IoStatus::Done : IoStatus::Failed;
    }

private:
    struct State {
        hid_device* device = nullptr;
        std::mutex mutex;
        std::condition_variable wake;
        std::condition_variable finished;
        std::vector<Byte> data;
        bool pending = false;
        bool done = false;
        bool stopping = false;
        int result = 0;
    };

    static void Run(State& s)
    {
        std::unique_lock lock(s.mutex);
        for (;;) {
            s.wake.wait(lock, [&s] { return s.pending || s.stopping; });
            if (!s.pending)
                return;
            const std::vector<Byte> data = s.data;
            lock.unlock();
            const int result = hid_write(s.device, data.data(), data.size());
            lock.lock();
            s.result = result;
            s.pending = false;
            s.done = true;
            s.finished.notify_all();
        }
    }

    std::shared_ptr<State> state_;
    std::thread thread_;
};

class HidapiChannel : public HidChannel {
public:
    explicit HidapiChannel(hid_device* device) : device_(device), writer_(device) {}

    ~HidapiChannel() override
    {
        // A write stuck in the kernel means the program is ending: the device is left to the
        // process exit rather than closed under the blocked write.
        if (writer_.Stop())
            hid_close(device_);
    }

    IoStatus Write(const Byte* data, std::size_t size, std::chrono::milliseconds limit) override
    {
        return writer_.Write(data, size, limit);
    }

    IoStatus Read(Byte* into, std::size_t size, std::chrono::milliseconds limit) override
    {
        const int got = hid_read_timeout(device_, into, size, static_cast<int>(limit.count()));
        if (got > 0)
            return IoStatus::Done;
        return got == 0 ? IoStatus::TimedOut : IoStatus::Failed;
    }

private:
    hid_device* device_;
    WriteWorker writer_;
};

}  // namespace

HidapiBus::HidapiBus() { hid_init(); }

std::vector<HidInterface> HidapiBus::List()
{
    std::vector<HidInterface> found;
    hid_device_info* all = hid_enumerate(0, 0);
    for (const hid_device_info* i = all; i; i = i->next) {
        const ReportLengths lengths = LengthsFromSysfs(i->path);
        found.push_back({i->path, i->vendor_id, i->product_id, lengths.input, lengths.output});
    }
    hid_free_enumeration(all);
    return found;
}

OpenResult HidapiBus::Open(const HidInterface& which)
{
    if (hid_device* device = hid_open_path(which.path.c_str()))
        return {std::make_unique<HidapiChannel>(device), OpenError::None};
    const bool denied = ::access(which.path.c_str(), R_OK | W_OK) != 0 && errno == EACCES;
    return {nullptr, denied ? OpenError::PermissionDenied : OpenError::Other};
}

}  // namespace starbridge::link
