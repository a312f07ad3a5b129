#include "mode_data.h"

#include <algorithm>
#include <utility>

#include "file_access.h"
#include "protocol/requests.h"
#include "texts.h"

namespace starbridge::transfer {

namespace {

// The percentages the loops show, each from how far its run has come.
int OfModeFile(int bytesDone) { return RoundHalfEven(bytesDone * 100L, ModeFileSize); }
int OfMemory(int addressReached) { return RoundHalfEven(addressReached * 100L, memory::UnusedAddress); }
int OfCommandBlock(int bytesDone) { return RoundHalfEven(bytesDone * 100L, memory::CommandBlockSize); }

// Block sizes of the reads: the function table two bytes at a time, run-command texts four,
// the whole memory a full reply at a time.
constexpr int EntryRead = 2;
constexpr int TextRead = 4;
constexpr int FullRead = request::LongestRead;
constexpr int PairWrite = 2;

// One bulk run on strip B: every command is followed by a step of the painting rule.
class BulkRun {
public:
    BulkRun(CommandPort& port, LastPercentage& last, const TransferObserver& observer)
        : port_(port), last_(last), observer_(observer), strip_(Strip::B, observer.progress)
    {
    }

    // The file is ready: the window resets, the strip goes out and is painted so.
    void Start()
    {
        if (observer_.ready)
            observer_.ready();
        strip_.Clear(true);
    }

    // Reads `length` bytes from `address`; the reply holds them from byte 1.
    const Byte* Read(int address, int length)
    {
        request::ReadBlock(port_.commandReport(), address, length);
        port_.Exchange();
        return &port_.replyReport()[1];
    }
    void Send(const std::vector<PlannedWrite>& writes) { SendAll(port_, Sending::Exchange, writes, strip_, last_); }

