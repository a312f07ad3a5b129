// Sending one request of the catalogue through a port, the way single commands travel.
#pragma once

#include "protocol/command_port.h"

namespace starbridge::functions {

// Builds the request in the port's command buffer, sends it with discovery, and gives the reply.
template <class... Params, class... Args>
const Report& SendRequest(CommandPort& port, void (*build)(Report&, Params...), Args... args)
{
    build(port.commandReport(), args...);
    port.SendCommand();
    return port.replyReport();
}

}  // namespace starbridge::functions
