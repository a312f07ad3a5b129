// The commands and options starbridge-cli knows, with the Chinese help that describes them.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace starbridge::cli {

struct OptionRow {
    std::string_view name;       // long name, without the dashes
    char shortName;              // 0: none
    std::string_view valueName;  // empty: a switch
    std::string_view help;
};

struct CommandRow {
    std::string_view name;
    std::string_view usage;    // operands and options after the command's name
    std::string_view summary;  // one line for the program's help
    std::string_view details;  // the rest of the command's help
    std::string_view options;  // long names of the options it takes, separated by spaces
    int leastOperands;
    int mostOperands;  // -1: no limit
};

std::span<const CommandRow> Commands();
const CommandRow* FindCommand(std::string_view name);
const OptionRow* FindOption(std::string_view longName);
const OptionRow* FindShortOption(char shortName);
bool TakesOption(const CommandRow& command, std::string_view option);

std::string ProgramHelp();
std::string CommandHelp(const CommandRow& command);
std::string VersionText();

}  // namespace starbridge::cli
