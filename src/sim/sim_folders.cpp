#include "sim_folders.h"

#include <sys/stat.h>

#include <cerrno>

#include "sim_error.h"

namespace starbridge::sim {

namespace {

std::string StarbridgeFolder(const std::string& runtimeFolder)
{
    const std::string receivers = link::VirtualReceiverFolder(runtimeFolder);
    return receivers.substr(0, receivers.rfind('/'));
}

std::string SimFolder(const std::string& runtimeFolder)
{
    return StarbridgeFolder(runtimeFolder) + "/sim";
}

void PreparePrivateFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) == 0) {
        // The umask may have taken bits away, never added any; make sure the owner has all.
        if (::chmod(path.c_str(), 0700) != 0)
            throw SimError(SystemErrorText("cannot set the mode of " + path, errno));
    } else if (errno != EEXIST) {
        throw SimError(SystemErrorText("cannot create the folder " + path, errno));
    }
    if (!link::IsPrivateFolder(path))
        throw SimError("refusing to serve from " + path +
                       ": it must be a folder owned by you with mode 0700 (no group or other "
                       "permissions); fix it with chmod 700, or remove it");
}

}  // namespace

SimPlaces PlacesFor(const std::string& runtimeFolder, const link::VirtualSocketId& id)
{
    const std::string socketName = link::VirtualSocketFileName(id);
    const std::string stem = socketName.substr(0, socketName.rfind('.'));
    const std::string sim = SimFolder(runtimeFolder) + "/" + stem;
    return {link::VirtualReceiverFolder(runtimeFolder) + "/" + socketName, sim + ".control", sim + ".memory"};
}

void PrepareSimFolders(const std::string& runtimeFolder)
{
    if (runtimeFolder.empty())
        throw SimError("no runtime folder: set XDG_RUNTIME_DIR");
    PreparePrivateFolder(StarbridgeFolder(runtimeFolder));
    PreparePrivateFolder(link::VirtualReceiverFolder(runtimeFolder));
    PreparePrivateFolder(SimFolder(runtimeFolder));
}

}  // namespace starbridge::sim
