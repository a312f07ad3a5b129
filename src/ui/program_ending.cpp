#include "program_ending.h"

#include <cstdio>
#include <cstdlib>

namespace starbridge::ui {

namespace {

// Exit codes, so scripts can tell the endings apart.
constexpr int ReceiverFailureExit = 1;
constexpr int SecondCopyExit = 3;

}  // namespace

link::EndProgramFn ShowMessageAndExit(Prompts& prompts)
{
    return [&prompts](const link::Ending& ending) {
        using link::EndReason;
        const bool secondCopy = ending.reason == EndReason::SecondCopy;
        const QString text = QString::fromUtf8(secondCopy ? link::SecondCopyText : link::ReceiverMissingText);
        // A failed discovery is an error; a receiver that stopped answering is shown plainly.
        const MessageIcon icon = ending.reason == EndReason::ReceiverNotFound ? MessageIcon::Error : MessageIcon::None;
        prompts.Message(icon, text, QString::fromStdString(ending.detail));
        std::fflush(nullptr);
        std::_Exit(secondCopy ? SecondCopyExit : ReceiverFailureExit);
    };
}

}  // namespace starbridge::ui
