#include "fuzz_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "checks.h"

namespace starbridge::fuzz {

namespace {

// In memory where the system has a place for it: an export waits until its bytes are on the
// disk, which on a real disk takes longer than all the rest of a check.
QString FolderTemplate()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    if (memory.isDir() && memory.isWritable())
        return memory.filePath() + QStringLiteral("/starbridge-fuzz-XXXXXX");
    return QDir::tempPath() + QStringLiteral("/starbridge-fuzz-XXXXXX");
}

}  // namespace

QString FuzzFile(const QString& name)
{
    static const QTemporaryDir folder(FolderTemplate());
    Require(folder.isValid(), "no temporary folder for the fuzz files");
    return folder.filePath(name);
}

void WriteFuzzFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
            "cannot write " + path.toStdString());
}

QByteArray ReadFuzzFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace starbridge::fuzz
