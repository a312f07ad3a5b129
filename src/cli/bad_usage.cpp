/*
 * Tells a usage problem, then a hint to run --help when `command` is empty or `help COMMAND`
 * otherwise, and returns ExitBadUsage for the caller to pass on.
 */
#include "commands.h"
#include "messages/exit_status.h"
#include "text/translate.h"

namespace starbridge::cli {

int BadUsage(Console& console, const std::string& command, const std::string& problem)
{
    console.Tell(text::Fill(text::Tr("cli", "starbridge-cli：%1。"), {problem}));
    console.Tell(command.empty() ? text::Tr("cli", "用“starbridge-cli --help”查看用法。")
                                 : text::Fill(text::Tr("cli", "用“starbridge-cli help %1”查看用法。"), {command}));
    return ExitBadUsage;
}

}  // namespace starbridge::cli
