/*
 * Keeps the receiver's memory in a regular file of exactly memory::Size bytes, where each byte's
 * file offset equals its memory address. The constructor opens the file read-write, creating a
 * blank one first if it does not exist. It checks that the file is regular and the right size,
 * then reads it whole into the caller's buffer. Store writes a clamped range of that buffer back
 * at the same offsets through WriteAll. Every failure is thrown as a SimError naming the path.
 */
#include "memory_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "sim_error.h"
#include "text/translate.h"
#include "transfer/file_access.h"

namespace starbridge::sim {

namespace {

// Loops because pwrite may write fewer bytes than asked. EINTR is retried, and a zero-byte write
// is given errno EIO, so a false return always leaves an errno for the caller's message.
bool WriteAll(int fd, const Byte* data, std::size_t size, off_t offset)
{
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size, offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
        offset += written;
    }
    return true;
}

// Written as an export writes a backup: under an unpredictable name made for this write alone,
// then put in place. An interrupted creation never leaves a short file that the next start would
// refuse, and a link that someone else planted beside the memory file leads nowhere.
void CreateBlank(const std::string& path)
{
    // Every byte 0xFF is the state of a new receiver, the same as a default-constructed
    // ReceiverEmulator.
    memory::Bytes blank;
    blank.fill(0xFF);
    transfer::ExportFile file(transfer::SystemPath::FromBytes(path));
    // Each step runs only if the one before reported no problem, so the first problem is the one
    // thrown.
    transfer::FileProblem problem = file.Create();
    if (!problem)
        problem = file.Write(reinterpret_cast<const char*>(blank.data()), static_cast<qint64>(blank.size()));
    if (!problem)
        problem = file.Commit();
    if (problem)
        throw SimError(problem->toStdString());
}

}  // namespace

MemoryFile::MemoryFile(const std::string& path, memory::Bytes& memory) : path_(path)
{
    fd_ = UniqueFd(::open(path.c_str(), O_RDWR | O_CLOEXEC));
    // Only a missing file leads to creation; any other open error, such as a permission error,
    // falls through to the throw with its own errno.
    if (!fd_ && errno == ENOENT) {
        CreateBlank(path);
        fd_ = UniqueFd(::open(path.c_str(), O_RDWR | O_CLOEXEC));
    }
    if (!fd_)
        throw SimError(SystemErrorText(text::Fill(text::Tr("sim", "无法打开存储文件“%1”"), {path}), errno));

    struct stat st {};
    if (::fstat(fd_.get(), &st) != 0)
        throw SimError(SystemErrorText(text::Fill(text::Tr("sim", "无法查看存储文件“%1”"), {path}), errno));
    if (!S_ISREG(st.st_mode))
        throw SimError(text::Fill(text::Tr("sim", "存储文件“%1”不是普通文件"), {path}));
    // A file of the wrong size is refused rather than padded or cut, so an unrelated file is never
    // loaded as receiver memory.
    if (st.st_size != memory::Size)
        throw SimError(text::Fill(text::Tr("sim", "存储文件“%1”有 %2 字节，而接收器的存储文件正好是 %3 字节（删除它就从一个新接收器开始）"),
                                  {path, std::to_string(st.st_size), std::to_string(memory::Size)}));

    std::size_t loaded = 0;
    while (loaded < memory.size()) {
        const ssize_t got = ::pread(fd_.get(), memory.data() + loaded, memory.size() - loaded,
                                    static_cast<off_t>(loaded));
        if (got < 0 && errno == EINTR)
            continue;
        // A zero-byte read means the file ended early, so EIO is reported.
        if (got <= 0)
            throw SimError(SystemErrorText(text::Fill(text::Tr("sim", "无法读取存储文件“%1”"), {path}), got < 0 ? errno : EIO));
        loaded += static_cast<std::size_t>(got);
    }
}

void MemoryFile::Store(const memory::Bytes& memory, int address, int count)
{
    // Clamped to the memory: address -2 with count 5 gives first 0 and end 3, so bytes 0 to 2 are
    // written. Address 8190 with count 7 gives end 8192, so two bytes are written. A count of zero
    // or less writes nothing.
    const int first = std::max(address, 0);
    const int end = std::min(address + count, memory::Size);
    if (first >= end)
        return;
    if (!WriteAll(fd_.get(), memory.data() + first, static_cast<std::size_t>(end - first), first))
        throw SimError(SystemErrorText(text::Fill(text::Tr("sim", "无法写入存储文件“%1”"), {path_}), errno));
}

}  // namespace starbridge::sim
