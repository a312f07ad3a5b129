#include "support/emulated_port.h"

#include "link/program_end.h"

namespace starbridge::test {

void EmulatedPort::SendCommand() { Send(Via::SendCommand); }

void EmulatedPort::Exchange() { Send(Via::Exchange); }

void EmulatedPort::ExchangeAwaitingKey()
{
    Send(Via::ExchangeAwaitingKey);
    if (receiver_.learning()) {
        reply_ = *receiver_.Press(nextPress_.value_or(receiver_.UnusedCode()));
        nextPress_.reset();
    }
}

void EmulatedPort::Send(Via via)
{
    if (silentAfter_ && sent_.size() >= *silentAfter_)
        throw link::ProgramEnded({link::EndReason::ReceiverSilent, "/emulated", link::TransferFailure{}, std::nullopt});
    sent_.push_back({command_, via});
    // A command left waiting for a remote key delivers nothing to a timed read.
    reply_ = receiver_.Handle(command_).value_or(Report{});
}

}  // namespace starbridge::test
