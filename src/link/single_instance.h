// One copy of starbridge per user: a lock file in the user's private runtime folder. The window
// and the command-line program take the same lock, so neither runs beside the other.
//
// The lock never fails open: without a folder that only this user may enter (no runtime folder,
// or one that someone else made first, as /tmp/runtime-USER can be), there is no lock that
// another copy would see, and the program refuses to talk to the receiver instead.
#pragma once

#include <QLockFile>
#include <memory>
#include <optional>
#include <string>

namespace starbridge::link {

class SingleInstance {
public:
    // `folder` is where the lock is kept; it is made, private to the user, when the lock is
    // taken. Empty when there is no runtime folder at all.
    explicit SingleInstance(std::string folder);

    enum class Outcome {
        Acquired,        // no other copy held the lock; this one holds it now
        HeldElsewhere,   // another copy holds it
        NoPrivateFolder, // the folder is missing or not private: no lock can be trusted
    };
    Outcome TryAcquire();

    const std::string& folder() const { return folder_; }

    // Who holds the lock, after TryAcquire found it held: so a refusal can name the window or
    // the command-line program. Empty when the lock file does not tell.
    struct Holder {
        long long processId = 0;
        std::string program;  // the holder's application name, e.g. "starbridge"
    };
    std::optional<Holder> holder() const;

private:
    std::string folder_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace starbridge::link
