// assign, mode-switch and functions: what the window's function dialogs and its mode switch write.
#include "actions/assignment.h"
#include "actions/key_display.h"
#include "actions/mode_switch.h"
#include "arguments.h"
#include "commands.h"
#include "messages/exit_status.h"
#include "functions/describe.h"
#include "functions/function_text.h"
#include "function_checks.h"
#include "planned_change.h"
#include "text/translate.h"

namespace starbridge::cli {

namespace {

// Suggestions for a name that is not known: enough to find the one meant, not a list to read.
constexpr std::size_t MostSuggestions = 8;

std::string ModeNames(const ModeSelection& modes)
{
    std::string names;
    for (ModeIndex m = 0; m < ModeCount; ++m) {
        if (!modes[static_cast<std::size_t>(m)])
            continue;
        names += (names.empty() ? "" : text::Tr("cli", "、")) + text::Fill(text::Tr("cli", "模式%1"), {std::to_string(m + 1)});
    }
    return names;
}

int UnknownFunction(Tools& tools, const std::string& text, functions::FunctionTextProblem problem)
{
    using functions::FunctionTextProblem;
    switch (problem) {
    case FunctionTextProblem::ModeSwitch:
        return BadUsage(tools.console, "assign",
                        text::Fill(text::Tr("cli", "“%1”是模式切换键，请用 starbridge-cli mode-switch 设定"), {text}));
    case FunctionTextProblem::NotAssignable:
        return BadUsage(tools.console, "assign", text::Tr("cli", "“未定义”不是可以设定的功能"));
    case FunctionTextProblem::BadEncoding:
        return BadUsage(tools.console, "assign", text::Tr("cli", "功能文字不是 UTF-8 编码"));
    case FunctionTextProblem::Unknown:
    case FunctionTextProblem::None:
        break;
    }
    tools.console.Tell(text::Fill(text::Tr("cli", "starbridge-cli：没有叫“%1”的功能。"), {text}));
    const std::vector<std::string> close = functions::CloseFunctionTexts(text, MostSuggestions);
    if (!close.empty()) {
        tools.console.Tell(text::Tr("cli", "相近的有："));
        for (const std::string& candidate : close)
            tools.console.Tell("  " + candidate);
    }
    tools.console.Tell(text::Tr("cli", "“starbridge-cli functions”列出全部功能；运行命令写作“命令:”加命令本身。"));
    return ExitBadUsage;
}

// A mode-switch key is one in every mode while the mark in its mode-1 entry stays; assigning
// mode 1 writes over that mark.
void TellAboutModeSwitch(Tools& tools, KeyIndex k, const ModeSelection& modes)
{
    const std::string key = std::to_string(k + 1);
    if (modes[0]) {
        tools.console.Tell(text::Fill(text::Tr("cli", "注意：键%1原来是模式切换键；模式1的新功能写在了模式切换标记的位置上，"
                                                      "键%1不再是模式切换键。"),
                                      {key}));
        return;
    }
    tools.console.Tell(text::Fill(text::Tr("cli", "注意：键%1是模式切换键。模式1中的模式切换标记让它在每个模式中都切换模式："
                                                  "新功能既不会显示，也不会起作用，直到模式1设定了别的功能、取消了模式切换为止。"),
                                  {key}));
}

}  // namespace

int RunAssign(const Invocation& invocation, Tools& tools)
{
    const Read<KeyIndex> key = ReadKey(invocation.operands[0]);
    if (!key.value)
        return BadUsage(tools.console, invocation.command, key.problem);
    const std::optional<std::string> modesText = invocation.value("modes");
    if (!modesText)
        return BadUsage(tools.console, invocation.command, text::Tr("cli", "缺少 --modes LIST：要设定哪些模式"));
    const Read<ModeSelection> modes = ReadModeList(*modesText);
    if (!modes.value)
        return BadUsage(tools.console, invocation.command, modes.problem);
    const std::string& text = invocation.operands[1];
    const functions::ParsedFunctionText parsed = functions::ParseFunctionText(text);
    if (!parsed.ok())
        return UnknownFunction(tools, text, parsed.problem);
    if (const std::optional<std::string> refusal = StoreRefusal(parsed.function))
        return BadUsage(tools.console, invocation.command, *refusal);

    const KeyIndex k = *key.value;
    tools.ending.Begin(WriteEnding::Task::Store);
    // The window selects the key before a dialog opens, and start/stop sends bytes 5 and 6 of the
    // command buffer as that selection's last read left them: the same reads go first here, and
    // nothing else, so the command line sends what the window sends.
    const bool wasModeSwitch = actions::ReadKeyDisplay(tools.receiver, k).modeSwitch;
    SendWhole(tools, PlanChange(tools, {}, [&](CommandPort& port) {
                  static_cast<void>(actions::Assign(port, k, *modes.value, parsed.function));
              }));
    // Said as show will print it, which may differ from what was typed ("键盘:Ctl+a" for "键盘:Ctl+A").
    tools.console.Print(text::Fill(text::Tr("cli", "键%1在%2中已设定为：%3"),
                                   {std::to_string(k + 1), ModeNames(*modes.value), functions::ShownOnceStored(parsed.function)}));
    if (wasModeSwitch)
        TellAboutModeSwitch(tools, k, *modes.value);
    return ExitDone;
}

int RunModeSwitch(const Invocation& invocation, Tools& tools)
{
    const Read<KeyIndex> key = ReadKey(invocation.operands[0]);
    if (!key.value)
        return BadUsage(tools.console, invocation.command, key.problem);
    const std::vector<std::string> targetTexts(invocation.operands.begin() + 1, invocation.operands.end());
    const Read<actions::ModeTargets> targets = ReadModeTargets(targetTexts);
    if (!targets.value)
        return BadUsage(tools.console, invocation.command, targets.problem);

    tools.ending.Begin(WriteEnding::Task::Store);
    SendWhole(tools, PlanChange(tools, {}, [&](CommandPort& port) {
                  actions::WriteModeSwitch(port, *key.value, *targets.value);
              }));
    std::string shown;
    for (ModeIndex m = 0; m < ModeCount; ++m)
        shown += (m ? text::Tr("cli", "，") : "") +
                 text::Fill(text::Tr("cli", "模式%1→模式%2"),
                            {std::to_string(m + 1), std::to_string((*targets.value)[static_cast<std::size_t>(m)] + 1)});
    tools.console.Print(text::Fill(text::Tr("cli", "键%1已设为模式切换键：%2"), {std::to_string(*key.value + 1), shown}));
    return ExitDone;
}

int RunFunctions(const Invocation& invocation, Tools& tools)
{
    const std::string wanted = invocation.operands.empty() ? std::string() : invocation.operands.front();
    for (const std::string& text : functions::FunctionTexts())
        if (text.find(wanted) != std::string::npos)
            tools.console.Print(text);
    return ExitDone;
}

}  // namespace starbridge::cli
