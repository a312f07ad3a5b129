#include "file_image.h"

#include <algorithm>

namespace starbridge::cli {

FileImage::FileImage(const QByteArray& bytes, transfer::FileKind kind, ModeIndex mode)
{
    // Area by area, as AddressOfOffset places each byte: an area runs up to where the next one
    // starts, the last one to the file's end.
    const transfer::FileAreas areas = transfer::AreasOf(kind, mode);
    const auto* file = reinterpret_cast<const Byte*>(bytes.constData());
    const int length = static_cast<int>(bytes.size());
    for (const transfer::FileArea& area : areas) {
        const int end = &area == &areas.back() ? length : std::min(length, (&area + 1)->offset);
        if (end > area.offset)
            memory_.Store(area.address, {file + area.offset, static_cast<std::size_t>(end - area.offset)});
    }
}

FileImage::FileImage(const memory::Bytes& memory) : memory_(memory) {}

void FileImage::Answer()
{
    // Only reads are sent here; a learn command, which waits for a remote, gets an empty reply.
    reply_ = memory_.Answer(command_).value_or(Report{});
}

}  // namespace starbridge::cli
