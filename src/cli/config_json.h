// A configuration written as `show --json` prints one, read back for `apply`: the codes, the
// functions and the power-on key it names, each checked as the commands that set them check it.
#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "actions/key_codes.h"
#include "functions/function_text.h"

namespace starbridge::cli {

// "未定义": an entry that holds nothing known.
struct NoFunction {};
// "从模式3到模式5": key k is a mode switch, and mode 3 switches to mode 5 (target 4; 0xFF: not set).
// Only targets 0 to 7 can be written; show prints the others as the slot holds them.
struct ModeSwitchTo {
    Byte target = 0;
};

using WantedFunction = std::variant<functions::FunctionEntry, functions::RunCommandText, functions::StartStop,
                                    NoFunction, ModeSwitchTo>;

struct WantedText {
    KeyIndex key = 0;
    ModeIndex mode = 0;
    std::string text;  // as written
    WantedFunction function;
    // The language `text` is written in, whatever the program speaks: it is compared with
    // descriptions in that language.
    text::Language language = text::Language::Chinese;
    // What assign or mode-switch says to refuse it. show prints some such texts (a run command
    // whose stored length runs past its slot, a target that is not set): they are kept where the
    // receiver shows them already, and refused with these words anywhere else.
    std::optional<std::string> refusal;
};

struct WantedConfiguration {
    std::vector<std::pair<KeyIndex, LearnedCode>> codes;
    std::vector<WantedText> functions;
    std::optional<LearnedCode> powerKey;
};

struct ConfigurationRead {
    WantedConfiguration wanted;
    // Whether the file names anything at all: a key, a code, a function or the power key.
    bool namesNothing() const { return wanted.codes.empty() && wanted.functions.empty() && !wanted.powerKey; }
    std::optional<std::string> unreadable;  // not JSON, or not shaped as show prints it
    std::vector<std::string> errors;        // every key, mode, code or text that is wrong
};

ConfigurationRead ReadConfigurationJson(const QByteArray& json);

}  // namespace starbridge::cli
