#include "file_image.h"

namespace starbridge::cli {

FileImage::FileImage(const QByteArray& bytes, FileKind kind, ModeIndex mode)
{
    for (int offset = 0; offset < bytes.size(); ++offset) {
        const int address = AddressOfOffset(kind, mode, offset);
        if (address < memory::Size)
            memory_.memory()[static_cast<std::size_t>(address)] = static_cast<Byte>(bytes[offset]);
    }
}

FileImage::FileImage(const sim::Memory& memory) { memory_.memory() = memory; }

void FileImage::Answer()
{
    // Only reads are sent here; a learn command, which waits for a remote, gets an empty reply.
    reply_ = memory_.Handle(command_).value_or(Report{});
}

}  // namespace starbridge::cli
