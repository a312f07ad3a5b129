// One HID device made by the kernel's uhid driver: it appears to the system as a real HID
// interface (hidraw node, sysfs entries), and this process plays the device behind it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace starbridge::vmtest {

// Bus types from the kernel's input.h; hidapi lists only interfaces of the buses it knows.
inline constexpr std::uint16_t BusUsb = 0x03;

struct UhidIdentity {
    std::string name;
    std::uint16_t bus = BusUsb;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::span<const std::uint8_t> reportDescriptor;
};

class UhidDevice {
public:
    // Opens /dev/uhid and creates the device; throws std::runtime_error on failure.
    explicit UhidDevice(const UhidIdentity& identity);
    ~UhidDevice();
    UhidDevice(const UhidDevice&) = delete;
    UhidDevice& operator=(const UhidDevice&) = delete;

    int fd() const { return fd_; }
    bool present() const { return fd_ >= 0; }

    // Takes one event from the kernel. Returns the output report it carries (report ID first),
    // or nothing for every other event, which it answers itself where the kernel waits for it.
    std::optional<std::vector<std::uint8_t>> TakeEvent();
    // Sends one input report (report ID first) to whoever has the hidraw node open.
    void SendInput(std::span<const std::uint8_t> report);
    // Unplugs the device: its hidraw node goes away and open handles see an error.
    void Destroy();

private:
    int fd_ = -1;
};

}  // namespace starbridge::vmtest
