// A cheap token of what a folder holds, for noticing that a bus's interfaces have changed.
#pragma once

#include <optional>
#include <string>

namespace starbridge::link {

// Every entry's name with its inode number, in the order the folder gives them. A file that is
// removed and made again under the same name comes back with a new inode number: sysfs numbers
// its nodes cyclically, tmpfs counts upwards, so numbers are not handed out again in any span
// that matters here. "absent" when the folder does not exist; no token when it cannot be read.
std::optional<std::string> FolderToken(const std::string& folder);

}  // namespace starbridge::link
