// The name a file is saved under.
#pragma once

#include <QString>

namespace starbridge::transfer {

inline const QString BinExtension = QStringLiteral(".bin");

// A name whose full path holds ".bin" nowhere (case counts) gets ".bin" appended; "a.BIN"
// becomes "a.BIN.bin" and "a.bin.txt" stays as it is.
QString WithBinExtension(const QString& chosen);

}  // namespace starbridge::transfer
