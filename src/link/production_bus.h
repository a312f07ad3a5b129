// The buses the program uses for real: hidapi's interfaces first, then the virtual receivers.
#pragma once

#include <string>

#include "combined_bus.h"
#include "hidapi_bus.h"
#include "virtual_receivers.h"

namespace starbridge::link {

class ProductionBus : public HidBus {
public:
    // `runtimeFolder` as UserRuntimeFolder() gives it; empty: no virtual receivers.
    explicit ProductionBus(const std::string& runtimeFolder);
    // The combined bus points at the other two members.
    ProductionBus(const ProductionBus&) = delete;
    ProductionBus& operator=(const ProductionBus&) = delete;
    std::vector<HidInterface> List() override { return combined_.List(); }
    OpenResult Open(const HidInterface& which) override { return combined_.Open(which); }
    std::optional<std::string> ChangeToken() override { return combined_.ChangeToken(); }
    bool AccessGranted(const HidInterface& which) override { return combined_.AccessGranted(which); }

private:
    HidapiBus hidapi_;
    VirtualReceiverBus virtual_;
    CombinedBus combined_;
};

}  // namespace starbridge::link
