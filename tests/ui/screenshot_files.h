// Where the screenshot programs put their pictures for docs/, and how they save one.
#pragma once

#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <optional>

namespace starbridge::test {

// The folder named first on the command line (default: the current one), created when missing.
inline std::optional<QDir> PictureFolder(int argc, char** argv)
{
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        return std::nullopt;
    return folder;
}

// Saves `picture` as <folder>/<name>.png and says so.
inline bool SavePicture(const QPixmap& picture, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    const bool saved = !picture.isNull() && picture.save(path);
    std::printf("%s %s\n", saved ? "saved" : "could not save", qPrintable(path));
    return saved;
}

}  // namespace starbridge::test
