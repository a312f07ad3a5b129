// What apply will change: the configuration's codes and functions written by the operations that
// learning, assign and mode-switch run, against the receiver as read, in one plan.
#pragma once

#include <string>
#include <vector>

#include "config_json.h"
#include "transfer/plan.h"

namespace starbridge::cli {

struct ApplyPlan {
    transfer::Plan plan;
    // What the receiver as read makes impossible, each in a line of its own; nothing is to be sent
    // while one remains.
    std::vector<std::string> refusals;
};

// Functions and codes that the receiver shows already are left as they are, so that what show
// printed gives back no change at all. `buffer` is the receiver's command buffer as it stands.
ApplyPlan PlanApply(const memory::Image& now, const WantedConfiguration& wanted, const Report& buffer);

}  // namespace starbridge::cli
