/*
 * Builds and runs the three settings transfers over strip A. Export reads each slot's customer
 * code, then each data code, and writes one reply byte per command to the file. Import checks a
 * file's length and turns its bytes into planned writes. Clear builds planned writes of NoCode.
 * Both import and clear are sent by SendAll with discovery. The write lists are built apart from
 * sending, so a caller can see exactly what goes out. Their percentages and every-third flags
 * drive the progress painting, and only import's customer-code half moves the caller's
 * LastPercentage.
 */
#include "settings_file.h"

#include "file_access.h"
#include "protocol/memory_map.h"
#include "protocol/requests.h"
#include "texts.h"

namespace starbridge::transfer {

namespace {

// Percent of a 128-step run after `step` steps.
int SettingsPercent(int step) { return RoundHalfEven(step * 100L, SettingsFileSize); }

// These runs paint every third step rather than by percentage.
bool EveryThird(int count) { return count % 3 == 0; }

// Calls the observer's ready callback only when one is set, before any progress is painted.
void Ready(const TransferObserver& observer)
{
    if (observer.ready)
        observer.ready();
}

}  // namespace

// File byte n goes to the settings address of offset n: the first KeyCount bytes are customer
// codes, the next KeyCount are data codes. Percentages count from 1, so the last of the 128 writes
// shows 100 * 128 / 128 = 100.
std::vector<PlannedWrite> SettingsImportWrites(const QByteArray& bytes)
{
    std::vector<PlannedWrite> writes;
    writes.reserve(2 * KeyCount);
    // There is no bounds check here: `bytes` must be a whole settings file, as CheckSettingsImport
    // ensures on the import path.
    const auto byteAt = [&bytes](int offset) { return static_cast<Byte>(bytes[offset]); };
    // The customer-code half takes part in the bulk painting rule, the data-code half paints
    // every third step.
    for (KeyIndex k = 0; k < KeyCount; ++k)
        writes.push_back({AddressOfOffset(FileKind::Settings, 0, k), byteAt(k), 0, request::FirstByteOnlyImport, false,
                          PlannedWrite::Step::Bulk, SettingsPercent(k + 1), false});
    // The every-third flag counts from this half's own start (k + 1 = 3, 6, 9 …), while the
    // percentage keeps counting from the file's start.
    for (KeyIndex k = 0; k < KeyCount; ++k)
        writes.push_back({AddressOfOffset(FileKind::Settings, 0, KeyCount + k), byteAt(KeyCount + k), 0, request::FirstByteOnlyImport, false,
                          PlannedWrite::Step::Plain, SettingsPercent(KeyCount + k + 1), EveryThird(k + 1)});
    return writes;
}

// Slots are interleaved: slot k's customer code, then its data code, both set to NoCode. Only the
// data-code writes carry a percentage and a paint flag; the customer-code writes take
// PlannedWrite's defaults.
std::vector<PlannedWrite> SettingsClearWrites()
{
    std::vector<PlannedWrite> writes;
    writes.reserve(2 * KeyCount);
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        writes.push_back({memory::CustomerCodeAddress(k), memory::NoCode, 0, request::FirstByteOnly});
        // Counted from 0, so the run ends at 98 percent, which still lights every cell.
        writes.push_back({memory::DataCodeAddress(k), memory::NoCode, 0, request::FirstByteOnly, false,
                          PlannedWrite::Step::Plain, RoundHalfEven(k * 100L, KeyCount), EveryThird(k)});
    }
    return writes;
}

// Only the length is checked: any file of exactly SettingsFileSize bytes passes unchanged, and any
// other length is refused with WrongLength and no bytes.
ImportFile CheckSettingsImport(const QByteArray& bytes)
{
    if (bytes.size() != SettingsFileSize)
        return {{}, TransferResult{Outcome::WrongLength, text::SettingsFileMismatch()}};
    return {bytes, std::nullopt};
}

ImportFile ReadSettingsImport(const SystemPath& path, const std::function<void()>& waiting)
{
    // The limit is one past the file size, so a longer file still yields too many bytes and fails
    // the length check instead of seeming to fit.
    FileContents file = ReadWholeFile(path, SettingsFileSize + 1, waiting);
    if (file.problem)
        return {{}, TransferResult{Outcome::FileFailed, *file.problem}};
    return CheckSettingsImport(file.bytes);
}

TransferResult ExportSettings(CommandPort& port, const SystemPath& path, const TransferObserver& observer)
{
    // The file is created before any command is sent, so a file failure returns before the
    // receiver is asked anything.
    ExportFile file(path);
    if (FileProblem problem = file.Create())
        return {Outcome::FileFailed, *problem};
    Ready(observer);
    StripProgress strip(Strip::A, observer.progress);
    strip.Clear(true);

    Report& command = port.commandReport();
    const Report& reply = port.replyReport();
    // Customer codes first, then data codes: the file's two halves.
    for (int half = 0; half < 2; ++half) {
        for (KeyIndex k = 0; k < KeyCount; ++k) {
            if (half == 0)
                request::ReadCustomerCode(command, k);
            else
                request::ReadDataCode(command, k);
            port.SendCommand();
            // SendCommand has filled the reply report; its byte 1 is the code read. A failed write
            // returns at once, without Commit.
            if (FileProblem problem = file.Write(reinterpret_cast<const char*>(&reply[1]), 1))
                return {Outcome::FileFailed, *problem};
            // The percentage spans both halves: in the second half, k = 10 gives 100 * 75 / 128 ≈
            // 58.6, shown as 59.
            strip.Show(SettingsPercent(half * KeyCount + k + 1), EveryThird(k + 1));
        }
    }
    if (FileProblem problem = file.Commit())
        return {Outcome::FileFailed, *problem};
    return {Outcome::Done, text::SettingsExported()};
}

TransferResult ImportSettings(CommandPort& port, const SystemPath& path, LastPercentage& last,
                              const TransferObserver& observer)
{
    const ImportFile file = ReadSettingsImport(path, observer.waiting);
    if (file.refusal)
        return *file.refusal;
    // ImportSettingsBytes checks the length again; every file that ReadSettingsImport accepted
    // passes that check.
    return ImportSettingsBytes(port, file.bytes, last, observer);
}

TransferResult ImportSettingsBytes(CommandPort& port, const QByteArray& bytes, LastPercentage& last,
                                   const TransferObserver& observer)
{
    const ImportFile file = CheckSettingsImport(bytes);
    if (file.refusal)
        return *file.refusal;
    Ready(observer);
    StripProgress strip(Strip::A, observer.progress);
    strip.Clear(true);

    // SendAll moves `last` only through the Bulk steps, which are the customer-code half.
    SendAll(port, Sending::WithDiscovery, SettingsImportWrites(file.bytes), strip, last);
    return {Outcome::Done, text::SettingsImported()};
}

TransferResult ClearSettings(CommandPort& port, const TransferObserver& observer)
{
    // The key selection stays: clearing does not reset the window.
    StripProgress strip(Strip::A, observer.progress);
    strip.Clear(false);

    LastPercentage unused;  // no step of a clear follows the bulk rule
    SendAll(port, Sending::WithDiscovery, SettingsClearWrites(), strip, unused);
    return {Outcome::Done, text::SettingsCleared()};
}

}  // namespace starbridge::transfer
