#include "plan.h"

#include <algorithm>

namespace starbridge::transfer {

// The receiver the operations talk to while a plan is made: the image answers every command as
// the receiver's memory would, and the command buffer carries over from one command to the next
// as the real one does.
class PlanningPort : public CommandPort {
public:
    PlanningPort(Plan& plan, const Report& buffer) : plan_(plan), command_(buffer) {}

    Report& commandReport() override { return command_; }
    const Report& replyReport() const override { return reply_; }
    void SendCommand() override { Answer(Sending::WithDiscovery); }
    void Exchange() override { Answer(Sending::Exchange); }
    // A learn command waits for a remote key, which no image can press: it is kept and answered
    // with nothing, as a receiver whose remote stays silent.
    void ExchangeAwaitingKey() override { Answer(Sending::WithDiscovery); }

private:
    void Answer(Sending sending)
    {
        PlannedCommand planned{command_, sending, {}};
        if (planned.isWrite()) {
            const int address = request::CommandAddress(command_);
            const int stored = request::StoresSecondByte(command_[6]) ? 2 : 1;
            for (int a = address; a < address + stored && a < memory::Size; ++a)
                plan_.written_.set(static_cast<std::size_t>(a));
            const memory::Image was = plan_.after_;
            plan_.after_.WriteMemory(command_);
            for (int a = address; a < address + stored; ++a)
                if (was.At(a) != plan_.after_.At(a))
                    planned.changes.push_back({a, was.At(a), plan_.after_.At(a)});
        }
        reply_ = plan_.after_.Answer(command_).value_or(Report{});
        plan_.commands_.push_back(std::move(planned));
    }

    Plan& plan_;
    Report command_;
    Report reply_{};
};

bool PlannedCommand::isWrite() const { return bytes[1] == request::WriteMemoryOpcode; }

Plan Plan::Of(const memory::Image& now, const std::function<void(CommandPort&)>& operation, const Report& buffer)
{
    Plan plan;
    plan.before_ = now;
    plan.after_ = now;
    PlanningPort port(plan, buffer);
    operation(port);
    return plan;
}

Plan Plan::OfWrites(const memory::Image& now, Sending sending, const std::vector<PlannedWrite>& writes)
{
    return Of(now, [&](CommandPort& port) {
        for (const PlannedWrite& write : writes)
            Send(port, sending, write);
    });
}

std::vector<ByteChange> Plan::changes() const
{
    std::vector<ByteChange> changes;
    for (int a = 0; a < memory::Size; ++a)
        if (written_.test(static_cast<std::size_t>(a)) && before_.At(a) != after_.At(a))
            changes.push_back({a, before_.At(a), after_.At(a)});
    return changes;
}

int Plan::writes() const { return static_cast<int>(std::ranges::count_if(commands_, &PlannedCommand::isWrite)); }

int Plan::changingWrites() const
{
    return static_cast<int>(std::ranges::count_if(commands_, [](const PlannedCommand& c) { return !c.changes.empty(); }));
}

void SendPlan(CommandPort& port, const Plan& plan, Sends which, const std::function<void(const PlannedCommand&)>& sent)
{
    for (const PlannedCommand& command : plan.commands()) {
        if (which == Sends::ChangingWrites && command.changes.empty())
            continue;
        port.commandReport() = command.bytes;
        if (command.sending == Sending::WithDiscovery)
            port.SendCommand();
        else
            port.Exchange();
        if (sent)
            sent(command);
    }
}

}  // namespace starbridge::transfer
