/*
 * Looks up commands and options in a grammar's constant tables, and splits a command's
 * space-separated option list. Each finder returns a pointer into the tables, or null when nothing
 * matches.
 */
#include "grammar.h"

#include <algorithm>

namespace starbridge::command_line {

const Command* FindCommand(const Grammar& grammar, std::string_view name)
{
    const auto found = std::ranges::find(grammar.commands, name, &Command::name);
    // The command table holds pointers, so the found element is itself the answer; the option
    // table holds values, so its address is returned.
    return found == grammar.commands.end() ? nullptr : *found;
}

const Option* FindOption(const Grammar& grammar, std::string_view longName)
{
    const auto found = std::ranges::find(grammar.options, longName, &Option::name);
    return found == grammar.options.end() ? nullptr : &*found;
}

const Option* FindShortOption(const Grammar& grammar, char shortName)
{
    const auto found = std::ranges::find(grammar.options, shortName, &Option::shortName);
    // A short name of 0 marks an option without one, so asking for 0 gives null rather than the
    // first such option.
    return shortName == 0 || found == grammar.options.end() ? nullptr : &*found;
}

std::vector<std::string_view> OptionsOf(const Command& command)
{
    std::vector<std::string_view> names;
    std::string_view rest = command.options;
    while (!rest.empty()) {
        // "force only-changes" gives "force" then "only-changes"; the last word has no space, so
        // npos takes the rest and ends the loop.
        const std::size_t space = rest.find(' ');
        names.push_back(rest.substr(0, space));
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    return names;
}

bool TakesOption(const Command& command, std::string_view option)
{
    const std::vector<std::string_view> listed = OptionsOf(command);
    return option == "help" || std::ranges::find(listed, option) != listed.end();
}

}  // namespace starbridge::command_line
