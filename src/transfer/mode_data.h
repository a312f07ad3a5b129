// Receiver data by mode: the function tables and run-command areas of one mode or of all eight,
// exported to a data file, imported from one, or cleared.
//
// Every command goes through Exchange, on the link the latest discovery opened, and every one
// of them takes part in the bulk painting rule. Progress shows on strip B.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "file_layout.h"
#include "planned_write.h"
#include "progress.h"
#include "protocol/command_port.h"
#include "protocol/memory_map.h"
#include "system_path.h"
#include "transfer_result.h"

namespace starbridge::transfer {

TransferResult ExportModeData(CommandPort& port, ModeChoice mode, const SystemPath& path, LastPercentage& last,
                              const TransferObserver& observer);
// An all-modes file shorter than 7936 bytes is written as far as it goes: every whole pair of
// bytes, then a lone last byte on its own. Nothing past its end is written.
TransferResult ImportModeData(CommandPort& port, ModeChoice mode, const SystemPath& path, LastPercentage& last,
                              const TransferObserver& observer);
// The same from a file's bytes already read, for a caller that must know which bytes it wrote.
TransferResult ImportModeDataBytes(CommandPort& port, ModeChoice mode, const QByteArray& file, LastPercentage& last,
                                   const TransferObserver& observer);
// One mode is cleared to 0x00, all modes to 0xFF.
TransferResult ClearModeData(CommandPort& port, ModeChoice mode, LastPercentage& last,
                             const TransferObserver& observer);

// The file ImportModeData writes, read and checked as it reads and checks it.
ImportFile ReadModeDataImport(ModeChoice mode, const SystemPath& path, const std::function<void()>& waiting = {});
// A file's bytes already read, checked as ImportModeData checks them.
ImportFile CheckModeDataImport(ModeChoice mode, const QByteArray& bytes);

// The writes of those two, in the order they are sent; `bytes` is a file whose length fits.
std::vector<PlannedWrite> ModeDataImportWrites(ModeChoice mode, const QByteArray& bytes);
std::vector<PlannedWrite> ModeDataClearWrites(ModeChoice mode);

}  // namespace starbridge::transfer
