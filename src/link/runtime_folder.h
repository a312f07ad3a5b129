// The user's private runtime folder for starbridge: <runtime>/starbridge, mode 0700.
#pragma once

#include <string>

namespace starbridge::link {

// $XDG_RUNTIME_DIR, or the runtime location the toolkit falls back to; empty when there is none.
std::string UserRuntimeFolder();
// <runtime>/starbridge, created with mode 0700 when missing; empty when it cannot be had
// or is not private to this user.
std::string StarbridgeRuntimeFolder();

}  // namespace starbridge::link
