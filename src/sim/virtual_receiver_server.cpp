#include "virtual_receiver_server.h"

#include <poll.h>
#include <sys/prctl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "sim_error.h"
#include "text/translate.h"

namespace starbridge::sim {

namespace {

CommandLog OpenLog(const std::string& path)
{
    return path.empty() ? CommandLog() : CommandLog(path);
}

// The wait until the next reply falls due, to the nanosecond: a reply delay of a few
// milliseconds is what a real receiver's USB polling costs, and whole milliseconds would add up
// to a tenth of it again. Null: no reply is due.
std::optional<timespec> WaitUntil(std::optional<Clock::time_point> deadline, Clock::time_point now)
{
    if (!deadline)
        return std::nullopt;
    const auto left = std::max(std::chrono::nanoseconds(0),
                               std::chrono::ceil<std::chrono::nanoseconds>(*deadline - now));
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    return timespec{static_cast<time_t>(seconds.count()), static_cast<long>((left - seconds).count())};
}

bool Readable(const pollfd& entry)
{
    return (entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

}  // namespace

SimPlaces VirtualReceiverServer::PreparePlaces(const ServerSettings& settings, const std::string& runtimeFolder)
{
    if (settings.memoryFile.empty())
        throw SimError(text::Tr("sim", "没有给出存储文件"));
    PrepareSimFolders(runtimeFolder);
    return PlacesFor(runtimeFolder, settings.id);
}

VirtualReceiverServer::VirtualReceiverServer(const ServerSettings& settings, const std::string& runtimeFolder)
    : places_(PreparePlaces(settings, runtimeFolder)),
      memoryFile_(std::make_unique<MemoryFile>(settings.memoryFile, emulator_.memory())),
      log_(OpenLog(settings.logFile)),
      receiver_(emulator_, memoryFile_.get(), log_, settings)
{
    receiverSocket_ = std::make_unique<ListeningSocket>(places_.receiverSocket);
    controlSocket_ = std::make_unique<ListeningSocket>(places_.controlSocket);
}

void VirtualReceiverServer::Run(int stopFd)
{
    // Wake on time: the kernel otherwise lets a timer run up to 50 µs late, which a 2 ms reply
    // delay repeated over thousands of exchanges turns into a receiver slower than it should be.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    for (;;) {
        // Fixed entries first, then one per connection and per waiting press, in map order.
        std::vector<pollfd> waits{{stopFd, POLLIN, 0},
                                  {receiverSocket_->fd(), POLLIN, 0},
                                  {controlSocket_->fd(), POLLIN, 0}};
        for (const auto& [id, fd] : connections_)
            waits.push_back({fd.get(), POLLIN, 0});
        for (const auto& [id, fd] : pressers_)
            waits.push_back({fd.get(), POLLIN, 0});

        const std::optional<timespec> timeout = WaitUntil(receiver_.NextDeadline(), Clock::now());
        if (::ppoll(waits.data(), waits.size(), timeout ? &*timeout : nullptr, nullptr) < 0 && errno != EINTR)
            throw SimError(SystemErrorText(text::Tr("sim", "无法等待程序的报告"), errno));
        const Clock::time_point now = Clock::now();
        if (Readable(waits[0]))
            return;

        // Ids noted before reading: reading may close and erase entries.
        std::vector<std::pair<std::uint64_t, int>> readyConnections, readyPressers;
        std::size_t entry = 3;
        for (const auto& [id, fd] : connections_)
            if (Readable(waits[entry++]))
                readyConnections.emplace_back(id, fd.get());
        for (const auto& [id, fd] : pressers_)
            if (Readable(waits[entry++]))
                readyPressers.emplace_back(id, fd.get());

        // The program's connections go before the pressers, and a presser accepted in this turn
        // is read in a later one: a press made after the program closed its connection finds
        // the close seen.
        for (const auto& [id, fd] : readyConnections)
            ReadCommands(id, fd, now);
        for (const auto& [id, fd] : readyPressers)
            ReadPress(id, fd, now);
        if (Readable(waits[1]))
            AcceptConnections();
        if (Readable(waits[2]))
            AcceptPressers();
        SendDue(Clock::now());
    }
}

void VirtualReceiverServer::AcceptConnections()
{
    while (UniqueFd fd = receiverSocket_->Accept())
        connections_.emplace(nextId_++, std::move(fd));
}

void VirtualReceiverServer::AcceptPressers()
{
    while (UniqueFd fd = controlSocket_->Accept())
        pressers_.emplace(nextId_++, std::move(fd));
}

void VirtualReceiverServer::ReadCommands(ConnectionId id, int fd, Clock::time_point now)
{
    const ReceivedPacket packet = ReceivePacket(fd, std::chrono::milliseconds(0));
    switch (packet.status) {
    case PacketStatus::Packet:
        // A packet that is not a report of this receiver is not taken, as a real one would not.
        if (!receiver_.OnPacket(id, packet.bytes, now))
            Complain(text::Fill(text::Tr("sim", "忽略了一个 %1 字节的数据包（报告是 %2 字节）"),
                                {std::to_string(packet.bytes.size()), std::to_string(ReportSize)}));
        return;
    case PacketStatus::TimedOut:
        return;
    case PacketStatus::Closed:
    case PacketStatus::Failed:
        connections_.erase(id);
        receiver_.OnDisconnect(id);
        return;
    }
}

void VirtualReceiverServer::ReadPress(PresserId id, int fd, Clock::time_point now)
{
    const ReceivedPacket packet = ReceivePacket(fd, std::chrono::milliseconds(0));
    if (packet.status == PacketStatus::TimedOut)
        return;
    const std::optional<PressRequest> press =
        packet.status == PacketStatus::Packet ? DecodePress(packet.bytes) : std::nullopt;
    if (!press) {
        // A presser has nothing more to say after its request; whatever else arrives ends it.
        receiver_.CancelPress(id);
        pressers_.erase(id);
        return;
    }
    receiver_.OnPress(id, *press, now);
}

void VirtualReceiverServer::SendDue(Clock::time_point now)
{
    // Replies go before the press outcomes: a presser told that a learn command took its code
    // knows that the reply has been sent, unless a reply delay still holds it.
    DueWork due = receiver_.TakeDue(now);
    for (const DueReply& reply : due.replies) {
        const auto connection = connections_.find(reply.to);
        // A connection closed before its reply was due: nobody is left to read it.
        if (connection == connections_.end())
            continue;
        if (!SendPacket(connection->second.get(), reply.report.data(), reply.report.size()))
            Complain(text::Tr("sim", "一个回答无法送出，已丢失"));
    }
    for (const SettledPress& settled : due.presses) {
        const auto presser = pressers_.find(settled.presser);
        if (presser == pressers_.end())
            continue;
        SendPacket(presser->second.get(), &settled.outcome, 1);
        pressers_.erase(presser);
    }
}

}  // namespace starbridge::sim
