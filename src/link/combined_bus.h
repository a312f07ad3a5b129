// Several buses seen as one: the interfaces of the first, then those of the next, and so on.
#pragma once

#include <map>

#include "hid_bus.h"

namespace starbridge::link {

class CombinedBus : public HidBus {
public:
    explicit CombinedBus(std::vector<HidBus*> buses) : buses_(std::move(buses)) {}
    std::vector<HidInterface> List() override;
    OpenResult Open(const HidInterface& which) override;
    // The members' tokens in turn; none when any member cannot tell.
    std::optional<std::string> ChangeToken() override;
    bool AccessGranted(const HidInterface& which) override;

private:
    std::vector<HidBus*> buses_;
    std::map<std::string, HidBus*> owner_;  // path -> the bus that listed it last
};

}  // namespace starbridge::link
