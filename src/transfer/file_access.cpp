#include "file_access.h"

#include "signal_cleanup.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "language/language.h"
#include "text/system_errors.h"

namespace starbridge::transfer {

namespace {

enum class Action { Create, Open, Read, Write };

QString Sentence(Action action, const SystemPath& path, const QString& reason)
{
    const QString shown = path.shown();
    switch (action) {
    case Action::Create: return language::QTr("transfer", "无法创建文件“%1”：%2。").arg(shown, reason);
    case Action::Open: return language::QTr("transfer", "无法打开文件“%1”：%2。").arg(shown, reason);
    case Action::Read: return language::QTr("transfer", "无法读取文件“%1”：%2。").arg(shown, reason);
    case Action::Write:
        return language::QTr("transfer", "无法写入文件“%1”：%2。原有的文件没有改动。").arg(shown, reason);
    }
    return {};
}

// The system's reason for a failed call, in the user's words. The system gives it only as an
// error number, read right after the failing call.
QString ReasonFor(Action action, int error)
{
    const bool creating = action == Action::Create || action == Action::Write;
    return QString::fromStdString(text::SystemErrorReason(error, creating ? text::FileUse::Creating : text::FileUse::Reading));
}

// An open file, closed on every way out, a thrown wait included.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// How long a read waits on a pipe before it asks whether to go on.
constexpr int PipeWaitMs = 100;

// Waits until a pipe has bytes or its writer has gone. A pipe nobody has opened for writing yet
// would read as empty, so reading starts only once poll() says so.
std::optional<int> AwaitPipe(int fd, const std::function<void()>& waiting)
{
    for (;;) {
        pollfd watched{fd, POLLIN, 0};
        const int ready = ::poll(&watched, 1, PipeWaitMs);
        if (ready > 0)
            return std::nullopt;
        if (ready < 0 && errno != EINTR)
            return errno;
        if (waiting)
            waiting();
    }
}

// The folder that holds `name`, by its spelling: where a link found at `name` lies.
QByteArray FolderOf(const QByteArray& name)
{
    const qsizetype slash = name.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : name.left(slash);
}

// Whether the kernel would follow the link `link` (with status `status`) when fs.protected_symlinks
// is on: in a sticky folder that everyone may write to, such as /tmp, only a link of this user's
// or of the folder's owner is followed. Another user's link there is a trap: it would send the
// export onto a file of the victim's choosing. Resolving the link here rather than in the kernel
// must not lose that protection, whatever the system's setting.
bool KernelWouldFollow(const QByteArray& link, const struct stat& status)
{
    if (status.st_uid == ::geteuid())
        return true;
    struct stat folder {};
    if (::stat(FolderOf(link).constData(), &folder) != 0)
        return false;
    const bool sharedSticky = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !sharedSticky || folder.st_uid == status.st_uid;
}

QString UserName(uid_t user)
{
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[1024];
    if (::getpwuid_r(user, &entry, buffer, sizeof buffer, &found) == 0 && found)
        return language::QTr("transfer", "%1，用户号 %2").arg(SystemPath::FromBytes(found->pw_name).shown(), QString::number(user));
    return language::QTr("transfer", "用户号 %1").arg(user);
}

// The file an export replaces: the name itself, or what the symbolic links at it lead to, so
// that the link stays and its target gets the new bytes. Nothing when the links are refused.
struct LinkEnd {
    QByteArray name;
    std::optional<QString> refused;  // why not, worded for the user
};

LinkEnd FollowLinks(QByteArray name)
{
    constexpr int MostLinks = 40;
    for (int hop = 0; hop < MostLinks; ++hop) {
        struct stat status {};
        if (::lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return {name, std::nullopt};
        if (!KernelWouldFollow(name, status))
            return {{}, language::QTr("transfer", "“%1”是另一个用户（%2）在任何人都能写入的共享文件夹中放的符号链接，"
                                                  "为了安全不跟随它；请另选一个文件名")
                            .arg(SystemPath::FromBytes(name.toStdString()).shown(), UserName(status.st_uid))};
        QByteArray link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(name.constData(), link.data(), static_cast<size_t>(link.size()));
        if (length < 0 || length >= link.size())
            return {name, std::nullopt};  // the open that follows says what is wrong
        link.truncate(length);
        const qsizetype slash = name.lastIndexOf('/');
        name = link.startsWith('/') || slash < 0 ? link : name.left(slash + 1) + link;
    }
    return {{}, ReasonFor(Action::Create, ELOOP)};
}

QByteArray TemporaryNameFor(const QByteArray& target)
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = target + '.';
    for (int i = 0; i < 6; ++i)
        name += Letters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof Letters - 1))];
    return name;
}

}  // namespace

FileProblem RefuseUnlessFile(const SystemPath& path)
{
    struct stat status {};
    if (::stat(path.bytes(), &status) != 0 || S_ISREG(status.st_mode) || S_ISDIR(status.st_mode))
        return std::nullopt;  // the read says what is wrong, if anything
    return Sentence(Action::Open, path, language::QTr("transfer", "这是管道、设备或套接字，只能从普通文件导入"));
}