    void Step(int percentage) { strip_.ShowBulk(percentage, last_); }
    void Repaint() { strip_.Repaint(); }

private:
    CommandPort& port_;
    LastPercentage& last_;
    const TransferObserver& observer_;
    StripProgress strip_;
};

FileProblem ExportOneMode(BulkRun& run, ExportFile& file, ModeIndex m)
{
    for (const FileArea& area : AreasOf(FileKind::OneMode, m)) {
        // The function table comes first; the run-command area starts on a freshly painted strip.
        const bool table = area.offset == 0;
        const int read = table ? EntryRead : TextRead;
        if (!table)
            run.Repaint();
        for (int o = 0; o < area.length; o += read) {
            if (FileProblem problem = file.Write(reinterpret_cast<const char*>(run.Read(area.address + o, read)), read))
                return problem;
            run.Step(OfModeFile(area.offset + o + read));
        }
    }
    return std::nullopt;
}

FileProblem ExportAllModes(BulkRun& run, ExportFile& file)
{
    // The last read, at 7995, reaches 8001: the file ends with the data code of key slot 0.
    const int first = AddressOfOffset(FileKind::AllModes, 0, 0);
    for (int a = first; a < first + AllModesWrittenBack; a += FullRead) {
        if (FileProblem problem = file.Write(reinterpret_cast<const char*>(run.Read(a, FullRead)), FullRead))
            return problem;
        run.Step(OfMemory(a + FullRead));
    }
    return std::nullopt;
}

PlannedWrite PairAt(int address, Byte first, Byte second, int percentage)
{
    return {address, first, second, request::BothBytes, false, PlannedWrite::Step::Bulk, percentage, false};
}

// One mode: its function table, then its run-command area, the strip repainted between them.
// `pair` gives the two bytes written from a file offset; `percent` the step after the write, from
// the area and the offset within it.
template <class Pair, class Percent>
void OneModeWrites(std::vector<PlannedWrite>& writes, ModeIndex m, Pair pair, Percent percent)
{
    writes.reserve(ModeFileSize / PairWrite);
    for (const FileArea& area : AreasOf(FileKind::OneMode, m)) {
        for (int o = 0; o < area.length; o += PairWrite) {
            const auto [first, second] = pair(area.offset + o);
            writes.push_back(PairAt(area.address + o, first, second, percent(area, o)));
            writes.back().repaintBefore = area.offset > 0 && o == 0;
        }
    }
}

}  // namespace

std::vector<PlannedWrite> ModeDataImportWrites(ModeChoice mode, const QByteArray& bytes)
{
    std::vector<PlannedWrite> writes;
    const auto at = [&bytes](int offset) { return static_cast<Byte>(bytes[offset]); };
    if (mode) {
        const auto pair = [&](int offset) { return std::pair{at(offset), at(offset + 1)}; };
        const auto percent = [](const FileArea& area, int o) { return OfModeFile(area.offset + o + PairWrite); };
        OneModeWrites(writes, *mode, pair, percent);
        return writes;
    }
    // Addresses 8000 and 8001 are never written back; a short file stops where it ends.
    const int length = std::min<int>(static_cast<int>(bytes.size()), AllModesWrittenBack);
    writes.reserve(static_cast<std::size_t>((length + 1) / PairWrite));
    int offset = 0;
    for (; offset + PairWrite <= length; offset += PairWrite) {
        const int a = AddressOfOffset(FileKind::AllModes, 0, offset);
        writes.push_back(PairAt(a, at(offset), at(offset + 1), OfMemory(a + PairWrite)));
    }
    if (offset < length) {
        const int a = AddressOfOffset(FileKind::AllModes, 0, offset);
        writes.push_back(PairAt(a, at(offset), 0, OfMemory(a + PairWrite)));
        writes.back().width = request::FirstByteOnly;
    }
    return writes;
}

std::vector<PlannedWrite> ModeDataClearWrites(ModeChoice mode)
{
    std::vector<PlannedWrite> writes;
    if (mode) {
        // The function table's phase shows the whole memory's percentage, so only the first cells
        // light up before the run-command area starts again from 0.
        const auto zeros = [](int) { return std::pair<Byte, Byte>{0x00, 0x00}; };
        const auto percent = [](const FileArea& area, int o) {
            return area.offset == 0 ? OfMemory(area.address + o + PairWrite) : OfCommandBlock(o + PairWrite);
        };
        OneModeWrites(writes, *mode, zeros, percent);
        return writes;
    }
    writes.reserve(AllModesWrittenBack / PairWrite);
    for (int a = memory::FunctionTable; a < memory::UnusedAddress; a += PairWrite)
        writes.push_back(PairAt(a, 0xFF, 0xFF, OfMemory(a + PairWrite)));
    return writes;
}

ImportFile CheckModeDataImport(ModeChoice mode, const QByteArray& bytes)
{
    if (!FileLengthFits(mode, bytes.size()))
        return {{}, TransferResult{Outcome::WrongLength, text::ModeDataFileMismatch()}};
    return {bytes, std::nullopt};
}

ImportFile ReadModeDataImport(ModeChoice mode, const SystemPath& path, const std::function<void()>& waiting)
{
    FileContents file = ReadWholeFile(path, AllModesLongest + 1, waiting);
    if (file.problem)
        return {{}, TransferResult{Outcome::FileFailed, *file.problem}};
    return CheckModeDataImport(mode, file.bytes);
}

TransferResult ExportModeData(CommandPort& port, ModeChoice mode, const SystemPath& path, LastPercentage& last,
                              const TransferObserver& observer)
{
    ExportFile file(path);
    if (FileProblem problem = file.Create())
        return {Outcome::FileFailed, *problem};
    BulkRun run(port, last, observer);
    run.Start();
    FileProblem problem = mode ? ExportOneMode(run, file, *mode) : ExportAllModes(run, file);
    if (!problem)
        problem = file.Commit();
    if (problem)
        return {Outcome::FileFailed, *problem};
    return {Outcome::Done, text::ModeDataExported()};
}

TransferResult ImportModeData(CommandPort& port, ModeChoice mode, const SystemPath& path, LastPercentage& last,
                              const TransferObserver& observer)
{
    const ImportFile file = ReadModeDataImport(mode, path, observer.waiting);
    if (file.refusal)
        return *file.refusal;
    return ImportModeDataBytes(port, mode, file.bytes, last, observer);
}

TransferResult ImportModeDataBytes(CommandPort& port, ModeChoice mode, const QByteArray& bytes, LastPercentage& last,
                                   const TransferObserver& observer)
{
    const ImportFile file = CheckModeDataImport(mode, bytes);
    if (file.refusal)
        return *file.refusal;
    BulkRun run(port, last, observer);
    run.Start();
    run.Send(ModeDataImportWrites(mode, file.bytes));
    return {Outcome::Done, text::ModeDataImported()};
}

TransferResult ClearModeData(CommandPort& port, ModeChoice mode, LastPercentage& last,
                             const TransferObserver& observer)
{
    BulkRun run(port, last, observer);
    run.Start();
    run.Send(ModeDataClearWrites(mode));
    return {Outcome::Done, text::ModeDataCleared()};
}

}  // namespace starbridge::transfer
