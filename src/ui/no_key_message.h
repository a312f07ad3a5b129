// The question shown when learning, clearing or mode switching finds no key selected. Any of its
// three buttons only closes it.
#pragma once

#include "prompts.h"

namespace starbridge::ui {

void AskToSelectKey(Prompts& prompts);

}  // namespace starbridge::ui
