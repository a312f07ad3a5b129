// Settings files: the learned codes of all 64 key slots, saved, restored and cleared.
//
// A settings file is 128 bytes without header: the customer codes of slots 0..63, then their
// data codes. Every command goes through SendCommand. Progress shows on strip A.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "file_layout.h"
#include "planned_write.h"
#include "progress.h"
#include "protocol/command_port.h"
#include "system_path.h"
#include "transfer_result.h"

namespace starbridge::transfer {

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

// The file ImportSettings writes, read and checked as it reads and checks it; `waiting` as for
// ReadWholeFile.
ImportFile ReadSettingsImport(const SystemPath& path, const std::function<void()>& waiting = {});
// A file's bytes already read, checked as ImportSettings checks them.
ImportFile CheckSettingsImport(const QByteArray& bytes);

// The writes of those two, in the order they are sent; `bytes` is a whole 128-byte file.
std::vector<PlannedWrite> SettingsImportWrites(const QByteArray& bytes);
std::vector<PlannedWrite> SettingsClearWrites();

}  // namespace starbridge::transfer
