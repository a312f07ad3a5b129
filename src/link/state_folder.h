// The user's state folder, which outlives a session: virtual receivers' memory and the command
// line's history live under it.
#pragma once

#include <optional>
#include <string>

#include "link/private_folder.h"

namespace starbridge::link {

// $XDG_STATE_HOME when it is an absolute path, otherwise ~/.local/state; empty when neither
// can be told.
std::string UserStateFolder();

struct FolderProblem {
    std::string folder;
    PrivateFolderResult result;
};

// Makes each missing folder on the way to `target`, `target` included, a private folder, as the
// desktop makes them; folders already there are left as they are. The first that cannot be made,
// nothing when all are there.
std::optional<FolderProblem> MakeFoldersTo(const std::string& target);

}  // namespace starbridge::link
