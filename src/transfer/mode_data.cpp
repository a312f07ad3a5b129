#include "mode_data.h"

#include <algorithm>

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
    void WritePair(int address, Byte first, Byte second)
    {
        request::WriteBlock(port_.commandReport(), address, first, second);
        port_.Exchange();
    }
    void WriteLoneByte(int address, Byte value)
    {
        request::WriteMemory(port_.commandReport(), address, value, 0, request::FirstByteOnly);
        port_.Exchange();
    }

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

void ImportOneMode(BulkRun& run, const QByteArray& bytes, ModeIndex m)
{
    const auto at = [&bytes](int offset) { return static_cast<Byte>(bytes[offset]); };
    for (int a = FunctionBlock(m); a < FunctionBlock(m) + FunctionBlockSize; a += PairWrite) {
        const int offset = a - FunctionBlock(m);
        run.WritePair(a, at(offset), at(offset + 1));
        run.Step(OfModeFile(offset + PairWrite));
    }
    run.Repaint();
    for (int a = CommandBlock(m); a < CommandBlock(m) + CommandBlockSize; a += PairWrite) {
        const int offset = FunctionBlockSize + a - CommandBlock(m);
        run.WritePair(a, at(offset), at(offset + 1));
        run.Step(OfModeFile(offset + PairWrite));
    }
}

void ImportAllModes(BulkRun& run, const QByteArray& bytes)
{
    // Addresses 8000 and 8001 are never written back; a short file stops where it ends.
    const int length = std::min<int>(static_cast<int>(bytes.size()), AllModesWrittenBack);
    const auto at = [&bytes](int offset) { return static_cast<Byte>(bytes[offset]); };
    int offset = 0;
    for (; offset + PairWrite <= length; offset += PairWrite) {
        const int a = memory::FunctionTable + offset;
        run.WritePair(a, at(offset), at(offset + 1));
        run.Step(OfMemory(a + PairWrite));
    }
    if (offset < length) {
        const int a = memory::FunctionTable + offset;
        run.WriteLoneByte(a, at(offset));
        run.Step(OfMemory(a + PairWrite));
    }
}

void ClearOneMode(BulkRun& run, ModeIndex m)
{
    // The function table's phase shows the whole memory's percentage, so only the first cells
    // light up before the run-command area starts again from 0.
    for (int a = FunctionBlock(m); a < FunctionBlock(m) + FunctionBlockSize; a += PairWrite) {
        run.WritePair(a, 0x00, 0x00);
        run.Step(OfMemory(a + PairWrite));
    }
    run.Repaint();
    for (int a = CommandBlock(m); a < CommandBlock(m) + CommandBlockSize; a += PairWrite) {
        run.WritePair(a, 0x00, 0x00);
        run.Step(OfCommandBlock(a + PairWrite - CommandBlock(m)));
    }
}

void ClearAllModes(BulkRun& run)
{
    for (int a = memory::FunctionTable; a < memory::UnusedAddress; a += PairWrite) {
        run.WritePair(a, 0xFF, 0xFF);
        run.Step(OfMemory(a + PairWrite));
    }
}

}  // namespace

bool FileLengthFits(ModeChoice mode, qint64 length)
{
    if (mode)
        return length == ModeFileSize;
    return length >= AllModesShortest && length <= AllModesLongest;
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
    const FileContents file = ReadWholeFile(path, AllModesLongest + 1, observer.waiting);
    if (file.problem)
        return {Outcome::FileFailed, *file.problem};
    return ImportModeDataBytes(port, mode, file.bytes, last, observer);
}

TransferResult ImportModeDataBytes(CommandPort& port, ModeChoice mode, const QByteArray& file, LastPercentage& last,
                                   const TransferObserver& observer)
{
    if (!FileLengthFits(mode, file.size()))
        return {Outcome::WrongLength, text::ModeDataFileMismatch};
    BulkRun run(port, last, observer);
    run.Start();
    if (mode)
        ImportOneMode(run, file, *mode);
    else
        ImportAllModes(run, file);
    return {Outcome::Done, text::ModeDataImported};
}

TransferResult ClearModeData(CommandPort& port, ModeChoice mode, LastPercentage& last,
                             const TransferObserver& observer)
{
    BulkRun run(port, last, observer);
    run.Start();
    if (mode)
        ClearOneMode(run, *mode);
    else
        ClearAllModes(run);
    return {Outcome::Done, text::ModeDataCleared};
}

}  // namespace starbridge::transfer
