// Reading a function back from the text a key's description shows, so that what the command line
// prints for a key can be given back to it to assign. Texts of either language are read, whichever
// the program speaks: a configuration written on one desktop is read on the other.
//
// Descriptions do not tell every entry apart (two media-center commands may show the same text),
// so a text stands for the first entry the dialogs can make that shows exactly that text; giving
// it back makes the key show the same text again. The dialogs' own item names, written after the
// family's prefix ("MCE媒体中心：电视", "键盘:Ctl+A"), are accepted too wherever no description
// reads the same, and reach the item itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "function_entry.h"
#include "text/translate.h"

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
    // The language the text is written in; for an unknown text, the one its suggestions come from.
    text::Language language = text::Language::Chinese;
    bool ok() const { return problem == FunctionTextProblem::None; }
};

// The run-command prefix ("命令:" or its English) starts a run command: everything after it is the
// command's text.
ParsedFunctionText ParseFunctionText(std::string_view text);

// What a key shows once `function` is stored in a mode: the description of the stored bytes, the
// very text the window and the command line's show give for them.
std::string ShownOnceStored(const AssignableFunction& function, text::Language language = text::CurrentLanguage());

// Every text of `language` that names an entry (descriptions first, then the dialogs' item names),
// each once, in the order of the dialogs' lists; the start/stop text last. Run commands are not
// listed.
const std::vector<std::string>& FunctionTexts(text::Language language = text::CurrentLanguage());

// The known texts nearest to `text`, all at the same distance: within a few edits, or holding
// `text` whole. At most `most`, in the order of FunctionTexts() of the language `text` is typed
// in: Chinese where it holds a Chinese character, English otherwise.
std::vector<std::string> CloseFunctionTexts(std::string_view text, std::size_t most);

// A mode switch's text read back for mode m.
struct ModeSwitchRead {
    text::Language language;
    std::optional<Byte> target;  // empty: a mode switch's text, but not one that mode m shows
};

// Nothing when `text` is not a mode switch's text at all.
std::optional<ModeSwitchRead> ReadModeSwitchText(ModeIndex m, std::string_view text);

// The form of mode m's mode-switch text, T standing for the target: "从模式3到模式T".
std::string ModeSwitchPattern(ModeIndex m, text::Language language);

// A target as a mode switch's text names it: "9" for target 8, "未设定" for an erased slot.
std::string ModeTargetName(Byte target, text::Language language);

}  // namespace starbridge::functions
