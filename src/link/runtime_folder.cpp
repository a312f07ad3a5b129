/*
 * Looks up the user's runtime location through Qt and derives starbridge's folder under it.
 */
#include "runtime_folder.h"

#include <QStandardPaths>

#include "virtual_receivers.h"

namespace starbridge::link {

std::string UserRuntimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString();
}

std::string StarbridgeRuntimeFolder()
{
    const std::string runtime = UserRuntimeFolder();
    // An empty runtime location stays empty, so no relative "/starbridge" path is made.
    return runtime.empty() ? std::string() : StarbridgeFolder(runtime);
}

}  // namespace starbridge::link
