// The command line of starbridge-cli: a command, its operands and its options, checked against
// the table of commands before anything else happens.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace starbridge::cli {

struct Invocation {
    std::string command;
    std::vector<std::string> operands;
    std::map<std::string, std::string, std::less<>> options;  // by long name; a switch holds ""

    bool has(std::string_view option) const { return options.find(option) != options.end(); }
    std::optional<std::string> value(std::string_view option) const;
};

// --help, or `help [COMMAND]`: the help of the program, or of one command when named.
struct ShowHelp {
    std::string command;
};

struct ShowVersion {};

struct UsageError {
    std::string message;
    std::string command;  // the command whose help to point at; empty for the program's
};

using CommandLine = std::variant<Invocation, ShowHelp, ShowVersion, UsageError>;

// `arguments` without the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace starbridge::cli
