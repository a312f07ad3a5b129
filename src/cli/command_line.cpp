#include "command_line.h"

#include "command_table.h"

namespace starbridge::cli {

namespace {

// "--name=value", "--name value", "-y", and "--" before operands that begin with a dash.
class Reader {
public:
    Reader(const CommandRow& command, Invocation& into) : command_(command), into_(into) {}

    // Takes the option at `arguments[i]`, and its value; moves `i` past what it took.
    std::optional<UsageError> Option(const std::vector<std::string>& arguments, std::size_t& i)
    {
        const std::string& word = arguments[i];
        const bool isLong = word.starts_with("--");
        const std::size_t equals = word.find('=');
        const std::string name = isLong ? word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2)
                                        : std::string();
        const OptionRow* option = isLong ? FindOption(name) : (word.size() == 2 ? FindShortOption(word[1]) : nullptr);
        if (!option)
            return Fail("没有选项“" + word + "”");
        const std::string shown = "--" + std::string(option->name);
        if (!TakesOption(command_, option->name))
            return Fail("命令 " + std::string(command_.name) + " 没有选项 " + shown);
        if (into_.has(option->name))
            return Fail("选项 " + shown + " 写了不止一次");

        std::string value;
        if (option->valueName.empty()) {
            if (isLong && equals != std::string::npos)
                return Fail("选项 " + shown + " 不带值");
        } else if (isLong && equals != std::string::npos) {
            value = word.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            return Fail("选项 " + shown + " 需要一个值 " + std::string(option->valueName));
        }
        into_.options.emplace(option->name, value);
        return std::nullopt;
    }

private:
    UsageError Fail(std::string message) const { return {std::move(message), std::string(command_.name)}; }

    const CommandRow& command_;
    Invocation& into_;
};

bool LooksLikeOption(const std::string& word) { return word.size() > 1 && word[0] == '-'; }

std::string Count(int n) { return std::to_string(n); }

std::optional<UsageError> CheckOperandCount(const CommandRow& command, const Invocation& invocation)
{
    const int given = static_cast<int>(invocation.operands.size());
    const std::string name(command.name);
    if (given < command.leastOperands)
        return UsageError{"命令 " + name + " 缺少参数：用法是 starbridge-cli " + name + " " + std::string(command.usage),
                          name};
    if (command.mostOperands >= 0 && given > command.mostOperands) {
        const std::string most = command.mostOperands == 0 ? "不带参数" : "最多带 " + Count(command.mostOperands) + " 个参数";
        return UsageError{"命令 " + name + " " + most + "，但给了 " + Count(given) + " 个", name};
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Invocation::value(std::string_view option) const
{
    const auto found = options.find(option);
    if (found == options.end())
        return std::nullopt;
    return found->second;
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return UsageError{"缺少命令", {}};
    const std::string& first = arguments.front();
    if (first == "--help" || first == "-h")
        return ShowHelp{};
    if (first == "--version")
        return ShowVersion{};
    if (LooksLikeOption(first))
        return UsageError{"命令应写在选项之前，“" + first + "”不是命令", {}};
    const CommandRow* command = FindCommand(first);
    if (!command)
        return UsageError{"没有命令“" + first + "”", {}};

    Invocation invocation;
    invocation.command = first;
    Reader reader(*command, invocation);
    bool operandsOnly = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (!operandsOnly && word == "--") {
            operandsOnly = true;
        } else if (!operandsOnly && LooksLikeOption(word)) {
            if (std::optional<UsageError> error = reader.Option(arguments, i))
                return *error;
        } else {
            invocation.operands.push_back(word);
        }
    }
    if (invocation.has("help"))
        return ShowHelp{invocation.command};
    if (std::optional<UsageError> error = CheckOperandCount(*command, invocation))
        return *error;
    if (invocation.command == "help") {
        if (invocation.operands.empty())
            return ShowHelp{};
        if (!FindCommand(invocation.operands.front()))
            return UsageError{"没有命令“" + invocation.operands.front() + "”", {}};
        return ShowHelp{invocation.operands.front()};
    }
    return invocation;
}

}  // namespace starbridge::cli
