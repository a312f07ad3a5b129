// How a virtual receiver behaves: which receiver it poses as and the faults it plays for tests.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "link/virtual_receivers.h"
#include "protocol/receiver_ids.h"

namespace starbridge::sim {

inline constexpr const char* DefaultReceiverName = "default";
// Long enough for a window to show its "press a key" prompt before the code arrives.
inline constexpr std::chrono::milliseconds DefaultLearnPause{500};

struct ServerSettings {
    link::VirtualSocketId id{ReceiverVendorId, ReceiverProductId, DefaultReceiverName};
    std::string memoryFile;  // the server needs one; the program's default is DefaultMemoryFile()
    bool autoLearn = false;  // answer a learn command by itself with a code no slot holds
    std::chrono::milliseconds learnPause = DefaultLearnPause;
    std::chrono::milliseconds replyDelay{0};
    std::optional<std::uint64_t> stopAfter;  // commands answered before it falls silent
    bool answerWrites = true;
    // Every this-many-th write is answered but not carried out, as by a memory that fails.
    std::optional<std::uint64_t> loseEveryWrite;
    bool noise = false;      // noise in the reply bytes a command does not use
    std::string logFile;     // empty: no log
};

}  // namespace starbridge::sim
