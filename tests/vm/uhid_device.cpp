/*
 * Plays one virtual HID device through a /dev/uhid descriptor, where every message to or from the
 * kernel is one whole uhid_event. The constructor sends a CREATE2 event carrying the name, IDs and
 * report descriptor. SendInput writes INPUT2 events, and TakeEvent reads one event, returning only
 * output reports. Destroy sends DESTROY, closes the descriptor and sets it to -1, so a later call
 * or the destructor does nothing.
 */
#include "uhid_device.h"

#include <fcntl.h>
#include <linux/uhid.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace starbridge::vmtest {

namespace {

void WriteEvent(int fd, const uhid_event& event)
{
    const ssize_t written = write(fd, &event, sizeof event);
    // A short write counts as failure, since the kernel takes only whole events.
    if (written != static_cast<ssize_t>(sizeof event))
        throw std::runtime_error(std::string("uhid write: ") + std::strerror(errno));
}

void CopyText(std::uint8_t* into, std::size_t capacity, const std::string& text)
{
    // Copies at most capacity - 1 bytes into the zero-filled field, so the name stays terminated;
    // a 200-character name in a 128-byte field keeps 127.
    std::memcpy(into, text.data(), std::min(text.size(), capacity - 1));
}

}  // namespace

UhidDevice::UhidDevice(const UhidIdentity& identity)
{
    // Checked before anything is opened, so the later memcpy into rd_data cannot run past the
    // field.
    if (identity.reportDescriptor.size() > HID_MAX_DESCRIPTOR_SIZE)
        throw std::runtime_error("report descriptor too long");
    fd_ = open("/dev/uhid", O_RDWR | O_CLOEXEC);
    if (fd_ < 0)
        throw std::runtime_error(std::string("open /dev/uhid: ") + std::strerror(errno));

    uhid_event event{};
    event.type = UHID_CREATE2;
    auto& create = event.u.create2;
    CopyText(create.name, sizeof create.name, identity.name);
    create.rd_size = static_cast<std::uint16_t>(identity.reportDescriptor.size());
    create.bus = identity.bus;
    create.vendor = identity.vendorId;
    create.product = identity.productId;
    create.version = 0x0100;
    std::memcpy(create.rd_data, identity.reportDescriptor.data(), identity.reportDescriptor.size());
    try {
        WriteEvent(fd_, event);
    } catch (...) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(fd_);
        throw;
    }
}

UhidDevice::~UhidDevice() { Destroy(); }

std::optional<std::vector<std::uint8_t>> UhidDevice::TakeEvent()
{
    uhid_event event{};
    const ssize_t got = read(fd_, &event, sizeof event);
    if (got <= 0)
        return std::nullopt;

    switch (event.type) {
    case UHID_OUTPUT: {
        const auto& out = event.u.output;
        if (out.rtype != UHID_OUTPUT_REPORT)
            return std::nullopt;
        // The kernel's size is clamped so a bad value cannot read past the data array.
        return std::vector<std::uint8_t>(out.data, out.data + std::min<std::size_t>(out.size, UHID_DATA_MAX));
    }
    case UHID_GET_REPORT: {
        // The receiver has no feature reports: refuse at once rather than let the caller wait.
        uhid_event reply{};
        reply.type = UHID_GET_REPORT_REPLY;
        reply.u.get_report_reply.id = event.u.get_report.id;
        reply.u.get_report_reply.err = EIO;
        WriteEvent(fd_, reply);
        return std::nullopt;
    }
    // Set requests are refused the same way, with EIO.
    case UHID_SET_REPORT: {
        uhid_event reply{};
        reply.type = UHID_SET_REPORT_REPLY;
        reply.u.set_report_reply.id = event.u.set_report.id;
        reply.u.set_report_reply.err = EIO;
        WriteEvent(fd_, reply);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

void UhidDevice::SendInput(std::span<const std::uint8_t> report)
{
    uhid_event event{};
    event.type = UHID_INPUT2;
    // Reports longer than UHID_DATA_MAX are cut short silently.
    const std::size_t size = std::min<std::size_t>(report.size(), UHID_DATA_MAX);
    event.u.input2.size = static_cast<std::uint16_t>(size);
    std::memcpy(event.u.input2.data, report.data(), size);
    WriteEvent(fd_, event);
}

void UhidDevice::Destroy()
{
    if (fd_ < 0)
        return;
    uhid_event event{};
    event.type = UHID_DESTROY;
    // Closing the file destroys the device too; the explicit event makes the moment certain, and
    // when it cannot be written the close still does the job.
    [[maybe_unused]] const ssize_t sent = write(fd_, &event, sizeof event);
    close(fd_);
    // Marks the device gone for present() and for a second Destroy.
    fd_ = -1;
}

}  // namespace starbridge::vmtest
