#include "file_image.h"

namespace starbridge::cli {

FileImage::FileImage(const QByteArray& bytes, transfer::FileKind kind, ModeIndex mode)
{
    for (int offset = 0; offset < bytes.size(); ++offset) {
        const int address = transfer::AddressOfOffset(kind, mode, offset);
        memory_.Store(address, static_cast<Byte>(bytes[offset]));
    }
}

FileImage::FileImage(const memory::Bytes& memory) : memory_(memory) {}

void FileImage::Answer()
{
    // Only reads are sent here; a learn command, which waits for a remote, gets an empty reply.
    reply_ = memory_.Answer(command_).value_or(Report{});
}

}  // namespace starbridge::cli
