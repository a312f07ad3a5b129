/*
 * Keeps the history folder. Record checks the folder through Prepare, picks a file name no
 * existing entry uses, writes the entry unfinished and then prunes old entries. MarkFinished
 * rewrites the file under the name Record set, so Record must run first. Write goes through a
 * temporary file and a rename; Prune and Entries list the folder through EntryNames, and Entries
 * parses each file with EntryFromJson.
 */
#include "store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "entry_file.h"
#include "link/state_folder.h"
#include "link/virtual_receivers.h"
#include "text/system_errors.h"
#include "text/translate.h"

namespace starbridge::history {

namespace {

// `what` is a translated sentence with %1 for the name and %2 for the reason.
std::string Failed(const std::string& what, const std::string& name, int error, text::FileUse use = text::FileUse::Other)
{
    return text::Fill(what, {name, text::SystemErrorReason(error, use)});
}

constexpr char Suffix[] = ".json";

bool IsEntryName(const std::string& name)
{
    // Needs text before ".json" and no leading dot, which also leaves out the ".name.new"
    // temporaries that Write creates.
    return name.size() > 5 && name[0] != '.' && name.compare(name.size() - 5, 5, Suffix) == 0;
}

// The entries' names, oldest first: a name starts with its time, written at a fixed width.
std::vector<std::string> EntryNames(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* item = ::readdir(dir))
            if (IsEntryName(item->d_name))
                names.emplace_back(item->d_name);
        ::closedir(dir);
    }
    // Text order equals time order because NameFor pads the time to 16 digits: time 42 gives
    // "0000000000000042-…", which sorts before the name for time 1000.
    std::sort(names.begin(), names.end());
    return names;
}

std::string NameFor(const Entry& entry, int attempt)
{
    char name[64];
    // The name is made from the time, the process ID and the attempt number; the attempt changes
    // the name when an existing file already has the same time and process.
    std::snprintf(name, sizeof name, "%016lld-%d-%d%s", static_cast<long long>(entry.timeMs),
                  static_cast<int>(::getpid()), attempt, Suffix);
    return name;
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        // A write interrupted by a signal is retried. A write of zero bytes counts as a failure,
        // so the loop cannot spin forever.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

}  // namespace

std::string DefaultFolder()
{
    const std::string state = link::UserStateFolder();
    return state.empty() ? std::string() : state + "/starbridge/history";
}

bool OffByEnvironment()
{
    const char* value = std::getenv(OffVariable);
    // Unset, empty or exactly "0" leave recording on; "00" or "no" turn it off, because only "0"
    // itself is compared.
    return value && value[0] && std::string(value) != "0";
}

Store::Store(std::string folder, Limits limits) : folder_(std::move(folder)), limits_(limits) {}

std::string Store::Prepare() const
{
    if (folder_.empty())
        return text::Tr("system", "没有放历史记录的状态目录：请设置 XDG_STATE_HOME 或 HOME");
    if (const auto problem = link::MakeFoldersTo(folder_)) {
        if (problem->result.step == link::PrivateFolderResult::Step::SettingMode)
            return Failed(text::Tr("system", "无法设置历史目录“%1”的权限：%2"), problem->folder, problem->result.error);
        // A failure that reports no error code is shown as EEXIST.
        return Failed(text::Tr("system", "无法创建历史目录“%1”：%2"), problem->folder,
                      problem->result.error ? problem->result.error : EEXIST, text::FileUse::Creating);
    }
    if (!link::IsPrivateFolder(folder_))
        return text::Fill(text::Tr("system", "历史目录“%1”必须是属于你、权限为 0700 的目录；请用 chmod 700 改正"), {folder_});
    return {};
}

// Through a temporary file renamed into place, so that an entry is whole or absent; the file's
// bytes and then the folder's new name are flushed before this returns.
std::string Store::Write(const Entry& entry) const
{
    const std::string path = folder_ + "/" + entry.name;
    const std::string temporary = folder_ + "/." + entry.name + ".new";
    // O_NOFOLLOW makes the open fail when the temporary name is a symbolic link; O_TRUNC clears
    // anything left under that name by an earlier failed run.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        const int openError = errno;  // before the translation, which may touch errno
        return Failed(text::Tr("system", "无法写入历史记录“%1”：%2"), temporary, openError, text::FileUse::Creating);
    }
    // fsync runs before the rename, so the entry's name never points at bytes that are not yet on
    // the disk.
    const bool written = WriteAll(fd, EntryToJson(entry)) && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // Takes the errno of whichever step failed: the write or fsync saved above, or the rename
        // just tried.
        const int failure = written ? errno : error;
        ::unlink(temporary.c_str());
        return Failed(text::Tr("system", "无法写入历史记录“%1”：%2"), path, failure, text::FileUse::Creating);
    }
    // The folder is synced so that the rename itself survives a crash.
    const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool flushed = folder >= 0 && ::fsync(folder) == 0;
    const int folderError = errno;
    if (folder >= 0)
        ::close(folder);
    return flushed ? std::string() : Failed(text::Tr("system", "无法写入历史目录“%1”：%2"), folder_, folderError);
}

std::string Store::Record(Entry& entry)
{
    if (std::string problem = Prepare(); !problem.empty())
        return problem;
    const std::vector<std::string> names = EntryNames(folder_);
    int attempt = 0;
    // names is sorted, so binary_search can test each candidate; attempts go 0, 1, 2 and so on
    // until a name is free.
    do
        entry.name = NameFor(entry, attempt++);
    while (std::binary_search(names.begin(), names.end(), entry.name));
    entry.finished = false;
    if (std::string problem = Write(entry); !problem.empty())
        return problem;
    // This entry's name is passed so it is kept even when it alone exceeds the limits.
    Prune(entry.name);
    return {};
}

std::string Store::MarkFinished(Entry& entry)
{
    entry.finished = true;
    return Write(entry);
}

void Store::Prune(const std::string& newest) const
{
    std::vector<std::string> names = EntryNames(folder_);
    std::reverse(names.begin(), names.end());
    // The newest that fit are kept; once one does not, it and every older one go.
    int kept = 0;
    std::int64_t size = 0;
    bool keeping = true;
    for (const std::string& name : names) {
        const std::string path = folder_ + "/" + name;
        struct stat status {};
        const std::int64_t bytes = ::stat(path.c_str(), &status) == 0 ? status.st_size : 0;
        // Example with an entry limit of 2: the newest and the next are kept; the third fails the
        // count, so keeping turns false and stays false for the later names that are not `newest`.
        keeping = name == newest || (keeping && kept < limits_.entries && size + bytes <= limits_.bytes);
        if (keeping) {
            ++kept;
            size += bytes;
        } else {
            ::unlink(path.c_str());
        }
    }
}

std::vector<Entry> Store::Entries() const
{
    std::vector<std::string> names = EntryNames(folder_);
    std::vector<Entry> entries;
    // Reverse order gives newest first. A file that cannot be opened or parsed is skipped, and the
    // name is taken from the file, since EntryFromJson leaves it empty.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        QFile file(QString::fromStdString(folder_ + "/" + *name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (std::optional<Entry> entry = EntryFromJson(file.readAll())) {
            entry->name = *name;
            entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

}  // namespace starbridge::history
