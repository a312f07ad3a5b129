#include "combined_bus.h"

namespace starbridge::link {

std::vector<HidInterface> CombinedBus::List()
{
    std::vector<HidInterface> all;
    owner_.clear();
    for (HidBus* bus : buses_) {
        for (HidInterface& i : bus->List()) {
            owner_.emplace(i.path, bus);
            all.push_back(std::move(i));
        }
    }
    return all;
}

OpenResult CombinedBus::Open(const HidInterface& which)
{
    const auto owner = owner_.find(which.path);
    if (owner == owner_.end())
        return {nullptr, OpenError::Other};
    return owner->second->Open(which);
}

}  // namespace starbridge::link
