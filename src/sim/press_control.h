// The control socket of a running virtual receiver: `starbridge-sim press` hands it the code of
// a remote key, and it answers whether a waiting learn command took it.
//
// Request, one packet of 8 bytes: 'P', customer code, data code, format flag, then how long the
// receiver may hold the press for a learn command to arrive, in ms, 4 bytes high byte first.
// Answer, one packet of 1 byte: PressAnswered, PressNotLearning or PressLearnerGone.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "receiver_emulator.h"

namespace starbridge::sim {

struct PressRequest {
    LearnedCode code;
    std::chrono::milliseconds wait{0};
};

inline constexpr Byte PressAnswered = 1;
inline constexpr Byte PressNotLearning = 0;
// A learn command took the code, but the program that sent it has closed its connection since:
// nobody got the code.
inline constexpr Byte PressLearnerGone = 2;

std::array<Byte, 8> EncodePress(const PressRequest& press);
std::optional<PressRequest> DecodePress(const std::vector<Byte>& packet);

enum class PressResult { Answered, NotLearning, LearnerGone, NotRunning, Failed };

// Presses a key at the receiver whose control socket is `controlSocket`.
PressResult SendPress(const std::string& controlSocket, const PressRequest& press);

}  // namespace starbridge::sim
