// A CommandPort in front of an in-process receiver emulator that keeps every command it was
// handed, with the way it was sent, so a test can check both the receiver's memory afterwards and
// the exact traffic.
#pragma once

#include <optional>
#include <vector>

#include "protocol/command_port.h"
#include "sim/receiver_emulator.h"

namespace starbridge::test {

enum class Via { SendCommand, Exchange, ExchangeAwaitingKey };

struct SentCommand {
    Report bytes;
    Via via;

    friend bool operator==(const SentCommand&, const SentCommand&) = default;
};

class EmulatedPort : public CommandPort {
public:
    sim::ReceiverEmulator& receiver() { return receiver_; }
    const std::vector<SentCommand>& sent() const { return sent_; }
    void clearSent() { sent_.clear(); }

    // The remote key that answers the next learn command; the emulator's unused code otherwise.
    void setNextPress(const LearnedCode& code) { nextPress_ = code; }
    // The receiver stops answering once `commands` more have been sent: the next one ends the
    // program as the link does, by throwing ProgramEnded.
    void fallSilentAfter(int commands) { silentAfter_ = sent_.size() + std::size_t(commands); }

    Report& commandReport() override { return command_; }
    const Report& replyReport() const override { return reply_; }
    void SendCommand() override;
    void Exchange() override;
    void ExchangeAwaitingKey() override;

private:
    void Send(Via via);

    sim::ReceiverEmulator receiver_;
    std::vector<SentCommand> sent_;
    std::optional<LearnedCode> nextPress_;
    std::optional<std::size_t> silentAfter_;
    Report command_{};
    Report reply_{};
};

}  // namespace starbridge::test
