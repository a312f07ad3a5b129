// What starbridge-cli's exit status tells a script.
#pragma once

namespace starbridge::cli {

enum ExitStatus : int {
    ExitDone = 0,
    ExitReceiverFailed = 1,  // no receiver, a silent one, or one that did not keep what --verify read back
    ExitDiffers = 1,         // diff: the two configurations differ, as diff(1) says it
    ExitBadUsage = 2,        // command, option, KEY, mode or FUNCTION not understood
    ExitFileFailed = 3,      // a file could not be read or written, or its length does not fit
    ExitReceiverInUse = 4,   // the window or another starbridge-cli holds the receiver
    ExitNotDone = 5,         // refused or declined: a code already used, no key pressed in time, no confirmation
    ExitInterrupted = 130,   // Ctrl-C, as shells count a program ended by SIGINT
};

}  // namespace starbridge::cli
