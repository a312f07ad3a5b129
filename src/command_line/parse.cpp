/*
 * Parse first settles which command a line names, then walks every word once: the command's own
 * name is skipped, "--" turns the remaining words into operands, option-like words go to a Reader
 * that checks them against the command and stores them, and the rest become operands. --help is
 * answered before the operand count is checked. Every outcome, errors included, comes back as one
 * alternative of the CommandLine variant.
 */
#include "parse.h"

#include <utility>

#include "text/translate.h"

namespace starbridge::command_line {

namespace {

constexpr std::size_t NoWord = std::string::npos;

// A lone "-" is not an option and stays an operand.
bool LooksLikeOption(const std::string& word) { return word.size() > 1 && word[0] == '-'; }

std::string_view LongName(const std::string& word)
{
    const std::size_t equals = word.find('=');
    // "--mode=3": equals is 6, so substr(2, 4) gives "mode"; without '=' everything after the
    // dashes is the name.
    return std::string_view(word).substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
}

// The option a word names, "--name", "--name=value" or "-x"; null when it names none.
const Option* NamedOption(const Grammar& grammar, const std::string& word)
{
    if (word.starts_with("--"))
        return FindOption(grammar, LongName(word));
    // Only a two-character word can name a short option; "-xy" names none and is reported as
    // unknown.
    return word.size() == 2 ? FindShortOption(grammar, word[1]) : nullptr;
}

// "--name=value"
bool HasInlineValue(const std::string& word) { return word.starts_with("--") && word.find('=') != std::string::npos; }

// Where the command's name stands in a program with an unnamed command: at the first operand,
// past options and the values that follow them.
std::size_t FirstOperand(const Grammar& grammar, const std::vector<std::string>& arguments)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (word == "--")
            return i + 1 < arguments.size() ? i + 1 : NoWord;
        if (!LooksLikeOption(word))
            return i;
        // An option missing from the grammar counts as a switch here, so the word after it may be
        // taken for the command's name.
        const Option* option = NamedOption(grammar, word);
        if (option != nullptr && !option->valueName.empty() && !HasInlineValue(word))
            ++i;
    }
    return NoWord;
}

std::string Joined(const std::vector<std::string_view>& names)
{
    std::string text;
    for (const std::string_view name : names)
        text.append(text.empty() ? "" : text::Tr("help", "、")).append(name);
    return text;
}

// Takes options and their values into an invocation of one command.
class Reader {
public:
    Reader(const Grammar& grammar, const Command& command, Invocation& into)
        : grammar_(grammar), command_(command), into_(into)
    {
    }

    // Takes the option at `arguments[i]`, and its value; moves `i` past what it took.
    std::optional<UsageError> TakeOption(const std::vector<std::string>& arguments, std::size_t& i)
    {
        const std::string& word = arguments[i];
        const Option* option = NamedOption(grammar_, word);
        if (!option)
            return Fail(text::Fill(text::Tr("help", "没有选项“%1”"), {word}));
        const std::string shown = "--" + std::string(option->name);
        // Whether the command takes the option is checked before duplicates, so a foreign option
        // is reported as foreign even when repeated.
        if (!TakesOption(command_, option->name))
            return Fail(NotTaken(shown));
        // A repeated option is refused even when it repeats the same value.
        if (into_.has(option->name))
            return Fail(text::Fill(text::Tr("help", "选项 %1 写了不止一次"), {shown}));

        std::string value;
        const bool valueInline = HasInlineValue(word);
        if (option->valueName.empty()) {
            if (valueInline)
                return Fail(text::Fill(text::Tr("help", "选项 %1 不带值"), {shown}));
        } else if (valueInline) {
            value = word.substr(word.find('=') + 1);
        } else if (i + 1 < arguments.size()) {
            // The next word becomes the value even when it starts with '-', and `i` moves past it
            // so the loop in Parse does not read it again.
            value = arguments[++i];
        } else {
            return Fail(text::Fill(text::Tr("help", "选项 %1 需要一个值 %2"), {shown, option->valueName}));
        }
        // A switch is stored with an empty value, so has() finds it.
        into_.options.emplace(option->name, value);
        return std::nullopt;
    }

private:
    UsageError Fail(std::string message) const { return {std::move(message), std::string(command_.name)}; }

    // A named command is told; without one, the commands that take the option are named.
    std::string NotTaken(const std::string& shown) const
    {
        // Without a named command, the message lists every named command that takes the option,
        // separated as Joined does.
        if (!command_.name.empty())
            return text::Fill(text::Tr("help", "命令 %1 没有选项 %2"), {command_.name, shown});
        std::vector<std::string_view> takers;
        for (const Command* command : grammar_.commands)
            if (!command->name.empty() && TakesOption(*command, shown.substr(2)))
                takers.push_back(command->name);
        return text::Fill(text::Tr("help", "选项 %1 只用于 %2"), {shown, Joined(takers)});
    }

