// Runs a settings import and an all-modes import against the emulated receiver in a real window
// and, at the moment each strip is half full, takes a picture of the screen: the window, and the
// group whose strip is filling. For a person to look at; not a test.
//
//   xvfb-run -a env QT_QPA_PLATFORM=xcb transfer_screenshots docs/transfer
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTranslator>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "support/emulated_port.h"
#include "ui/chinese_desktop.h"
#include "support/scripted_prompts.h"
#include "ui/blocked_wait.h"
#include "ui/mode_data_group.h"
#include "ui/progress_strip.h"
#include "ui/settings_files_group.h"
#include "ui/twips.h"
#include "ui/window_style.h"

using namespace starbridge;

namespace {

constexpr int HalfOfTheCells = 11;

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The picture the screen shows of `window`, and of `group` cut from it.
bool Shoot(QWidget& window, QWidget& group, const QDir& folder, const QString& name)
{
    const QPixmap screen = window.screen()->grabWindow(window.winId());
    const QRect groupArea(group.mapTo(&window, QPoint(0, 0)), group.size());
    bool saved = true;
    for (const auto& [file, picture] : {std::pair{name + "-window.png", screen},
                                        std::pair{name + ".png", screen.copy(groupArea)}}) {
        const QString path = folder.filePath(file);
        const bool ok = !picture.isNull() && picture.save(path);
        std::printf("%s %s\n", ok ? "saved" : "could not save", qPrintable(path));
        saved = saved && ok;
    }
    return saved;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTranslator translator;
    ui::SpeakChinese(app, translator);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QTemporaryDir files;
    if ((!folder.exists() && !QDir().mkpath(folder.path())) || !files.isValid())
        return 1;
    const QString codes = files.filePath("codes.bin");
    const QString modes = files.filePath("modes.bin");
    if (!WriteFile(codes, QByteArray(128, '\x21')) || !WriteFile(modes, QByteArray(7938, '\x42')))
        return 1;

    test::EmulatedPort port;
    test::ScriptedPrompts prompts;
    prompts.fileNames = {codes, modes};
    ui::OperationGuard guard;
    ui::KeySelectionState selection;
    transfer::LastPercentage last;
    ui::BlockedWait wait;

    // The window's size and colour, with the two groups where the main window has them.
    QWidget window;
    window.setWindowTitle(QStringLiteral("澄羽电脑遥控器 - 让娱乐变得更简单！"));
    window.resize(ui::Px(15315), ui::Px(9735));
    ui::Paint(window, ui::WindowColour);

    QWidget* filling = nullptr;
    ui::ProgressStrip* strip = nullptr;
    QString name;
    bool saved = true;
    ui::WindowContext context{port, prompts, guard, selection, [] {},
                              [&] {
                                  window.repaint();
                                  wait.Pump();
                                  if (strip && strip->litCells() == HalfOfTheCells) {
                                      saved = Shoot(window, *filling, folder, name) && saved;
                                      strip = nullptr;  // one picture a transfer
                                  }
                              },
                              [](const QString&) {}, [] {}, [] { return ui::ModeSelection{true}; }};
    ui::SettingsFilesGroup settings(context, last, &window);
    ui::ModeDataGroup modeData(context, last, &window);
    // FRAME2 lies at 120, 7080 inside the custom remote's group at 4200, 120.
    settings.move(ui::Px(4200 + 120), ui::Px(120 + 7080));
    modeData.move(ui::Px(11280), ui::Px(240));

    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::qWait(200);

    filling = &settings;
    strip = &settings.strip();
    name = QStringLiteral("strip-a-half");
    settings.importSettings();
    saved = saved && strip == nullptr;

    filling = &modeData;
    strip = &modeData.strip();
    name = QStringLiteral("strip-b-half");
    modeData.importData();
    saved = saved && strip == nullptr;
    return saved ? 0 : 1;
}
