// starbridge-cli: the receiver from a terminal, for scripts, backups and remote machines.
#include <QCoreApplication>

#include <cstdio>
#include <map>
#include <string_view>
#include <variant>

#include "command_table.h"
#include "commands.h"
#include "exit_status.h"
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

int Show(const std::string& text)
{
    std::fputs(text.c_str(), stdout);
    return ExitDone;
}

int Run(const Invocation& invocation, Console& console)
{
    transfer::LastPercentage last;
    ReceiverSession receiver(console);
    Tools tools{console, receiver, last};
    try {
        return Runs.at(invocation.command)(invocation, tools);
    } catch (const link::ProgramEnded& ended) {
        // The session has said why; whatever the command had under way is undone on the way here.
        return ExitStatusOf(ended.ending);
    } catch (const Stopped&) {
        console.Tell("已中断。");
        return ExitInterrupted;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // The name the lock file records, so the window can tell who holds the receiver.
    QCoreApplication::setApplicationName(QStringLiteral("starbridge-cli"));
    std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    Console console;

    const CommandLine line = ParseCommandLine(arguments);
    if (const auto* help = std::get_if<ShowHelp>(&line))
        return Show(help->command.empty() ? ProgramHelp() : CommandHelp(*FindCommand(help->command)));
    if (std::holds_alternative<ShowVersion>(line))
        return Show(VersionText());
    if (const auto* error = std::get_if<UsageError>(&line))
        return BadUsage(console, error->command, error->message);

    CatchInterrupt();
    return Run(std::get<Invocation>(line), console);
}
