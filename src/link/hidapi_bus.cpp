#include "hidapi_bus.h"

#include <hidapi/hidapi.h>

#include <cerrno>
#include <condition_variable>
#include <fstream>
#include <iterator>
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
// waits for each write before it reads.
class WriteWorker {
public:
    explicit WriteWorker(hid_device* device) : device_(device), thread_([this] { Run(); }) {}

    // True when the worker is still stuck in a write and cannot be joined.
    bool Busy()
    {
        std::lock_guard lock(mutex_);
        return pending_;
    }

    void Stop()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void Abandon() { thread_.detach(); }

    IoStatus Write(const Byte* data, std::size_t size, std::chrono::milliseconds limit)
    {
        std::unique_lock lock(mutex_);
        if (pending_)
            return IoStatus::Failed;  // an earlier write never finished
        data_.assign(data, data + size);
        pending_ = true;
        done_ = false;
        wake_.notify_all();
        if (!finished_.wait_for(lock, limit, [this] { return done_; }))
            return IoStatus::TimedOut;
        return result_ == static_cast<int>(size) ? IoStatus::Done : IoStatus::Failed;
    }

private:
    void Run()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return pending_ || stopping_; });
            if (stopping_ && !pending_)
                return;
            std::vector<Byte> data = data_;
            lock.unlock();
            const int result = hid_write(device_, data.data(), data.size());
            lock.lock();
            result_ = result;
            pending_ = false;
            done_ = true;
            finished_.notify_all();
        }
    }

    hid_device* device_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::vector<Byte> data_;
    bool pending_ = false;
    bool done_ = false;
    bool stopping_ = false;
    int result_ = 0;
    std::thread thread_;
};

class HidapiChannel : public HidChannel {
public:
    explicit HidapiChannel(hid_device* device) : device_(device), writer_(device) {}

    ~HidapiChannel() override
    {
        if (writer_.Busy()) {
            // A write is stuck in the kernel; the program is ending. Leave the device to the
            // process exit rather than close it under the blocked write.
            writer_.Abandon();
            return;
        }
        writer_.Stop();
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
