// The six transfers: learned codes and function data, exported, imported and cleared by the
// window's own transfer code, so files and commands are the window's byte for byte.
#include <functional>
#include <optional>

#include "arguments.h"
#include "commands.h"
#include "messages/exit_status.h"
#include "interrupt.h"
#include "transfer/file_access.h"
#include "transfer/mode_data.h"
#include "transfer/only_changes.h"
#include "transfer/settings_file.h"
#include "transfer/texts.h"
#include "verify.h"

namespace starbridge::cli {

namespace {

using transfer::TransferObserver;
using transfer::TransferResult;

std::string Utf8(const QString& text) { return text.toStdString(); }

// A file operand, its bytes used exactly as the shell passed them.
transfer::SystemPath Named(const std::string& path) { return transfer::SystemPath::FromBytes(path); }

std::string SizeOf(const std::string& path) { return std::to_string(Named(path).size().value_or(0)); }

// What a transfer that ends early leaves behind.
enum class Leaves { NoFile, NothingWritten, PartlyWritten, PartlyCleared };

std::string LeftText(Leaves leaves)
{
    switch (leaves) {
    case Leaves::NoFile: return "没有写入文件，原有的文件没有改动。";
    case Leaves::NothingWritten: return "接收器中没有写入任何内容。";
    case Leaves::PartlyWritten: return "文件只有一部分写入了接收器。";
    case Leaves::PartlyCleared: break;
    }
    return "接收器只清除了一部分。";
}

// Runs one transfer with a progress bar; Ctrl-C stops it after the command under way. A receiver
// lost on the way ends the program with its own message; what the transfer left is said after it.
TransferResult Run(Tools& tools, const std::string& label, Leaves leaves,
                   const std::function<TransferResult(const TransferObserver&)>& transfer)
{
    tools.leftIfEnded = LeftText(leaves);
    Console::ProgressBar bar(tools.console, label);
    TransferObserver observer;
    observer.progress = [&bar](const transfer::ProgressUpdate& update) {
        bar.Show(update);
        StopIfInterrupted();
    };
    observer.waiting = StopIfInterrupted;
    TransferResult result = transfer(observer);
    tools.leftIfEnded.clear();
    return result;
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

int Stop(Tools& tools, Leaves leaves)
{
    tools.console.Tell("已中断：" + LeftText(leaves));
    return ExitInterrupted;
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
    if (tools.console.Confirm("“" + path + "”" + Utf8(transfer::text::OverwriteQuestion)))
        return true;
    tools.console.Tell("没有覆盖“" + path + "”，什么也没有做（加 --yes 不再询问）。");
    return false;
}

bool MayClear(const Invocation& invocation, Tools& tools, const QString& question)
{
    if (invocation.has("yes") || tools.console.Confirm(Utf8(question)))
        return true;
    tools.console.Tell("没有清除任何内容（加 --yes 不再询问）。");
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
        tools.console.Print("读取 " + std::to_string(run.reads) + " 次，写入 " + std::to_string(run.writes) +
                            " 次：只写入了与接收器不同的内容。");
    return status;
}

std::string LengthHint(const std::string& path, transfer::ModeChoice mode)
{
    const std::string has = "“" + path + "”有 " + SizeOf(path) + " 字节";
    if (mode)
        return has + "；加 --mode 时应为 960 字节的单模式数据文件（所有模式的数据文件请不加 --mode）。";
    return has + "；不加 --mode 时应为 7930 至 7940 字节的所有模式数据文件（960 字节的单模式文件请加 --mode N）。";
}

}  // namespace

int RunExportCodes(const Invocation& invocation, Tools& tools)
{
    const std::string& path = invocation.operands.front();
    if (!MayWrite(invocation, tools, path))
        return ExitNotDone;
    try {
        return Finish(tools, Run(tools, Utf8(transfer::text::ExportSettingsCaption), Leaves::NoFile, [&](const TransferObserver& observer) {
                          return transfer::ExportSettings(tools.receiver, Named(path), observer);
                      }));
    } catch (const link::Cancelled&) {
        return Stop(tools, Leaves::NoFile);
    }
}

int RunImportCodes(const Invocation& invocation, Tools& tools)
{
    const std::string& path = invocation.operands.front();
    std::optional<QByteArray> file;
    const bool onlyChanges = invocation.has("only-changes");
    transfer::ChangesRun changes;
    int status = ExitDone;
    bool sending = false;
    try {
        file = ReadImportFile(tools, path, transfer::SettingsFileSize + 1);
        if (!file)
            return ExitFileFailed;
        const auto import = onlyChanges ? OnlyChanges(changes,
                                                      [&](const TransferObserver& observer) {
                                                          return transfer::ImportSettingsChanges(tools.receiver, *file,
                                                                                                 observer);
                                                      })
                                        : [&](const TransferObserver& observer) {
                                              return transfer::ImportSettingsBytes(tools.receiver, *file, tools.last,
                                                                                   observer);
                                          };
        const TransferResult result = Run(tools, Utf8(transfer::text::ImportSettingsCaption), Leaves::PartlyWritten, [&](TransferObserver observer) {
            observer.ready = [&sending] { sending = true; };
            return import(observer);
        });
        const std::string hint = "“" + path + "”有 " + SizeOf(path) + " 字节；设定文件应为 128 字节。";
        status = Finish(tools, result, hint);
    } catch (const link::Cancelled&) {
        return Stop(tools, sending ? Leaves::PartlyWritten : Leaves::NothingWritten);
    }
    if (onlyChanges)
        SayCommands(tools, status, changes);
    if (status != ExitDone || !invocation.has("verify"))
        return status;
    if (onlyChanges)
        return VerifyWrittenBlocks(tools, transfer::FileKind::Settings, std::nullopt, *file, changes);
    return VerifyImport(tools, transfer::FileKind::Settings, std::nullopt, *file);
}

int RunClearCodes(const Invocation& invocation, Tools& tools)
{
    if (!MayClear(invocation, tools, transfer::text::ClearSettingsQuestion))
        return ExitNotDone;
    try {
        if (invocation.has("only-changes")) {
            transfer::ChangesRun changes;
            const TransferResult result =
                Run(tools, Utf8(transfer::text::ClearSettingsCaption), Leaves::PartlyCleared, OnlyChanges(changes, [&](const TransferObserver& observer) {
                        return transfer::ClearSettingsChanges(tools.receiver, observer);
                    }));
            return SayCommands(tools, Finish(tools, result), changes);
        }
        return Finish(tools, Run(tools, Utf8(transfer::text::ClearSettingsCaption), Leaves::PartlyCleared, [&](const TransferObserver& observer) {
                          return transfer::ClearSettings(tools.receiver, observer);
                      }));
    } catch (const link::Cancelled&) {
        return Stop(tools, Leaves::PartlyCleared);
    }
}

int RunExportData(const Invocation& invocation, Tools& tools)
{
    const ModeOption mode = ReadModeOption(invocation);
    if (!mode.problem.empty())
        return BadUsage(tools.console, invocation.command, mode.problem);
    const std::string& path = invocation.operands.front();
    if (!MayWrite(invocation, tools, path))
        return ExitNotDone;
    try {
        return Finish(tools, Run(tools, Utf8(transfer::text::ExportModeDataCaption), Leaves::NoFile, [&](const TransferObserver& observer) {
                          return transfer::ExportModeData(tools.receiver, mode.mode, Named(path),
                                                          tools.last, observer);
                      }));
    } catch (const link::Cancelled&) {
        return Stop(tools, Leaves::NoFile);
    }
}

int RunImportData(const Invocation& invocation, Tools& tools)
{
    const ModeOption mode = ReadModeOption(invocation);
    if (!mode.problem.empty())
        return BadUsage(tools.console, invocation.command, mode.problem);
    const std::string& path = invocation.operands.front();
    std::optional<QByteArray> file;
    const bool onlyChanges = invocation.has("only-changes");
    transfer::ChangesRun changes;
    int status = ExitDone;
    bool sending = false;
    try {
        file = ReadImportFile(tools, path, transfer::AllModesLongest + 1);
        if (!file)
            return ExitFileFailed;
        const auto import = onlyChanges ? OnlyChanges(changes,
                                                      [&](const TransferObserver& observer) {
                                                          return transfer::ImportModeDataChanges(
                                                              tools.receiver, mode.mode, *file, observer);
                                                      })
                                        : [&](const TransferObserver& observer) {
                                              return transfer::ImportModeDataBytes(tools.receiver, mode.mode, *file,
                                                                                   tools.last, observer);
                                          };
        const TransferResult result = Run(tools, Utf8(transfer::text::ImportModeDataCaption), Leaves::PartlyWritten, [&](TransferObserver observer) {
            observer.ready = [&sending] { sending = true; };
            return import(observer);
        });
        status = Finish(tools, result, LengthHint(path, mode.mode));
    } catch (const link::Cancelled&) {
        return Stop(tools, sending ? Leaves::PartlyWritten : Leaves::NothingWritten);
    }
    if (onlyChanges)
        SayCommands(tools, status, changes);
    if (status != ExitDone || !invocation.has("verify"))
        return status;
    const transfer::FileKind kind = mode.mode ? transfer::FileKind::OneMode : transfer::FileKind::AllModes;
    if (onlyChanges)
        return VerifyWrittenBlocks(tools, kind, mode.mode, *file, changes);
    return VerifyImport(tools, kind, mode.mode, *file);
}

int RunClearData(const Invocation& invocation, Tools& tools)
{
    const ModeOption mode = ReadModeOption(invocation);
    if (!mode.problem.empty())
        return BadUsage(tools.console, invocation.command, mode.problem);
    if (!MayClear(invocation, tools, transfer::text::ClearModeDataQuestion))
        return ExitNotDone;
    try {
        if (invocation.has("only-changes")) {
            transfer::ChangesRun changes;
            const TransferResult result =
                Run(tools, Utf8(transfer::text::ClearModeDataCaption), Leaves::PartlyCleared, OnlyChanges(changes, [&](const TransferObserver& observer) {
                        return transfer::ClearModeDataChanges(tools.receiver, mode.mode, observer);
                    }));
            return SayCommands(tools, Finish(tools, result), changes);
        }
        return Finish(tools, Run(tools, Utf8(transfer::text::ClearModeDataCaption), Leaves::PartlyCleared, [&](const TransferObserver& observer) {
                          return transfer::ClearModeData(tools.receiver, mode.mode, tools.last, observer);
                      }));
    } catch (const link::Cancelled&) {
        return Stop(tools, Leaves::PartlyCleared);
    }
}

}  // namespace starbridge::cli
