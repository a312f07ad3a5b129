// Runs a settings import and an all-modes import in the main window against the emulated
// receiver and, while each transfer keeps the window painted and its strip is half full, takes a
// picture of the screen: the whole window, and the group whose strip is filling. For a person to
// look at; not a test.
//
//   xvfb-run -a env QT_QPA_PLATFORM=xcb transfer_screenshots docs/transfer
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "screenshot_support.h"
#include "support/emulated_port.h"
#include "support/scripted_prompts.h"
#include "ui/blocked_wait.h"
#include "ui/form1.h"
#include "ui/progress_strip.h"
#include "ui/remote_choice.h"

using namespace starbridge;

namespace {

constexpr int HalfOfTheCells = 11;

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What the screen shows of `window`, and of `group` cut from it.
bool Shoot(QWidget& window, QWidget& group, const QDir& folder, const QString& name)
{
    const QPixmap screen = window.screen()->grabWindow(window.winId());
    const QRect groupArea(group.mapTo(&window, QPoint(0, 0)), group.size());
    bool saved = true;
    for (const auto& [file, picture] : {std::pair{name + "-window", screen}, std::pair{name, screen.copy(groupArea)}})
        saved = test::SavePicture(picture, folder, file) && saved;
    return saved;
}

// Clicks `button` and, from inside the transfer's painted waits, takes the picture once the
// strip in `group` is half full. False when no picture was taken.
bool ShootDuringTransfer(ui::Form1& window, const char* button, const char* group, const char* strip,
                         const QDir& folder, const QString& name)
{
    auto* area = window.findChild<QWidget*>(QString::fromLatin1(group));
    auto* cells = static_cast<ui::ProgressStrip*>(window.findChild<QWidget*>(QString::fromLatin1(strip)));
    bool shot = false;
    bool saved = false;
    // Timers run in the painted waits, as everything but the user's input does.
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!shot && cells->litCells() == HalfOfTheCells) {
            shot = true;
            saved = Shoot(window, *area, folder, name);
        }
    });
    watch.start();
    window.findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
    return shot && saved;
}

}  // namespace

int main(int argc, char** argv)
{
    const test::PictureApplication application(argc, argv);
    const std::optional<QDir> pictures = test::PictureFolder(argc, argv);
    QTemporaryDir files;
    if (!pictures || !files.isValid())
        return 1;
    const QDir& folder = *pictures;
    const QString codes = files.filePath("codes.bin");
    const QString modes = files.filePath("modes.bin");
    if (!WriteFile(codes, QByteArray(128, '\x21')) || !WriteFile(modes, QByteArray(7938, '\x42')))
        return 1;

    test::EmulatedPort port;
    test::ScriptedPrompts prompts;
    prompts.fileNames = {codes, modes};
    ui::BlockedWait wait;
    ui::ProgramEnding ending(prompts);
    ui::Form1 window(port, prompts, wait, ending);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // The settings-file group lives on the custom remote's panel.
    auto* models = window.findChild<QComboBox*>(QStringLiteral("Combo10"));
    models->setCurrentIndex(ui::CustomRemote);
    emit models->activated(ui::CustomRemote);
    QTest::qWait(200);

    bool saved = ShootDuringTransfer(window, "Command11", "FRAME2", "Text2", folder, "strip-a-half");
    saved = ShootDuringTransfer(window, "Command4", "Frame1(0)", "Text3", folder, "strip-b-half") && saved;
    return saved ? 0 : 1;
}
