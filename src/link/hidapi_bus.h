// The HID interfaces of the system, through hidapi (hidraw on Linux).
#pragma once

#include "folder_token.h"
#include "hid_bus.h"

namespace starbridge::link {

class HidapiBus : public HidBus {
public:
    HidapiBus();
    // Lists every interface in hidapi's order; opens none. Report lengths come from the
    // interface's report descriptor where the system exposes it.
    std::vector<HidInterface> List() override;
    OpenResult Open(const HidInterface& which) override;
    // On Linux, hidapi lists exactly the hidraw class; its folder in sysfs tells the changes.
    std::optional<std::string> ChangeToken() override;
    bool AccessGranted(const HidInterface& which) override;

private:
    // When hidapi does not start, the bus lists no interface, so discovery goes on to the
    // virtual receivers and otherwise says that no receiver was found.
    bool initialised_;
    KeptFolderToken hidrawClass_{"/sys/class/hidraw"};
};

}  // namespace starbridge::link
