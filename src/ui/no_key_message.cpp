#include "no_key_message.h"

namespace starbridge::ui {

void AskToSelectKey(Prompts& prompts)
{
    prompts.Ask({MessageIcon::Question, QStringLiteral("您没有选择按键！"), QStringLiteral("请选择按键！"),
                 Buttons::CancelRetryContinue, {}, {}});
}

}  // namespace starbridge::ui
