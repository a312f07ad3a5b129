#include "dispatch.h"

#include "command_table.h"
#include "commands.h"
#include "messages/exit_status.h"
#include "interrupt.h"
#include "link/program_end.h"
#include "receiver_session.h"
#include "text/translate.h"

namespace starbridge::cli {

int RunInvocation(const Invocation& invocation, Console& console, Receiver& receiver)
{
    transfer::LastPercentage last;
    WriteEnding ending;
    WatchedReceiver watched(receiver, ending);
    ChangeHistory history(invocation, history::DefaultFolder());
    Tools tools{console, watched, last, ending, history};
    try {
        return FindCommand(invocation.command)->run(invocation, tools);
    } catch (const link::ProgramEnded& ended) {
        // Whatever the command had under way is undone on the way here: a half-written export
        // is removed, the lock released. Only a receiver that was reached can hold part of a
        // change.
        TellEnding(console, ended.ending);
        if (const std::string left = ending.Left(); !left.empty() && receiver.reached())
            console.Tell(left);
        return ExitStatusOf(ended.ending);
    } catch (const HistoryRefused& refused) {
        console.Tell(text::Fill(text::Tr("cli", "无法记录历史，没有向接收器写入任何内容。%1。"), {refused.reason}));
        console.Tell(text::Tr("cli", "加 --no-history 可以不记录历史而继续（这次改动以后无法撤销）。"));
        return ExitFileFailed;
    } catch (const link::Cancelled&) {
        const std::string left = ending.Left();
        console.Tell(left.empty() ? text::Tr("cli", "已中断。") : text::Fill(text::Tr("cli", "已中断：%1"), {left}));
        return InterruptedStatus();
    }
}

}  // namespace starbridge::cli
