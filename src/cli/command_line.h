// The command line of starbridge-cli: a command, its operands and its options, checked against
// the table of commands before anything else happens.
#pragma once

#include <string>
#include <vector>

#include "command_line/parse.h"

namespace starbridge::cli {

using command_line::CommandLine;
using command_line::Invocation;
using command_line::ShowHelp;
using command_line::ShowVersion;
using command_line::UsageError;

// `arguments` without the program's name. `help [COMMAND]` is answered as --help is.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace starbridge::cli
