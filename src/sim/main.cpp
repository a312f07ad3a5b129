// starbridge-sim: serves a virtual receiver, or presses a remote key at a running one.
#include <QCoreApplication>

#include <signal.h>
#include <sys/signalfd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "language/language.h"
#include "link/runtime_folder.h"
#include "link/state_folder.h"
#include "messages/control_escapes.h"
#include "sim_command_line.h"
#include "sim_error.h"
#include "sim_folders.h"
#include "text/translate.h"
#include "virtual_receiver_server.h"

namespace {

using namespace starbridge;
using namespace starbridge::sim;

constexpr int ExitDone = 0;
constexpr int ExitFailed = 1;
constexpr int ExitBadArguments = 2;

// Names and arguments come from outside: their control characters are shown, not obeyed.
std::string Shown(const std::string& text) { return messages::EscapeControls(text); }

// SIGINT, SIGTERM and SIGHUP arrive as readable data on a descriptor, so the server loop ends
// normally and its sockets are removed on the way out. A reader of its output that goes away
// must not end it by SIGPIPE either.
UniqueFd StopSignals()
{
    ::signal(SIGPIPE, SIG_IGN);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGHUP);
    if (sigprocmask(SIG_BLOCK, &stop, nullptr) != 0)
        throw SimError(SystemErrorText(text::Tr("sim", "无法接管停止信号"), errno));
    UniqueFd fd(signalfd(-1, &stop, SFD_CLOEXEC | SFD_NONBLOCK));
    if (!fd)
        throw SimError(SystemErrorText(text::Tr("sim", "无法接管停止信号"), errno));
    return fd;
}

int Serve(ServeCommand serve)
{
    const UniqueFd stop = StopSignals();
    if (serve.settings.memoryFile.empty()) {
        const std::string state = link::UserStateFolder();
        PrepareStateFolder(state);
        serve.settings.memoryFile = DefaultMemoryFile(state, serve.settings.id);
    }
    VirtualReceiverServer server(serve.settings, link::UserRuntimeFolder());
    // Scripts wait for this line: it comes once connections are accepted.
    std::printf("%s\n", Said(text::Fill(text::Tr("sim", "正在提供 %1，存储文件 %2"),
                                        {Shown(server.socketPath()), Shown(server.memoryFilePath())}))
                            .c_str());
    std::fflush(stdout);
    server.Run(stop.get());
    return ExitDone;
}

int Press(const PressCommand& press)
{
    const std::string control = PlacesFor(link::UserRuntimeFolder(), press.receiver).controlSocket;
    switch (SendPress(control, press.press)) {
    case PressResult::Answered:
        return ExitDone;
    case PressResult::NotLearning:
        Complain(text::Tr("sim", "接收器没有正在等待的学习命令，这次按键丢失了"));
        return ExitFailed;
    case PressResult::LearnerGone:
        Complain(text::Tr("sim", "按键被一个学习命令接收，但发出它的程序已经不在（连接已关闭），码没有送到任何人"));
        return ExitFailed;
    case PressResult::NotRunning:
        Complain(text::Fill(text::Tr("sim", "没有正在提供的接收器“%1”（没有 %2）"), {press.receiver.name, Shown(control)}));
        return ExitFailed;
    case PressResult::Failed:
        break;
    }
    Complain(text::Fill(text::Tr("sim", "接收器没有接受这次按键（%1）"), {Shown(control)}));
    return ExitFailed;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("starbridge-sim");
    language::UseLanguage(language::DesktopLanguage());
    const SimCommand command = ParseSimCommandLine(arguments);

    if (const auto* bad = std::get_if<BadArguments>(&command)) {
        Complain(Shown(bad->message));
        std::fprintf(stderr, "%s\n", text::Tr("sim", "用“starbridge-sim --help”查看用法。").c_str());
        return ExitBadArguments;
    }
    if (const auto* text = std::get_if<ShowText>(&command)) {
        std::fputs(text->text.c_str(), stdout);
        return ExitDone;
    }
    try {
        if (const auto* serve = std::get_if<ServeCommand>(&command))
            return Serve(*serve);
        return Press(std::get<PressCommand>(command));
    } catch (const SimError& error) {
        Complain(Shown(error.what()));
        return ExitFailed;
    }
}
