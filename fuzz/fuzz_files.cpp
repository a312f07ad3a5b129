#include "fuzz_files.h"

#include <QFile>
#include <QTemporaryDir>

#include "checks.h"

namespace starbridge::fuzz {

QString FuzzFile(const QString& name)
{
    static const QTemporaryDir folder;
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
