// What a running program holds open: the sign that it has come as far as a file, such as a pipe it
// now waits on, without guessing how long that takes.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace starbridge::test {

inline bool HoldsOpen(qint64 pid, const QString& path)
{
    const QString wanted = QFileInfo(path).canonicalFilePath();
    for (const QFileInfo& fd : QDir("/proc/" + QString::number(pid) + "/fd").entryInfoList(QDir::System))
        if (fd.symLinkTarget() == wanted)
            return true;
    return false;
}

}  // namespace starbridge::test
