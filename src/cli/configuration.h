// Configurations put side by side: a whole receiver memory for each side, and what part of it a
// comparison looks at. A backup is what its import leaves: planned by the import's own writes,
// over an erased receiver as `show` shows it, or over the receiver as read.
#pragma once

#include <vector>

#include "backup_file.h"
#include "commands.h"
#include "transfer/only_changes.h"

namespace starbridge::cli {

using transfer::AddressSet;
using transfer::MemoryImage;

struct Scope {
    bool codes = false;            // the learned codes of the 64 keys
    std::vector<ModeIndex> modes;  // the modes whose functions are compared, in order
    bool powerKey = false;
    AddressSet addresses;          // the bytes compared one by one (--bytes)
};

// The part a backup's import can change: the addresses it writes, and what can read differently.
Scope ScopeOf(const Backup& backup);
// The backup's import planned against `now`.
transfer::Plan Imported(const memory::Image& now, const Backup& backup);
// Every mode, every function byte.
Scope AllFunctions();
// Both parts together.
Scope Joined(const Scope& a, const Scope& b);

// Reads from the receiver what the scope compares and what its descriptions rest on, seven
// bytes a read, with a progress bar; the rest of the image is erased.
memory::Image ReadReceiver(Tools& tools, const Scope& scope);

}  // namespace starbridge::cli
