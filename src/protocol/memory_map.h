// Where each piece of configuration lives in the receiver's 8 KiB memory.
#pragma once

#include "report.h"

namespace starbridge::memory {

inline constexpr int Size = 8192;

// Areas, in address order.
inline constexpr int CustomerCodeTable = 0;      // 64 bytes, one per key
inline constexpr int FunctionTable = 64;         // 8 modes x 64 keys x 2 bytes
inline constexpr int FunctionBlockSize = 128;    // one mode's entries
inline constexpr int FunctionTableEnd = 1088;    // one past the last entry
inline constexpr int CommandTextArea = 1088;     // 8 modes x 64 keys x 13 bytes
inline constexpr int CommandSlotSize = 13;       // longest run command
inline constexpr int CommandBlockSize = KeyCount * CommandSlotSize;  // 832, one mode's texts
inline constexpr int CommandTextAreaEnd = 7744;  // one past the last text byte
inline constexpr int SpareRange = 7744;          // 256 bytes without per-key meaning
inline constexpr int UnusedAddress = 8000;       // read by the all-modes export, never written
inline constexpr int DataCodeTable = 8001;       // 64 bytes, one per key
inline constexpr int PowerKeyCode = 8065;        // customer code, then data code

// Stored values with a fixed meaning.
inline constexpr Byte NoCode = 255;            // both code halves 255: nothing learned
inline constexpr Byte ModeSwitchMark = 0x50;   // first byte of a mode-switch key's mode-0 entry
inline constexpr Byte RunCommandKind = 0x40;   // first byte of a run-command entry
inline constexpr Byte StartStopKind = 0x99;    // first byte of a start/stop entry

constexpr int CustomerCodeAddress(KeyIndex k) { return CustomerCodeTable + k; }
constexpr int DataCodeAddress(KeyIndex k) { return DataCodeTable + k; }
constexpr int FunctionEntryAddress(KeyIndex k, ModeIndex m)
{
    return FunctionTable + FunctionBlockSize * m + 2 * k;
}
// The mark lives in the key's mode-0 entry.
constexpr int ModeSwitchMarkAddress(KeyIndex k) { return FunctionEntryAddress(k, 0); }
constexpr int CommandSlotAddress(KeyIndex k, ModeIndex m)
{
    return CommandTextArea + CommandBlockSize * m + CommandSlotSize * k;
}
constexpr int CommandCharAddress(KeyIndex k, ModeIndex m, int i) { return CommandSlotAddress(k, m) + i; }
// The targets share the bytes of the key's mode-0 run-command slot.
constexpr int ModeTargetAddress(KeyIndex k, ModeIndex m) { return CommandSlotAddress(k, 0) + m; }

constexpr Byte HighByte(int address) { return static_cast<Byte>(address / 256); }
constexpr Byte LowByte(int address) { return static_cast<Byte>(address % 256); }

static_assert(FunctionEntryAddress(KeyCount - 1, ModeCount - 1) + 2 == FunctionTableEnd);
static_assert(CommandSlotAddress(KeyCount - 1, ModeCount - 1) + CommandSlotSize == CommandTextAreaEnd);
static_assert(DataCodeAddress(KeyCount - 1) + 1 == PowerKeyCode);
static_assert(HighByte(DataCodeTable) == 31 && LowByte(DataCodeTable) == 65);

}  // namespace starbridge::memory
