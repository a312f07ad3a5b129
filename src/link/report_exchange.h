// The program's command and reply buffers and the exchanges of one report each way.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "protocol/command_port.h"
#include "receiver_link.h"

namespace starbridge::link {

// Why these limits: the receiver answers within a few milliseconds; a write that takes longer
// than 50 ms or a reply later than 30 ms means the receiver is gone or hung.
inline constexpr std::chrono::milliseconds WriteTimeout{50};
inline constexpr std::chrono::milliseconds ReadTimeout{30};

class ReportExchange : public CommandPort {
public:
    // `betweenSlices` runs between the 30 ms slices of a wait without limit, so that the window
    // stays painted while learning waits for a remote key. It may be empty.
    explicit ReportExchange(ReceiverLink& link, std::function<void()> betweenSlices = {});

    Report& commandReport() override { return command_; }
    const Report& replyReport() const override { return reply8_; }

    void SendCommand() override;
    void Exchange() override;
    void ExchangeAwaitingKey() override;

    // The single steps, for the start-up sequence and for tests.
    void WriteReport();
    void ReadReport();
    void AwaitReport();

    // The whole reply buffer, as long as the interface's input report (at least 8).
    const std::vector<Byte>& replyBuffer() const { return reply_; }
    // The last output report buffer, as long as the interface's output report (at least 8).
    const std::vector<Byte>& outputBuffer() const { return out_; }

    // Sees every report that goes out and every reply that comes in (for a debug log).
    enum class TraceDirection { Out, In };
    void setTrace(std::function<void(TraceDirection, const Report&)> trace) { trace_ = std::move(trace); }

private:
    void FailSilent();
    HidChannel& Channel();
    void StartRead();
    void FinishRead();

    ReceiverLink& link_;
    std::function<void()> betweenSlices_;
    Report command_{};
    Report reply8_{};
    std::vector<Byte> reply_ = std::vector<Byte>(MinReportLength);
    std::vector<Byte> out_ = std::vector<Byte>(MinReportLength);
    std::function<void(TraceDirection, const Report&)> trace_;
};

}  // namespace starbridge::link
