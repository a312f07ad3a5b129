// Folders that only this user may enter: where the lock and the virtual receivers' sockets live.
// Anybody who could write into such a folder could put their own socket in place of a receiver
// or take the lock away, so a folder that is not private is never used, only reported.
#pragma once

#include <string>

namespace starbridge::link {

// True for a directory owned by this user with no group or other permission bits.
bool IsPrivateFolder(const std::string& path);

// What became of a private folder that was asked for. The link never words a message: each
// program says what went wrong in its own way.
struct PrivateFolderResult {
    enum class Step {
        Ready,       // the folder is there and private
        Creating,    // mkdir failed with `error`
        SettingMode, // the new folder could not be given mode 0700; `error` says why
        NotPrivate,  // a folder of that name exists, but belongs to someone else or is open to others
    };
    Step step = Step::Ready;
    int error = 0;
    bool ready() const { return step == Step::Ready; }
};

// Creates `path` with mode 0700 when it is missing (its parent must exist) and checks that it is
// private; an existing folder is never changed.
PrivateFolderResult MakePrivateFolder(const std::string& path);

}  // namespace starbridge::link
