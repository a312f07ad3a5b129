// starbridge-cli's arguments, split from the input on NUL bytes: whatever they are, the command
// line comes out as help, the version, a usage error that points at help that exists, or a
// command of the table with its operands and options in bounds, and the readers of operands and
// option values give a value in range or say what is wrong.
#include <algorithm>
#include <chrono>
#include <string>
#include <variant>
#include <vector>

#include "checks.h"
#include "cli/arguments.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "functions/function_text.h"

namespace starbridge::fuzz {

namespace {

// Starts with one empty argument and opens another at each 0 byte, so empty arguments are kept.
// For example, the bytes a, 0, 0, b give "a", "", "b".
std::vector<std::string> SplitOnNul(Input input)
{
    std::vector<std::string> arguments(1);
    for (const std::uint8_t byte : input) {
        if (byte == 0)
            arguments.emplace_back();
        else
            arguments.back().push_back(static_cast<char>(byte));
    }
    return arguments;
}

template <class T, class InRange>
void RequireRead(const cli::Read<T>& read, InRange inRange, const std::string& what)
{
    // A read must hold either a value that passes inRange with an empty problem, or no value and a
    // non-empty problem. A value that comes with a problem text fails too.
    Require(read.value ? inRange(*read.value) && read.problem.empty() : !read.problem.empty(),
            what + " read out of range or refused without a reason");
}

void RequireValuesRead(const cli::Invocation& invocation)
{
    const auto isKey = [](KeyIndex k) { return k >= 0 && k < KeyCount; };
    const auto isMode = [](ModeIndex m) { return m >= 0 && m < ModeCount; };
    for (const std::string& operand : invocation.operands)
        RequireRead(cli::ReadKey(operand), isKey, "a key");
    if (const std::optional<std::string> mode = invocation.value("mode"))
        RequireRead(cli::ReadMode(*mode), isMode, "--mode");
    if (const std::optional<std::string> modes = invocation.value("modes"))
        RequireRead(
            cli::ReadModeList(*modes),
            [](const ModeSelection& selected) {
                // At least one mode must be selected.
                return std::find(selected.begin(), selected.end(), true) != selected.end();
            },
            "--modes");
    if (const std::optional<std::string> timeout = invocation.value("timeout"))
        RequireRead(
            cli::ReadSeconds(*timeout),
            [](std::chrono::milliseconds wait) { return wait.count() > 0 && wait.count() <= 24 * 3600 * 1000; },
            "--timeout");
    // The first operand is skipped; the rest are read as the switch targets, and each must be a
    // valid mode index.
    if (invocation.command == "mode-switch")
        RequireRead(
            cli::ReadModeTargets({invocation.operands.begin() + 1, invocation.operands.end()}),
            [&](const actions::ModeTargets& targets) { return std::all_of(targets.begin(), targets.end(), isMode); },
            "the targets");
    // Only that parsing returns is checked; its result is dropped.
    if (invocation.command == "assign")
        static_cast<void>(functions::ParseFunctionText(invocation.operands.at(1)));
}

void RequireInvocation(const cli::Invocation& invocation)
{
    const cli::CommandRow* command = cli::FindCommand(invocation.command);
    // Require throws, so command is never null below.
    Require(command != nullptr, "a command that is not in the table: " + invocation.command);
    Require(command->run != nullptr, "a command that main() cannot run: " + invocation.command);
    const auto operands = static_cast<int>(invocation.operands.size());
    // A negative mostOperands means no upper bound. For example, 3 operands against least 1 and
    // most −1 pass.
    Require(operands >= command->leastOperands && (command->mostOperands < 0 || operands <= command->mostOperands),
            "operands out of bounds for " + invocation.command);
    for (const auto& [name, value] : invocation.options) {
        const cli::OptionRow* option = command_line::FindOption(cli::Grammar(), name);
        Require(option != nullptr && command_line::TakesOption(*command, name),
                "an option the command does not take: " + name);
        // An option whose row has no valueName is a switch and must come with an empty value.
        Require(!option->valueName.empty() || value.empty(), "a switch with a value: " + name);
    }
    // The values are read only after the command, operand counts and options have passed.
    RequireValuesRead(invocation);
}

}  // namespace

void CheckCliArguments(Input input)
{
    // An empty input gives no arguments at all, where SplitOnNul would give one empty argument.
    const std::vector<std::string> arguments = input.empty() ? std::vector<std::string>{} : SplitOnNul(input);
    const cli::CommandLine line = cli::ParseCommandLine(arguments);
    if (const auto* help = std::get_if<cli::ShowHelp>(&line)) {
        // main() shows the help of the command named, which must exist.
        if (help->command.empty()) {
            Require(!cli::ProgramHelp().empty(), "no program help");
        } else {
            const cli::CommandRow* command = cli::FindCommand(help->command);
            Require(command != nullptr, "help for a command that does not exist: " + help->command);
            Require(!cli::CommandHelp(*command).empty(), "no help for " + help->command);
        }
    } else if (std::holds_alternative<cli::ShowVersion>(line)) {
        // Version output must come from a first argument of exactly --version.
        Require(arguments.front() == "--version", "the version without --version");
    } else if (const auto* error = std::get_if<cli::UsageError>(&line)) {
        Require(!error->message.empty(), "a usage error without a message");
        // An empty command means the error points at no command's help; a named one must be in the
        // table.
        Require(error->command.empty() || cli::FindCommand(error->command), "a usage error points at no help");
    } else {
        RequireInvocation(std::get<cli::Invocation>(line));
    }
}

}  // namespace starbridge::fuzz
