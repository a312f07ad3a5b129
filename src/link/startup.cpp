#include "startup.h"

#include "protocol/requests.h"

namespace starbridge::link {

void RunStartupProbe(ReportExchange& exchange)
{
    Report& command = exchange.commandReport();
    request::ProbeRead(command);  // 05 FE 00 00 00 00 01 00: one byte at address 0
    exchange.SendCommand();       // the reply is not used
}

void RequireSingleInstance(SingleInstance& instance, const EndProgramFn& end)
{
    if (!instance.TryAcquire())
        EndProgram(end, {EndReason::SecondCopy, {}});
}

}  // namespace starbridge::link
