// A cheap token of what a folder holds, for noticing that a bus's interfaces have changed.
#pragma once

#include <optional>
#include <string>

namespace starbridge::link {

// Every entry's name with its inode number, in the order the folder gives them. "absent" when
// the folder does not exist; no token when it cannot be read.
//
// An entry removed and made again under the same name comes back with a new inode number in
// sysfs, which numbers its nodes cyclically. Other file systems may hand out a number as soon
// as it is freed; a bus over such a folder needs a second sign of a replaced entry.
std::optional<std::string> FolderToken(const std::string& folder);

}  // namespace starbridge::link
