#include "press_control.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "packet_socket.h"

namespace starbridge::sim {

namespace {

constexpr Byte PressTag = 'P';
// How long the answer may take beyond the wait the press asked for: the receiver answers as
// soon as it is due, so this only covers a receiver that is stopped or swamped.
constexpr std::chrono::milliseconds AnswerMargin{10000};
// The longest hold a press can ask for: more than any test or person waits.
constexpr std::chrono::milliseconds LongestWait{24 * 3600 * 1000};

}  // namespace

std::array<Byte, 8> EncodePress(const PressRequest& press)
{
    const auto wait = static_cast<std::uint32_t>(std::min(press.wait, LongestWait).count());
    return {PressTag,
            press.code.customer,
            press.code.data,
            press.code.flag,
            static_cast<Byte>(wait >> 24),
            static_cast<Byte>(wait >> 16),
            static_cast<Byte>(wait >> 8),
            static_cast<Byte>(wait)};
}

std::optional<PressRequest> DecodePress(const std::vector<Byte>& packet)
{
    if (packet.size() != 8 || packet[0] != PressTag)
        return std::nullopt;
    const std::uint32_t wait = static_cast<std::uint32_t>(packet[4]) << 24 |
                               static_cast<std::uint32_t>(packet[5]) << 16 |
                               static_cast<std::uint32_t>(packet[6]) << 8 | packet[7];
    const std::chrono::milliseconds held{wait};
    return PressRequest{{packet[1], packet[2], packet[3]}, std::min(held, LongestWait)};
}

PressResult SendPress(const std::string& controlSocket, const PressRequest& press)
{
    UniqueFd fd = ConnectPacketSocket(controlSocket);
    if (!fd)
        return errno == ENOENT || errno == ECONNREFUSED ? PressResult::NotRunning : PressResult::Failed;
    const auto request = EncodePress(press);
    if (!SendPacket(fd.get(), request.data(), request.size()))
        return PressResult::Failed;
    const ReceivedPacket answer = ReceivePacket(fd.get(), std::min(press.wait, LongestWait) + AnswerMargin);
    if (answer.status != PacketStatus::Packet || answer.bytes.size() != 1)
        return PressResult::Failed;
    switch (answer.bytes[0]) {
    case PressAnswered: return PressResult::Answered;
    case PressNotLearning: return PressResult::NotLearning;
    case PressLearnerGone: return PressResult::LearnerGone;
    default: return PressResult::Failed;
    }
}

}  // namespace starbridge::sim
