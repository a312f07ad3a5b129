// What clients send a virtual receiver, packet by packet, with time passing between: commands of
// any length on its receiver socket, press requests of any length on its control socket, and
// connections that close. Whatever arrives, the memory holds exactly what the accepted writes
// stored (less those the fault settings drop), a packet that is not 8 bytes changes nothing,
// every reply goes to a connection that sent a command, no connection gets more replies than it
// sent commands, and a read is answered with the memory's bytes.
#include <deque>
#include <map>
#include <vector>

#include "checks.h"
#include "protocol/requests.h"
#include "sim/simulated_receiver.h"

namespace starbridge::fuzz {

namespace {

class Bytes {
public:
    explicit Bytes(Input input) : input_(input) {}
    bool empty() const { return at_ >= input_.size(); }
    std::uint8_t Next() { return empty() ? 0 : input_[at_++]; }
    std::vector<Byte> Take(std::size_t n)
    {
        std::vector<Byte> taken;
        while (taken.size() < n && !empty())
            taken.push_back(Next());
        return taken;
    }

private:
    Input input_;
    std::size_t at_ = 0;
};

sim::ServerSettings SettingsFrom(std::uint8_t flags, std::uint8_t delay)
{
    sim::ServerSettings settings;
    settings.noise = flags & 1;
    settings.answerWrites = !(flags & 2);
    settings.autoLearn = flags & 4;
    if (const int lose = (flags >> 3) & 3)
        settings.loseEveryWrite = static_cast<std::uint64_t>(lose);
    if (const int stop = flags >> 5)
        settings.stopAfter = static_cast<std::uint64_t>(stop * 5);
    settings.replyDelay = std::chrono::milliseconds(delay % 8);
    settings.learnPause = std::chrono::milliseconds(delay / 8);
    return settings;
}

// What the receiver must do, kept apart from it.
struct Expected {
    memory::Bytes memory;
    std::uint64_t received = 0;
    std::uint64_t writes = 0;
    std::map<sim::ConnectionId, int> unanswered;  // commands sent less replies got
    // Replies whose bytes are known, per connection, while it has sent no learn command.
    std::map<sim::ConnectionId, std::deque<std::optional<Report>>> replies;
    std::map<sim::ConnectionId, bool> learnt;
};

Byte MemoryAt(const memory::Bytes& memory, int address)
{
    return address >= 0 && address < memory::Size ? memory[static_cast<std::size_t>(address)] : memory::NoCode;
}

void Store(memory::Bytes& memory, int address, Byte value)
{
    if (address >= 0 && address < memory::Size)
        memory[static_cast<std::size_t>(address)] = value;
}

// An accepted command as the receiver must carry it out.
void Expect(Expected& e, const sim::ServerSettings& settings, sim::ConnectionId from, const Report& command)
{
    ++e.received;
    if (settings.stopAfter && e.received > *settings.stopAfter)
        return;  // fallen silent
    std::optional<Report> reply;  // empty: bytes not known
    bool answered = true;
    switch (command[1]) {
    case request::WriteMemoryOpcode: {
        ++e.writes;
        answered = settings.answerWrites;
        if (settings.loseEveryWrite && e.writes % *settings.loseEveryWrite == 0)
            break;
        const int address = request::CommandAddress(command);
        Store(e.memory, address, command[4]);
        if (command[6] != request::FirstByteOnly && command[6] != request::FirstByteOnlyImport)
            Store(e.memory, address + 1, command[5]);
        break;
    }
    case request::LearnCodeOpcode:
        e.learnt[from] = true;  // its answer comes whenever a key is pressed
        ++e.unanswered[from];
        return;
    case request::ReadMemoryOpcode:
        if (!settings.noise) {
            Report bytes{CommandReportId};
            for (int j = 1; j < static_cast<int>(ReportSize); ++j)
                bytes[static_cast<std::size_t>(j)] = MemoryAt(e.memory, request::CommandAddress(command) + j - 1);
            reply = bytes;
        }
        break;
    default:
        break;
    }
    if (!answered)
        return;
    ++e.unanswered[from];
    e.replies[from].push_back(reply);
}

void RequireDue(Expected& e, const sim::DueWork& due)
{
    for (const sim::DueReply& reply : due.replies) {
        Require(e.unanswered[reply.to] > 0, "a reply to a connection that is owed none");
        --e.unanswered[reply.to];
        Require(reply.report[0] == CommandReportId, "a reply without report ID 5");
        if (e.learnt[reply.to])
            continue;
        std::deque<std::optional<Report>>& queue = e.replies[reply.to];
        Require(!queue.empty(), "a reply nobody asked for");
        const std::optional<Report> expected = queue.front();
        queue.pop_front();
        Require(!expected || *expected == reply.report, "a read answered with other bytes than the memory's");
    }
    for (const sim::SettledPress& press : due.presses)
        Require(press.outcome == sim::PressAnswered || press.outcome == sim::PressNotLearning ||
                    press.outcome == sim::PressLearnerGone,
                "a press settled with an unknown outcome");
}

}  // namespace

void CheckSimPackets(Input input)
{
    Bytes bytes(input);
    const std::uint8_t flags = bytes.Next();
    const sim::ServerSettings settings = SettingsFrom(flags, bytes.Next());
    sim::ReceiverEmulator emulator;
    sim::CommandLog log;
    sim::SimulatedReceiver receiver(emulator, nullptr, log, settings);
    Expected e;
    e.memory.fill(memory::NoCode);
    sim::Clock::time_point now{};
    sim::PresserId nextPresser = 100;

    while (!bytes.empty()) {
        const std::uint8_t event = bytes.Next();
        const sim::ConnectionId connection = 1 + (event >> 2) % 3;
        switch (event % 4) {
        case 0: {
            const std::vector<Byte> packet = bytes.Take(bytes.Next() % 12);
            const std::optional<sim::Clock::time_point> deadline = receiver.NextDeadline();
            const std::uint64_t received = receiver.commandsReceived();
            const bool taken = receiver.OnPacket(connection, packet, now);
            Require(taken == (packet.size() == ReportSize), "a packet taken by its length wrongly");
            if (!taken) {
                Require(receiver.commandsReceived() == received && receiver.NextDeadline() == deadline,
                        "a packet that is no report did something");
                break;
            }
            Report command{};
            std::copy(packet.begin(), packet.end(), command.begin());
            Expect(e, settings, connection, command);
            break;
        }
        case 1:
            if (const std::optional<sim::PressRequest> press = sim::DecodePress(bytes.Take(bytes.Next() % 12)))
                receiver.OnPress(nextPresser++, *press, now);
            break;
        case 2:
            receiver.OnDisconnect(connection);
            break;
        default:
            now += std::chrono::milliseconds(bytes.Next());
            RequireDue(e, receiver.TakeDue(now));
            break;
        }
        Require(emulator.memory() == e.memory, "the memory differs from what the writes stored");
    }
    now += std::chrono::hours(1);
    RequireDue(e, receiver.TakeDue(now));
}

}  // namespace starbridge::fuzz
