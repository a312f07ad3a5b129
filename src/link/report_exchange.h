// The program's command and reply buffers and the exchanges of one report each way.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "cancelled.h"
#include "protocol/command_port.h"
#include "receiver_link.h"

namespace starbridge::link {

// Why these limits: the receiver answers within a few milliseconds; a write that takes longer
// than 50 ms or a reply later than 30 ms means the receiver is gone or hung.
inline constexpr std::chrono::milliseconds WriteTimeout{50};
inline constexpr std::chrono::milliseconds ReadTimeout{30};
// The most stale input reports dropped before one write: a hidraw handle queues at most 64, so
// more can only come from a device that floods, and the exchange goes on rather than spin.
inline constexpr int StaleReportLimit = 64;

class ReportExchange : public CommandPort {
public:
    // `betweenSlices` runs between the 30 ms slices of a wait without limit, so that the window
    // stays painted while learning waits for a remote key, and a front end can give the wait
    // up: it may throw Cancelled, which leaves the exchange as it is. The receiver still waits
    // for a key then; the reply it sends for it later is dropped before the next write. It may
    // be empty.
    explicit ReportExchange(ReceiverLink& link, std::function<void()> betweenSlices = {});

    Report& commandReport() override { return command_; }
    const Report& replyReport() const override { return reply8_; }

    void SendCommand() override;
    void Exchange() override;
    void ExchangeAwaitingKey() override;

    // The single steps, for the start-up sequence and for tests. A read takes only a report of
    // ID 5 as the reply, within its time limit. Each write first drops the
    // input reports already waiting on the handle: none of them can answer a command not yet
    // sent (a reply that came after its time limit, or the answer to a learn command of a
    // program that is gone, which a hidraw node hands to every open handle).
    void WriteReport();
    void ReadReport();
    void AwaitReport();

    // The whole reply buffer, as long as the interface's input report (at least 8).
    const std::vector<Byte>& replyBuffer() const { return reply_; }
    // The last output report buffer, as long as the interface's output report (at least 8).
    const std::vector<Byte>& outputBuffer() const { return out_; }

    // Sees every report as it went out on the wire, every reply that comes in, and every stale
    // input report dropped before a write (for a debug log).
    enum class TraceDirection { Out, In, Dropped };
    using Trace = std::function<void(TraceDirection, const Report&)>;
    void setTrace(Trace trace) { trace_ = std::move(trace); }

private:
    [[noreturn]] void EndOnFailedTransfer(TransferStep step, IoStatus status);
    HidChannel& Channel();
    void DropStaleInput(HidChannel& channel);
    void StartRead();
    // The receiver answers with report ID 5 only; an input report of any other ID answers
    // nothing this program sent and is dropped (and traced) as stale.
    bool IsReply();
    void FinishRead();

    ReceiverLink& link_;
    std::function<void()> betweenSlices_;
    Report command_{};
    Report reply8_{};
    std::vector<Byte> reply_ = std::vector<Byte>(MinReportLength);
    std::vector<Byte> out_ = std::vector<Byte>(MinReportLength);
    Trace trace_;
};

}  // namespace starbridge::link
