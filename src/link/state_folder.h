// The user's state folder, which outlives a session: virtual receivers' memory and the command
// line's history live under it.
#pragma once

#include <optional>
#include <string>

namespace starbridge::link {

// $XDG_STATE_HOME when it is an absolute path, otherwise ~/.local/state; empty when neither
// can be told.
std::string UserStateFolder();

struct FolderProblem {
    std::string folder;
    int error = 0;  // errno
};

// Creates each missing folder on the way to `target`, `target` included, with mode 0700, as the
// desktop makes them; the first that cannot be made, nothing when all are there.
std::optional<FolderProblem> MakeFoldersTo(const std::string& target);

}  // namespace starbridge::link
