// Run commands: a text of up to 13 characters that the receiver types, stored one byte a
// character as the HID keyboard usage ID of the key that types it, plus 128 when it needs Shift.
#pragma once

#include <optional>
#include <string_view>

#include "function_entry.h"
#include "protocol/command_port.h"

namespace starbridge::functions {

// The byte stored for a character. Upper-case letters are stored as their lower-case keys;
// every character without a key of its own (Chinese, accented, control characters but the tab)
// is stored as 3.
Byte CommandOrder(char32_t character);

// The character a stored byte types, for display; keypad digits read as digits. Nothing for a
// code that types no printable character (3 and the tab among them).
std::optional<char> CommandCharacter(Byte stored);

// Whether a run command can hold `character` so that the key shows it back: it has a key of its
// own, and that key reads as a character. The tab has a key but reads as none.
bool CommandCharacterShows(char32_t character);

// Writes the run command `text` for key k in mode m: the entry with the number of characters,
// then one byte per character. A text of more than 13 characters would run into the next key's
// slot: it is refused and nothing is written; false then.
bool setcommand(CommandPort& port, KeyIndex k, ModeIndex m, std::u32string_view text);

}  // namespace starbridge::functions
