// The user's runtime folder, and starbridge's folder in it: <runtime>/starbridge, mode 0700.
#pragma once

#include <string>

namespace starbridge::link {

// $XDG_RUNTIME_DIR, or the runtime location the toolkit falls back to; empty when there is none.
std::string UserRuntimeFolder();
// <runtime>/starbridge, where the lock is kept (SingleInstance makes it); empty when there is no
// runtime folder. Qt gives none when the folder it would use belongs to someone else.
std::string StarbridgeRuntimeFolder();

}  // namespace starbridge::link
