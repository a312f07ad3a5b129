/*
 * Keeps a path as the system's bytes. Text names are encoded with Qt's file-name encoding, byte
 * names are taken as given, and they are decoded only for display. size() and exists() ask the
 * system directly; they differ in whether a symbolic link is followed.
 */
#include "system_path.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

#include "messages/control_escapes.h"

namespace starbridge::transfer {

SystemPath::SystemPath(const QString& path) : bytes_(QFile::encodeName(path)) {}

SystemPath SystemPath::FromBytes(const std::string& bytes)
{
    return SystemPath(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QString SystemPath::shown() const
{
    const QString decoded = QDir::toNativeSeparators(QFile::decodeName(bytes_));
    // Controls are escaped after decoding, so a name cannot put raw control codes into a message.
    return QString::fromStdString(messages::EscapeControls(decoded.toStdString()));
}

std::optional<qint64> SystemPath::size() const
{
    struct stat status {};
    if (::stat(bytes(), &status) != 0)
        return std::nullopt;
    return static_cast<qint64>(status.st_size);
}

bool SystemPath::exists() const
{
    struct stat status {};
    return ::lstat(bytes(), &status) == 0;
}

}  // namespace starbridge::transfer
