// Shows the main window as the program draws it, once for each remote model and once with a key
// selected on the grid, and saves a picture of each, so that a person can look at the result
// under a real window system. Runs against the emulated receiver.
//
//   xvfb-run -a env QT_QPA_PLATFORM=xcb window_screenshots docs/window
//   xvfb-run -a env LANG=en_US.UTF-8 QT_QPA_PLATFORM=xcb window_screenshots docs/en/window
//
// Given a name after the folder, it instead opens the window on the screen as the program does
// and saves the whole screen under that name, the desktop's frame included (run a window
// manager on the X server first):
//
//   xvfb-run -a -s "-screen 0 1366x768x24" sh -c 'openbox & sleep 1;
//       QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1.25 window_screenshots docs/window small-screen'
//
// Without the window manager the picture shows where the window stands on a bare X server. On
// Wayland no program may read the screen; docs/window/weston-at-125.png is the program itself
// (with starbridge-sim) under a headless weston, taken with weston-screenshooter:
//
//   weston --backend=headless-backend.so --width=1366 --height=768 --use-pixman --debug &
//   QT_QPA_PLATFORM=wayland QT_SCALE_FACTOR=1.25 starbridge & weston-screenshooter
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "protocol/memory_map.h"
#include "screenshot_support.h"
#include "support/emulated_port.h"
#include "support/scripted_prompts.h"
#include "ui/blocked_wait.h"
#include "ui/form1.h"
#include "ui/remote_choice.h"
#include "ui/screen_fit.h"

using namespace starbridge;

namespace {

bool Save(QWidget& window, const QDir& folder, const QString& name)
{
    QTest::qWait(200);
    return test::SavePicture(window.grab(), folder, name);
}

// A key worth looking at: a learned code and a function of a different kind in each mode.
void Configure(memory::Bytes& memory, KeyIndex k)
{
    memory[static_cast<std::size_t>(memory::CustomerCodeAddress(k))] = 0;
    memory[static_cast<std::size_t>(memory::DataCodeAddress(k))] = 22;
    const std::pair<Byte, Byte> entries[ModeCount] = {{0x15, 0x04}, {0x01, 0x70}, {0x38, 0xCD}, {0x93, 0x05},
                                                      {0x99, 0x00}, {0x40, 7},    {0x24, 0x01}, {0x38, 0xE9}};
    for (ModeIndex m = 0; m < ModeCount; ++m) {
        const auto at = static_cast<std::size_t>(memory::FunctionEntryAddress(k, m));
        memory[at] = entries[m].first;
        memory[at + 1] = entries[m].second;
    }
    const Byte notepad[] = {17, 18, 23, 8, 19, 4, 7};  // "notepad"
    const auto text = static_cast<std::size_t>(memory::CommandSlotAddress(k, 5));
    for (std::size_t i = 0; i < sizeof notepad; ++i)
        memory[text + i] = notepad[i];
}

}  // namespace

int main(int argc, char** argv)
{
    const test::PictureApplication application(argc, argv);
    const std::optional<QDir> pictures = test::PictureFolder(argc, argv);
    if (!pictures)
        return 1;
    const QDir& folder = *pictures;

    test::EmulatedPort port;
    test::ScriptedPrompts prompts;
    ui::BlockedWait wait;
    ui::ProgramEnding ending(prompts);
    ui::Form1 window(port, prompts, wait, ending);
    ui::OpenOnScreen(window, ui::Form1::LayoutSize());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    if (argc > 2) {
        QTest::qWait(1000);  // the window manager frames and places the window
        return test::SavePicture(window.screen()->grabWindow(0), folder, QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }

    auto* models = window.findChild<QComboBox*>(QStringLiteral("Combo10"));
    bool saved = true;
    const char* names[ui::RemoteModelCount] = {"remote1", "remote2", "remote3", "custom", "rc26"};
    for (int model = 0; model < ui::RemoteModelCount; ++model) {
        models->setCurrentIndex(model);
        emit models->activated(model);
        saved = Save(window, folder, QString::fromLatin1(names[model])) && saved;
    }

    Configure(port.receiver().memory(), 4);
    models->setCurrentIndex(ui::CustomRemote);
    emit models->activated(ui::CustomRemote);
    window.findChild<QAbstractButton*>(QStringLiteral("Command1(5)"))->click();
    saved = Save(window, folder, QStringLiteral("custom-key-selected")) && saved;

    // From the keyboard: Tab into the first remote's picture, the arrows to its "5".
    models->setCurrentIndex(ui::Remote1);
    emit models->activated(ui::Remote1);
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))  // focus is drawn only in the active window
        std::printf("the window did not become active: no focus to show\n");
    models->setFocus(Qt::TabFocusReason);
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                              Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right})
        QTest::keyClick(window.focusWidget(), key);
    saved = Save(window, folder, QStringLiteral("remote1-keyboard-focus")) && saved;

    // The custom remote's grid from the keyboard: Tab into it, two rows down from the key the ring
    // was left on, Space selects that key;
    // the ring stays on its disabled button.
    models->setCurrentIndex(ui::CustomRemote);
    emit models->activated(ui::CustomRemote);
    models->setFocus(Qt::TabFocusReason);
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space})
        QTest::keyClick(window.focusWidget(), key);
    saved = Save(window, folder, QStringLiteral("custom-keyboard-focus")) && saved;
    return saved ? 0 : 1;
}
