/*
 * Wires the hidapi and virtual-receiver buses into one combined bus, hidapi first.
 */
#include "production_bus.h"

namespace starbridge::link {

ProductionBus::ProductionBus(const std::string& runtimeFolder)
    : virtual_(runtimeFolder.empty() ? std::string() : VirtualReceiverFolder(runtimeFolder)),
      combined_({&hidapi_, &virtual_})
{
}

}  // namespace starbridge::link
