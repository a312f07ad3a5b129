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
    // The name in a message; bytes that are not text show as replacement characters.
    QString shown() const;

    // Size of what the name leads to, following symbolic links; empty when nothing is there.
    std::optional<qint64> size() const;
    bool exists() const { return size().has_value(); }

private:
    explicit SystemPath(QByteArray bytes) : bytes_(std::move(bytes)) {}
    QByteArray bytes_;
};

}  // namespace starbridge::transfer
