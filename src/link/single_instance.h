// One copy of starbridge per user: a lock file in the user's private runtime folder. The window
// and the command-line program take the same lock, so neither runs beside the other.
#pragma once

#include <QLockFile>
#include <memory>
#include <optional>
#include <string>

namespace starbridge::link {

class SingleInstance {
public:
    // `folder` is a folder private to the user; the lock is held until this object goes.
    explicit SingleInstance(const std::string& folder);
    // True when no other copy holds the lock; this copy then holds it.
    bool TryAcquire();

    // Who holds the lock, after TryAcquire failed: so a refusal can name the window or the
    // command-line program. Empty when the lock file does not tell.
    struct Holder {
        long long processId = 0;
        std::string program;  // the holder's application name, e.g. "starbridge"
    };
    std::optional<Holder> holder() const;

private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace starbridge::link
