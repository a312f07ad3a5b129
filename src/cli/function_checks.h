// What assign and mode-switch refuse to store, in their words. apply checks every text of a file
// with the same functions, so it refuses exactly what they refuse, and says it the same way.
#pragma once

#include <optional>
#include <string>

#include "functions/function_text.h"

namespace starbridge::cli {

// Why `function` cannot be stored as assign would store it; nothing when it can.
std::optional<std::string> StoreRefusal(const functions::AssignableFunction& function);

// Whether no receiver can show `function`, whatever it holds: a run command with a character that
// a description never prints. Texts that assign refuses but a receiver can show (a run command
// longer than a slot, one with the placeholder of an unknown character) are kept by apply where
// the receiver shows them.
bool NoReceiverShows(const functions::AssignableFunction& function);

// Why `text`, given as mode m's target, is not one mode-switch takes: "模式3的目标模式“9”不对：应为 1 至 8".
std::string TargetRefusal(ModeIndex m, const std::string& text);

}  // namespace starbridge::cli
