// The question shown when learning, clearing or mode switching finds no key selected. Any of its
// three buttons only closes it.
#pragma once

#include "language/language.h"
#include "prompts.h"

namespace starbridge::ui {

// Also the message of a function button pressed with no key selected.
inline QString NoKeySelectedText() { return language::QTr("window", "您没有选择按键！"); }

void AskToSelectKey(Prompts& prompts);

}  // namespace starbridge::ui
