// --verify: the receiver read back after an import, the way an export reads it, and every
// address where it differs from the file.
#pragma once

#include <QByteArray>

#include "commands.h"
#include "file_layout.h"
#include "transfer/mode_data.h"

namespace starbridge::cli {

// `written` holds the very bytes the import just wrote. The status: done when the receiver holds
// every byte of them, receiver failed when some address differs or fewer bytes came back than
// were written.
int VerifyImport(Tools& tools, FileKind kind, transfer::ModeChoice mode, const QByteArray& written);

}  // namespace starbridge::cli
