// One command of starbridge-cli run against a receiver, with every ending it can meet said in
// one place: a receiver lost on the way, Ctrl-C or another stop signal.
#pragma once

#include "command_line.h"
#include "console.h"
#include "receiver.h"

namespace starbridge::cli {

// The command's exit status. The program passes the real receiver; tests pass an emulated one.
int RunInvocation(const Invocation& invocation, Console& console, Receiver& receiver);

}  // namespace starbridge::cli
