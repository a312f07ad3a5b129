// The HID report descriptor the virtual receivers present: one vendor-defined collection with
// report ID 5 carrying 7 data bytes in each direction (8 bytes on the wire with the ID).
#pragma once

#include <array>
#include <cstdint>

namespace starbridge::vmtest {

inline constexpr std::array<std::uint8_t, 29> ReceiverReportDescriptor = {
    0x06, 0x00, 0xFF,  // usage page: vendor defined 0xFF00
    0x09, 0x01,        // usage 1
    0xA1, 0x01,        // collection: application
    0x85, 0x05,        //   report ID 5
    0x15, 0x00,        //   logical minimum 0
    0x26, 0xFF, 0x00,  //   logical maximum 255
    0x75, 0x08,        //   report size: 8 bits
    0x95, 0x07,        //   report count: 7
    0x09, 0x01,        //   usage 1
    0x81, 0x02,        //   input: data, variable, absolute
    0x95, 0x07,        //   report count: 7
    0x09, 0x01,        //   usage 1
    0x91, 0x02,        //   output: data, variable, absolute
    0xC0,              // end collection
};

}  // namespace starbridge::vmtest
