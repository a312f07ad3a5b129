// The writes of an import or a clear, listed before any is sent: the full transfer sends them all,
// an import of the changes only those whose bytes the receiver does not hold yet. Each write
// carries the step the full transfer's strip takes after it, so the strip fills by the percentage
// table whether the writes are listed first or sent as they are made.
#pragma once

#include <vector>

#include "progress.h"
#include "protocol/command_port.h"
#include "protocol/requests.h"

namespace starbridge::transfer {

// How the commands of a transfer travel: settings transfers with discovery before each command,
// bulk runs on the handle of the latest discovery.
enum class Sending { WithDiscovery, Exchange };

struct PlannedWrite {
    // What to paint after the write: nothing, the bulk rule, or a plain step.
    enum class Step { None, Bulk, Plain };

    int address = 0;
    Byte first = 0;
    Byte second = 0;
    Byte width = request::BothBytes;  // the WriteMemory width byte
    bool repaintBefore = false;       // a new area starts: the strip is painted before this write
    Step step = Step::None;
    int percentage = 0;
    bool repaint = false;             // a plain step paints now

    bool storesSecond() const { return request::StoresSecondByte(width); }
};

void Send(CommandPort& port, Sending sending, const PlannedWrite& write);

// The full transfer: every write in order, the strip stepping as listed.
void SendAll(CommandPort& port, Sending sending, const std::vector<PlannedWrite>& writes, StripProgress& strip,
             LastPercentage& last);

}  // namespace starbridge::transfer
