// starbridge: configures the infrared receiver's memory from the desktop.
#include <QApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "application_icon.h"
#include "blocked_wait.h"
#include "chinese_desktop.h"
#include "focus_mark_style.h"
#include "form1.h"
#include "remote_choice.h"
#include "link/production_bus.h"
#include "link/report_exchange.h"
#include "link/runtime_folder.h"
#include "link/startup.h"
#include "program_ending.h"
#include "prompts.h"
#include "protocol/requests.h"

Q_LOGGING_CATEGORY(reportLog, "starbridge.reports", QtWarningMsg)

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

// Closing the window ends the program, also while learning waits for a remote key: that wait
// has no time limit and nothing is pending during it.
void EndOnClose()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

void CentreOnScreen(QWidget& window)
{
    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("starbridge"));
    // Lets the desktop match the window to its desktop entry and icon (the entry's file name,
    // packaging/CMakeLists.txt); on Wayland it is the window's application ID.
    app.setDesktopFileName(QStringLiteral("invalid.starbridge.starbridge"));
    app.setWindowIcon(ui::ApplicationIcon());
    QTranslator translator;
    ui::SpeakChinese(app, translator);
    ui::ShowKeyboardFocus();

    const std::unique_ptr<ui::Prompts> prompts = MakePrompts();
    const link::EndProgramFn end = ui::ShowMessageAndExit(*prompts);

    link::ProductionBus bus(link::UserRuntimeFolder());
    link::ReceiverLink receiver(bus, end);
    ui::BlockedWait wait;
    link::ReportExchange exchange(receiver, [&wait] { wait.PumpClosable(EndOnClose); });
    exchange.setTrace([](link::ReportExchange::TraceDirection direction, const Report& report) {
        using Direction = link::ReportExchange::TraceDirection;
        switch (direction) {
        case Direction::Out:
            qCDebug(reportLog).noquote() << "->" << QString::fromStdString(request::Describe(report));
            break;
        case Direction::In:
            qCDebug(reportLog).noquote() << "<-" << QString::fromStdString(request::Hex(report));
            break;
        case Direction::Dropped:  // waiting before a command was sent, so it answers none
            qCDebug(reportLog).noquote() << "<- stale, dropped:" << QString::fromStdString(request::Hex(report));
            break;
        }
    });

    ui::Form1 window(exchange, *prompts, wait);  // its initial selections are made here
    link::SingleInstance instance(link::StarbridgeRuntimeFolder());
    link::StartUp(receiver, exchange, instance);  // discovery, single-instance test, then the probe
    window.ShowRemoteModel(ui::Remote1);

    CentreOnScreen(window);
    window.show();
    // Once the window is up, its boxes and file dialogs open over it.
    if (auto* dialogs = dynamic_cast<ui::DialogPrompts*>(prompts.get()))
        dialogs->setOwner(&window);
    return app.exec();
}
