#include "runtime_folder.h"

#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>

#include "virtual_receivers.h"

namespace starbridge::link {

std::string UserRuntimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString();
}

std::string StarbridgeRuntimeFolder()
{
    const std::string runtime = UserRuntimeFolder();
    if (runtime.empty())
        return {};
    const std::string folder = runtime + "/starbridge";
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    return IsPrivateFolder(folder) ? folder : std::string();
}

}  // namespace starbridge::link
