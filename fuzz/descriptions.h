// What a key's description may be: a text of the description tables, a run command's characters,
// a mode switch's target, or "未定义".
#pragma once

#include <string>

#include "protocol/report.h"

namespace starbridge::fuzz {

// Requires `text`, shown for a key in mode m, to be one the program defines, and, unless it is
// "未定义" or a mode switch, to be accepted back by `assign` and to describe what that assigns
// the same way again.
void RequireKnownDescription(const std::string& text, ModeIndex m);

}  // namespace starbridge::fuzz
