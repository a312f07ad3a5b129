// Virtual receivers: emulated receivers served by starbridge-sim on Unix sockets, listed after
// the real HID interfaces.
//
// Folder: <runtime folder>/starbridge/receivers, used only when it belongs to this user and has
// no group or other permission bits. Each receiver is a SOCK_SEQPACKET socket named
// hid-VVVV-PPPP-NAME.sock (IDs as 4 lower-case hex digits, NAME of [a-z0-9_-]+); one packet is
// one 8-byte report. Sockets are listed in ascending byte order of their names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "hid_bus.h"
#include "private_folder.h"

namespace starbridge::link {

struct VirtualSocketId {
    std::uint16_t vendorId;
    std::uint16_t productId;
    std::string name;
};

// <runtime folder>/starbridge, which holds the lock and the folders below.
std::string StarbridgeFolder(const std::string& runtimeFolder);
std::string VirtualReceiverFolder(const std::string& runtimeFolder);
bool IsValidReceiverName(const std::string& name);
std::string VirtualSocketFileName(const VirtualSocketId& id);
std::optional<VirtualSocketId> ParseVirtualSocketFileName(const std::string& fileName);

class VirtualReceiverBus : public HidBus {
public:
    explicit VirtualReceiverBus(std::string folder);
    std::vector<HidInterface> List() override;
    OpenResult Open(const HidInterface& which) override;
    std::optional<std::string> ChangeToken() override;
    bool AccessGranted(const HidInterface& which) override;

private:
    std::string folder_;
};

}  // namespace starbridge::link
