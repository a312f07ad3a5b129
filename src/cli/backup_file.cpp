/*
 * Reads a backup file named on the command line and tells what kind it is by its length alone. For
 * a single-mode file it also takes the mode given by --mode. Checks run in a fixed order: the read
 * itself, over-length, a length matching no kind, then --mode. Each failure is told on the console
 * first and returned as an exit status with no backup, so callers only pass the status on.
 * KindName gives each kind the name the JSON uses.
 */
#include "backup_file.h"

#include "arguments.h"
#include "commands.h"
#include "messages/exit_status.h"
#include "interrupt.h"
#include "text/translate.h"
#include "transfer/file_access.h"

namespace starbridge::cli {

std::string KindName(transfer::FileKind kind)
{
    switch (kind) {
    case transfer::FileKind::Settings: return "settings";
    case transfer::FileKind::OneMode: return "mode";
    // AllModes breaks out to the return below, so any value outside the three kinds also gives
    // "all-modes".
    case transfer::FileKind::AllModes: break;
    }
    return "all-modes";
}

BackupRead ReadBackup(Console& console, const std::string& command, const std::string& path,
                      const std::optional<std::string>& modeText)
{
    // The name's bytes as given; a pipe with no writer yet is waited for until Ctrl-C.
    const transfer::FileContents file = transfer::ReadWholeFile(transfer::SystemPath::FromBytes(path),
                                                                transfer::AllModesLongest + 1, StopIfInterrupted);
    // At most AllModesLongest + 1 bytes are read, so one byte past the longest kind is enough to
    // show a file is too long.
    if (file.problem) {
        console.Tell(file.problem->toStdString());
        return {std::nullopt, ExitFileFailed};
    }
    const std::optional<transfer::FileKind> kind = transfer::KindOfLength(file.bytes.size());
    // This check comes before the unknown-length one: a longer file read only in part has no true
    // length to report.
    if (file.bytes.size() > transfer::AllModesLongest) {
        // Only so much is read: the length of what is longer is not known.
        console.Tell(text::Fill(text::Tr("cli", "文件“%1”比任何备份文件都长（所有模式数据文件最长 %2 字节），它不是备份文件。"),
                                {path, std::to_string(transfer::AllModesLongest)}));
        return {std::nullopt, ExitFileFailed};
    }
    if (!kind) {
        console.Tell(text::Fill(text::Tr("cli", "文件“%1”的长度不对：它有 %2 字节，而设定文件是 128 字节，单模式数据文件是 "
                                                "960 字节，所有模式数据文件是 7938 字节（7930 至 7940 字节也可以导入）。"),
                                {path, std::to_string(file.bytes.size())}));
        return {std::nullopt, ExitFileFailed};
    }
    // Mode 0 is what the user calls mode 1, and stays the mode when --mode is absent.
    Backup backup{path, file.bytes, *kind, 0};
    if (modeText) {
        // --mode on a settings or all-modes file is a usage error, told with the command's help
        // hint, not a file error.
        if (*kind != transfer::FileKind::OneMode)
            return {std::nullopt, BadUsage(console, command, text::Tr("cli", "--mode 只用于 960 字节的单模式数据文件"))};
        const Read<ModeIndex> read = ReadMode(*modeText);
        if (!read.value)
            return {std::nullopt, BadUsage(console, command, read.problem)};
        backup.mode = *read.value;
    }
    return {backup, ExitDone};
}

}  // namespace starbridge::cli
