#include "single_instance.h"

#include <QString>

#include "private_folder.h"

namespace starbridge::link {

SingleInstance::SingleInstance(std::string folder) : folder_(std::move(folder)) {}

SingleInstance::Outcome SingleInstance::TryAcquire()
{
    if (!lock_) {
        if (folder_.empty() || !MakePrivateFolder(folder_).ready())
            return Outcome::NoPrivateFolder;
        lock_ = std::make_unique<QLockFile>(QString::fromStdString(folder_ + "/instance.lock"));
        // A lock is stale only when the copy that took it no longer runs, however long ago it
        // was taken: the first copy may run for days. The file lock the holder keeps says so
        // too; age alone must not count where such locks are not kept.
        lock_->setStaleLockTime(0);
    }
    // A lock left by a copy that crashed names a process that no longer runs and is taken over.
    return lock_->tryLock(0) ? Outcome::Acquired : Outcome::HeldElsewhere;
}

std::optional<SingleInstance::Holder> SingleInstance::holder() const
{
    qint64 pid = 0;
    QString host;
    QString program;
    if (!lock_ || !lock_->getLockInfo(&pid, &host, &program))
        return std::nullopt;
    return Holder{pid, program.toStdString()};
}

}  // namespace starbridge::link
