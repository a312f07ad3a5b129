// Who the receiver says it is on the USB bus. Discovery looks for these IDs, the virtual
// receivers pose with them, and the kernel test presents them.
#pragma once

#include <cstdint>

namespace starbridge {

inline constexpr std::uint16_t ReceiverVendorId = 0x1241;
inline constexpr std::uint16_t ReceiverProductId = 0xE000;

}  // namespace starbridge
