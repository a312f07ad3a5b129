/*
 * Builds a string that changes when a folder's entries change: each entry adds its name and inode,
 * and a missing folder gives "absent". FolderToken reads the folder afresh on each call.
 * KeptFolderToken keeps the folder open between Read calls and rewinds it, opening it again after
 * an error or after finding only "." and "..".
 */
#include "folder_token.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace starbridge::link {

namespace {

constexpr const char* AbsentToken = "absent";

// A name holds no '/', so each entry is its name, '/' and the inode number's 8 bytes.
void AppendEntry(std::string& token, const char* name, std::uint64_t inode)
{
    token += name;
    token += '/';
    token.append(reinterpret_cast<const char*>(&inode), sizeof inode);
}

bool IsDots(const char* name) { return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0; }

}  // namespace

std::optional<std::string> FolderToken(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        if (errno == ENOENT)
            return AbsentToken;
        return std::nullopt;
    }
    std::string token;
    for (;;) {
        // errno is cleared before each readdir because a null result means either the end or an
        // error, and only errno tells them apart.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry)
            break;
        AppendEntry(token, entry->d_name, entry->d_ino);
    }
    const bool whole = errno == 0;
    ::closedir(dir);
    if (!whole)
        return std::nullopt;
    return token;
}

KeptFolderToken::~KeptFolderToken() { Close(); }

void KeptFolderToken::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

std::optional<std::string> KeptFolderToken::Read()
{
    if (fd_ < 0) {
        fd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0)
            return errno == ENOENT ? std::optional<std::string>(AbsentToken) : std::nullopt;
    } else if (::lseek(fd_, 0, SEEK_SET) != 0) {
        Close();
        return std::nullopt;
    }

    std::string token;
    bool onlyDots = true;
    alignas(dirent64) char records[8192];
    for (bool atEnd = false; !atEnd;) {
        const ssize_t filled = ::getdents64(fd_, records, sizeof records);
        if (filled < 0) {
            Close();
            return std::nullopt;
        }
        atEnd = filled == 0;
        // getdents64 packs records of varying size, and d_reclen steps to the next one within the
        // filled part of the buffer.
        for (ssize_t at = 0; at < filled;) {
            const auto* entry = reinterpret_cast<const dirent64*>(records + at);
            AppendEntry(token, entry->d_name, entry->d_ino);
            onlyDots = onlyDots && IsDots(entry->d_name);
            at += entry->d_reclen;
        }
    }
    // With only "." and ".." the descriptor is dropped, so the next Read opens the path again.
    if (onlyDots)
        Close();
    return token;
}

}  // namespace starbridge::link
