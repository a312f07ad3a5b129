// What backup_file and backup_import read of their input: the file's bytes, and the mode a
// one-mode file is shown and imported as.
#pragma once

#include <QByteArray>

#include "checks.h"
#include "protocol/report.h"

namespace starbridge::fuzz {

inline QByteArray FileOf(Input input)
{
    return QByteArray(reinterpret_cast<const char*>(input.data()), static_cast<qsizetype>(input.size()));
}

// Any mode will do; the last byte picks it.
inline ModeIndex ModeOf(Input input) { return input.empty() ? 0 : input.back() % ModeCount; }

inline Byte At(const QByteArray& bytes, int offset) { return static_cast<Byte>(bytes[offset]); }

}  // namespace starbridge::fuzz
