// What the programs' exit statuses tell a script: one table for the window and starbridge-cli,
// so that a number means the same whichever of them a script started. The window ends with
// 0, 1 or 4 only; the man pages of both list the numbers.
#pragma once

#include "link/program_end.h"

namespace starbridge {

enum ExitStatus : int {
    ExitDone = 0,
    ExitReceiverFailed = 1,  // no receiver, a silent one, or one that did not keep what --verify read back
    ExitDiffers = 1,         // diff: the two configurations differ, as diff(1) says it
    ExitBadUsage = 2,        // command, option, KEY, mode or FUNCTION not understood
    ExitFileFailed = 3,      // a file could not be read or written, or its length does not fit
    ExitReceiverInUse = 4,   // another copy of the window, or starbridge-cli, holds the receiver
    ExitNotDone = 5,         // refused or declined: a code already used, no key pressed in time, no confirmation
    ExitInterrupted = 130,   // Ctrl-C, as shells count a program ended by SIGINT
};

// The status of a program that the link ended: the receiver held by another program, or
// missing, silent or not to be opened.
inline ExitStatus ExitStatusOf(const link::Ending& ending)
{
    return ending.reason == link::EndReason::SecondCopy ? ExitReceiverInUse : ExitReceiverFailed;
}

}  // namespace starbridge
