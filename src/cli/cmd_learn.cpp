// learn and learn-power: the window's learning, with a wait that Ctrl-C and --timeout end.
#include "actions/key_codes.h"
#include "actions/learning_texts.h"
#include "arguments.h"
#include "commands.h"
#include "messages/exit_status.h"
#include "interrupt.h"
#include "planned_change.h"
#include "text/translate.h"

namespace starbridge::cli {

namespace {

struct Timeout {
    std::optional<std::chrono::milliseconds> limit;
    std::string problem;
};

Timeout ReadTimeout(const Invocation& invocation)
{
    const std::optional<std::string> text = invocation.value("timeout");
    if (!text)
        return {};
    const Read<std::chrono::milliseconds> seconds = ReadSeconds(*text);
    return {seconds.value, seconds.problem};
}

// Nothing has been written when a wait ends early: the code is stored only after it came.
int WaitEnded(Tools& tools, const link::Cancelled& stopped, const Invocation& invocation)
{
    if (stopped.why == link::Cancelled::Why::TimedOut) {
        tools.console.Tell(text::Fill(text::Tr("cli", "在 %1 秒内没有收到遥控器按键，已取消；接收器中没有写入任何内容。"),
                                      {*invocation.value("timeout")}));
        return ExitNotDone;
    }
    tools.console.Tell(text::Tr("cli", "已取消学习；接收器中没有写入任何内容。"));
    return InterruptedStatus();
}

// A learn answered with 255/255 carries no code: storing it would clear the key it was meant to set.
int NoCodeSent(Tools& tools, const std::string& what)
{
    tools.console.Tell(text::Fill(text::Tr("cli", "接收器没有收到遥控器的码（回答的是客户码255，数据码255）；%1没有改动。"), {what}));
    return ExitNotDone;
}

// Sends the learn command for slot k and waits for the remote, as long as `limit` lets it.
LearnedCode AwaitKey(Tools& tools, KeyIndex k, std::optional<std::chrono::milliseconds> limit,
                              const std::string& prompt)
{
    tools.console.Tell(prompt);
    const WaitLimit wait(limit);
    tools.receiver.setWaitCheck([&wait] { wait.Check(); });
    try {
        const LearnedCode captured = actions::AwaitRemoteKey(tools.receiver, k);
        tools.receiver.setWaitCheck({});
        return captured;
    } catch (...) {
        tools.receiver.setWaitCheck({});
        throw;
    }
}

}  // namespace

int RunLearn(const Invocation& invocation, Tools& tools)
{
    const Read<KeyIndex> key = ReadKey(invocation.operands.front());
    if (!key.value)
        return BadUsage(tools.console, invocation.command, key.problem);
    const Timeout timeout = ReadTimeout(invocation);
    if (!timeout.problem.empty())
        return BadUsage(tools.console, invocation.command, timeout.problem);
    const KeyIndex k = *key.value;
    tools.ending.Begin(WriteEnding::Task::Store);

    try {
        const LearnedCode captured = AwaitKey(tools, k, timeout.limit, actions::text::PressRemoteKey());
        if (!captured.learned())
            return NoCodeSent(tools, text::Fill(text::Tr("cli", "键%1"), {std::to_string(k + 1)}));
        tools.console.Tell(actions::text::SearchingForCode());
        if (actions::CodeInUse(tools.receiver, captured)) {
            tools.console.Tell(actions::text::CodeAlreadyUsed());
            tools.console.Tell(text::Fill(text::Tr("cli", "（%1）已经属于某个按键，键%2没有改动。"),
                                          {actions::CodeText(captured), std::to_string(k + 1)}));
            return ExitNotDone;
        }
        // The last moment a Ctrl-C can still keep the receiver as it was.
        StopIfInterrupted();
        SendWhole(tools, PlanChange(tools, {}, [&](CommandPort& port) { actions::StoreKeyCode(port, k, captured); }));
        tools.console.Print(actions::LearnSuccessText(k + 1, captured));
        return ExitDone;
    } catch (const link::Cancelled& stopped) {
        return WaitEnded(tools, stopped, invocation);
    }
}

int RunLearnPower(const Invocation& invocation, Tools& tools)
{
    const Timeout timeout = ReadTimeout(invocation);
    if (!timeout.problem.empty())
        return BadUsage(tools.console, invocation.command, timeout.problem);
    tools.ending.Begin(WriteEnding::Task::Store);
    try {
        // The learn command names a key slot; with no key selected the window names slot 0.
        const LearnedCode captured = AwaitKey(tools, 0, timeout.limit, actions::text::PressRemoteForPowerKey());
        if (!captured.learned())
            return NoCodeSent(tools, text::Tr("cli", "开机键"));
        StopIfInterrupted();
        SendWhole(tools, PlanChange(tools, {}, [&](CommandPort& port) { actions::StorePowerKeyCode(port, captured); }));
        tools.console.Print(text::Fill(text::Tr("cli", "%1（%2）"), {actions::text::PowerKeyLearned(), actions::CodeText(captured)}));
        return ExitDone;
    } catch (const link::Cancelled& stopped) {
        return WaitEnded(tools, stopped, invocation);
    }
}

}  // namespace starbridge::cli
