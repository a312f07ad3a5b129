#include "report_exchange.h"

#include <algorithm>

namespace starbridge::link {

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
        EndProgram(link_.endProgram(), {EndReason::ReceiverNotFound, {}});
    return *link_.channel();
}

void ReportExchange::FailSilent() { EndProgram(link_.endProgram(), {EndReason::ReceiverSilent, {}}); }

void ReportExchange::WriteReport()
{
    // The buffer has the interface's output length, but a report on the wire is 8 bytes and
    // always carries report ID 5, whatever byte 0 of the command buffer holds.
    out_.assign(static_cast<std::size_t>(std::max(link_.outputReportLength(), MinReportLength)), 0);
    out_[0] = CommandReportId;
    std::copy(command_.begin() + 1, command_.end(), out_.begin() + 1);
    if (trace_)
        trace_(TraceDirection::Out, command_);
    if (Channel().Write(out_.data(), ReportSize, WriteTimeout) != IoStatus::Done)
        FailSilent();
}

void ReportExchange::StartRead()
{
    reply_.assign(static_cast<std::size_t>(std::max(link_.inputReportLength(), MinReportLength)), 0);
}

void ReportExchange::FinishRead()
{
    std::copy_n(reply_.begin(), ReportSize, reply8_.begin());
    if (trace_)
        trace_(TraceDirection::In, reply8_);
}

void ReportExchange::ReadReport()
{
    StartRead();
    if (Channel().Read(reply_.data(), ReportSize, ReadTimeout) != IoStatus::Done)
        FailSilent();
    FinishRead();
}

void ReportExchange::AwaitReport()
{
    StartRead();
    for (;;) {
        const IoStatus status = Channel().Read(reply_.data(), ReportSize, ReadTimeout);
        if (status == IoStatus::Done)
            break;
        // No time limit while the user reaches for the remote, but a receiver that is
        // unplugged meanwhile does not keep the program waiting for ever.
        if (status == IoStatus::Failed)
            FailSilent();
        if (betweenSlices_)
            betweenSlices_();
    }
    // Once more, so that what the user did during the last slice is dropped too.
    if (betweenSlices_)
        betweenSlices_();
    FinishRead();
}

}  // namespace starbridge::link
