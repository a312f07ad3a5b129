// --verify: the receiver read back after an import, the way an export reads it, and every
// address where it differs from the file.
#pragma once

#include <QByteArray>

#include "commands.h"
#include "transfer/file_layout.h"
#include "transfer/mode_data.h"
#include "transfer/only_changes.h"

namespace starbridge::cli {

// `written` holds the very bytes the import just wrote. The status: done when the receiver holds
// every byte of them, receiver failed when some address differs or fewer bytes came back than
// were written.
int VerifyImport(Tools& tools, transfer::FileKind kind, transfer::ModeChoice mode, const QByteArray& written);

// The same after an import of the changes only: only the blocks `run` wrote are read again.
int VerifyWrittenBlocks(Tools& tools, transfer::FileKind kind, transfer::ModeChoice mode, const QByteArray& written,
                        const transfer::ChangesRun& run);

// Every address where `back`, the receiver read back in the file's order, differs from `written`.
int CompareWithFile(Tools& tools, transfer::FileKind kind, transfer::ModeChoice mode, const QByteArray& written,
                    const QByteArray& back);

}  // namespace starbridge::cli
