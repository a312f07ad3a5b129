// The three kinds of file, told apart by their length, and where each byte of them lives in the
// receiver.
#pragma once

#include <QtGlobal>
#include <optional>

#include "protocol/report.h"
#include "transfer/mode_data.h"

namespace starbridge::cli {

enum class FileKind { Settings, OneMode, AllModes };

// By length alone: 128 bytes, 960 bytes, or the 7930 to 7940 bytes an all-modes import takes.
std::optional<FileKind> KindOfLength(qint64 length);

// The receiver address of byte `offset` of a file of `kind`; `mode` counts for OneMode only.
int AddressOfOffset(FileKind kind, ModeIndex mode, int offset);

// How many leading bytes of a file of `kind` and `length` an import writes to the receiver.
int BytesWritten(FileKind kind, qint64 length);

}  // namespace starbridge::cli
