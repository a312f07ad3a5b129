// Report lengths read from a HID report descriptor, the way the platform counts them:
// the longest report of its direction in bytes, plus one for the report ID byte.
#pragma once

#include <cstddef>
#include <vector>

#include "protocol/report.h"

namespace starbridge::link {

struct ReportLengths {
    int input = 0;   // 0 when the descriptor declares no such report
    int output = 0;
};

ReportLengths ParseReportLengths(const std::vector<Byte>& descriptor);

}  // namespace starbridge::link
