// --verify: the receiver read back after an import, the way an export reads it, and every
// address where it differs from the file.
#pragma once

#include <QByteArray>

#include "commands.h"
#include "file_layout.h"
#include "transfer/mode_data.h"

namespace starbridge::cli {

// `written` is the file that was just imported. The status: done when the receiver holds every
// byte of it, receiver failed when some address differs.
int VerifyImport(Tools& tools, FileKind kind, transfer::ModeChoice mode, const QByteArray& written);

}  // namespace starbridge::cli
