// The receiver's behaviour, without any transport: memory, the three commands, and learning.
//
// Used by starbridge-sim behind its socket and by the tests behind an in-process bus, so both
// see the same receiver.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>

#include "protocol/memory_map.h"
#include "protocol/report.h"

namespace starbridge::sim {

using Memory = std::array<Byte, memory::Size>;

struct LearnedCode {
    Byte customer = 0;
    Byte data = 0;
    Byte flag = 0x55;  // the receiver's "full code" format flag
};

class ReceiverEmulator {
public:
    ReceiverEmulator();  // a new receiver: every byte 0xFF

    // Answers one output report. Empty while a LearnCode waits for a remote key.
    std::optional<Report> Handle(const Report& command);

    // A key pressed on the remote: the reply to the waiting LearnCode, if one waits.
    std::optional<Report> Press(const LearnedCode& code);
    bool learning() const { return learning_; }

    // A code that no key slot holds, as a fresh key of a remote would send.
    LearnedCode UnusedCode() const;

    Memory& memory() { return memory_; }
    const Memory& memory() const { return memory_; }

    // Fill the reply bytes that a command does not use with noise: those beyond what a read
    // asked for, all of a write's, and those after the code of a learn reply.
    void setNoise(bool on) { noise_ = on; }

private:
    Report Read(const Report& command);
    void Write(const Report& command);
    Byte At(int address) const;
    void FillWithNoise(Report& reply, int from);

    Memory memory_;
    bool learning_ = false;
    bool noise_ = false;
    std::minstd_rand random_{12345};
};

}  // namespace starbridge::sim
