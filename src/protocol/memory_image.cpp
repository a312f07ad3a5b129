/*
 * Keeps the receiver's 8192 bytes in a fixed array and answers memory commands from it. Answer
 * dispatches on byte 1 to ReadMemory or WriteMemory, which decode the address through request
 * helpers and go through At and Store, whose bounds checks make outside addresses read 0xFF and
 * store nothing.
 */
#include "memory_image.h"

#include <algorithm>

#include "requests.h"

namespace starbridge::memory {

// 0xFF everywhere means every key's code halves equal NoCode.
Image::Image() { bytes_.fill(0xFF); }

Byte Image::At(int address) const
{
    return address >= 0 && address < Size ? bytes_[static_cast<std::size_t>(address)] : 0xFF;
}

void Image::Store(int address, Byte value)
{
    if (address >= 0 && address < Size)
        bytes_[static_cast<std::size_t>(address)] = value;
}

void Image::Store(int address, std::span<const Byte> values)
{
    const long long from = std::max(address, 0);
    // Worked: address -3 with 5 values gives from 0, to 2, copying values 3 and 4; address 8190
    // with 4 values gives to 8192, copying two.
    const long long to = std::min<long long>(address + static_cast<long long>(values.size()), Size);
    if (from < to)
        std::copy(values.begin() + (from - address), values.begin() + (to - address), bytes_.begin() + from);
}

std::optional<Report> Image::Answer(const Report& command)
{
    switch (command[1]) {
    case request::ReadMemoryOpcode:
        return ReadMemory(command);
    case request::WriteMemoryOpcode:
        WriteMemory(command);
        break;
    case request::LearnCodeOpcode:
        return std::nullopt;
    // Unknown opcodes get the same ID-5, all-zero reply as a write.
    default:
        break;
    }
    Report reply{};
    reply[0] = CommandReportId;
    return reply;
}

Report Image::ReadMemory(const Report& command) const
{
    const int first = request::CommandAddress(command);
    Report reply{};
    reply[0] = CommandReportId;
    // The count byte and last address are ignored: reading from 8190 fills bytes 1 and 2 from
    // memory and bytes 3..7 with 0xFF.
    for (std::size_t j = 1; j < ReportSize; ++j)
        reply[j] = At(first + static_cast<int>(j) - 1);
    return reply;
}

void Image::WriteMemory(const Report& command)
{
    const int address = request::CommandAddress(command);
    Store(address, command[4]);
    // Width 1 or 255 stores byte 4 only.
    if (request::StoresSecondByte(command[6]))
        Store(address + 1, command[5]);
}

}  // namespace starbridge::memory
