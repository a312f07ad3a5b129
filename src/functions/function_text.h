// Reading a function back from the text a key's description shows, so that what the command line
// prints for a key can be given back to it to assign.
//
// Descriptions do not tell every entry apart (two media-center commands may show the same text),
// so a text stands for the first entry the dialogs can make that shows exactly that text; giving
// it back makes the key show the same text again. The dialogs' own item names, written after the
// family's prefix ("MCE媒体中心：电视", "键盘:Ctl+A"), are accepted too wherever no description
// reads the same, and reach the item itself.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "function_entry.h"

namespace starbridge::functions {

// A run command's text, as the user wrote it; its length is checked where it is assigned.
struct RunCommandText {
    std::u32string text;
    friend bool operator==(const RunCommandText&, const RunCommandText&) = default;
};

// The start/stop function, which is not a whole entry: only its kind byte is set.
struct StartStop {
    friend bool operator==(const StartStop&, const StartStop&) = default;
};

using AssignableFunction = std::variant<FunctionEntry, RunCommandText, StartStop>;

enum class FunctionTextProblem {
    None,
    Unknown,         // no function reads so; see the close matches
    ModeSwitch,      // a mode switch is made by its own command, not assigned
    NotAssignable,   // "未定义" alone: what an entry shows when it holds nothing known
    BadEncoding,     // not UTF-8
};

struct ParsedFunctionText {
    AssignableFunction function;
    FunctionTextProblem problem = FunctionTextProblem::None;
    bool ok() const { return problem == FunctionTextProblem::None; }
};

// The run-command prefix: everything after it is the command's text.
inline constexpr std::string_view RunCommandPrefix = "命令:";

ParsedFunctionText ParseFunctionText(std::string_view text);

// What a key shows once `function` is stored in a mode: the description of the stored bytes, the
// very text the window and the command line's show give for them.
std::string ShownOnceStored(const AssignableFunction& function);

// Every text that names an entry (descriptions first, then the dialogs' item names), each once,
// in the order of the dialogs' lists; the start/stop text last. Run commands are not listed.
const std::vector<std::string>& FunctionTexts();

// The known texts nearest to `text`, all at the same distance: within a few edits, or holding
// `text` whole. At most `most`, in the order of FunctionTexts().
std::vector<std::string> CloseFunctionTexts(std::string_view text, std::size_t most);

}  // namespace starbridge::functions
