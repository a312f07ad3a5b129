#include "sim_folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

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
    return {link::VirtualReceiverFolder(runtimeFolder) + "/" + socketName, SimFolder(runtimeFolder) + "/" + stem + ".control"};
}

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

std::string DefaultMemoryFile(const std::string& stateFolder, const link::VirtualSocketId& id)
{
    const std::string socketName = link::VirtualSocketFileName(id);
    return stateFolder + "/starbridge/" + socketName.substr(0, socketName.rfind('.')) + ".memory";
}

void PrepareStateFolder(const std::string& stateFolder)
{
    if (stateFolder.empty())
        throw SimError("no state folder for the memory file: set XDG_STATE_HOME or HOME, or give --memory");
    // Each missing folder on the way, ~/.local and ~/.local/state included, as the desktop makes them.
    const std::string target = stateFolder + "/starbridge";
    for (std::size_t slash = target.find('/', 1);; slash = target.find('/', slash + 1)) {
        const std::string folder = target.substr(0, slash);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            throw SimError(SystemErrorText("cannot create the folder " + folder, errno));
        if (slash == std::string::npos)
            return;
    }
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
