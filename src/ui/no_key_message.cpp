/*
 * Asks with three buttons and discards the answer, so every button only closes the box.
 */
#include "no_key_message.h"

namespace starbridge::ui {

void AskToSelectKey(Prompts& prompts)
{
    prompts.Ask({MessageIcon::Question, NoKeySelectedText(), language::QTr("window", "请选择按键！"),
                 Buttons::CancelRetryContinue, {}, {}});
}

}  // namespace starbridge::ui
