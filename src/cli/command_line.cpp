/*
 * Parses the arguments with the command table's grammar, then rewrites a `help` invocation: with
 * no operand it becomes general help, and with a known command name it becomes that command's
 * help.
 */
#include "command_line.h"

#include "command_table.h"

namespace starbridge::cli {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line = command_line::Parse(Grammar(), arguments);
    const auto* invocation = std::get_if<Invocation>(&line);
    if (!invocation || invocation->command != "help")
        return line;
    if (invocation->operands.empty())
        return ShowHelp{};
    const std::string& named = invocation->operands.front();
    // An unknown name after help is reported as an unknown command, the same as if that name had
    // been typed as the command itself.
    if (!FindCommand(named))
        return command_line::UnknownCommand(named);
    return ShowHelp{named};
}

}  // namespace starbridge::cli