    const Grammar& grammar_;
    const Command& command_;
    Invocation& into_;
};

std::optional<UsageError> CheckOperandCount(const Grammar& grammar, const Command& command,
                                            const Invocation& invocation)
{
    const int given = static_cast<int>(invocation.operands.size());
    const std::string name(command.name);
    const bool tooMany = command.mostOperands >= 0 && given > command.mostOperands;
    // What a program does unasked takes no operand that could have been a command's name.
    if (name.empty() && tooMany)
        return UnknownCommand(invocation.operands.front());
    if (given < command.leastOperands)
        return UsageError{
            text::Fill(text::Tr("help", "命令 %1 缺少参数：用法是 %2 %1 %3"), {name, grammar.program, command.usage}),
            name};
    // Zero allowed operands gets its own wording; the general one would say "at most 0".
    if (tooMany && command.mostOperands == 0)
        return UsageError{text::Fill(text::Tr("help", "命令 %1 不带参数，但给了 %2 个"), {name, std::to_string(given)}),
                          name};
    if (tooMany)
        return UsageError{text::Fill(text::Tr("help", "命令 %1 最多带 %2 个参数，但给了 %3 个"),
                                     {name, std::to_string(command.mostOperands), std::to_string(given)}),
                          name};
    return std::nullopt;
}

// The command a line names, and where its name stands; an error when it names none it should.
std::variant<std::pair<const Command*, std::size_t>, CommandLine> FindNamedCommand(
    const Grammar& grammar, const std::vector<std::string>& arguments)
{
    if (const Command* unnamed = FindCommand(grammar, "")) {
        const std::size_t at = FirstOperand(grammar, arguments);
        // An empty word is not looked up, since FindCommand would return the unnamed command for
        // it.
        const Command* named = at != NoWord && !arguments[at].empty() ? FindCommand(grammar, arguments[at]) : nullptr;
        // NoWord as the position means no word is skipped as the command's name.
        return named ? std::pair(named, at) : std::pair(unnamed, NoWord);
    }
    if (arguments.empty())
        return UsageError{text::Tr("help", "缺少命令"), {}};
    const std::string& first = arguments.front();
    // Only in the first position are --help and --version answered before any command is known.
    if (first == "--help" || first == "-h")
        return ShowHelp{};
    if (grammar.version && first == "--version")
        return ShowVersion{};
    if (LooksLikeOption(first))
        return UsageError{text::Fill(text::Tr("help", "命令应写在选项之前，“%1”不是命令"), {first}), {}};
    const Command* command = first.empty() ? nullptr : FindCommand(grammar, first);
    if (!command)
        return UnknownCommand(first);
    return std::pair(command, std::size_t{0});
}

}  // namespace

std::optional<std::string> Invocation::value(std::string_view option) const
{
    const auto found = options.find(option);
    if (found == options.end())
        return std::nullopt;
    return found->second;
}

UsageError UnknownCommand(const std::string& word) { return {text::Fill(text::Tr("help", "没有命令“%1”"), {word}), {}}; }

CommandLine Parse(const Grammar& grammar, const std::vector<std::string>& arguments)
{
    const auto named = FindNamedCommand(grammar, arguments);
    // Help, version or an error about the command ends parsing before any option is read.
    if (const auto* answer = std::get_if<CommandLine>(&named))
        return *answer;
    const auto [command, commandAt] = std::get<0>(named);

    Invocation invocation;
    invocation.command = command->name;
    Reader reader(grammar, *command, invocation);
    bool operandsOnly = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        // The command's name, wherever FindNamedCommand found it, is neither an operand nor an
        // option.
        if (i == commandAt) {
            continue;
        } else if (!operandsOnly && word == "--") {
            operandsOnly = true;
        } else if (!operandsOnly && LooksLikeOption(word)) {
            // TakeOption may advance `i` past the option's value.
            if (std::optional<UsageError> error = reader.TakeOption(arguments, i))
                return *error;
        } else {
            invocation.operands.push_back(word);
        }
    }
    // Help is shown even when the operands are wrong, so "cmd --help" works without the operands
    // cmd needs.
    if (invocation.has("help"))
        return ShowHelp{invocation.command};
    if (std::optional<UsageError> error = CheckOperandCount(grammar, *command, invocation))
        return *error;
    return invocation;
}

}  // namespace starbridge::command_line
