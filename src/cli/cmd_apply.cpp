// apply: a configuration in show's JSON written to the receiver, only where it differs.
#include "apply_plan.h"
#include "commands.h"
#include "config_diff.h"
#include "config_json.h"
#include "messages/exit_status.h"
#include "functions/describe.h"
#include "interrupt.h"
#include "planned_change.h"
#include "text/translate.h"
#include "transfer/file_access.h"

namespace starbridge::cli {

namespace {

// Far more than show --json prints for all 64 keys in 8 modes.
constexpr qint64 LongestJson = 4 * 1024 * 1024;

// Everything a file names, and what a description or a check of it rests on.
Scope ScopeOf(const WantedConfiguration& wanted)
{
    Scope scope = wanted.functions.empty() ? Scope{} : AllFunctions();
    // A code is checked against every key's code, as learning checks it.
    scope.codes = !wanted.codes.empty();
    scope.powerKey = wanted.powerKey.has_value();
    return scope;
}

int Refused(Tools& tools, const std::vector<std::string>& problems, const std::string& closing)
{
    for (const std::string& problem : problems)
        tools.console.Tell(problem);
    tools.console.Tell(closing);
    return ExitBadUsage;
}

}  // namespace

int RunApply(const Invocation& invocation, Tools& tools)
{
    tools.ending.Begin(WriteEnding::Task::Apply);
    const std::string& path = invocation.operands.front();
    // The name's bytes as given; a pipe with no writer yet is waited for until Ctrl-C.
    const transfer::FileContents file =
        transfer::ReadWholeFile(transfer::SystemPath::FromBytes(path), LongestJson + 1, StopIfInterrupted);
    if (file.problem) {
        tools.console.Tell(file.problem->toStdString());
        return ExitFileFailed;
    }
    if (file.bytes.size() > LongestJson) {
        tools.console.Tell(text::Fill(text::Tr("cli", "“%1”太长，不是 show --json 输出的配置。"), {path}));
        return ExitFileFailed;
    }
    // A file that is not such JSON cannot be read at all, as a backup of the wrong length cannot;
    // wrong keys, modes or texts in it are written wrong, as on the command line.
    const ConfigurationRead read = ReadConfigurationJson(file.bytes);
    if (read.unreadable) {
        tools.console.Tell(text::Fill(text::Tr("cli", "“%1”%2"), {path, *read.unreadable}));
        return ExitFileFailed;
    }
    if (!read.errors.empty())
        return Refused(tools, read.errors,
                       text::Fill(text::Tr("cli", "“%1”中有 %2 处错误，没有向接收器发送任何命令。"
                                                  "“starbridge-cli functions”列出全部功能文字。"),
                                  {path, std::to_string(read.errors.size())}));
    if (read.namesNothing()) {
        tools.console.Tell(text::Fill(
            text::Tr("cli", "“%1”没有写任何按键、红外码或开机键，没有什么要应用的；没有向接收器发送任何命令。"), {path}));
        return ExitDone;
    }

    const WantedConfiguration& wanted = read.wanted;
    // Texts assign refuses but a receiver can show are kept only where it shows them: checked
    // first, by the reads of their own descriptions alone.
    std::vector<std::string> refused;
    for (const WantedText& text : wanted.functions)
        if (text.refusal && functions::DescribeFunction(tools.receiver, text.key, text.mode, text.language) != text.text)
            refused.push_back(*text.refusal);
    if (!refused.empty())
        return Refused(tools, refused, text::Tr("cli", "接收器中没有写入任何内容。"));

    const Scope scope = ScopeOf(wanted);
    const memory::Image now = ReadReceiver(tools, scope);
    const ApplyPlan planned = PlanApply(now, wanted, tools.receiver.commandReport());
    if (!planned.refusals.empty())
        return Refused(tools, planned.refusals, text::Tr("cli", "接收器中没有写入任何内容。"));

    const std::vector<Change> changes = Compare(now.bytes(), planned.plan.after().bytes(), scope, false);
    PrintChanges(tools.console, changes);
    if (invocation.has("dry-run")) {
        tools.console.Tell(changes.empty() ? text::Tr("cli", "接收器已与文件相同。")
                                           : text::Fill(text::Tr("cli", "--dry-run：以上 %1 处不同没有写入。"),
                                                        {std::to_string(changes.size())}));
        return ExitDone;
    }
    const int sent = SendChangingWrites(tools, planned.plan, text::Tr("cli", "应用"));
    tools.console.Tell(sent == 0 ? text::Tr("cli", "接收器已与文件相同，没有写入任何内容。")
                                 : text::Fill(text::Tr("cli", "已应用：%1 处不同，发送了 %2 个写入命令。"),
                                              {std::to_string(changes.size()), std::to_string(sent)}));
    return ExitDone;
}

}  // namespace starbridge::cli
