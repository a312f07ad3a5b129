#include "folder_token.h"

#include <cerrno>
#include <dirent.h>

namespace starbridge::link {

std::optional<std::string> FolderToken(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        if (errno == ENOENT)
            return "absent";
        return std::nullopt;
    }
    std::string token;
    token.reserve(1024);
    // Names hold no '/', so '/' keeps the entries apart. "." carries the folder's own inode
    // number, so a folder made anew under the same path differs too.
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry)
            break;
        token += entry->d_name;
        token += '/';
        token += std::to_string(entry->d_ino);
        token += '/';
    }
    const bool whole = errno == 0;
    ::closedir(dir);
    if (!whole)
        return std::nullopt;
    return token;
}

}  // namespace starbridge::link
