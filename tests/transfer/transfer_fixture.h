// What the transfer tests share: files in a private folder, a record of the progress a transfer
// reported, a receiver that goes away in the middle, and folders that even root cannot write.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <linux/capability.h>
#include <stdexcept>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

#include "support/emulated_port.h"
#include "transfer/progress.h"

namespace starbridge::test {

inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write a test file");
}

// Bytes 0, 1, 2, … as many as asked, wrapping at 256, so that each offset is recognisable.
inline QByteArray Counting(int length, int start = 0)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = static_cast<char>((start + i) % 256);
    return bytes;
}

// Every update a transfer sent, and whether the ready call came before the first command.
class ProgressRecord {
public:
    explicit ProgressRecord(const EmulatedPort& port) : port_(port) {}

    transfer::TransferObserver observer()
    {
        return {[this] { readyAfterCommands = static_cast<int>(port_.sent().size()); },
                [this](const transfer::ProgressUpdate& u) {
                    updates.push_back(u);
                    sentAt.push_back(static_cast<int>(port_.sent().size()));
                }};
    }

    int repaints() const
    {
        int n = 0;
        for (const transfer::ProgressUpdate& u : updates)
            n += u.repaint ? 1 : 0;
        return n;
    }
    // The cells lit once `commands` commands had gone out.
    int cellsAfter(int commands) const
    {
        int cells = -1;
        for (std::size_t i = 0; i < updates.size(); ++i)
            if (sentAt[i] <= commands)
                cells = updates[i].cells;
        return cells;
    }

    int readyAfterCommands = -1;  // -1: never called
    std::vector<transfer::ProgressUpdate> updates;
    std::vector<int> sentAt;  // commands sent when each update came

private:
    const EmulatedPort& port_;
};

struct ReceiverLost : std::exception {};

// A receiver that answers `answered` commands and is then gone: the next one throws, as the
// link does once the program has been ended.
class VanishingPort : public EmulatedPort {
public:
    explicit VanishingPort(int answered) : left_(answered) {}
    void SendCommand() override { Spend(); EmulatedPort::SendCommand(); }
    void Exchange() override { Spend(); EmulatedPort::Exchange(); }

private:
    void Spend()
    {
        if (left_-- == 0)
            throw ReceiverLost();
    }
    int left_;
};

// Root may write anywhere; while this lives, the process checks file permissions as any user
// does. Does nothing for other users.
class PermissionsEnforced {
public:
    PermissionsEnforced();
    ~PermissionsEnforced();
    PermissionsEnforced(const PermissionsEnforced&) = delete;
    PermissionsEnforced& operator=(const PermissionsEnforced&) = delete;

private:
    bool dropped_ = false;
    unsigned savedEffective_ = 0;
};

namespace capabilities {

// Root's ways past file permissions: writing, reading and searching, and acting as the owner.
inline constexpr unsigned PastPermissions =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

inline bool Get(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

inline bool Set(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace capabilities

inline PermissionsEnforced::PermissionsEnforced()
{
    __user_cap_data_struct data[2]{};
    if (::geteuid() != 0 || !capabilities::Get(data))
        return;
    savedEffective_ = data[0].effective;
    data[0].effective &= ~capabilities::PastPermissions;
    dropped_ = capabilities::Set(data);
}

inline PermissionsEnforced::~PermissionsEnforced()
{
    __user_cap_data_struct data[2]{};
    if (!dropped_ || !capabilities::Get(data))
        return;
    data[0].effective = savedEffective_;
    capabilities::Set(data);
}

// Whether a file can be created in `folder` right now.
inline bool CanCreateIn(const QString& folder)
{
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.remove();
    return true;
}

}  // namespace starbridge::test
