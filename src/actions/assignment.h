// Giving a key slot a function in the chosen modes: the writes behind the OK of every function
// dialog. The window and the command-line program call the same functions, so both send the same
// commands in the same order.
#pragma once

#include <string_view>

#include "functions/function_entry.h"
#include "functions/function_text.h"
#include "protocol/command_port.h"
#include "protocol/memory_map.h"

namespace starbridge::actions {

// A run command fills at most one text slot.
inline constexpr int LongestRunCommand = memory::CommandSlotSize;

// Whether a run-command text can be stored: 1 to 13 characters, a character being one code point
// (a Chinese character counts as one, however many bytes it takes).
constexpr bool RunCommandLengthFits(std::u32string_view text)
{
    return !text.empty() && text.size() <= static_cast<std::size_t>(LongestRunCommand);
}

// Each of these writes the selected modes in mode order, whatever order they were chosen in.

// One entry write per selected mode.
void AssignEntry(CommandPort& port, KeyIndex k, const ModeSelection& modes, functions::FunctionEntry entry);

// Per selected mode, the run-command entry and then its characters. A text that does not fit is
// refused before anything is sent; false then.
[[nodiscard]] bool AssignRunCommand(CommandPort& port, KeyIndex k, const ModeSelection& modes,
                                    std::u32string_view text);

// One start/stop write per selected mode. Only the kind byte and the address are set: the code
// byte and the width go out as the previous command left them (after a key selection, the low
// byte of the last read's last address and that read's count). The receiver tells start/stop by
// its kind byte alone, and the window and the command line send these same bytes, so a capture
// of either matches the other.
void AssignStartStop(CommandPort& port, KeyIndex k, const ModeSelection& modes);

// Whichever of the three `function` is. A run command that does not fit is refused as above.
[[nodiscard]] bool Assign(CommandPort& port, KeyIndex k, const ModeSelection& modes,
                          const functions::AssignableFunction& function);

}  // namespace starbridge::actions
