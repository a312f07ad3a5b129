/*
 * Writes a mode-switch key: the mark request first, then the targets in ModeCount/2 paired writes.
 */
#include "mode_switch.h"

#include "functions/send_request.h"
#include "protocol/requests.h"

namespace starbridge::actions {

void WriteModeSwitch(CommandPort& port, KeyIndex k, const ModeTargets& targets)
{
    // The mark goes out before any target; pair p carries the targets of modes 2p and 2p+1, so
    // pair 1 sends those of modes 2 and 3.
    functions::SendRequest(port, request::WriteModeSwitchMark, k);
    // Two targets a write, in mode order.
    for (int pair = 0; pair < ModeCount / 2; ++pair)
        functions::SendRequest(port, request::WriteModeTargets, k, pair,
                               static_cast<Byte>(targets[static_cast<std::size_t>(2 * pair)]),
                               static_cast<Byte>(targets[static_cast<std::size_t>(2 * pair + 1)]));
}

}  // namespace starbridge::actions
