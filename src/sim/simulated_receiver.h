// What a virtual receiver does with each command and each key press, and when, apart from
// any socket: the server feeds it events with the time they happened and sends what falls due.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "command_log.h"
#include "memory_file.h"
#include "press_control.h"
#include "receiver_emulator.h"
#include "server_settings.h"

namespace starbridge::sim {

using Clock = std::chrono::steady_clock;
using ConnectionId = std::uint64_t;  // a connection of the program
using PresserId = std::uint64_t;     // a waiting `starbridge-sim press`

struct DueReply {
    ConnectionId to;
    Report report;
};

struct SettledPress {
    PresserId presser;
    Byte outcome;  // PressAnswered, PressNotLearning or PressLearnerGone
};

struct DueWork {
    std::vector<DueReply> replies;
    std::vector<SettledPress> presses;
};

class SimulatedReceiver {
public:
    // `memoryFile` may be null: nothing is kept.
    SimulatedReceiver(ReceiverEmulator& emulator, MemoryFile* memoryFile, CommandLog& log,
                      const ServerSettings& settings);

    // One packet from a connection: a report when it has 8 bytes, handed to OnCommand. Any other
    // length is no report of this receiver, and like a real one it takes no notice; false then.
    bool OnPacket(ConnectionId from, const std::vector<Byte>& packet, Clock::time_point now);
    // Throws SimError when the memory file or the log cannot be written.
    void OnCommand(ConnectionId from, const Report& command, Clock::time_point now);
    // Throws SimError when the log cannot be written.
    void OnPress(PresserId presser, const PressRequest& press, Clock::time_point now);
    // The connection closed. A learn command it sent still waits, as on a receiver whose
    // program died, but whoever answers it is told that nobody gets the code.
    void OnDisconnect(ConnectionId connection);
    // The presser went away: its press no longer waits for a learn command.
    void CancelPress(PresserId presser);

    // Replies and press outcomes due at `now`, in the order they fell due.
    DueWork TakeDue(Clock::time_point now);
    // When the next piece of work falls due; empty when nothing waits for a time.
    std::optional<Clock::time_point> NextDeadline() const;

    std::uint64_t commandsReceived() const { return received_; }

private:
    struct PendingPress {
        PresserId presser;
        LearnedCode code;
        Clock::time_point giveUpAt;
    };
    struct ScheduledReply {
        Clock::time_point at;
        DueReply reply;
    };

    // PressAnswered, or PressLearnerGone when the connection of the learn command has closed.
    Byte AnswerLearn(const LearnedCode& code, Clock::time_point now);
    // Counts a write; true when --lose-writes drops this one.
    bool LosesThisWrite();
    void Schedule(ConnectionId to, const Report& report, Clock::time_point now);

    ReceiverEmulator& emulator_;
    MemoryFile* memoryFile_;
    CommandLog& log_;
    ServerSettings settings_;

    std::uint64_t received_ = 0;
    std::uint64_t writes_ = 0;
    ConnectionId learner_ = 0;  // where the answer to the waiting learn command goes
    bool learnerGone_ = false;  // that connection has closed
    std::optional<Clock::time_point> autoLearnAt_;
    std::deque<PendingPress> presses_;
    // Every reply waits the same delay, so they fall due in the order they were made.
    std::deque<ScheduledReply> replies_;
    std::vector<SettledPress> settled_;
};

}  // namespace starbridge::sim
