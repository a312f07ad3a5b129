/*
 * Finds the state folder from the environment, and makes each missing folder along an absolute
 * path, one prefix at a time.
 */
#include "state_folder.h"

#include <sys/stat.h>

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
    // Searching from index 1 skips the leading slash: for "/a/b" the prefixes are "/a", then
    // "/a/b" with slash at npos, where substr takes the whole path.
    for (std::size_t slash = target.find('/', 1);; slash = target.find('/', slash + 1)) {
        const std::string folder = target.substr(0, slash);
        struct stat st {};
        // A path that exists but is not a folder is handed to MakePrivateFolder too, not skipped.
        if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            const PrivateFolderResult made = MakePrivateFolder(folder);
            if (!made.ready())
                return FolderProblem{folder, made};
        }
        if (slash == std::string::npos)
            return std::nullopt;
    }
}

}  // namespace starbridge::link
