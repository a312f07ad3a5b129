// One HID report as the receiver speaks it: byte 0 is the report ID, bytes 1..7 the command or reply.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace starbridge {

using Byte = std::uint8_t;

inline constexpr std::size_t ReportSize = 8;  // on the wire, report ID included
inline constexpr Byte CommandReportId = 5;

using Report = std::array<Byte, ReportSize>;

using KeyIndex = int;   // 0..63, shown to the user as key number 1..64
using ModeIndex = int;  // 0..7, shown as 模式1..模式8

inline constexpr int KeyCount = 64;
inline constexpr int ModeCount = 8;

// The modes a function goes into: modes[m] is true when mode m is chosen.
using ModeSelection = std::array<bool, ModeCount>;

}  // namespace starbridge
