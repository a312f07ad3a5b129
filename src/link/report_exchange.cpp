#include "report_exchange.h"

#include <algorithm>

namespace starbridge::link {

namespace {

Report FirstEight(const std::vector<Byte>& buffer)
{
    Report r{};
    std::copy_n(buffer.begin(), ReportSize, r.begin());
    return r;
}

}  // namespace

ReportExchange::ReportExchange(ReceiverLink& link, std::function<void()> betweenSlices)
    : link_(link), betweenSlices_(std::move(betweenSlices))
{
}

void ReportExchange::SendCommand()
{
    link_.FindTheHid();
    link_.ReadCapabilities();
    WriteReport();
    ReadReport();
}

void ReportExchange::Exchange()
{
    WriteReport();
    ReadReport();
}

void ReportExchange::ExchangeAwaitingKey()
{
    WriteReport();
    AwaitReport();
}

HidChannel& ReportExchange::Channel()
{
    if (!link_.channel())
        EndProgram({EndReason::ReceiverNotFound, {}, std::nullopt, std::nullopt});
    return *link_.channel();
}

void ReportExchange::EndOnFailedTransfer(TransferStep step, IoStatus status)
{
    TransferFailure failure{step, status, status == IoStatus::Failed ? Channel().ErrorText() : std::string()};
    EndProgram({EndReason::ReceiverSilent, link_.path(), std::move(failure), std::nullopt});
}

void ReportExchange::DropStaleInput(HidChannel& channel)
{
    Report stale{};
    for (int dropped = 0; dropped < StaleReportLimit; ++dropped) {
        stale.fill(0);
        // Whatever else this finds (nothing, or a receiver that is gone) the write meets too.
        if (channel.Read(stale.data(), ReportSize, std::chrono::milliseconds(0)) != IoStatus::Done)
            return;
        if (trace_)
            trace_(TraceDirection::Dropped, stale);
    }
}

void ReportExchange::WriteReport()
{
    HidChannel& channel = Channel();
    DropStaleInput(channel);
    // The buffer has the interface's output length, but a report on the wire is 8 bytes and
    // always carries report ID 5, whatever byte 0 of the command buffer holds.
    out_.assign(static_cast<std::size_t>(std::max(link_.outputReportLength(), MinReportLength)), 0);
    out_[0] = CommandReportId;
    std::copy(command_.begin() + 1, command_.end(), out_.begin() + 1);
    if (trace_)
        trace_(TraceDirection::Out, FirstEight(out_));
    if (const IoStatus status = channel.Write(out_.data(), ReportSize, WriteTimeout); status != IoStatus::Done)
        EndOnFailedTransfer(TransferStep::Write, status);
}

void ReportExchange::StartRead()
{
    reply_.assign(static_cast<std::size_t>(std::max(link_.inputReportLength(), MinReportLength)), 0);
}

void ReportExchange::FinishRead()
{
    reply8_ = FirstEight(reply_);
    if (trace_)
        trace_(TraceDirection::In, reply8_);
}

bool ReportExchange::IsReply()
{
    if (reply_[0] == CommandReportId)
        return true;
    if (trace_)
        trace_(TraceDirection::Dropped, FirstEight(reply_));
    return false;
}

void ReportExchange::ReadReport()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + ReadTimeout;
    StartRead();
    // The time limit covers the reports of other IDs dropped on the way to the reply; a device
    // that sends nothing else for that long has not answered.
    for (int dropped = 0;; ++dropped) {
        const auto left = std::max(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()),
                                   std::chrono::milliseconds(0));
        IoStatus status = Channel().Read(reply_.data(), ReportSize, left);
        if (status == IoStatus::Done && IsReply())
            break;
        if (status == IoStatus::Done && dropped + 1 >= StaleReportLimit)
            status = IoStatus::TimedOut;
        if (status != IoStatus::Done)
            EndOnFailedTransfer(TransferStep::Read, status);
        std::fill(reply_.begin(), reply_.end(), Byte{0});
    }
    FinishRead();
}

void ReportExchange::AwaitReport()
{
    StartRead();
    for (;;) {
        const IoStatus status = Channel().Read(reply_.data(), ReportSize, ReadTimeout);
        if (status == IoStatus::Done && IsReply())
            break;
        // No time limit while the user reaches for the remote, but a receiver that is
        // unplugged meanwhile does not keep the program waiting for ever.
        if (status == IoStatus::Failed)
            EndOnFailedTransfer(TransferStep::Read, status);
        std::fill(reply_.begin(), reply_.end(), Byte{0});
        if (betweenSlices_)
            betweenSlices_();
    }
    // Once more, so that what the user did during the last slice is dropped too.
    if (betweenSlices_)
        betweenSlices_();
    FinishRead();
}

}  // namespace starbridge::link
