// Operands and option values as the user writes them: key numbers 1 to 64 and modes 1 to 8, as
// the window numbers them. Each reader gives the value, or the Chinese sentence that says what
// is wrong with it.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "actions/assignment.h"
#include "actions/mode_switch.h"
#include "protocol/report.h"

namespace starbridge::cli {

template <class T>
struct Read {
    std::optional<T> value;
    std::string problem;  // when there is no value
};

// "5" gives key slot 4.
Read<KeyIndex> ReadKey(const std::string& text);
// True for an operand written as a number, which `show` takes for a KEY rather than a FILE.
bool IsNumber(const std::string& text);
// "3" gives mode 2.
Read<ModeIndex> ReadMode(const std::string& text);
// "1,3,5-8" or "all".
Read<ModeSelection> ReadModeList(const std::string& text);
// Eight operands, the target of mode 1 first.
Read<actions::ModeTargets> ReadModeTargets(const std::vector<std::string>& texts);
// A positive number of seconds, fractions allowed.
Read<std::chrono::milliseconds> ReadSeconds(const std::string& text);

}  // namespace starbridge::cli
