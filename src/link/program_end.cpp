/*
 * Turns an Ending into one line for the debug log and throws it as ProgramEnded; the words are for
 * the log, not for the user.
 */
#include "program_end.h"

namespace starbridge::link {

namespace {

// Example: a read that timed out gives "read timed out"; a failed write with no platform words
// gives "write failed (no reason given)".
std::string DescribeTransfer(const TransferFailure& failure)
{
    std::string text = failure.step == TransferStep::Write ? "write" : "read";
    text += failure.status == IoStatus::TimedOut ? " timed out" : " failed";
    if (failure.status == IoStatus::Failed)
        text += failure.error.empty() ? " (no reason given)" : " (" + failure.error + ")";
    return text;
}

}  // namespace

std::string DescribeEnding(const Ending& ending)
{
    switch (ending.reason) {
    case EndReason::ReceiverNotFound:
        return "ended: no receiver found";
    case EndReason::ReceiverNoAccess:
        return "ended: receiver " + ending.path + " found, but not opened: permission denied";
    case EndReason::ReceiverSilent:
        // An empty path reads "(none open)"; the transfer part follows only when one is given.
        return "ended: receiver " + (ending.path.empty() ? std::string("(none open)") : ending.path) + " silent" +
               (ending.transfer ? ": " + DescribeTransfer(*ending.transfer) : std::string());
    case EndReason::SecondCopy:
        return "ended: another copy is running";
    case EndReason::NoPrivateFolder:
        return "ended: no private folder for the lock" + (ending.path.empty() ? std::string() : ": " + ending.path);
    }
    // Reached only for a reason value outside the named cases.
    return "ended";
}

void EndProgram(Ending ending)
{
    throw ProgramEnded(std::move(ending));
}

}  // namespace starbridge::link
