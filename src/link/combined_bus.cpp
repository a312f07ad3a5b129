/*
 * Merges several buses into one. List concatenates their interfaces and records which bus listed
 * each path. Open and AccessGranted forward to that bus, so they rely on a List call having seen
 * the path.
 */
#include "combined_bus.h"

namespace starbridge::link {

std::vector<HidInterface> CombinedBus::List()
{
    std::vector<HidInterface> all;
    owner_.clear();
    for (HidBus* bus : buses_) {
        for (HidInterface& i : bus->List()) {
            // emplace keeps an existing key, so when two buses list the same path, the bus listed
            // earlier owns it.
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

std::optional<std::string> CombinedBus::ChangeToken()
{
    std::string all;
    for (HidBus* bus : buses_) {
        const std::optional<std::string> token = bus->ChangeToken();
        if (!token)
            return std::nullopt;
        // No member's token holds a NUL, so one keeps them apart.
        all += *token;
        all += '\0';
    }
    return all;
}

bool CombinedBus::AccessGranted(const HidInterface& which)
{
    const auto owner = owner_.find(which.path);
    // A path that no List has seen counts as granted here, while Open refuses it.
    return owner == owner_.end() || owner->second->AccessGranted(which);
}

}  // namespace starbridge::link
