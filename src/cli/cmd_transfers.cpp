// The six transfers: learned codes and function data, exported, imported and cleared by the
// window's own transfer code, so files and commands are the window's byte for byte.
#include <functional>
#include <optional>

#include "arguments.h"
#include "commands.h"
#include "messages/exit_status.h"
#include "interrupt.h"
#include "transfer/file_access.h"
#include "transfer/import_plan.h"
#include "transfer/mode_data.h"
#include "transfer/only_changes.h"
#include "transfer/settings_file.h"
#include "transfer/texts.h"
#include "verify.h"
#include "text/translate.h"

namespace starbridge::cli {

namespace {

using transfer::TransferObserver;
using transfer::TransferResult;

std::string Utf8(const QString& text) { return text.toStdString(); }

// A file operand, its bytes used exactly as the shell passed them.
transfer::SystemPath Named(const std::string& path) { return transfer::SystemPath::FromBytes(path); }

std::string SizeOf(const std::string& path) { return std::to_string(Named(path).size().value_or(0)); }

using Task = WriteEnding::Task;

// Runs one transfer with a progress bar; Ctrl-C stops it after the command under way, and what
// it left is said where the command ends. `planned` counts its writes (0 when it writes none).
// `change`, the transfer's writes as a plan, is recorded in the history first; a transfer that
// reads before it writes records its own plan, from its own reads, once it has read.
TransferResult Run(Tools& tools, const std::string& label, Task task, int planned,
                   const std::function<TransferResult(const TransferObserver&)>& transfer,
                   const std::optional<transfer::Plan>& change = std::nullopt)
{
    tools.ending.Begin(task);
    if (change)
        tools.history.Record(tools, *change, false);
    Console::ProgressBar bar(tools.console, label);
    TransferObserver observer;
    observer.progress = [&bar](const transfer::ProgressUpdate& update) {
        bar.Show(update);
        StopIfInterrupted();
    };
    observer.waiting = StopIfInterrupted;
    observer.planned = [&tools](const transfer::Plan& plan) { tools.history.Record(tools, plan, true); };
    // A clear has no file to wait for: its writes start at once.
    observer.ready = [&tools, planned] { tools.ending.Writing(planned); };
    if (task == Task::Clear || task == Task::ClearChanges)
        tools.ending.Writing(planned);
    TransferResult result = transfer(observer);
    if (result.outcome == transfer::Outcome::Done)
        tools.history.Finished();
    return result;
}

transfer::Plan ClearPlan(transfer::Sending sending, const std::vector<transfer::PlannedWrite>& writes)
{
    return transfer::Plan::OfWrites({}, sending, writes);
}

// The status of a finished transfer, its closing text said where it belongs.
int Finish(Tools& tools, const TransferResult& result, const std::string& lengthHint = {})
{
    switch (result.outcome) {
    case transfer::Outcome::Done:
        tools.console.Print(Utf8(result.text));
        return ExitDone;
    case transfer::Outcome::WrongLength:
        tools.console.Tell(Utf8(result.text));
        if (!lengthHint.empty())
            tools.console.Tell(lengthHint);
        return ExitFileFailed;
    case transfer::Outcome::FileFailed:
        break;
    }
    tools.console.Tell(Utf8(result.text));
    return ExitFileFailed;
}

// The file an import writes, read once, so that --verify compares the very bytes that were
// written whatever happens to the file meanwhile. Nothing when it cannot be read (said). A pipe
// with no writer yet is waited for until Ctrl-C.
std::optional<QByteArray> ReadImportFile(Tools& tools, const std::string& path, qint64 limit)
{
    transfer::FileContents file = transfer::ReadWholeFile(Named(path), limit, StopIfInterrupted);
    if (file.problem) {
        tools.console.Tell(Utf8(*file.problem));
        return std::nullopt;
    }
    return std::move(file.bytes);
}

// The window's overwrite question, unless --yes answered it.
bool MayWrite(const Invocation& invocation, Tools& tools, const std::string& path)
{
    if (invocation.has("yes") || !Named(path).exists())
        return true;
    if (tools.console.Confirm(text::Fill(text::Tr("cli", "“%1”%2"), {path, Utf8(transfer::text::OverwriteQuestion())})))
        return true;
    tools.console.Tell(text::Fill(text::Tr("cli", "没有覆盖“%1”，什么也没有做（加 --yes 不再询问）。"), {path}));
    return false;
}

bool MayClear(const Invocation& invocation, Tools& tools, const QString& question)
{
    if (invocation.has("yes") || tools.console.Confirm(Utf8(question)))
        return true;
    tools.console.Tell(text::Tr("cli", "没有清除任何内容（加 --yes 不再询问）。"));
    return false;
}

// --mode N, or every mode when it is not given.
struct ModeOption {
    transfer::ModeChoice mode;
    std::string problem;
};

ModeOption ReadModeOption(const Invocation& invocation)
{
    const std::optional<std::string> text = invocation.value("mode");
    if (!text)
        return {};
    const Read<ModeIndex> mode = ReadMode(*text);
    return {mode.value, mode.problem};
}

// --only-changes: the transfer that reads first and writes only what differs; `kept` gets its run.
std::function<TransferResult(const TransferObserver&)> OnlyChanges(
    transfer::ChangesRun& kept, std::function<transfer::ChangesTransfer(const TransferObserver&)> changes)
{
    return [&kept, changes = std::move(changes)](const TransferObserver& observer) {
        transfer::ChangesTransfer done = changes(observer);
        kept = done.run;
        return done.result;
    };
}

// After a finished run of the changes only: how many commands it took.
int SayCommands(Tools& tools, int status, const transfer::ChangesRun& run)
{
    if (status == ExitDone)
        tools.console.Print(text::Fill(text::Tr("cli", "读取 %1 次，写入 %2 次：只写入了与接收器不同的内容。"),
                                       {std::to_string(run.reads), std::to_string(run.writes)}));
    return status;
}

std::string LengthHint(const std::string& path, transfer::ModeChoice mode)
{
    if (mode)
        return text::Fill(text::Tr("cli", "“%1”有 %2 字节；加 --mode 时应为 960 字节的单模式数据文件（所有模式的数据文件请不加 --mode）。"),
                          {path, SizeOf(path)});
    return text::Fill(
        text::Tr("cli", "“%1”有 %2 字节；不加 --mode 时应为 7930 至 7940 字节的所有模式数据文件（960 字节的单模式文件请加 --mode N）。"),
        {path, SizeOf(path)});
}

}  // namespace

int RunExportCodes(const Invocation& invocation, Tools& tools)
{
    const std::string& path = invocation.operands.front();
    if (!MayWrite(invocation, tools, path))
        return ExitNotDone;
    return Finish(tools, Run(tools, Utf8(transfer::text::ExportSettingsCaption()), Task::Export, 0, [&](const TransferObserver& observer) {
                      return transfer::ExportSettings(tools.receiver, Named(path), observer);
                  }));
}

// An import of a file of `kind` by the window's own transfer, whole or only where it differs,
// then --verify.
int Import(const Invocation& invocation, Tools& tools, const std::string& label, transfer::FileKind kind,
           transfer::ModeChoice mode, qint64 longest, const std::string& lengthHint)
{
    const std::string& path = invocation.operands.front();
    const bool onlyChanges = invocation.has("only-changes");
    tools.ending.Begin(onlyChanges ? Task::ImportChanges : Task::Import);
    const std::optional<QByteArray> file = ReadImportFile(tools, path, longest);
    if (!file)
        return ExitFileFailed;
    const bool settings = kind == transfer::FileKind::Settings;
    transfer::ChangesRun changes;
    TransferResult result;
    if (onlyChanges) {
        result = Run(tools, label, Task::ImportChanges, 0, OnlyChanges(changes, [&](const TransferObserver& observer) {
                         return settings ? transfer::ImportSettingsChanges(tools.receiver, *file, observer)
                                         : transfer::ImportModeDataChanges(tools.receiver, mode, *file, observer);
                     }));
    } else {
        // The writes the window's import sends, for a file it takes.
        std::optional<transfer::Plan> change;
        if (transfer::KindOfLength(file->size()) == kind)
            change = transfer::PlanImport({}, kind, mode.value_or(0), *file);
        result = Run(tools, label, Task::Import, change ? change->writes() : 0, [&](const TransferObserver& observer) {
            return settings ? transfer::ImportSettingsBytes(tools.receiver, *file, tools.last, observer)
                            : transfer::ImportModeDataBytes(tools.receiver, mode, *file, tools.last, observer);
        }, change);
    }
    const int status = Finish(tools, result, lengthHint);
    if (onlyChanges)
        SayCommands(tools, status, changes);
    if (status != ExitDone || !invocation.has("verify"))
        return status;
    tools.ending.Verifying();
    if (onlyChanges)
        return VerifyWrittenBlocks(tools, kind, mode, *file, changes);
    return VerifyImport(tools, kind, mode, *file);
}

int RunImportCodes(const Invocation& invocation, Tools& tools)
{
    const std::string& path = invocation.operands.front();
    return Import(invocation, tools, Utf8(transfer::text::ImportSettingsCaption()), transfer::FileKind::Settings, std::nullopt, transfer::SettingsFileSize + 1,
                  text::Fill(text::Tr("cli", "“%1”有 %2 字节；设定文件应为 128 字节。"), {path, SizeOf(path)}));
}

int RunClearCodes(const Invocation& invocation, Tools& tools)
{
    if (!MayClear(invocation, tools, transfer::text::ClearSettingsQuestion()))
        return ExitNotDone;
    if (invocation.has("only-changes")) {
        transfer::ChangesRun changes;
        const TransferResult result =
            Run(tools, Utf8(transfer::text::ClearSettingsCaption()), Task::ClearChanges, 0, OnlyChanges(changes, [&](const TransferObserver& observer) {
                    return transfer::ClearSettingsChanges(tools.receiver, observer);
                }));
        return SayCommands(tools, Finish(tools, result), changes);
    }
    const std::vector<transfer::PlannedWrite> writes = transfer::SettingsClearWrites();
    return Finish(tools, Run(tools, Utf8(transfer::text::ClearSettingsCaption()), Task::Clear, static_cast<int>(writes.size()),
                             [&](const TransferObserver& observer) { return transfer::ClearSettings(tools.receiver, observer); },
                             ClearPlan(transfer::Sending::WithDiscovery, writes)));
}

int RunExportData(const Invocation& invocation, Tools& tools)
{
    const ModeOption mode = ReadModeOption(invocation);
    if (!mode.problem.empty())
        return BadUsage(tools.console, invocation.command, mode.problem);
    const std::string& path = invocation.operands.front();
    if (!MayWrite(invocation, tools, path))
        return ExitNotDone;
    return Finish(tools, Run(tools, Utf8(transfer::text::ExportModeDataCaption()), Task::Export, 0, [&](const TransferObserver& observer) {
                      return transfer::ExportModeData(tools.receiver, mode.mode, Named(path), tools.last, observer);
                  }));
}

int RunImportData(const Invocation& invocation, Tools& tools)
{
    const ModeOption mode = ReadModeOption(invocation);
    if (!mode.problem.empty())
        return BadUsage(tools.console, invocation.command, mode.problem);
    const transfer::FileKind kind = mode.mode ? transfer::FileKind::OneMode : transfer::FileKind::AllModes;
    return Import(invocation, tools, Utf8(transfer::text::ImportModeDataCaption()), kind, mode.mode, transfer::AllModesLongest + 1,
                  LengthHint(invocation.operands.front(), mode.mode));
}

int RunClearData(const Invocation& invocation, Tools& tools)
{
    const ModeOption mode = ReadModeOption(invocation);
    if (!mode.problem.empty())
        return BadUsage(tools.console, invocation.command, mode.problem);
    if (!MayClear(invocation, tools, transfer::text::ClearModeDataQuestion()))
        return ExitNotDone;
    if (invocation.has("only-changes")) {
        transfer::ChangesRun changes;
        const TransferResult result =
            Run(tools, Utf8(transfer::text::ClearModeDataCaption()), Task::ClearChanges, 0, OnlyChanges(changes, [&](const TransferObserver& observer) {
                    return transfer::ClearModeDataChanges(tools.receiver, mode.mode, observer);
                }));
        return SayCommands(tools, Finish(tools, result), changes);
    }
    const std::vector<transfer::PlannedWrite> writes = transfer::ModeDataClearWrites(mode.mode);
    return Finish(tools, Run(tools, Utf8(transfer::text::ClearModeDataCaption()), Task::Clear, static_cast<int>(writes.size()),
                             [&](const TransferObserver& observer) {
                                 return transfer::ClearModeData(tools.receiver, mode.mode, tools.last, observer);
                             },
                             ClearPlan(transfer::Sending::Exchange, writes)));
}

}  // namespace starbridge::cli
