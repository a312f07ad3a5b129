// Settings files: the learned codes of all 64 key slots, saved, restored and cleared.
//
// A settings file is 128 bytes without header: the customer codes of slots 0..63, then their
// data codes. Every command goes through SendCommand. Progress shows on strip A.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "planned_write.h"
#include "progress.h"
#include "protocol/command_port.h"
#include "transfer_result.h"

namespace starbridge::transfer {

inline constexpr int SettingsFileSize = 2 * KeyCount;

// Reads every slot's code into the file at `path` (already named by the save rule).
TransferResult ExportSettings(CommandPort& port, const QString& path, const TransferObserver& observer);
// Writes a 128-byte file back, one byte per command. Its customer-code half takes part in the
// bulk painting rule and so moves `last`.
TransferResult ImportSettings(CommandPort& port, const QString& path, LastPercentage& last,
                              const TransferObserver& observer);
// Writes 255 into both halves of every slot's code.
TransferResult ClearSettings(CommandPort& port, const TransferObserver& observer);

// The file ImportSettings writes, read and checked as it reads and checks it.
ImportFile ReadSettingsImport(const QString& path);

// The writes of those two, in the order they are sent; `bytes` is a whole 128-byte file.
std::vector<PlannedWrite> SettingsImportWrites(const QByteArray& bytes);
std::vector<PlannedWrite> SettingsClearWrites();

}  // namespace starbridge::transfer
