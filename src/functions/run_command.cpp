/*
 * Converts run-command text to the bytes the receiver stores and back. CommandOrder and
 * CommandCharacter each read one range table through MapByRange, and CommandCharacterShows chains
 * the two to test a round trip. setcommand sends the entry holding the length first, then one
 * WriteCommandChar request per position with the byte CommandOrder gives for that character.
 */
#include "run_command.h"

#include "protocol/requests.h"
#include "range_table.h"
#include "send_request.h"

namespace starbridge::functions {

namespace {

using CharToCode = RangeRow<char32_t, Byte>;

constexpr Byte NoKey = 3;  // the keyboard's ErrorUndefined usage

// By the character's code; rows with 128 added need Shift.
constexpr auto CommandOrderTable = std::to_array<CharToCode>({
    {U'a', U'z', 4},
    {U'A', U'Z', 4},
    {U'1', U'9', 30},
    {U'0', U'0', 39},
    {U'\t', U'\t', 43},
    {U' ', U' ', 44},
    {U'\'', U'\'', 52},
    {U',', U',', 54},
    {U'-', U'-', 45},
    {U'.', U'.', 55},
    {U'/', U'/', 56},
    {U';', U';', 51},
    {U'=', U'=', 46},
    {U'[', U'[', 47},
    {U']', U']', 48},
    {U'\\', U'\\', 49},
    {U'`', U'`', 53},
    {U'!', U'!', 158},
    {U'#', U'#', 160},
    {U'$', U'$', 161},
    {U'%', U'%', 162},
    {U'&', U'&', 164},
    {U'(', U'(', 166},
    {U')', U')', 167},
    {U'*', U'*', 165},
    {U'+', U'+', 174},
    {U':', U':', 179},
    {U'<', U'<', 182},
    {U'>', U'>', 183},
    {U'?', U'?', 184},
    {U'@', U'@', 159},
    {U'^', U'^', 163},
    {U'_', U'_', 173},
    {U'{', U'{', 175},
    {U'|', U'|', 177},
    {U'}', U'}', 176},
    {U'~', U'~', 181},
    {U'"', U'"', 180},
});

using CodeToChar = RangeRow<Byte, char>;

// By the stored byte.
constexpr auto CommandCharacterTable = std::to_array<CodeToChar>({
    {4, 29, 'a'},
    {30, 38, '1'},
    {39, 39, '0'},
    {44, 44, ' '},
    {45, 45, '-'},
    {46, 46, '='},
    {47, 47, '['},
    {48, 48, ']'},
    {51, 51, ';'},
    {52, 52, '\''},
    {53, 53, '`'},
    {54, 54, ','},
    {55, 55, '.'},
    {56, 56, '/'},
    {49, 49, '\\'},
    {89, 97, '1'},
    {98, 98, '0'},
    {99, 99, '.'},
    {158, 158, '!'},
    {159, 159, '@'},
    {160, 160, '#'},
    {161, 161, '$'},
    {162, 162, '%'},
    {163, 163, '^'},
    {164, 164, '&'},
    {165, 165, '*'},
    {166, 166, '('},
    {167, 167, ')'},
    {173, 173, '_'},
    {174, 174, '+'},
    {175, 175, '{'},
    {176, 176, '}'},
    {177, 177, '|'},
    {179, 179, ':'},
    {180, 180, '"'},
    {181, 181, '~'},
    {182, 182, '<'},
    {183, 183, '>'},
    {184, 184, '?'},
});

}  // namespace

// Example: 'c' falls in the first row, giving 4 + ('c' - 'a') = 6; 'C' matches the 'A' to 'Z' row
// and also gives 6; '!' gives 158, which is 128 above the 30 that '1' gets. A character outside
// every row falls back to NoKey.
Byte CommandOrder(char32_t character) { return MapByRange(CommandOrderTable, character).value_or(NoKey); }

std::optional<char> CommandCharacter(Byte stored) { return MapByRange(CommandCharacterTable, stored); }

// Example: 'A' gives 4, which reads back as 'a', so it shows; the tab gives 43, which no row of
// the reverse table holds, so it does not.
bool CommandCharacterShows(char32_t character) { return CommandCharacter(CommandOrder(character)).has_value(); }

bool setcommand(CommandPort& port, KeyIndex k, ModeIndex m, std::u32string_view text)
{
    // The size counts code points, and each code point becomes exactly one stored byte.
    if (text.size() > static_cast<std::size_t>(memory::CommandSlotSize))
        return false;
    SendRequest(port, request::WriteFunctionEntry, k, m, RunCommandKind, static_cast<Byte>(text.size()));
    // The replies are not read; character i goes to position i of key k's slot in mode m, after
    // the entry has been written.
    for (std::size_t i = 0; i < text.size(); ++i)
        SendRequest(port, request::WriteCommandChar, k, m, static_cast<int>(i), CommandOrder(text[i]));
    return true;
}

}  // namespace starbridge::functions
