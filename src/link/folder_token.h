// Cheap tokens of what a folder holds, for noticing that a bus's interfaces have changed.
//
// A token is every entry's name with its inode number, in the order the folder gives them;
// "." is one of them, so a folder made anew under the same path differs too.
// An entry removed and made again under the same name comes back with a new inode number in
// sysfs, which numbers its nodes cyclically. Other file systems may hand out a number as soon
// as it is freed; a bus over such a folder needs a second sign of a replaced entry.
#pragma once

#include <optional>
#include <string>

namespace starbridge::link {

// Reads the folder by its path: "absent" when it does not exist; no token when it cannot be read.
std::optional<std::string> FolderToken(const std::string& folder);

// The same token of a sysfs folder, read through a handle kept open between reads: no path to
// walk, no open or close. A class folder of sysfs is never renamed; one that lists nothing but
// "." and ".." may have been removed, so it is opened anew by its path at the next read.
class KeptFolderToken {
public:
    explicit KeptFolderToken(std::string folder) : folder_(std::move(folder)) {}
    ~KeptFolderToken();
    KeptFolderToken(const KeptFolderToken&) = delete;
    KeptFolderToken& operator=(const KeptFolderToken&) = delete;

    std::optional<std::string> Read();

private:
    void Close();
    std::string folder_;
    int fd_ = -1;
};

}  // namespace starbridge::link
