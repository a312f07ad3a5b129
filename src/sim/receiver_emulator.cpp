#include "receiver_emulator.h"

#include <algorithm>

#include "protocol/requests.h"

namespace starbridge::sim {

std::optional<Report> ReceiverEmulator::Handle(const Report& command)
{
    std::optional<Report> reply = image_.Answer(command);
    if (!reply) {
        learning_ = true;
        return std::nullopt;
    }
    if (!noise_)
        return reply;
    // The receiver fills all seven bytes of a read from memory; the noise mode replaces those
    // beyond what the request asked for, and every byte of any other reply, to show up code that
    // uses them.
    int used = 0;
    if (command[1] == request::ReadMemoryOpcode) {
        const int span = request::ReadLastAddress(command) - request::CommandAddress(command) + 1;
        used = std::max(0, std::min<int>(command[6], span));
    }
    FillWithNoise(*reply, used + 1);
    return reply;
}

void ReceiverEmulator::FillWithNoise(Report& reply, int from)
{
    for (int j = from; j < static_cast<int>(ReportSize); ++j)
        reply[static_cast<std::size_t>(j)] = static_cast<Byte>(random_());
}

std::optional<Report> ReceiverEmulator::Press(const LearnedCode& code)
{
    if (!learning_)
        return std::nullopt;
    learning_ = false;
    Report reply{};
    reply[0] = CommandReportId;
    reply[1] = code.customer;
    reply[2] = code.data;
    reply[3] = code.flag;
    if (noise_)
        FillWithNoise(reply, 4);
    return reply;
}

LearnedCode ReceiverEmulator::UnusedCode() const
{
    // Customer code 0x20 with the first data code no key slot holds under it.
    const Byte customer = 0x20;
    for (int data = 0; data < 255; ++data) {
        bool used = false;
        for (int k = 0; k < KeyCount && !used; ++k)
            used = image_.At(memory::CustomerCodeAddress(k)) == customer && image_.At(memory::DataCodeAddress(k)) == data;
        if (!used)
            return {customer, static_cast<Byte>(data), FullCodeFlag};
    }
    return {customer, 0, FullCodeFlag};
}

}  // namespace starbridge::sim
