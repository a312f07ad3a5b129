#include "startup.h"

#include "protocol/requests.h"

namespace starbridge::link {

void StartUp(ReceiverLink& link, ReportExchange& exchange, SingleInstance& instance)
{
    link.FindTheHid();
    const SingleInstance::Outcome locked = instance.TryAcquire();
    if (locked == SingleInstance::Outcome::NoPrivateFolder)
        EndProgram({EndReason::NoPrivateFolder, instance.folder(), std::nullopt, std::nullopt});
    if (locked == SingleInstance::Outcome::HeldElsewhere) {
        Ending ending{EndReason::SecondCopy, {}, std::nullopt, std::nullopt};
        if (const std::optional<SingleInstance::Holder> holder = instance.holder())
            ending.holder = LockHolder{holder->program, holder->processId};
        EndProgram(std::move(ending));
    }
    // The probe: the one command a second copy would have sent. Its reply is not used.
    link.ReadCapabilities();
    request::ProbeRead(exchange.commandReport());  // 05 FE 00 00 00 00 01 00: one byte at address 0
    exchange.WriteReport();
    exchange.ReadReport();
}

}  // namespace starbridge::link
