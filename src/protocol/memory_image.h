// The receiver's memory and how it answers the memory commands, with nothing else of the
// receiver: no remote, no timing, no transport. starbridge-sim builds its receiver on it, and the
// command line reads a file through it as if the file were a receiver.
//
// A read answers with report ID 5 and the seven bytes from the command's first address, whatever
// count it asked for; a write stores its first byte, and its second unless the width says the
// first only, and answers with ID 5 and zeros. Addresses outside the memory read 0xFF and are not
// written.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "memory_map.h"
#include "report.h"

namespace starbridge::memory {

// Every byte of the memory, by address.
using Bytes = std::array<Byte, Size>;

class Image {
public:
    Image();  // an erased receiver: every byte 0xFF
    explicit Image(const Bytes& bytes) : bytes_(bytes) {}

    // The reply to a read or a write, or to a command the memory does not know. Empty for a learn
    // command: only a remote key answers it.
    std::optional<Report> Answer(const Report& command);

    Report ReadMemory(const Report& command) const;
    void WriteMemory(const Report& command);

    Byte At(int address) const;
    void Store(int address, Byte value);
    // Consecutive bytes from `address`; those that fall outside the memory are not stored.
    void Store(int address, std::span<const Byte> values);

    Bytes& bytes() { return bytes_; }
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

}  // namespace starbridge::memory
