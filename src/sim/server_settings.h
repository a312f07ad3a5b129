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
    std::string memoryFile;  // empty: the receiver's default place in the runtime folder
    bool autoLearn = false;  // answer a learn command by itself with a code no slot holds
    std::chrono::milliseconds learnPause = DefaultLearnPause;
    std::chrono::milliseconds replyDelay{0};
    std::optional<std::uint64_t> stopAfter;  // commands answered before it falls silent
    bool answerWrites = true;
    bool noise = false;      // noise in the reply bytes a command does not use
    std::string logFile;     // empty: no log
};

}  // namespace starbridge::sim
