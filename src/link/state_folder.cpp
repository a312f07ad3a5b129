#include "state_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace starbridge::link {

std::string UserStateFolder()
{
    // Relative paths in these variables are invalid and are ignored.
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/')
        return state;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.local/state";
    return {};
}

std::optional<FolderProblem> MakeFoldersTo(const std::string& target)
{
    for (std::size_t slash = target.find('/', 1);; slash = target.find('/', slash + 1)) {
        const std::string folder = target.substr(0, slash);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return FolderProblem{folder, errno};
        if (slash == std::string::npos)
            return std::nullopt;
    }
}

}  // namespace starbridge::link
