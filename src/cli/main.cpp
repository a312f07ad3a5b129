// starbridge-cli: the receiver from a terminal, for scripts, backups and remote machines.
#include <QCoreApplication>

#include <variant>

#include "command_table.h"
#include "commands.h"
#include "dispatch.h"
#include "messages/exit_status.h"
#include "interrupt.h"
#include "language/language.h"
#include "receiver_session.h"

namespace {

using namespace starbridge;
using namespace starbridge::cli;

// The status of the command line's request, before the output is checked.
int Answer(const std::vector<std::string>& arguments, Console& console)
{
    const CommandLine line = ParseCommandLine(arguments);
    if (const auto* help = std::get_if<ShowHelp>(&line)) {
        console.PrintText(help->command.empty() ? ProgramHelp() : CommandHelp(*FindCommand(help->command)));
        return ExitDone;
    }
    if (std::holds_alternative<ShowVersion>(line)) {
        console.PrintText(VersionText());
        return ExitDone;
    }
    if (const auto* error = std::get_if<UsageError>(&line))
        return BadUsage(console, error->command, error->message);

    CatchInterrupt();
    ReceiverSession receiver;
    return RunInvocation(std::get<Invocation>(line), console, receiver);
}

}  // namespace

int main(int argc, char** argv)
{
    // The name the lock file records, so the window can tell who holds the receiver.
    QCoreApplication::setApplicationName(QStringLiteral("starbridge-cli"));
    language::UseLanguage(language::DesktopLanguage());
    std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    Console console;
    const int status = Answer(arguments, console);
    // A result that never reached its reader is no success.
    return console.Close(status);
}
