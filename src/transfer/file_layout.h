// Where each byte of a settings or data file lives in the receiver, and the lengths the files
// take. The transfers write and read files by this layout, and the command line reads files
// (show, diff, apply, verify) by the same one.
#pragma once

#include <QtGlobal>
#include <array>
#include <cstddef>
#include <optional>

#include "protocol/memory_map.h"

namespace starbridge::transfer {

// The mode a data file covers; empty for all modes.
using ModeChoice = std::optional<ModeIndex>;

// A settings file: the customer codes of key slots 0..63, then their data codes.
inline constexpr int SettingsFileSize = 2 * KeyCount;
// A single mode's file: its function table, then its run-command area.
inline constexpr int ModeFileSize = memory::FunctionBlockSize + memory::CommandBlockSize;
// All modes: addresses 64 to 8001, the last two read but never written back.
inline constexpr int AllModesFileSize = memory::DataCodeTable + 1 - memory::FunctionTable;
inline constexpr int AllModesWrittenBack = memory::UnusedAddress - memory::FunctionTable;
// Lengths an all-modes import accepts.
inline constexpr int AllModesShortest = 7930;
inline constexpr int AllModesLongest = 7940;

static_assert(ModeFileSize == 960 && AllModesFileSize == 7938 && AllModesWrittenBack == 7936);

enum class FileKind { Settings, OneMode, AllModes };

// A run of a file's bytes that lies at consecutive receiver addresses.
struct FileArea {
    int offset = 0;   // in the file
    int address = 0;  // of its first byte
    int length = 0;
};

// The one or two areas of a file, in file order. A value rather than a list: every byte's address
// is found through them, so they cost no allocation.
class FileAreas {
public:
    FileAreas(FileArea only) : areas_{only}, count_(1) {}
    FileAreas(FileArea first, FileArea second) : areas_{first, second}, count_(2) {}

    const FileArea* begin() const { return areas_.data(); }
    const FileArea* end() const { return areas_.data() + count_; }
    const FileArea& front() const { return areas_.front(); }
    const FileArea& back() const { return areas_[count_ - 1]; }

private:
    std::array<FileArea, 2> areas_;
    std::size_t count_;
};

// The areas of a file of `kind`; `mode` counts for OneMode only.
FileAreas AreasOf(FileKind kind, ModeIndex mode);

// The receiver address of byte `offset` of a file of `kind`; `mode` counts for OneMode only. An
// offset past the file's end continues its last area.
int AddressOfOffset(FileKind kind, ModeIndex mode, int offset);

// Whether a data file of `length` bytes can be imported into `mode`.
bool FileLengthFits(ModeChoice mode, qint64 length);

// By length alone: 128 bytes, 960 bytes, or the 7930 to 7940 bytes an all-modes import takes.
std::optional<FileKind> KindOfLength(qint64 length);

// How many leading bytes of a file of `kind` and `length` an import writes to the receiver.
int BytesWritten(FileKind kind, qint64 length);

}  // namespace starbridge::transfer
