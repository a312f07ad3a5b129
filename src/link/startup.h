// The receiver side of start-up: the probe, which is the first discovery, then the
// single-instance test. Either can end the program.
#pragma once

#include "report_exchange.h"
#include "single_instance.h"

namespace starbridge::link {

void RunStartupProbe(ReportExchange& exchange);
void RequireSingleInstance(SingleInstance& instance, const EndProgramFn& end);

}  // namespace starbridge::link
