// A failed system call said to the person who asked for it.
#pragma once

#include <string>

namespace starbridge::link {

// "what：reason", the reason in Chinese where the program knows it, the error number otherwise.
std::string SystemErrorText(const std::string& what, int error);

}  // namespace starbridge::link
