// Any text given to `assign`: refused with a reason that fits it, or assigned so that the key
// shows a known description, with writes that stay inside the key's entry and text slot.
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <string>

#include "actions/assignment.h"
#include "checks.h"
#include "descriptions.h"
#include "functions/describe.h"
#include "functions/function_text.h"
#include "protocol/memory_map.h"
#include "support/emulated_port.h"

namespace starbridge::fuzz {

namespace {

using functions::FunctionTextProblem;

constexpr KeyIndex Key = 63;  // the last slot: a run command that spilt over would leave the area
constexpr ModeSelection Modes = {true, false, false, false, false, false, false, true};
constexpr std::size_t MostSuggestions = 8;

bool IsUtf8(const std::string& text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    static_cast<void>(QString(decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())))));
    return !decoder.hasError();
}

void RequireRefusal(const std::string& text, FunctionTextProblem problem)
{
    const bool utf8 = IsUtf8(text);
    Require(problem != FunctionTextProblem::BadEncoding || !utf8, "UTF-8 refused as not UTF-8");
    Require(problem != FunctionTextProblem::Unknown || utf8, "a text that is not UTF-8 called unknown");
    const std::vector<std::string> close = functions::CloseFunctionTexts(text, MostSuggestions);
    Require(close.size() <= MostSuggestions, "too many suggestions");
    // Suggestions come from the language the text is typed in, which need not be the program's.
    const auto known = [](const std::string& suggestion) {
        return std::ranges::any_of(std::array{text::Language::Chinese, text::Language::English},
                                   [&suggestion](text::Language language) {
                                       return std::ranges::count(functions::FunctionTexts(language), suggestion) > 0;
                                   });
    };
    for (const std::string& suggestion : close)
        Require(known(suggestion), "a suggestion that is no function");
}

// The addresses a function in the selected modes of Key may write.
bool MayWrite(int address)
{
    for (ModeIndex m = 0; m < ModeCount; ++m) {
        if (!Modes[static_cast<std::size_t>(m)])
            continue;
        const int entry = memory::FunctionEntryAddress(Key, m);
        const int slot = memory::CommandSlotAddress(Key, m);
        if (address == entry || address == entry + 1 || (address >= slot && address < slot + memory::CommandSlotSize))
            return true;
    }
    return false;
}

// The characters of a run command's description, a missing one shown as one box.
std::size_t ShownCharacters(const std::string& description)
{
    const std::u32string shown = QString::fromStdString(description).toStdU32String();
    return shown.size() - QString("命令:").toStdU32String().size();
}

}  // namespace

void CheckFunctionText(Input input)
{
    const std::string text(input.begin(), input.end());
    const functions::ParsedFunctionText parsed = functions::ParseFunctionText(text);
    if (!parsed.ok()) {
        RequireRefusal(text, parsed.problem);
        return;
    }
    Require(IsUtf8(text), "a text that is not UTF-8 was taken");

    test::EmulatedPort port;
    const auto* command = std::get_if<functions::RunCommandText>(&parsed.function);
    if (command) {
        const bool fits = actions::AssignRunCommand(port, Key, Modes, command->text);
        Require(fits == (!command->text.empty() && command->text.size() <= memory::CommandSlotSize),
                [&] { return "a run command of " + std::to_string(command->text.size()) + " characters was misjudged"; });
        if (!fits) {
            Require(port.sent().empty(), "a refused run command sent commands");
            return;
        }
    } else if (const auto* entry = std::get_if<functions::FunctionEntry>(&parsed.function)) {
        actions::AssignEntry(port, Key, Modes, *entry);
    } else {
        actions::AssignStartStop(port, Key, Modes);
    }

    const memory::Bytes& memory = port.receiver().memory();
    for (int a = 0; a < memory::Size; ++a)
        Require(memory[static_cast<std::size_t>(a)] == memory::NoCode || MayWrite(a),
                [a] { return "assigning wrote address " + std::to_string(a); });
    for (ModeIndex m = 0; m < ModeCount; ++m) {
        if (!Modes[static_cast<std::size_t>(m)])
            continue;
        const std::string shown = functions::DescribeFunction(port, Key, m);
        RequireKnownDescription(shown, m);
        if (command)
            Require(ShownCharacters(shown) == command->text.size(), "a run command shows another length");
        else if (std::holds_alternative<functions::StartStop>(parsed.function))
            Require(shown == "启动/停止 控制器", [&] { return "start/stop shows \"" + shown + "\""; });
        else
            Require(shown != "未定义", "an assignable function shows as undefined");
    }
}

}  // namespace starbridge::fuzz
