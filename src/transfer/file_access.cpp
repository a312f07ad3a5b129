#include "file_access.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace starbridge::transfer {

namespace {

enum class Action { Create, Open, Read, Write };

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString Sentence(Action action, const QString& path, const QString& reason)
{
    switch (action) {
    case Action::Create: return QStringLiteral("无法创建文件“%1”：%2。").arg(Shown(path), reason);
    case Action::Open: return QStringLiteral("无法打开文件“%1”：%2。").arg(Shown(path), reason);
    case Action::Read: return QStringLiteral("无法读取文件“%1”：%2。").arg(Shown(path), reason);
    case Action::Write:
        return QStringLiteral("无法写入文件“%1”：%2。原有的文件没有改动。").arg(Shown(path), reason);
    }
    return {};
}

// The system's reason for a failed open or create, in the user's words. Qt reports it only in
// the system's language, so the error number is read right after the failing call.
QString ReasonFor(Action action, int error)
{
    const bool creating = action == Action::Create || action == Action::Write;
    switch (error) {
    case ENOENT: return creating ? QStringLiteral("所在的文件夹不存在") : QStringLiteral("文件不存在");
    case ENOTDIR: return QStringLiteral("路径中的某一项不是文件夹");
    case EACCES:
    case EPERM:
        return creating ? QStringLiteral("没有在所在文件夹中写入的权限") : QStringLiteral("没有读取这个文件的权限");
    case EROFS: return QStringLiteral("所在的磁盘只能读取，不能写入");
    case EISDIR: return QStringLiteral("这是一个文件夹，不是文件");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("磁盘空间不足");
    case ENAMETOOLONG: return QStringLiteral("文件名太长");
    case EMFILE:
    case ENFILE: return QStringLiteral("同时打开的文件太多");
    case EIO: return QStringLiteral("磁盘读写出错");
    default: break;
    }
    return QStringLiteral("系统错误（错误号 %1）").arg(error);
}

// After a failed read or write the error number may be gone; Qt's kind of error says enough.
QString ReasonFor(const QFileDevice& file)
{
    if (file.error() == QFileDevice::ResourceError)
        return QStringLiteral("磁盘空间不足");
    return QStringLiteral("磁盘读写出错（%1）").arg(file.errorString());
}

}  // namespace

FileContents ReadWholeFile(const QString& path, qint64 limit)
{
    if (QFileInfo(path).isDir())
        return {{}, Sentence(Action::Open, path, ReasonFor(Action::Open, EISDIR))};
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return {{}, Sentence(Action::Open, path, ReasonFor(Action::Open, errno))};
    QByteArray bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError)
        return {{}, Sentence(Action::Read, path, ReasonFor(file))};
    return {bytes, std::nullopt};
}

FileProblem ExportFile::Create()
{
    // The temporary file would be renamed over these, so they are refused before it exists.
    const QFileInfo target(path_);
    if (target.isDir())
        return Sentence(Action::Create, path_, QStringLiteral("已有同名的文件夹"));
    if (target.exists() && !target.isWritable())
        return Sentence(Action::Create, path_, QStringLiteral("原有的文件是只读的"));
    errno = 0;
    if (!file_.open(QIODevice::WriteOnly))
        return Sentence(Action::Create, path_, ReasonFor(Action::Create, errno));
    return std::nullopt;
}

FileProblem ExportFile::Write(const char* bytes, qint64 count)
{
    if (file_.write(bytes, count) != count)
        return Sentence(Action::Write, path_, ReasonFor(file_));
    return std::nullopt;
}

FileProblem ExportFile::Commit()
{
    if (!file_.commit())
        return Sentence(Action::Write, path_, ReasonFor(file_));
    return std::nullopt;
}

}  // namespace starbridge::transfer
