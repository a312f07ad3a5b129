// One function per command; each returns the program's exit status.
#pragma once

#include <string>

#include "change_history.h"
#include "command_line.h"
#include "console.h"
#include "receiver.h"
#include "transfer/progress.h"
#include "write_ending.h"

namespace starbridge::cli {

struct Tools {
    Console& console;
    Receiver& receiver;              // found and locked the first time a command is built
    transfer::LastPercentage& last;  // kept for the whole run, as the window keeps it
    // What a writing command has done so far, said however it ends early.
    WriteEnding& ending;
    // The entry of the change under way, recorded before its first write.
    ChangeHistory& history;
};

int RunList(const Invocation& invocation, Tools& tools);
int RunShow(const Invocation& invocation, Tools& tools);
int RunExportCodes(const Invocation& invocation, Tools& tools);
int RunImportCodes(const Invocation& invocation, Tools& tools);
int RunClearCodes(const Invocation& invocation, Tools& tools);
int RunExportData(const Invocation& invocation, Tools& tools);
int RunImportData(const Invocation& invocation, Tools& tools);
int RunClearData(const Invocation& invocation, Tools& tools);
int RunLearn(const Invocation& invocation, Tools& tools);
int RunLearnPower(const Invocation& invocation, Tools& tools);
int RunAssign(const Invocation& invocation, Tools& tools);
int RunModeSwitch(const Invocation& invocation, Tools& tools);
int RunFunctions(const Invocation& invocation, Tools& tools);
int RunDiff(const Invocation& invocation, Tools& tools);
int RunApply(const Invocation& invocation, Tools& tools);
int RunHistory(const Invocation& invocation, Tools& tools);
int RunUndo(const Invocation& invocation, Tools& tools);

// Says what is wrong with the command line and where its help is; the bad-usage status.
int BadUsage(Console& console, const std::string& command, const std::string& problem);

}  // namespace starbridge::cli
