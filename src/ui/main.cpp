// starbridge: configures the infrared receiver's memory from the desktop.
#include <QApplication>
#include <QTranslator>
#include <memory>

#include "application_icon.h"
#include "blocked_wait.h"
#include "chinese_desktop.h"
#include "focus_mark_style.h"
#include "form1.h"
#include "front_calls.h"
#include "remote_choice.h"
#include "link/session.h"
#include "messages/exit_status.h"
#include "program_ending.h"
#include "prompts.h"
#include "protocol/requests.h"
#include "report_log.h"
#include "screen_fit.h"

namespace {

using namespace starbridge;

std::unique_ptr<ui::Prompts> MakePrompts()
{
    // End-to-end tests cannot click a message box in another process; they ask for a record.
    const QString record = qEnvironmentVariable("STARBRIDGE_TEST_PROMPTS");
    if (!record.isEmpty())
        return std::make_unique<ui::RecordingPrompts>(record);
    return std::make_unique<ui::DialogPrompts>();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Also the window's X11 class, which the desktop entry's StartupWMClass names.
    app.setApplicationName(QStringLiteral("starbridge"));
    // Lets the desktop match the window to its desktop entry and icon (the entry's file name,
    // packaging/CMakeLists.txt); on Wayland it is the window's application ID.
    app.setDesktopFileName(QStringLiteral("invalid.starbridge.starbridge"));
    app.setWindowIcon(ui::ApplicationIcon());
    QTranslator translator;
    ui::SpeakDesktopLanguage(app, translator);
    ui::ShowKeyboardFocus();

    const std::unique_ptr<ui::Prompts> prompts = MakePrompts();
    ui::ProgramEnding ending(*prompts);

    ui::BlockedWait wait;
    link::Session session([&wait] { wait.Pump(); });
    session.exchange().setTrace([](link::ReportExchange::TraceDirection direction, const Report& report) {
        using Direction = link::ReportExchange::TraceDirection;
        switch (direction) {
        case Direction::Out:
            qCDebug(reportLog).noquote() << "->" << QString::fromStdString(request::Describe(report));
            break;
        case Direction::In:
            qCDebug(reportLog).noquote() << "<-" << QString::fromStdString(request::Hex(report));
            break;
        case Direction::Dropped:  // it answers no command: it came before one was sent, or has another ID
            qCDebug(reportLog).noquote() << "<- stale, dropped:" << QString::fromStdString(request::Hex(report));
            break;
        }
    });

    ui::Form1 window(session.exchange(), *prompts, wait, ending);  // its initial selections are made here
    // Discovery, the single-instance test, then the probe; no window is shown if they fail.
    ending.Catching([&] { session.StartUp(); });
    if (ending.ended()) {
        if (ending.exitStatus() == starbridge::ExitReceiverInUse)  // another copy holds the receiver
            ui::CallToTheFront(ui::FrontCallsSocket());
        return ending.exitStatus();
    }
    const ui::FrontCalls frontCalls(window, ui::FrontCallsSocket());
    window.ShowRemoteModel(ui::Remote1);

    ui::OpenOnScreen(window, ui::Form1::LayoutSize());
    window.show();
    // Once the window is up, its boxes and file dialogs open over it.
    if (auto* dialogs = dynamic_cast<ui::DialogPrompts*>(prompts.get()))
        dialogs->setOwner(&window);
    return app.exec();
}
