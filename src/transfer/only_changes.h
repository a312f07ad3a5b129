// Imports and clears that send only what the receiver does not hold yet. The area the full
// transfer writes is read first, seven bytes a read; then the full transfer's writes are sent in
// their order, leaving out every one whose bytes the receiver already holds. The receiver ends
// byte for byte as after the full transfer, in a fraction of the commands when little differs.
#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "mode_data.h"
#include "plan.h"
#include "planned_write.h"
#include "progress.h"
#include "protocol/memory_image.h"
#include "transfer_result.h"

namespace starbridge::transfer {

using MemoryImage = memory::Bytes;

// One read: up to seven bytes from `address`.
struct AreaBlock {
    int address = 0;
    int length = 0;
    bool written = false;  // a write of the run stored a byte in it
};

// The reads that cover addresses first..end-1, seven bytes each, in address order.
std::vector<AreaBlock> BlocksOf(int first, int end);

// The reads that cover every address of the set: each run of such addresses in blocks of seven.
std::vector<AreaBlock> BlocksCovering(const AddressSet& addresses);
// Those that cover every address `writes` store.
std::vector<AreaBlock> BlocksCovering(const std::vector<PlannedWrite>& writes);

// Sends the reads in order and keeps what they give in `image`; `done` hears after each read.
void ReadBlocks(CommandPort& port, Sending sending, const std::vector<AreaBlock>& blocks, MemoryImage& image,
                const std::function<void()>& done = {});

// Whether `write` stores a byte that `image` does not hold.
bool Changes(const MemoryImage& image, const PlannedWrite& write);

struct ChangesRun {
    MemoryImage before{};            // the receiver over the blocks, as read before writing
    std::vector<AreaBlock> blocks;   // the reads, marked where a write went
    int reads = 0;
    int writes = 0;
};

// Reads the area `writes` cover, then sends those of them that change something; `planned`
// hears the plan in between. The progress counts reads and writes: while the reads run, it
// guesses the writes from the share of those already known to change something.
ChangesRun SendChanges(CommandPort& port, Sending sending, Strip strip, const std::vector<PlannedWrite>& writes,
                       const ProgressCallback& progress, const std::function<void(const Plan&)>& planned = {});

// What the receiver holds after `run`: the written blocks read again, the others as read before.
MemoryImage ReadBackWritten(CommandPort& port, Sending sending, const ChangesRun& run, Strip strip,
                            const ProgressCallback& progress);

// The four transfers that take it: the same refusals and closing texts as the full ones. An
// import takes the file's bytes already read.
struct ChangesTransfer {
    TransferResult result;
    ChangesRun run;
};
ChangesTransfer ImportSettingsChanges(CommandPort& port, const QByteArray& bytes, const TransferObserver& observer);
ChangesTransfer ClearSettingsChanges(CommandPort& port, const TransferObserver& observer);
ChangesTransfer ImportModeDataChanges(CommandPort& port, ModeChoice mode, const QByteArray& bytes,
                                      const TransferObserver& observer);
ChangesTransfer ClearModeDataChanges(CommandPort& port, ModeChoice mode, const TransferObserver& observer);

}  // namespace starbridge::transfer
