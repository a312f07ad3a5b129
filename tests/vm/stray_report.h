// The input report the receiver sends unasked when told to: the answer to a learn command that
// nobody waits for any more. No read of the checks can return these bytes.
#pragma once

#include "protocol/report.h"

namespace starbridge::vmtest {

inline constexpr Report StrayReport = {CommandReportId, 0x20, 0x31, 0x55, 0xAA, 0xBB, 0xCC, 0xDD};

}  // namespace starbridge::vmtest
