// What a program's command line may hold: the options it knows, and its commands with the
// operands and options each one takes. A program writes its grammar once, as constant tables, and
// its parser, its help and the tests of its completion script and manual page all read them.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace starbridge::command_line {

struct Option {
    std::string_view name;       // long name, without the dashes
    char shortName;              // 0: none
    std::string_view valueName;  // empty: a switch
    std::string_view help;
};

struct Command {
    std::string_view name;     // empty: what a program does when no command is named
    std::string_view usage;    // operands and options after the command's name
    std::string_view summary;  // one line for the program's help
    std::string_view details;  // the rest of the command's help
    std::string_view options;  // long names of the options it takes besides --help, separated by spaces
    int leastOperands;
    int mostOperands;  // -1: no limit
};

struct Grammar {
    std::string_view program;          // as the user types it
    std::span<const Option> options;   // --help among them: every command takes it
    std::span<const Command* const> commands;
    bool version;  // --version in place of a command shows the program's version
};

const Command* FindCommand(const Grammar& grammar, std::string_view name);
const Option* FindOption(const Grammar& grammar, std::string_view longName);
const Option* FindShortOption(const Grammar& grammar, char shortName);
// The options a command lists, in its order; --help, which every command takes, is not listed.
std::vector<std::string_view> OptionsOf(const Command& command);
bool TakesOption(const Command& command, std::string_view option);

}  // namespace starbridge::command_line
