#include "dispatch.h"

#include <string_view>

#include "commands.h"
#include "exit_status.h"
#include "interrupt.h"
#include "link/program_end.h"
#include "receiver_session.h"

namespace starbridge::cli {

namespace {

using CommandRun = int (*)(const Invocation&, Tools&);

struct CommandEntry {
    std::string_view name;
    CommandRun run;
};

constexpr CommandEntry Runs[] = {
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

CommandRun RunOf(std::string_view command)
{
    for (const CommandEntry& entry : Runs)
        if (entry.name == command)
            return entry.run;
    return nullptr;  // the command line was checked against the table of commands
}

}  // namespace

int RunInvocation(const Invocation& invocation, Console& console, Receiver& receiver)
{
    transfer::LastPercentage last;
    WriteEnding ending;
    WatchedReceiver watched(receiver, ending);
    Tools tools{console, watched, last, ending};
    try {
        return RunOf(invocation.command)(invocation, tools);
    } catch (const link::ProgramEnded& ended) {
        // Whatever the command had under way is undone on the way here: a half-written export
        // is removed, the lock released. Only a receiver that was reached can hold part of a
        // change.
        TellEnding(console, ended.ending);
        if (const std::string left = ending.Left(); !left.empty() && receiver.reached())
            console.Tell(left);
        return ExitStatusOf(ended.ending);
    } catch (const Stopped&) {
        const std::string left = ending.Left();
        console.Tell(left.empty() ? "已中断。" : "已中断：" + left);
        return InterruptedStatus();
    }
}

}  // namespace starbridge::cli
