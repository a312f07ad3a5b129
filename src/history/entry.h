// One change the command line made to the receiver, as the history keeps it: enough to say what
// it changed and to write back what was there before.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace starbridge::history {

// One address the change writes, with the receiver's byte before and the byte written.
struct ByteRecord {
    int address = 0;
    std::uint8_t before = 0;
    std::uint8_t after = 0;

    friend bool operator==(const ByteRecord&, const ByteRecord&) = default;
};

struct Entry {
    std::string name;          // the file's name in the history folder; set by the store
    std::int64_t timeMs = 0;   // milliseconds since the epoch, when the change began
    std::string commandLine;   // as the user typed it, the program's name first
    std::string receiverPath;  // the path the receiver was found at
    std::string receiverSerial;  // empty when the bus gives none
    std::vector<ByteRecord> bytes;  // in address order, each address once
    // Set after the last write went out. An entry left unfinished (Ctrl-C, a silent receiver,
    // kill -9) may have written any part of its bytes.
    bool finished = false;

    friend bool operator==(const Entry&, const Entry&) = default;
};

}  // namespace starbridge::history
