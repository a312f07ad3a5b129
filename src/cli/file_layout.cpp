#include "file_layout.h"

#include <algorithm>

#include "protocol/memory_map.h"
#include "transfer/settings_file.h"

namespace starbridge::cli {

std::optional<FileKind> KindOfLength(qint64 length)
{
    if (length == transfer::SettingsFileSize)
        return FileKind::Settings;
    if (transfer::FileLengthFits(ModeIndex{0}, length))
        return FileKind::OneMode;
    if (transfer::FileLengthFits(std::nullopt, length))
        return FileKind::AllModes;
    return std::nullopt;
}

int AddressOfOffset(FileKind kind, ModeIndex mode, int offset)
{
    switch (kind) {
    case FileKind::Settings:
        // Customer codes, then data codes.
        return offset < KeyCount ? memory::CustomerCodeAddress(offset) : memory::DataCodeAddress(offset - KeyCount);
    case FileKind::OneMode:
        // The mode's function table, then its run-command area.
        if (offset < memory::FunctionBlockSize)
            return memory::FunctionTable + memory::FunctionBlockSize * mode + offset;
        return memory::CommandTextArea + memory::CommandBlockSize * mode + offset - memory::FunctionBlockSize;
    case FileKind::AllModes:
        break;
    }
    return memory::FunctionTable + offset;
}

int BytesWritten(FileKind kind, qint64 length)
{
    // The last two bytes of an all-modes file are read by the export but never written back.
    if (kind == FileKind::AllModes)
        return static_cast<int>(std::min<qint64>(length, transfer::AllModesWrittenBack));
    return static_cast<int>(length);
}

}  // namespace starbridge::cli
