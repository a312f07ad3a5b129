// Making a key a mode-switch key: the mark in its function entry of mode 0 (shown as 模式1), then
// the eight target modes, two a write. The targets live in the first bytes of the key's
// run-command slot of mode 0, which is why a mode-switch key cannot also run a command there.
#pragma once

#include <array>

#include "protocol/command_port.h"

namespace starbridge::actions {

// targets[m] is the mode (0..7) that mode m switches to; any combination is written as given,
// a mode that switches to itself included.
using ModeTargets = std::array<ModeIndex, ModeCount>;

// The targets a new window offers: each mode switches to the next, the last one to the first.
constexpr ModeTargets DefaultModeTargets()
{
    ModeTargets targets{};
    for (ModeIndex m = 0; m < ModeCount; ++m)
        targets[static_cast<std::size_t>(m)] = (m + 1) % ModeCount;
    return targets;
}

void WriteModeSwitch(CommandPort& port, KeyIndex k, const ModeTargets& targets);

}  // namespace starbridge::actions
