// A backup file as `show FILE` reads it: its bytes, its kind told by its length, and for a
// single-mode file the mode it is taken to hold (--mode N, mode 1 when not given).
#pragma once

#include <QByteArray>
#include <optional>
#include <string>

#include "console.h"
#include "transfer/file_layout.h"

namespace starbridge::cli {

struct Backup {
    std::string path;
    QByteArray bytes;
    transfer::FileKind kind = transfer::FileKind::Settings;
    ModeIndex mode = 0;
};

struct BackupRead {
    std::optional<Backup> backup;
    int status = 0;  // without a backup: the exit status, the reason already told
};

// `command` names the command in a usage error; `modeText` is the value of --mode, if given,
// which only a single-mode file takes.
BackupRead ReadBackup(Console& console, const std::string& command, const std::string& path,
                      const std::optional<std::string>& modeText);

// "settings", "mode" or "all-modes", as the JSON names the kinds.
std::string KindName(transfer::FileKind kind);

}  // namespace starbridge::cli