FileContents ReadWholeFile(const SystemPath& path, qint64 limit, const std::function<void()>& waiting)
{
    struct stat status {};
    if (::stat(path.bytes(), &status) == 0 && S_ISDIR(status.st_mode))
        return {{}, Sentence(Action::Open, path, ReasonFor(Action::Open, EISDIR))};
    // Without O_NONBLOCK, opening a pipe would wait in the kernel for a writer, deaf to Ctrl-C.
    const Descriptor file(::open(path.bytes(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0)
        return {{}, Sentence(Action::Open, path, ReasonFor(Action::Open, errno))};
    const bool regular = ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode);

    QByteArray bytes;
    char buffer[8192];
    while (bytes.size() < limit) {
        if (!regular) {
            if (const std::optional<int> error = AwaitPipe(file.get(), waiting))
                return {{}, Sentence(Action::Read, path, ReasonFor(Action::Read, *error))};
        }
        const qint64 wanted = std::min<qint64>(limit - bytes.size(), sizeof buffer);
        const ssize_t count = ::read(file.get(), buffer, static_cast<size_t>(wanted));
        if (count == 0)
            break;
        if (count > 0)
            bytes.append(buffer, count);
        else if (errno != EINTR && errno != EAGAIN)
            return {{}, Sentence(Action::Read, path, ReasonFor(Action::Read, errno))};
    }
    return {bytes, std::nullopt};
}

ExportFile::~ExportFile() { Discard(); }

FileProblem ExportFile::Create()
{
    const LinkEnd target = FollowLinks(path_.bytes());
    if (target.refused)
        return Sentence(Action::Create, path_, *target.refused);
    target_ = target.name;

    // The temporary file would be renamed over these, so they are refused before it exists.
    struct stat old {};
    const bool replacing = ::stat(target_.constData(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode))
        return Sentence(Action::Create, path_, language::QTr("transfer", "已有同名的文件夹"));
    if (replacing && !S_ISREG(old.st_mode))
        return Sentence(Action::Create, path_, language::QTr("transfer", "已有同名的设备、管道或套接字，备份只能存为普通文件"));
    if (replacing && ::access(target_.constData(), W_OK) != 0)
        return Sentence(Action::Create, path_, language::QTr("transfer", "原有的文件是只读的"));

    // The file is born with the permissions it ends with, a new one with what the umask leaves:
    // nobody may read the new bytes whom the old file kept out, even in a file left by a crash.
    const mode_t permissions = replacing ? (old.st_mode & 07777) : 0666;
    int error = 0;
    {
        const EndingSignalsDeferred deferred;  // until the file's name is remembered
        for (int attempt = 0; attempt < 100 && descriptor_ < 0; ++attempt) {
            temporary_ = TemporaryNameFor(target_);
            descriptor_ = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
            error = errno;
            if (descriptor_ < 0 && error != EEXIST)
                break;
        }
        if (descriptor_ >= 0)
            remembered_ = RememberTemporary(temporary_);
    }
    if (descriptor_ < 0) {
        temporary_.clear();
        // /proc and similar system folders exist but answer "no such file" to every new name.
        struct stat folder {};
        if (error == ENOENT && ::stat(FolderOf(target_).constData(), &folder) == 0 && S_ISDIR(folder.st_mode))
            return Sentence(Action::Create, path_, language::QTr("transfer", "所在的文件夹不能存放新文件"));
        return Sentence(Action::Create, path_, ReasonFor(Action::Create, error));
    }
    // The umask may have taken bits away that the old file had.
    if (replacing)
        ::fchmod(descriptor_, old.st_mode & 07777);
    return std::nullopt;
}

FileProblem ExportFile::Write(const char* bytes, qint64 count)
{
    while (count > 0) {
        const ssize_t written = ::write(descriptor_, bytes, static_cast<size_t>(count));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return Failed(written < 0 ? errno : ENOSPC);
        bytes += written;
        count -= written;
    }
    return std::nullopt;
}

FileProblem ExportFile::Commit()
{
    // A file system may take bytes into memory and find out only here that they do not fit.
    // EINVAL: this kind of file system cannot be synced, and has nothing waiting.
    if (::fsync(descriptor_) != 0 && errno != EINVAL)
        return Failed(errno);
    const int closing = ::close(descriptor_);
    descriptor_ = -1;
    if (closing != 0 && errno != EINTR)
        return Failed(errno);
    if (::rename(temporary_.constData(), target_.constData()) != 0)
        return Failed(errno);
    temporary_.clear();
    ForgetTemporary(remembered_);
    remembered_ = -1;
    return std::nullopt;
}

FileProblem ExportFile::Failed(int error)
{
    Discard();
    return Sentence(Action::Write, path_, ReasonFor(Action::Write, error));
}

void ExportFile::Discard()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
    if (!temporary_.isEmpty())
        ::unlink(temporary_.constData());
    temporary_.clear();
    ForgetTemporary(remembered_);
    remembered_ = -1;
}

}  // namespace starbridge::transfer
