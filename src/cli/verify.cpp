/*
 * Checks an import by reading the receiver back and comparing it byte by byte with what was
 * written. VerifyImport reads it back whole through a temporary file, using the export routines.
 * VerifyWrittenBlocks reads again only the blocks a changes-only import wrote, and rebuilds the
 * file's order from the held image. Both end in CompareWithFile, which prints the differences and
 * returns the exit status. Their progress callbacks check for a stop signal, so a verify can stop
 * between updates.
 */
#include "verify.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include "messages/exit_status.h"
#include "hex_text.h"
#include "interrupt.h"
#include "transfer/file_access.h"
#include "transfer/settings_file.h"
#include "text/translate.h"

namespace starbridge::cli {

int VerifyImport(Tools& tools, transfer::FileKind kind, transfer::ModeChoice mode, const QByteArray& written)
{
    // The read-back goes through a file of its own, by the export's own reads.
    QTemporaryDir folder;
    // The temporary folder is removed when the function returns, and the read-back file goes with
    // it.
    const QString readBack = folder.filePath(QStringLiteral("read-back.bin"));
    transfer::TransferResult result;
    {
        Console::ProgressBar bar(tools.console, text::Tr("cli", "校验"));
        transfer::TransferObserver observer;
        observer.progress = [&bar](const transfer::ProgressUpdate& update) {
            bar.Show(update);
            StopIfInterrupted();
        };
        result = kind == transfer::FileKind::Settings
                     ? transfer::ExportSettings(tools.receiver, readBack, observer)
                     : transfer::ExportModeData(tools.receiver, mode, readBack, tools.last, observer);
    }
    const transfer::FileContents back =
        result.done() ? transfer::ReadWholeFile(readBack, transfer::AllModesLongest + 1) : transfer::FileContents{};
    // A failed export reports the export's own text, and a failed file read reports the read's
    // problem; either one is a file failure, not a mismatch.
    if (!result.done() || back.problem) {
        tools.console.Tell(text::Fill(text::Tr("cli", "无法校验：%1"), {(result.done() ? *back.problem : result.text).toStdString()}));
        return ExitFileFailed;
    }

    return CompareWithFile(tools, kind, mode, written, back.bytes);
}

int VerifyWrittenBlocks(Tools& tools, transfer::FileKind kind, transfer::ModeChoice mode, const QByteArray& written,
                        const transfer::ChangesRun& run)
{
    transfer::MemoryImage held;
    {
        Console::ProgressBar bar(tools.console, text::Tr("cli", "校验"));
        const auto sending = kind == transfer::FileKind::Settings ? transfer::Sending::WithDiscovery : transfer::Sending::Exchange;
        held = transfer::ReadBackWritten(tools.receiver, sending, run, transfer::Strip::B,
                                         [&bar](const transfer::ProgressUpdate& update) {
                                             bar.Show(update);
                                             StopIfInterrupted();
                                         });
    }
    // The blocks not read again were read just before the writes and held the file's bytes.
    QByteArray back(transfer::BytesWritten(kind, written.size()), 0);
    // Each file offset is mapped to its receiver address for this kind and mode, and the held byte
    // there becomes that offset of the rebuilt copy. With no mode given, mode 0 is used.
    for (int offset = 0; offset < back.size(); ++offset)
        back[offset] = static_cast<char>(held[static_cast<std::size_t>(transfer::AddressOfOffset(kind, mode.value_or(0), offset))]);
    return CompareWithFile(tools, kind, mode, written, back);
}

int CompareWithFile(Tools& tools, transfer::FileKind kind, transfer::ModeChoice mode, const QByteArray& written,
                    const QByteArray& back)
{
    // A check passes only when it saw every byte that was written.
    const int writtenCount = transfer::BytesWritten(kind, written.size());
    // back may be shorter than what was written, so only the overlap is compared. For example, 100
    // bytes written and 96 read back fails, and the message names both 100 and 96.
    const int compared = std::min(writtenCount, static_cast<int>(back.size()));
    if (compared < writtenCount) {
        tools.console.Tell(text::Fill(text::Tr("cli", "校验失败：写入了 %1 个字节，只读回了 %2 个，其余的无法比较。"),
                                      {std::to_string(writtenCount), std::to_string(compared)}));
        return ExitReceiverFailed;
    }
    int differing = 0;
    for (int offset = 0; offset < compared; ++offset) {
        const auto expected = static_cast<Byte>(written[offset]);
        const auto held = static_cast<Byte>(back[offset]);
        if (expected == held)
            continue;
        ++differing;
        // The address is printed both in decimal and as four hex digits.
        const int address = transfer::AddressOfOffset(kind, mode.value_or(0), offset);
        tools.console.Print(text::Fill(text::Tr("cli", "地址 %1（%2）：文件中是 %3，接收器中是 %4"),
                                       {std::to_string(address), Hex(address, 4), Hex(expected, 2), Hex(held, 2)}));
    }
    if (differing == 0) {
        tools.console.Print(text::Fill(text::Tr("cli", "校验通过：接收器中的 %1 个字节与文件相同。"), {std::to_string(compared)}));
        return ExitDone;
    }
    // Every differing address has already been printed on its own line before this count.
    tools.console.Tell(text::Fill(text::Tr("cli", "校验失败：接收器中有 %1 个地址与文件不同。"), {std::to_string(differing)}));
    return ExitReceiverFailed;
}

}  // namespace starbridge::cli
