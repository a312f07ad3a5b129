/*
 * Plans receiver changes and sends them, recording each in the history before anything goes out
 * and marking it finished afterwards. SendWhole sends every planned command, while
 * SendChangingWrites sends only those that change a byte and shows progress as it goes.
 */
#include "planned_change.h"

#include "interrupt.h"

namespace starbridge::cli {

transfer::Plan PlanChange(Tools& tools, const memory::Image& now, const std::function<void(CommandPort&)>& operation)
{
    return transfer::Plan::Of(now, operation, tools.receiver.commandReport());
}

void SendWhole(Tools& tools, const transfer::Plan& plan)
{
    tools.history.Record(tools, plan, false);
    tools.ending.Writing(plan.writes());
    transfer::SendPlan(tools.receiver, plan, transfer::Sends::Everything);
    tools.history.Finished();
}

int SendChangingWrites(Tools& tools, const transfer::Plan& plan, const std::string& label)
{
    const int total = plan.changingWrites();
    tools.history.Record(tools, plan, true);
    tools.ending.Writing(total);
    Console::ProgressBar bar(tools.console, label);
    transfer::StripProgress strip(transfer::Strip::B, [&bar](const transfer::ProgressUpdate& update) {
        bar.Show(update);
        StopIfInterrupted();
    });
    int sent = 0;
    // The count is raised before the percentage is taken, so the last write gives sent*100 over
    // total = 100. If a stop signal throws from the progress callback, history.Finished() is not
    // reached.
    transfer::SendPlan(tools.receiver, plan, transfer::Sends::ChangingWrites, [&](const transfer::PlannedCommand&) {
        strip.Show(transfer::RoundHalfEven(++sent * 100L, total), true);
    });
    tools.history.Finished();
    return sent;
}

}  // namespace starbridge::cli
