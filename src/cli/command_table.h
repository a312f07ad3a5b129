// The commands and options starbridge-cli knows, with the Chinese help that describes them and
// the function that runs each command. A new command is a row of the table and its function.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "command_line/grammar.h"
#include "command_line/parse.h"

namespace starbridge::cli {

struct Tools;

using OptionRow = command_line::Option;

// Runs a command whose command line has been read; returns the program's exit status.
using CommandRun = int (*)(const command_line::Invocation& invocation, Tools& tools);

struct CommandRow : command_line::Command {
    CommandRun run;  // null for help, which is answered from the command line alone
};

std::span<const CommandRow> Commands();
// The table as the command line's parser reads it.
const command_line::Grammar& Grammar();
const CommandRow* FindCommand(std::string_view name);

std::string ProgramHelp();
std::string CommandHelp(const CommandRow& command);
std::string VersionText();

}  // namespace starbridge::cli
