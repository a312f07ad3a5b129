/*
 * Holds the timing and bookkeeping of one virtual receiver and does no I/O itself. Commands pass
 * through OnPacket and OnCommand to the emulator, and their replies are queued with the reply
 * delay. Presses wait in presses_ until a learn command comes or their wait runs out, and their
 * outcomes collect in settled_. TakeDue hands out whatever has fallen due and should be called
 * whenever NextDeadline passes. The stop-after and lose-writes settings drop commands so that the
 * receiver behaves as a hung or lossy one.
 */
#include "simulated_receiver.h"

#include <algorithm>

#include "protocol/requests.h"

namespace starbridge::sim {

SimulatedReceiver::SimulatedReceiver(ReceiverEmulator& emulator, MemoryFile* memoryFile, CommandLog& log,
                                     const ServerSettings& settings)
    : emulator_(emulator), memoryFile_(memoryFile), log_(log), settings_(settings)
{
    emulator_.setNoise(settings.noise);
}

bool SimulatedReceiver::OnPacket(ConnectionId from, const std::vector<Byte>& packet, Clock::time_point now)
{
    // The length check is what makes the copy into the fixed-size Report stay in bounds.
    if (packet.size() != ReportSize)
        return false;
    Report command{};
    std::copy(packet.begin(), packet.end(), command.begin());
    OnCommand(from, command, now);
    return true;
}

void SimulatedReceiver::OnCommand(ConnectionId from, const Report& command, Clock::time_point now)
{
    log_.Record(command);
    // Counted even when it is then ignored: with stopAfter at 5, commands 1 to 5 are handled, and
    // the sixth onwards are only logged and counted.
    ++received_;
    // A receiver that has fallen silent has hung: it neither answers nor carries anything out,
    // so its memory shows exactly the commands it answered.
    if (settings_.stopAfter && received_ > *settings_.stopAfter)
        return;

    // A lost write never reaches the emulator, so the memory and the file stay unchanged; its
    // reply, if writes are answered, carries only the report id, and every other byte is zero.
    if (command[1] == request::WriteMemoryOpcode && LosesThisWrite()) {
        if (settings_.answerWrites)
            Schedule(from, Report{CommandReportId}, now);
        return;
    }
    const std::optional<Report> reply = emulator_.Handle(command);
    switch (command[1]) {
    case request::WriteMemoryOpcode:
        // Kept before the reply leaves, so that whoever saw the reply finds it in the file.
        if (memoryFile_)
            memoryFile_->Store(emulator_.memory(), request::CommandAddress(command), 2);
        if (settings_.answerWrites)
            Schedule(from, *reply, now);
        return;
    // A learn command gets no reply here; it is answered later through AnswerLearn. The oldest
    // waiting press is used first, and only when no press waits does auto-learn start its timer,
    // which a repeated learn command does not push back.
    case request::LearnCodeOpcode:
        learner_ = from;
        learnerGone_ = false;
        if (!presses_.empty()) {
            const PendingPress press = presses_.front();
            presses_.pop_front();
            settled_.push_back({press.presser, AnswerLearn(press.code, now)});
        } else if (settings_.autoLearn && !autoLearnAt_) {
            autoLearnAt_ = now + settings_.learnPause;
        }
        return;
    default:
        if (reply)
            Schedule(from, *reply, now);
        return;
    }
}

bool SimulatedReceiver::LosesThisWrite()
{
    ++writes_;
    // Only writes that get past the stop-after check are counted. With loseEveryWrite at 3, writes
    // 3, 6 and 9 are lost; an unset value or 0 loses none.
    return settings_.loseEveryWrite && *settings_.loseEveryWrite > 0 && writes_ % *settings_.loseEveryWrite == 0;
}

void SimulatedReceiver::OnPress(PresserId presser, const PressRequest& press, Clock::time_point now)
{
    log_.Record(press);
    // While the emulator is learning, the press is answered at once; otherwise it waits until
    // press.wait has passed.
    if (emulator_.learning()) {
        settled_.push_back({presser, AnswerLearn(press.code, now)});
        return;
    }
    presses_.push_back({presser, press.code, now + press.wait});
}

void SimulatedReceiver::CancelPress(PresserId presser)
{
    // Only presses still waiting are removed; an outcome already in settled_ stays there.
    std::erase_if(presses_, [presser](const PendingPress& press) { return press.presser == presser; });
}

void SimulatedReceiver::OnDisconnect(ConnectionId connection)
{
    if (connection == learner_)
        learnerGone_ = true;
}

Byte SimulatedReceiver::AnswerLearn(const LearnedCode& code, Clock::time_point now)
{
    // Cleared so that an auto-learn timer cannot answer a learn command that a press has already
    // answered.
    autoLearnAt_.reset();
    if (const std::optional<Report> reply = emulator_.Press(code))
        Schedule(learner_, *reply, now);
    // The outcome does not depend on whether the emulator gave a reply.
    return learnerGone_ ? PressLearnerGone : PressAnswered;
}

void SimulatedReceiver::Schedule(ConnectionId to, const Report& report, Clock::time_point now)
{
    // Every reply waits the same delay, so the deque stays sorted by time and TakeDue only ever
    // pops from its front.
    replies_.push_back({now + settings_.replyDelay, {to, report}});
}

DueWork SimulatedReceiver::TakeDue(Clock::time_point now)
{
    // Runs before the replies are collected, so with a zero reply delay the auto-learn reply
    // leaves in this same call.
    if (autoLearnAt_ && *autoLearnAt_ <= now)
        AnswerLearn(emulator_.UnusedCode(), now);

    // A press held for a learn command that never came.
    for (auto press = presses_.begin(); press != presses_.end();) {
        if (press->giveUpAt <= now) {
            settled_.push_back({press->presser, PressNotLearning});
            press = presses_.erase(press);
        } else {
            ++press;
        }
    }
    DueWork due;
    while (!replies_.empty() && replies_.front().at <= now) {
        due.replies.push_back(replies_.front().reply);
        replies_.pop_front();
    }
    // Moving leaves settled_ valid but unspecified; clear makes it empty again for the next
    // outcomes.
    due.presses = std::move(settled_);
    settled_.clear();
    return due;
}

std::optional<Clock::time_point> SimulatedReceiver::NextDeadline() const
{
    std::optional<Clock::time_point> next = autoLearnAt_;
    auto consider = [&next](Clock::time_point at) { next = next ? std::min(*next, at) : at; };
    if (!replies_.empty())
        consider(replies_.front().at);
    for (const PendingPress& press : presses_)
        consider(press.giveUpAt);
    // Outcomes waiting to be sent are due at once: the earliest time makes the caller's wait zero.
    if (!settled_.empty())
        consider(Clock::time_point::min());
    return next;
}

}  // namespace starbridge::sim
