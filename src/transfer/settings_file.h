// Settings files: the learned codes of all 64 key slots, saved, restored and cleared.
//
// A settings file is 128 bytes without header: the customer codes of slots 0..63, then their
// data codes. Every command goes through SendCommand. Progress shows on strip A.
#pragma once

#include <QString>

#include "progress.h"
#include "protocol/command_port.h"
#include "system_path.h"
#include "transfer_result.h"

namespace starbridge::transfer {

inline constexpr int SettingsFileSize = 2 * KeyCount;

// Reads every slot's code into the file at `path` (already named by the save rule).
TransferResult ExportSettings(CommandPort& port, const SystemPath& path, const TransferObserver& observer);
// Writes a 128-byte file back, one byte per command. Its customer-code half takes part in the
// bulk painting rule and so moves `last`.
TransferResult ImportSettings(CommandPort& port, const SystemPath& path, LastPercentage& last,
                              const TransferObserver& observer);
// The same from a file's bytes already read, for a caller that must know which bytes it wrote.
TransferResult ImportSettingsBytes(CommandPort& port, const QByteArray& file, LastPercentage& last,
                                   const TransferObserver& observer);
// Writes 255 into both halves of every slot's code.
TransferResult ClearSettings(CommandPort& port, const TransferObserver& observer);

}  // namespace starbridge::transfer
