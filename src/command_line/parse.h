// One reader of command lines for every program of starbridge, so that a mistake is worded the
// same whichever program it is made with. It checks the command, its options and the number of
// its operands against the grammar; what an operand or a value means is the command's business.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "grammar.h"

namespace starbridge::command_line {

struct Invocation {
    std::string command;  // empty: the program's unnamed command
    std::vector<std::string> operands;
    std::map<std::string, std::string, std::less<>> options;  // by long name; a switch holds ""

    bool has(std::string_view option) const { return options.find(option) != options.end(); }
    std::optional<std::string> value(std::string_view option) const;
};

// --help: the help of the program, or of the command it follows.
struct ShowHelp {
    std::string command;
};

struct ShowVersion {};

// A sentence in the current language, without the program's name or a full stop.
struct UsageError {
    std::string message;
    std::string command;  // the command whose help to point at; empty for the program's
};

using CommandLine = std::variant<Invocation, ShowHelp, ShowVersion, UsageError>;

// A word where a command's name belongs that names none.
UsageError UnknownCommand(const std::string& word);

// `arguments` without the program's name. Options are "--name value", "--name=value" and "-x";
// "--" ends them. A program without an unnamed command wants its command first; one with an
// unnamed command takes the first operand for the command when it names one.
CommandLine Parse(const Grammar& grammar, const std::vector<std::string>& arguments);

}  // namespace starbridge::command_line
