// An import of a backup's bytes as a plan: the import's own writes run against an image of the
// receiver, so what the import leaves is known before it is sent, to compare, check or send.
#pragma once

#include <QByteArray>

#include "file_layout.h"
#include "plan.h"

namespace starbridge::transfer {

// How the import of a file of `kind` sends its commands.
Sending SendingOf(FileKind kind);

// The import of `bytes`, a file of `kind` whose length fits, into `mode` for a single-mode file.
Plan PlanImport(const memory::Image& now, FileKind kind, ModeIndex mode, const QByteArray& bytes);

}  // namespace starbridge::transfer
