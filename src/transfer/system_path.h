// A file's name as the system spells it. A name typed on the command line may be in any
// encoding (one copied from an older system in GBK is not valid UTF-8), and no text type holds
// such bytes unchanged, so the bytes are kept as given and only messages decode them.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

namespace starbridge::transfer {

class SystemPath {
public:
    // The window's names, and any name that is text to begin with.
    SystemPath(const QString& path);
    static SystemPath FromBytes(const std::string& bytes);

    // What open() and rename() are given.
    const char* bytes() const { return bytes_.constData(); }
    // The name in a message; bytes that are not text show as replacement characters, and
    // control characters as escapes (messages/control_escapes.h).
    QString shown() const;

    // Size of what the name leads to, following symbolic links; empty when nothing is there.
    std::optional<qint64> size() const;
    // Whether anything has the name: a symbolic link counts even when it leads nowhere, since an
    // export to it would create the file it names.
    bool exists() const;

private:
    explicit SystemPath(QByteArray bytes) : bytes_(std::move(bytes)) {}
    QByteArray bytes_;
};

}  // namespace starbridge::transfer
