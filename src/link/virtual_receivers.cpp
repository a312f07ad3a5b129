#include "virtual_receivers.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "folder_token.h"
#include "receiver_link.h"
#include "socket_channel.h"

namespace starbridge::link {

namespace {

constexpr const char* Prefix = "hid-";
constexpr const char* Suffix = ".sock";

std::optional<std::uint16_t> ParseHex4(const std::string& text)
{
    if (text.size() != 4)
        return std::nullopt;
    unsigned value = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            value = value * 16 + static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            value = value * 16 + static_cast<unsigned>(c - 'a' + 10);
        else
            return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

}  // namespace

std::string StarbridgeFolder(const std::string& runtimeFolder) { return runtimeFolder + "/starbridge"; }

std::string VirtualReceiverFolder(const std::string& runtimeFolder)
{
    return StarbridgeFolder(runtimeFolder) + "/receivers";
}

bool IsValidReceiverName(const std::string& name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::string VirtualSocketFileName(const VirtualSocketId& id)
{
    char ids[16];
    std::snprintf(ids, sizeof ids, "%04x-%04x-", id.vendorId, id.productId);
    return Prefix + std::string(ids) + id.name + Suffix;
}

std::optional<VirtualSocketId> ParseVirtualSocketFileName(const std::string& fileName)
{
    const std::size_t prefix = std::strlen(Prefix);
    const std::size_t suffix = std::strlen(Suffix);
    // hid- VVVV - PPPP - NAME .sock
    if (fileName.size() < prefix + 4 + 1 + 4 + 1 + 1 + suffix)
        return std::nullopt;
    if (fileName.compare(0, prefix, Prefix) != 0 ||
        fileName.compare(fileName.size() - suffix, suffix, Suffix) != 0)
        return std::nullopt;
    if (fileName[prefix + 4] != '-' || fileName[prefix + 9] != '-')
        return std::nullopt;
    const auto vendor = ParseHex4(fileName.substr(prefix, 4));
    const auto product = ParseHex4(fileName.substr(prefix + 5, 4));
    std::string name = fileName.substr(prefix + 10, fileName.size() - prefix - 10 - suffix);
    if (!vendor || !product || !IsValidReceiverName(name))
        return std::nullopt;
    return VirtualSocketId{*vendor, *product, std::move(name)};
}

VirtualReceiverBus::VirtualReceiverBus(std::string folder) : folder_(std::move(folder)) {}

std::vector<HidInterface> VirtualReceiverBus::List()
{
    // Anybody who can place a socket in the folder could pose as the receiver, so a folder
    // that others can write to, or that belongs to someone else, is not looked at.
    if (!IsPrivateFolder(folder_))
        return {};
    DIR* dir = ::opendir(folder_.c_str());
    if (!dir)
        return {};
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        if (ParseVirtualSocketFileName(entry->d_name))
            names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());  // byte order

    std::vector<HidInterface> found;
    found.reserve(names.size());
    for (const std::string& name : names) {
        const VirtualSocketId id = *ParseVirtualSocketFileName(name);
        found.push_back({folder_ + "/" + name, id.vendorId, id.productId, MinReportLength, MinReportLength});
    }
    return found;
}

std::optional<std::string> VirtualReceiverBus::ChangeToken()
{
    // A receiver program that restarts under the same name may get the inode number of its
    // old socket back, but only once the old program has ended: its connection has hung up
    // then, which the link asks the channel.
    if (!IsPrivateFolder(folder_))
        return "not used";
    return FolderToken(folder_);
}

bool VirtualReceiverBus::AccessGranted(const HidInterface& which)
{
    // Connecting to a socket takes write permission on it.
    return ::access(which.path.c_str(), W_OK) == 0;
}

OpenResult VirtualReceiverBus::Open(const HidInterface& which)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (which.path.size() >= sizeof address.sun_path)
        return {nullptr, OpenError::Other};
    std::memcpy(address.sun_path, which.path.c_str(), which.path.size() + 1);

    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return {nullptr, OpenError::Other};
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(fd);
        return {nullptr, error == EACCES         ? OpenError::PermissionDenied
                         : error == ECONNREFUSED ? OpenError::NotServed
                                                 : OpenError::Other};
    }
    return {std::make_unique<SocketChannel>(fd), OpenError::None};
}

}  // namespace starbridge::link
