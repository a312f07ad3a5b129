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

void Ready(const TransferObserver& observer)
{
    if (observer.ready)
        observer.ready();
}

}  // namespace

TransferResult ExportSettings(CommandPort& port, const SystemPath& path, const TransferObserver& observer)
{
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
            if (FileProblem problem = file.Write(reinterpret_cast<const char*>(&reply[1]), 1))
                return {Outcome::FileFailed, *problem};
            strip.Show(SettingsPercent(half * KeyCount + k + 1), EveryThird(k + 1));
        }
    }
    if (FileProblem problem = file.Commit())
        return {Outcome::FileFailed, *problem};
    return {Outcome::Done, text::SettingsExported};
}

TransferResult ImportSettings(CommandPort& port, const SystemPath& path, LastPercentage& last,
                              const TransferObserver& observer)
{
    const FileContents file = ReadWholeFile(path, SettingsFileSize + 1, observer.waiting);
    if (file.problem)
        return {Outcome::FileFailed, *file.problem};
    return ImportSettingsBytes(port, file.bytes, last, observer);
}

TransferResult ImportSettingsBytes(CommandPort& port, const QByteArray& file, LastPercentage& last,
                                   const TransferObserver& observer)
{
    if (file.size() != SettingsFileSize)
        return {Outcome::WrongLength, text::SettingsFileMismatch};
    Ready(observer);
    StripProgress strip(Strip::A, observer.progress);
    strip.Clear(true);

    Report& command = port.commandReport();
    const auto byteAt = [&file](int offset) { return static_cast<Byte>(file[offset]); };
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        request::WriteCustomerCode(command, k, byteAt(k), request::FirstByteOnlyImport);
        port.SendCommand();
        strip.ShowBulk(SettingsPercent(k + 1), last);
    }
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        request::WriteDataCode(command, k, byteAt(KeyCount + k), request::FirstByteOnlyImport);
        port.SendCommand();
        strip.Show(SettingsPercent(KeyCount + k + 1), EveryThird(k + 1));
    }
    return {Outcome::Done, text::SettingsImported};
}

TransferResult ClearSettings(CommandPort& port, const TransferObserver& observer)
{
    // The key selection stays: clearing does not reset the window.
    StripProgress strip(Strip::A, observer.progress);
    strip.Clear(false);

    Report& command = port.commandReport();
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        request::WriteCustomerCode(command, k, memory::NoCode, request::FirstByteOnly);
        port.SendCommand();
        request::WriteDataCode(command, k, memory::NoCode, request::FirstByteOnly);
        port.SendCommand();
        // Counted from 0, so the run ends at 98 percent, which still lights every cell.
        strip.Show(RoundHalfEven(k * 100L, KeyCount), EveryThird(k));
    }
    return {Outcome::Done, text::SettingsCleared};
}

}  // namespace starbridge::transfer
