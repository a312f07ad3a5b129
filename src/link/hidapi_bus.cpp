#include "hidapi_bus.h"

#include <hidapi/hidapi.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>

#include "report_descriptor.h"
#include "text/utf8.h"
#include "write_worker.h"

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

// hidapi words its errors as wide text (code points on Linux); the debug log takes UTF-8.
std::string Utf8(const wchar_t* text)
{
    std::string out;
    for (; text && *text; ++text)
        utf8::Append(out, static_cast<char32_t>(*text));
    return out;
}

// hidapi says "Success" when a call fails without a reason of its own, as a read does when
// the device hangs up.
std::string Reason(const wchar_t* text)
{
    std::string words = Utf8(text);
    return words == "Success" ? std::string() : words;
}

std::string HidError(hid_device* device) { return Reason(hid_error(device)); }

// From hidapi 0.15 on, a failed read keeps its reason apart: hid_error() then still tells the
// last failed write or open, not the read.
std::string ReadError(hid_device* device)
{
#if HID_API_VERSION >= HID_API_MAKE_VERSION(0, 15, 0)
    return Reason(hid_read_error(device));
#else
    return HidError(device);
#endif
}

// A write on the worker thread. Signals are blocked there, but a write cut short all the same
// is tried again while the caller still waits.
WriteResult WriteOnce(hid_device* device, const std::vector<Byte>& report, WriteWorker::Clock::time_point deadline)
{
    for (;;) {
        errno = 0;
        const int written = hid_write(device, report.data(), report.size());
        if (written == static_cast<int>(report.size()))
            return {IoStatus::Done, {}};
        if (written < 0 && errno == EINTR && WriteWorker::Clock::now() < deadline)
            continue;
        if (written >= 0)
            return {IoStatus::Failed, "wrote " + std::to_string(written) + " of " + std::to_string(report.size()) +
                                          " bytes"};
        return {IoStatus::Failed, HidError(device)};
    }
}

// hidapi is not thread-safe: the device is read on the caller's thread only while no write is
// in flight, since the caller waits for each write before it reads, and not at all while a
// write that timed out is still stuck.
class HidapiChannel : public HidChannel {
public:
    explicit HidapiChannel(hid_device* device)
        : device_(device),
          writer_([device](const std::vector<Byte>& report,
                           WriteWorker::Clock::time_point deadline) { return WriteOnce(device, report, deadline); },
                  [device] { hid_close(device); })
    {
    }

    IoStatus Write(const Byte* data, std::size_t size, std::chrono::milliseconds limit) override
    {
        const IoStatus status = writer_.Write(data, size, limit);
        if (status == IoStatus::Failed)
            error_ = writer_.ErrorText();
        return status;
    }

    IoStatus Read(Byte* into, std::size_t size, std::chrono::milliseconds limit) override
    {
        if (writer_.busy()) {
            error_ = "an earlier write has not returned";
            return IoStatus::Failed;
        }
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + limit;
        for (;;) {
            const auto left = std::max<long long>(
                std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count(), 0);
            errno = 0;
            const int got = hid_read_timeout(device_, into, size, static_cast<int>(left));
            if (got > 0)
                return IoStatus::Done;
            if (got == 0)
                return IoStatus::TimedOut;
            // A signal cut the wait short: wait out the rest of the time. hidapi keeps errno,
            // and words it too.
            const std::string reason = ReadError(device_);
            if (errno == EINTR || reason == std::strerror(EINTR)) {
                if (left == 0)
                    return IoStatus::TimedOut;
                continue;
            }
            error_ = reason;
            return IoStatus::Failed;
        }
    }

    std::string ErrorText() const override { return error_; }

private:
    hid_device* device_;
    WriteWorker writer_;  // closes the device, at once or when a stuck write returns
    std::string error_;
};

}  // namespace

HidapiBus::HidapiBus() : initialised_(hid_init() == 0) {}

std::vector<HidInterface> HidapiBus::List()
{
    std::vector<HidInterface> found;
    // Without hidapi there are no HID interfaces to list; virtual receivers are still found.
    if (!initialised_)
        return found;
    hid_device_info* all = hid_enumerate(0, 0);
    for (const hid_device_info* i = all; i; i = i->next) {
        const ReportLengths lengths = LengthsFromSysfs(i->path);
        found.push_back({i->path, i->vendor_id, i->product_id, lengths.input, lengths.output});
    }
    hid_free_enumeration(all);
    return found;
}

std::optional<std::string> HidapiBus::ChangeToken()
{
#ifdef __linux__
    // Each hidraw node of a device the kernel registers gets a new entry in this folder, so a
    // device plugged in again under an old node name still changes the token.
    return hidrawClass_.Read();
#else
    return std::nullopt;
#endif
}

bool HidapiBus::AccessGranted(const HidInterface& which)
{
    return ::access(which.path.c_str(), R_OK | W_OK) == 0;
}

OpenResult HidapiBus::Open(const HidInterface& which)
{
    if (!initialised_)
        return {nullptr, OpenError::Other};
    if (hid_device* device = hid_open_path(which.path.c_str()))
        return {std::make_unique<HidapiChannel>(device), OpenError::None};
    const bool denied = ::access(which.path.c_str(), R_OK | W_OK) != 0 && errno == EACCES;
    return {nullptr, denied ? OpenError::PermissionDenied : OpenError::Other};
}

}  // namespace starbridge::link
