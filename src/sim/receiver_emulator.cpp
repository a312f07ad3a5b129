#include "receiver_emulator.h"

#include <algorithm>

#include "protocol/requests.h"

namespace starbridge::sim {

ReceiverEmulator::ReceiverEmulator() { memory_.fill(0xFF); }

Byte ReceiverEmulator::At(int address) const
{
    return address >= 0 && address < memory::Size ? memory_[static_cast<std::size_t>(address)] : 0xFF;
}

std::optional<Report> ReceiverEmulator::Handle(const Report& command)
{
    switch (command[1]) {
    case request::ReadMemoryOpcode:
        return Read(command);
    case request::WriteMemoryOpcode:
        Write(command);
        break;
    case request::LearnCodeOpcode:
        learning_ = true;
        return std::nullopt;
    default:
        break;
    }
    // Nothing of this reply is used; the noise mode fills it to show up code that looks at it.
    Report reply{};
    reply[0] = CommandReportId;
    if (noise_)
        FillWithNoise(reply, 1);
    return reply;
}

void ReceiverEmulator::FillWithNoise(Report& reply, int from)
{
    for (int j = from; j < static_cast<int>(ReportSize); ++j)
        reply[static_cast<std::size_t>(j)] = static_cast<Byte>(random_());
}

Report ReceiverEmulator::Read(const Report& command)
{
    const int first = request::CommandAddress(command);
    const int last = request::ReadLastAddress(command);
    // The receiver fills all seven bytes from memory; the noise mode replaces the bytes beyond
    // what the request asked for, to show up code that uses them.
    const int asked = std::min<int>(command[6], last - first + 1);
    Report reply{};
    reply[0] = CommandReportId;
    for (int j = 1; j < static_cast<int>(ReportSize); ++j)
        reply[j] = noise_ && j > asked ? static_cast<Byte>(random_()) : At(first + j - 1);
    return reply;
}

void ReceiverEmulator::Write(const Report& command)
{
    const int address = request::CommandAddress(command);
    const Byte width = command[6];
    auto store = [this](int a, Byte value) {
        if (a >= 0 && a < memory::Size)
            memory_[static_cast<std::size_t>(a)] = value;
    };
    store(address, command[4]);
    if (width != request::FirstByteOnly && width != request::FirstByteOnlyImport)
        store(address + 1, command[5]);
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
            used = At(memory::CustomerCodeAddress(k)) == customer && At(memory::DataCodeAddress(k)) == data;
        if (!used)
            return {customer, static_cast<Byte>(data), 0x55};
    }
    return {customer, 0, 0x55};
}

}  // namespace starbridge::sim
