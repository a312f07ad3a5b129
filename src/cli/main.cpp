// starbridge-cli: the receiver from a terminal, for scripts, backups and remote machines.
#include <QCoreApplication>

#include <map>
#include <string_view>
#include <variant>

#include "command_table.h"
#include "commands.h"
#include "messages/exit_status.h"
#include "interrupt.h"
#include "link/program_end.h"

namespace {

using namespace starbridge;
using namespace starbridge::cli;

using CommandRun = int (*)(const Invocation&, Tools&);

const std::map<std::string_view, CommandRun> Runs = {
    {"list", RunList},
    {"show", RunShow},
    {"export-codes", RunExportCodes},
    {"import-codes", RunImportCodes},
    {"clear-codes", RunClearCodes},
    {"export-data", RunExportData},
    {"import-data", RunImportData},
    {"clear-data", RunClearData},
    {"learn", RunLearn},
    {"learn-power", RunLearnPower},
    {"assign", RunAssign},
    {"mode-switch", RunModeSwitch},
    {"functions", RunFunctions},
    {"diff", RunDiff},
    {"apply", RunApply},
};

int Run(const Invocation& invocation, Console& console)
{
    transfer::LastPercentage last;
    ReceiverSession receiver;
    Tools tools{console, receiver, last};
    try {
        return Runs.at(invocation.command)(invocation, tools);
    } catch (const link::ProgramEnded& ended) {
        // Whatever the command had under way is undone on the way here: a half-written export
        // is removed, the lock released. Only a receiver that was reached can hold part of a
        // transfer.
        TellEnding(console, ended.ending);
        if (!tools.leftIfEnded.empty() && receiver.reached())
            console.Tell(tools.leftIfEnded);
        return ExitStatusOf(ended.ending);
    } catch (const link::Cancelled&) {
        console.Tell("已中断。");
        return ExitInterrupted;
    }
}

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
    return Run(std::get<Invocation>(line), console);
}

}  // namespace

int main(int argc, char** argv)
{
    // The name the lock file records, so the window can tell who holds the receiver.
    QCoreApplication::setApplicationName(QStringLiteral("starbridge-cli"));
    std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    Console console;
    const int status = Answer(arguments, console);
    // A result that never reached its reader is no success.
    return console.Close(status);
}
