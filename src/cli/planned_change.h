// Every change starbridge-cli makes to the receiver goes out through here: first planned by the
// operations that make it (transfer/plan.h), then sent, each write counted for the ending.
#pragma once

#include <functional>
#include <string>

#include "commands.h"
#include "transfer/plan.h"

namespace starbridge::cli {

// `operation` planned against `now`, from the receiver's command buffer as it stands. `now` is what
// the command knows of the receiver; a command that sends its plan whole may know nothing of it.
transfer::Plan PlanChange(Tools& tools, const memory::Image& now, const std::function<void(CommandPort&)>& operation);

// Sends every command of the plan, as the window sends them.
void SendWhole(Tools& tools, const transfer::Plan& plan);

// Sends only the plan's writes that change a byte, with a progress bar; Ctrl-C and the other stop
// signals stop it between two writes. The number of writes sent.
int SendChangingWrites(Tools& tools, const transfer::Plan& plan, const std::string& label);

}  // namespace starbridge::cli
