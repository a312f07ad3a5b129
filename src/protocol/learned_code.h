// A key's infrared code as the receiver stores it, and as a learn reply brings it.
#pragma once

#include "memory_map.h"

namespace starbridge {

// The flag of a learn reply whose customer codes are compared in full; with any other flag the
// top bit of the customer code does not count.
inline constexpr Byte FullCodeFlag = 0x55;

struct LearnedCode {
    Byte customer = 0;
    Byte data = 0;
    Byte flag = 0;  // from a learn reply only

    bool learned() const { return !(customer == memory::NoCode && data == memory::NoCode); }
};

}  // namespace starbridge
