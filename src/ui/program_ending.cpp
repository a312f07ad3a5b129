/*
 * Ends the program at most once: a flag turns any later End or EndQuietly into nothing. The exit
 * status is stored before the leave callback is called. Catching turns a thrown ProgramEnded into
 * End.
 */
#include "program_ending.h"

#include "messages/ending_messages.h"
#include "messages/exit_status.h"
#include "report_log.h"

namespace starbridge::ui {

namespace {

// A failed discovery is an error; a receiver that stopped answering, and a second copy, are
// shown plainly.
MessageIcon IconOf(link::EndReason reason)
{
    // Only a receiver not found or not accessible gets the error icon; any other reason gets none.
    const bool discoveryFailed =
        reason == link::EndReason::ReceiverNotFound || reason == link::EndReason::ReceiverNoAccess;
    return discoveryFailed ? MessageIcon::Error : MessageIcon::None;
}

}  // namespace

void ProgramEnding::End(const link::Ending& ending)
{
    if (ended_)
        return;
    ended_ = true;
    exitStatus_ = ExitStatusOf(ending);
    // The ending is logged before the message box opens, so the log holds it even while the box
    // waits.
    qCDebug(reportLog).noquote() << QString::fromStdString(link::DescribeEnding(ending));
    const messages::EndingMessage message = messages::WordEnding(ending);
    prompts_.Message(IconOf(ending.reason), QString::fromUtf8(message.text), QString::fromStdString(message.advice));
    // Leaving comes after the message returns, so the box is shown while the event loop still
    // runs.
    leave_(exitStatus_);
}

void ProgramEnding::EndQuietly()
{
    if (ended_)
        return;
    ended_ = true;
    exitStatus_ = 0;
    leave_(exitStatus_);
}

void ProgramEnding::Catching(const std::function<void()>& step)
{
    try {
        step();
    } catch (const link::ProgramEnded& ended) {
        End(ended.ending);
    }
}

}  // namespace starbridge::ui
