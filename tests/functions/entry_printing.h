// How a failing comparison prints function entries.
#pragma once

#include <QString>

#include <optional>

#include "functions/function_entry.h"

namespace starbridge::functions {

inline char* toString(const FunctionEntry& e) { return qstrdup(QString::asprintf("%02x %02x", e.kind, e.code).toLatin1()); }

inline char* toString(const std::optional<FunctionEntry>& e)
{
    return e ? toString(*e) : qstrdup("nothing");
}

}  // namespace starbridge::functions
