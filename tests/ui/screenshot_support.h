// What the screenshot programs for docs/ share: an application dressed as the program dresses
// its own, where the pictures go, and how one is saved.
#pragma once

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTranslator>
#include <cstdio>
#include <optional>

#include "ui/application_icon.h"
#include "ui/chinese_desktop.h"
#include "ui/focus_mark_style.h"

namespace starbridge::test {

// The program's icon, its language (the desktop's, as the program chooses it: LANG=en_US.UTF-8
// for English pictures), its font and its focus mark.
struct PictureApplication {
    PictureApplication(int& argc, char** argv) : app(argc, argv)
    {
        app.setWindowIcon(ui::ApplicationIcon());
        ui::SpeakDesktopLanguage(app, translator);
        ui::ShowKeyboardFocus();
    }
    QApplication app;
    QTranslator translator;
};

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
