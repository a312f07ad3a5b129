#include "single_instance.h"

#include <QString>

namespace starbridge::link {

SingleInstance::SingleInstance(const std::string& folder)
{
    if (!folder.empty()) {
        lock_ = std::make_unique<QLockFile>(QString::fromStdString(folder + "/instance.lock"));
        // A lock is stale only when the copy that took it no longer runs, however long ago it
        // was taken: the first copy may run for days. The file lock the holder keeps says so
        // too; age alone must not count where such locks are not kept.
        lock_->setStaleLockTime(0);
    }
}

bool SingleInstance::TryAcquire()
{
    // Without a private folder there is nowhere safe to keep the lock; letting the program
    // run beats refusing to start over a missing runtime folder.
    if (!lock_)
        return true;
    // A lock left by a copy that crashed names a process that no longer runs and is taken over.
    return lock_->tryLock(0);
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
