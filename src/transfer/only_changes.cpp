/*
 * Reads the receiver over every address a transfer's writes store, then sends only the writes that
 * would change a byte. BlocksCovering turns the writes into reads of up to LongestRead bytes,
 * ReadBlocks fills an image from them, and Plan::OfWrites replays the writes against that image.
 * SendPlan then sends only the writes that change something, marking the blocks they touched so
 * that ReadBackWritten rereads just those. The strip counts reads plus sent writes, and
 * ReadsProgress estimates the writes while the reads still run.
 */
#include "only_changes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "protocol/requests.h"
#include "settings_file.h"
#include "texts.h"

namespace starbridge::transfer {

namespace {

using request::LongestRead;

// A zero total counts as finished; otherwise the share rounds half to even, so 1 of 8 (12.5) gives
// 12.
int Percent(int done, int total) { return total == 0 ? 100 : RoundHalfEven(done * 100L, total); }

// The block that holds `address`, or blocks.size() when none does. Blocks are in address order
// and do not overlap.
std::size_t BlockOf(const std::vector<AreaBlock>& blocks, int address)
{
    // upper_bound finds the first block starting after `address`, so only the block before it can
    // hold the address; with blocks at 0 and 7, each of length 7, address 9 falls in block 1.
    const auto after = std::ranges::upper_bound(blocks, address, {}, &AreaBlock::address);
    if (after != blocks.begin() && address < std::prev(after)->address + std::prev(after)->length)
        return static_cast<std::size_t>(std::prev(after) - blocks.begin());
    return blocks.size();
}

void MarkWritten(std::vector<AreaBlock>& blocks, int address)
{
    // An address that no block holds is ignored.
    if (const std::size_t at = BlockOf(blocks, address); at < blocks.size())
        blocks[at].written = true;
}

// A second byte counts only when the write stores it and it lies inside memory, the same test
// Changes and BlocksCovering use.
int LastStored(const PlannedWrite& write)
{
    return write.storesSecond() && write.address + 1 < memory::Size ? write.address + 1 : write.address;
}

// While the reads run, the writes still to come are guessed from those already known: each write
// is judged once the read that holds its last byte is in, and the share of them that change
// something stands for all. A run with nothing to change so fills the strip by its reads alone.
class ReadsProgress {
public:
    // Each write is filed under the block that holds its last stored byte, since only after that
    // read can it be compared in full.
    ReadsProgress(const std::vector<AreaBlock>& blocks, const std::vector<PlannedWrite>& writes)
        : byBlock_(blocks.size()), reads_(static_cast<int>(blocks.size()))
    {
        for (const PlannedWrite& write : writes)
            if (const std::size_t at = BlockOf(blocks, LastStored(write)); at < blocks.size())
                byBlock_[at].push_back(&write);
    }

    // The percentage after `done` reads, `image` holding what they gave.
    int AfterRead(int done, const MemoryImage& image)
    {
        // `done` counts from 1, so block done-1 is the one just read; `done` must stay within
        // 1..blocks.size().
        for (const PlannedWrite* write : byBlock_[static_cast<std::size_t>(done - 1)]) {
            ++judged_;
            changing_ += Changes(image, *write) ? 1 : 0;
        }
        // With 3 of 4 judged writes changing and 20 writes in all, 15 are expected. Before any
        // write is judged, the guess is 0 and the strip counts reads alone.
        const long expected = judged_ == 0 ? 0 : std::lround(double(changing_) * TotalWrites() / judged_);
        return Percent(done, reads_ + static_cast<int>(expected));
    }

private:
    long TotalWrites() const
    {
        long total = 0;
        for (const auto& writes : byBlock_)
            total += static_cast<long>(writes.size());
        return total;
    }

