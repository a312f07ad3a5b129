#include "program_ending.h"

#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>

#include "messages/ending_messages.h"

// The report log's category: why the program ended goes beside the reports that led there.
Q_LOGGING_CATEGORY(endingLog, "starbridge.reports", QtWarningMsg)

namespace starbridge::ui {

namespace {

// Exit codes, so scripts can tell the endings apart.
constexpr int ReceiverFailureExit = 1;
constexpr int SecondCopyExit = 3;

// A failed discovery is an error; a receiver that stopped answering, and a second copy, are
// shown plainly.
MessageIcon IconOf(link::EndReason reason)
{
    const bool discoveryFailed =
        reason == link::EndReason::ReceiverNotFound || reason == link::EndReason::ReceiverNoAccess;
    return discoveryFailed ? MessageIcon::Error : MessageIcon::None;
}

}  // namespace

link::EndProgramFn ShowMessageAndExit(Prompts& prompts)
{
    return [&prompts](const link::Ending& ending) {
        qCDebug(endingLog).noquote() << QString::fromStdString(link::DescribeEnding(ending));
        const messages::EndingMessage message = messages::WordEnding(ending);
        prompts.Message(IconOf(ending.reason), QString::fromUtf8(message.text),
                        QString::fromStdString(message.advice));
        std::fflush(nullptr);
        std::_Exit(ending.reason == link::EndReason::SecondCopy ? SecondCopyExit : ReceiverFailureExit);
    };
}

}  // namespace starbridge::ui
