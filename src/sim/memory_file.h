// The receiver's memory kept in a file of exactly 8192 bytes, so that a restarted virtual
// receiver keeps its configuration as a real one does.
#pragma once

#include <string>

#include "receiver_emulator.h"
#include "link/unique_fd.h"

namespace starbridge::sim {

using link::UniqueFd;

class MemoryFile {
public:
    // Opens `path` and loads it into `memory`. A missing file is a new receiver: it is created
    // with every byte 0xFF. A file of any other size than 8192 bytes, or one that cannot be
    // read, throws SimError.
    MemoryFile(const std::string& path, memory::Bytes& memory);

    // Writes `count` bytes of `memory` from `address` back to the file at once; bytes outside
    // the memory are skipped. Throws SimError when the file cannot be written.
    void Store(const memory::Bytes& memory, int address, int count);

    const std::string& path() const { return path_; }

private:
    std::string path_;
    UniqueFd fd_;
};

}  // namespace starbridge::sim
