// How the running program ends on a receiver failure or as a second copy: the message, then
// an immediate exit with nothing saved and nothing asked.
#pragma once

#include "link/program_end.h"
#include "prompts.h"

namespace starbridge::ui {

link::EndProgramFn ShowMessageAndExit(Prompts& prompts);

}  // namespace starbridge::ui
