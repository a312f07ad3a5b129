// The two stored bytes of one key slot's function in one mode, and what kind of function they hold.
//
// The kind byte's high nibble names the kind and its low nibble carries that kind's flags (mouse
// buttons, or the modifier keys); the code byte is the kind's code.
#pragma once

#include <algorithm>
#include <memory>
#include <string_view>

#include "protocol/memory_map.h"
#include "protocol/report.h"

namespace starbridge::functions {

struct FunctionEntry {
    Byte kind = 0;
    Byte code = 0;

    friend constexpr bool operator==(const FunctionEntry&, const FunctionEntry&) = default;
};

// Kind bytes, or the kind's kind byte without flags.
inline constexpr Byte MouseKind = 0x00;
inline constexpr Byte StandardKeyKind = 0x10;
inline constexpr Byte SystemPowerKind = 0x24;
inline constexpr Byte RunCommandKind = memory::RunCommandKind;
inline constexpr Byte ModeSwitchKind = memory::ModeSwitchMark;
inline constexpr Byte MediaCenterKind = 0x90;
inline constexpr Byte StartStopKind = memory::StartStopKind;  // inside the media-center range, told by its whole value

// Modifier bits in the low nibble of standard-key and media-center kind bytes.
inline constexpr Byte CtrlBit = 1;
inline constexpr Byte ShiftBit = 2;
inline constexpr Byte AltBit = 4;
inline constexpr Byte WinBit = 8;

struct Modifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool win = false;

    constexpr Byte bits() const
    {
        return static_cast<Byte>((ctrl ? CtrlBit : 0) | (shift ? ShiftBit : 0) | (alt ? AltBit : 0) |
                                 (win ? WinBit : 0));
    }
};

enum class Kind { Mouse, StandardKey, SystemPower, Multimedia, RunCommand, ModeSwitch, MediaCenter, StartStop, None };

constexpr Kind EntryKind(Byte kind)
{
    if (kind == StartStopKind)
        return Kind::StartStop;
    switch (kind & 0xF0) {
    case 0x00: return Kind::Mouse;
    case 0x10: return Kind::StandardKey;
    case 0x20: return Kind::SystemPower;
    case 0x30: return Kind::Multimedia;
    case 0x40: return Kind::RunCommand;
    case 0x50: return Kind::ModeSwitch;
    case 0x90: return Kind::MediaCenter;
    default: return Kind::None;
    }
}

// A list item and the entry it stands for.
struct NamedEntry {
    std::string_view name;
    FunctionEntry entry;
};

// The first row whose projected field equals `value`, or null. Tables are small; a linear search
// keeps them in the order people read them.
template <class Rows, class Value, class Field>
constexpr auto FindRow(const Rows& rows, const Value& value, Field field)
{
    const auto found = std::ranges::find(rows, value, field);
    return found == std::ranges::end(rows) ? nullptr : std::to_address(found);
}

}  // namespace starbridge::functions