    // Pointers into the constructor's `writes`, which must outlive this object.
    std::vector<std::vector<const PlannedWrite*>> byBlock_;
    int reads_;
    int judged_ = 0;
    int changing_ = 0;
};

}  // namespace

// With a LongestRead of 7, first 10 and end 25 give the blocks (10,7), (17,7) and (24,1). end <=
// first gives none.
std::vector<AreaBlock> BlocksOf(int first, int end)
{
    std::vector<AreaBlock> blocks;
    for (int a = first; a < end; a += LongestRead)
        blocks.push_back({a, std::min(LongestRead, end - a)});
    return blocks;
}

std::vector<AreaBlock> BlocksCovering(const std::vector<PlannedWrite>& writes)
{
    AddressSet stored;
    for (const PlannedWrite& write : writes) {
        stored.set(static_cast<std::size_t>(write.address));
        if (write.storesSecond() && write.address + 1 < memory::Size)
            stored.set(static_cast<std::size_t>(write.address + 1));
    }
    return BlocksCovering(stored);
}

std::vector<AreaBlock> BlocksCovering(const AddressSet& stored)
{
    std::vector<AreaBlock> blocks;
    // Each unbroken run of set addresses is split on its own, so no read spans a gap. The blocks
    // come out in address order without overlap, as BlockOf needs.
    for (int a = 0; a < memory::Size;) {
        if (!stored.test(static_cast<std::size_t>(a))) {
            ++a;
            continue;
        }
        int end = a;
        while (end < memory::Size && stored.test(static_cast<std::size_t>(end)))
            ++end;
        const std::vector<AreaBlock> run = BlocksOf(a, end);
        blocks.insert(blocks.end(), run.begin(), run.end());
        a = end;
    }
    return blocks;
}

void ReadBlocks(CommandPort& port, Sending sending, const std::vector<AreaBlock>& blocks, MemoryImage& image,
                const std::function<void()>& done)
{
    for (const AreaBlock& block : blocks) {
        // The range is inclusive, so the last address is address+length-1.
        request::ReadMemory(port.commandReport(), block.address, block.address + block.length - 1, LongestRead);
        if (sending == Sending::WithDiscovery)
            port.SendCommand();
        else
            port.Exchange();
        const Report& reply = port.replyReport();
        // The reply's data starts at byte 1; its block.length bytes land at the block's own
        // addresses in `image`.
        std::copy_n(reply.begin() + 1, block.length, image.begin() + block.address);
        if (done)
            done();
    }
}

bool Changes(const MemoryImage& image, const PlannedWrite& write)
{
    const auto at = [&image](int a) { return image[static_cast<std::size_t>(a)]; };
    if (at(write.address) != write.first)
        return true;
    // The second byte is compared only when the write stores it and it lies inside memory.
    return write.storesSecond() && write.address + 1 < memory::Size && at(write.address + 1) != write.second;
}

ChangesRun SendChanges(CommandPort& port, Sending sending, Strip stripChoice, const std::vector<PlannedWrite>& writes,
                       const ProgressCallback& progress)
{
    StripProgress strip(stripChoice, progress);
    strip.Clear(true);
    ChangesRun run;
    run.blocks = BlocksCovering(writes);
    const int reads = static_cast<int>(run.blocks.size());
    // Only the block addresses are filled from the receiver, and those are the only bytes the
    // writes compare.
    memory::Image now;
    ReadsProgress guess(run.blocks, writes);
    ReadBlocks(port, sending, run.blocks, now.bytes(), [&] {
        ++run.reads;
        strip.Show(guess.AfterRead(run.reads, now.bytes()), true);
    });
    // Kept so that ReadBackWritten can give unwritten blocks as they were read.
    run.before = now.bytes();

    // The writes are replayed in order against the read image, so a write that repeats a byte an
    // earlier write set is judged against that earlier result.
    const Plan plan = Plan::OfWrites(now, sending, writes);
    // The known count of changing writes replaces the guess, and showing here corrects the strip
    // before any write is sent.
    const int total = reads + plan.changingWrites();
    strip.Show(Percent(run.reads, total), true);
    SendPlan(port, plan, Sends::ChangingWrites, [&](const PlannedCommand& write) {
        ++run.writes;
        // Both bytes a sent write stores are read again by --verify, changed or not.
        const int address = request::CommandAddress(write.bytes);
        // Both stored bytes mark their blocks, since the second may fall in the next block.
        MarkWritten(run.blocks, address);
        if (request::StoresSecondByte(write.bytes[6]))
            MarkWritten(run.blocks, address + 1);
        strip.Show(Percent(run.reads + run.writes, total), true);
    });
    return run;
}

MemoryImage ReadBackWritten(CommandPort& port, Sending sending, const ChangesRun& run, Strip stripChoice,
                            const ProgressCallback& progress)
{
    StripProgress strip(stripChoice, progress);
    strip.Clear(true);
    std::vector<AreaBlock> written;
    // Only blocks that a sent write touched are read again.
    std::ranges::copy_if(run.blocks, std::back_inserter(written), &AreaBlock::written);
    MemoryImage held = run.before;
    int done = 0;
    ReadBlocks(port, sending, written, held, [&] {
        ++done;
        strip.Show(Percent(done, static_cast<int>(written.size())), true);
    });
    return held;
}

namespace {

ChangesTransfer Run(CommandPort& port, Sending sending, Strip strip, const std::vector<PlannedWrite>& writes,
                    const TransferObserver& observer, const QString& closing)
{
    // Called before anything is sent.
    if (observer.ready)
        observer.ready();
    // The writes first: GCC 12 destroys an already built member of a braced result twice when a
    // later one throws, and a stopped transfer throws.
    ChangesRun run = SendChanges(port, sending, strip, writes, observer.progress);
    return {{Outcome::Done, closing}, std::move(run)};
}

}  // namespace

ChangesTransfer ImportSettingsChanges(CommandPort& port, const QByteArray& bytes, const TransferObserver& observer)
{
    const ImportFile file = CheckSettingsImport(bytes);
    // A refused input returns with an empty run: nothing is sent and `ready` is not called.
    if (file.refusal)
        return {*file.refusal, {}};
    // Settings travel with discovery before each command and show on strip A.
    return Run(port, Sending::WithDiscovery, Strip::A, SettingsImportWrites(file.bytes), observer,
               text::SettingsImported());
}

ChangesTransfer ClearSettingsChanges(CommandPort& port, const TransferObserver& observer)
{
    return Run(port, Sending::WithDiscovery, Strip::A, SettingsClearWrites(), observer, text::SettingsCleared());
}

ChangesTransfer ImportModeDataChanges(CommandPort& port, ModeChoice mode, const QByteArray& bytes,
                                      const TransferObserver& observer)
{
    const ImportFile file = CheckModeDataImport(mode, bytes);
    if (file.refusal)
        return {*file.refusal, {}};
    // Mode data travels on the latest discovery's link and shows on strip B.
    return Run(port, Sending::Exchange, Strip::B, ModeDataImportWrites(mode, file.bytes), observer,
               text::ModeDataImported());
}

ChangesTransfer ClearModeDataChanges(CommandPort& port, ModeChoice mode, const TransferObserver& observer)
{
    return Run(port, Sending::Exchange, Strip::B, ModeDataClearWrites(mode), observer, text::ModeDataCleared());
}

}  // namespace starbridge::transfer
