// An entry as a JSON file. The bytes are kept in runs of consecutive addresses, each run's
// before and after bytes as hexadecimal text, so that a whole import stays a small file.
#pragma once

#include <QByteArray>

#include <optional>

#include "entry.h"

namespace starbridge::history {

QByteArray EntryToJson(const Entry& entry);
// Nothing when `json` is not an entry (a damaged or foreign file); the name is left empty.
std::optional<Entry> EntryFromJson(const QByteArray& json);

}  // namespace starbridge::history
