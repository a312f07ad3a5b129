#include "mode_data.h"

#include <algorithm>
#include <utility>

#include "file_access.h"
#include "protocol/requests.h"
#include "texts.h"

namespace starbridge::transfer {

namespace {

using memory::CommandBlockSize;
using memory::FunctionBlockSize;

int FunctionBlock(ModeIndex m) { return memory::FunctionTable + FunctionBlockSize * m; }
int CommandBlock(ModeIndex m) { return memory::CommandTextArea + CommandBlockSize * m; }

// The percentages the loops show, each from how far its run has come.
int OfModeFile(int bytesDone) { return RoundHalfEven(bytesDone * 100L, ModeFileSize); }
int OfMemory(int addressReached) { return RoundHalfEven(addressReached * 100L, memory::UnusedAddress); }
int OfCommandBlock(int bytesDone) { return RoundHalfEven(bytesDone * 100L, CommandBlockSize); }

// Block sizes of the reads: the function table two bytes at a time, run-command texts four,
// the whole memory seven (a full reply).
constexpr int EntryRead = 2;
constexpr int TextRead = 4;
constexpr int FullRead = 7;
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
    const auto save = [&file](const Byte* bytes, int count) {
        return file.Write(reinterpret_cast<const char*>(bytes), count);
    };
    for (int a = FunctionBlock(m); a < FunctionBlock(m) + FunctionBlockSize; a += EntryRead) {
        if (FileProblem problem = save(run.Read(a, EntryRead), EntryRead))
            return problem;
        run.Step(OfModeFile(a + EntryRead - FunctionBlock(m)));
    }
    run.Repaint();
    for (int a = CommandBlock(m); a < CommandBlock(m) + CommandBlockSize; a += TextRead) {
        if (FileProblem problem = save(run.Read(a, TextRead), TextRead))
            return problem;
        run.Step(OfModeFile(FunctionBlockSize + a + TextRead - CommandBlock(m)));
    }
    return std::nullopt;
}

FileProblem ExportAllModes(BulkRun& run, ExportFile& file)
{
    // The last read, at 7995, reaches 8001: the file ends with the data code of key slot 0.
    for (int a = memory::FunctionTable; a < memory::UnusedAddress; a += FullRead) {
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
// `pair` gives the two bytes written at an address, the percents the step after the write there.
template <class Pair, class TablePercent, class TextPercent>
void OneModeWrites(std::vector<PlannedWrite>& writes, ModeIndex m, Pair pair, TablePercent tablePercent,
                   TextPercent textPercent)
{
    for (int a = FunctionBlock(m); a < FunctionBlock(m) + FunctionBlockSize; a += PairWrite)
        writes.push_back(PairAt(a, pair(a).first, pair(a).second, tablePercent(a)));
    bool first = true;
    for (int a = CommandBlock(m); a < CommandBlock(m) + CommandBlockSize; a += PairWrite) {
        writes.push_back(PairAt(a, pair(a).first, pair(a).second, textPercent(a)));
        writes.back().repaintBefore = std::exchange(first, false);
    }
}

}  // namespace

std::vector<PlannedWrite> ModeDataImportWrites(ModeChoice mode, const QByteArray& bytes)
{
    std::vector<PlannedWrite> writes;
    const auto at = [&bytes](int offset) { return static_cast<Byte>(bytes[offset]); };
    if (mode) {
        const ModeIndex m = *mode;
        // Offsets in the file: the function table, then the run-command area.
        const auto offsetOf = [m](int a) {
            return a < memory::CommandTextArea ? a - FunctionBlock(m) : FunctionBlockSize + a - CommandBlock(m);
        };
        const auto pair = [&](int a) { return std::pair{at(offsetOf(a)), at(offsetOf(a) + 1)}; };
        const auto percent = [&](int a) { return OfModeFile(offsetOf(a) + PairWrite); };
        OneModeWrites(writes, m, pair, percent, percent);
        return writes;
    }
    // Addresses 8000 and 8001 are never written back; a short file stops where it ends.
    const int length = std::min<int>(static_cast<int>(bytes.size()), AllModesWrittenBack);
    int offset = 0;
    for (; offset + PairWrite <= length; offset += PairWrite) {
        const int a = memory::FunctionTable + offset;
        writes.push_back(PairAt(a, at(offset), at(offset + 1), OfMemory(a + PairWrite)));
    }
    if (offset < length) {
        const int a = memory::FunctionTable + offset;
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
        OneModeWrites(
            writes, *mode, zeros, [](int a) { return OfMemory(a + PairWrite); },
            [m = *mode](int a) { return OfCommandBlock(a + PairWrite - CommandBlock(m)); });
        return writes;
    }
    for (int a = memory::FunctionTable; a < memory::UnusedAddress; a += PairWrite)
        writes.push_back(PairAt(a, 0xFF, 0xFF, OfMemory(a + PairWrite)));
    return writes;
}

bool FileLengthFits(ModeChoice mode, qint64 length)
{
    if (mode)
        return length == ModeFileSize;
    return length >= AllModesShortest && length <= AllModesLongest;
}

ImportFile CheckModeDataImport(ModeChoice mode, const QByteArray& bytes)
{
    if (!FileLengthFits(mode, bytes.size()))
        return {{}, TransferResult{Outcome::WrongLength, text::ModeDataFileMismatch}};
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
    return {Outcome::Done, text::ModeDataExported};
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
    return {Outcome::Done, text::ModeDataImported};
}

TransferResult ClearModeData(CommandPort& port, ModeChoice mode, LastPercentage& last,
                             const TransferObserver& observer)
{
    BulkRun run(port, last, observer);
    run.Start();
    run.Send(ModeDataClearWrites(mode));
    return {Outcome::Done, text::ModeDataCleared};
}

}  // namespace starbridge::transfer
