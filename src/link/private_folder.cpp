#include "private_folder.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace starbridge::link {

bool IsPrivateFolder(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

PrivateFolderResult MakePrivateFolder(const std::string& path)
{
    using Step = PrivateFolderResult::Step;
    if (::mkdir(path.c_str(), 0700) == 0) {
        // The umask may have taken bits away, never added any; make sure the owner has all.
        if (::chmod(path.c_str(), 0700) != 0)
            return {Step::SettingMode, errno};
    } else if (errno != EEXIST) {
        return {Step::Creating, errno};
    }
    if (!IsPrivateFolder(path))
        return {Step::NotPrivate, 0};
    return {};
}

}  // namespace starbridge::link
