// The receiver's behaviour, without any transport: its memory image with the memory commands, and
// on top of it what only a simulated receiver has: learning, and noise in the reply bytes no
// command uses.
//
// Used by starbridge-sim behind its socket and by the tests behind an in-process bus, so both
// see the same receiver.
#pragma once

#include <optional>
#include <random>

#include "protocol/learned_code.h"
#include "protocol/memory_image.h"

namespace starbridge::sim {

class ReceiverEmulator {
public:
    ReceiverEmulator() = default;  // a new receiver: every byte 0xFF

    // Answers one output report. Empty while a LearnCode waits for a remote key.
    std::optional<Report> Handle(const Report& command);

    // A key pressed on the remote: the reply to the waiting LearnCode, if one waits.
    std::optional<Report> Press(const LearnedCode& code);
    bool learning() const { return learning_; }

    // A code that no key slot holds, as a fresh key of a remote would send.
    LearnedCode UnusedCode() const;

    memory::Bytes& memory() { return image_.bytes(); }
    const memory::Bytes& memory() const { return image_.bytes(); }

    // Fill the reply bytes that a command does not use with noise: those beyond what a read
    // asked for, all of a write's, and those after the code of a learn reply.
    void setNoise(bool on) { noise_ = on; }

private:
    void FillWithNoise(Report& reply, int from);

    memory::Image image_;
    bool learning_ = false;
    bool noise_ = false;
    std::minstd_rand random_{12345};
};

}  // namespace starbridge::sim
