// Why a system call failed, in the user's words: the one wording of the system's error numbers
// for the window, starbridge-cli and starbridge-sim. Each puts it after its own "无法…：".
#pragma once

#include <string>

namespace starbridge::text {

// What the failed call was doing, where that changes the reason: a missing name or a refused
// permission means one thing for a file being read and another for one being created.
enum class FileUse { Reading, Creating, Other };

// The reason for `error` (an errno value); one the program does not word is given with its
// number and the system's own text.
std::string SystemErrorReason(int error, FileUse use = FileUse::Other);

}  // namespace starbridge::text
