#include "file_layout.h"

#include <algorithm>

namespace starbridge::transfer {

FileAreas AreasOf(FileKind kind, ModeIndex mode)
{
    switch (kind) {
    case FileKind::Settings:
        return {{0, memory::CustomerCodeTable, KeyCount}, {KeyCount, memory::DataCodeTable, KeyCount}};
    case FileKind::OneMode:
        return {{0, memory::FunctionTable + memory::FunctionBlockSize * mode, memory::FunctionBlockSize},
                {memory::FunctionBlockSize, memory::CommandTextArea + memory::CommandBlockSize * mode,
                 memory::CommandBlockSize}};
    case FileKind::AllModes:
        break;
    }
    return {{0, memory::FunctionTable, AllModesFileSize}};
}

int AddressOfOffset(FileKind kind, ModeIndex mode, int offset)
{
    const FileAreas areas = AreasOf(kind, mode);
    // The last area that starts at or before the offset; the first for an offset before all.
    const FileArea* within = &areas.front();
    for (const FileArea& area : areas)
        if (area.offset <= offset)
            within = &area;
    return within->address + offset - within->offset;
}

bool FileLengthFits(ModeChoice mode, qint64 length)
{
    if (mode)
        return length == ModeFileSize;
    return length >= AllModesShortest && length <= AllModesLongest;
}

std::optional<FileKind> KindOfLength(qint64 length)
{
    if (length == SettingsFileSize)
        return FileKind::Settings;
    if (FileLengthFits(ModeIndex{0}, length))
        return FileKind::OneMode;
    if (FileLengthFits(std::nullopt, length))
        return FileKind::AllModes;
    return std::nullopt;
}

int BytesWritten(FileKind kind, qint64 length)
{
    // The last two bytes of an all-modes file are read by the export but never written back.
    if (kind == FileKind::AllModes)
        return static_cast<int>(std::min<qint64>(length, AllModesWrittenBack));
    return static_cast<int>(length);
}

}  // namespace starbridge::transfer
