// Costs of talking to a virtual receiver: one exchange, one command with discovery, a bulk run.
// A raw send and receive on the same kind of socket is the floor: what an exchange costs above
// it is the program's own overhead. The bus is the program's own: the system's HID interfaces
// first, then the virtual receivers.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "link/folder_token.h"

#include "virtual_receivers.h"

using namespace starbridge;

namespace {

using bench::Session;
using bench::VirtualReceivers;

// Runs one iteration's work. A receiver that does not answer in time ends the program in the
// link; here it ends the benchmark with the reason, and the run goes on to the next one.
template <class Work>
bool Answered(benchmark::State& state, Work work)
{
    try {
        work();
        return true;
    } catch (const link::ProgramEnded& ended) {
        state.SkipWithError(("receiver lost: " + link::DescribeEnding(ended.ending)).c_str());
        return false;
    }
}

void RawSocketRoundTrip(benchmark::State& state)
{
    VirtualReceivers receivers(0);
    link::VirtualReceiverBus bus(receivers.Folder());
    link::OpenResult opened = bus.Open(bus.List().front());
    Report command{};
    request::ReadFunctionEntry(command, 5, 3);
    Report reply{};
    for (auto _ : state) {
        opened.channel->Write(command.data(), command.size(), std::chrono::milliseconds(50));
        opened.channel->Read(reply.data(), reply.size(), std::chrono::milliseconds(30));
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(RawSocketRoundTrip);

// Runs `step` on the session once an iteration, over a virtual receiver listed after `decoys`
// other interfaces.
template <class Step>
void OverSession(benchmark::State& state, int decoys, Step step)
{
    VirtualReceivers receivers(decoys);
    std::optional<Session> s;
    if (!Answered(state, [&] { s.emplace(receivers); }))
        return;
    for (auto _ : state)
        if (!Answered(state, [&] { step(*s); }))
            break;
}

// Decoys listed before the receiver: none, 9 and 39, so 1, 10 and 40 interfaces.
void DecoyCounts(benchmark::internal::Benchmark* b)
{
    b->Arg(0)->Arg(9)->Arg(39);
}

void ExchangeRoundTrip(benchmark::State& state)
{
    OverSession(state, 0, [](Session& s) {
        request::ReadFunctionEntry(s.exchange.commandReport(), 5, 3);
        s.exchange.Exchange();
        benchmark::DoNotOptimize(s.exchange.replyReport());
    });
}
BENCHMARK(ExchangeRoundTrip);

// One command timed after an untimed one and a pause, so that SendCommand and Exchange start
// from the same state of the receiver's thread: asleep, as between two commands of the window.
// Timed back to back, an exchange would catch that thread still awake from the last reply,
// while SendCommand, a few microseconds later, pays for waking it: the difference would show
// the scheduler, not the program.
void TimedAfterAPause(benchmark::State& state, void (link::ReportExchange::*send)())
{
    using Clock = std::chrono::steady_clock;
    constexpr auto Pause = std::chrono::microseconds(200);
    VirtualReceivers receivers(static_cast<int>(state.range(0)));
    std::optional<Session> s;
    if (!Answered(state, [&] { s.emplace(receivers); }))
        return;
    for (auto _ : state) {
        const bool answered = Answered(state, [&] {
            request::ReadFunctionEntry(s->exchange.commandReport(), 5, 3);
            s->exchange.Exchange();
            for (const auto resume = Clock::now() + Pause; Clock::now() < resume;) {
            }
            request::ReadFunctionEntry(s->exchange.commandReport(), 5, 3);
            const auto start = Clock::now();
            (s->exchange.*send)();
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        });
        if (!answered)
            break;
    }
}

void ExchangeAfterAPause(benchmark::State& state)
{
    TimedAfterAPause(state, &link::ReportExchange::Exchange);
}
BENCHMARK(ExchangeAfterAPause)->Arg(0)->UseManualTime();

// With no interface come or gone since the last command.
void SendCommandAfterAPause(benchmark::State& state)
{
    TimedAfterAPause(state, &link::ReportExchange::SendCommand);
}
BENCHMARK(SendCommandAfterAPause)->Apply(DecoyCounts)->UseManualTime();

// The check that nothing has changed, which SendCommand makes before each command.
void DiscoveryWithNoChange(benchmark::State& state)
{
    OverSession(state, static_cast<int>(state.range(0)), [](Session& s) { s.link.FindTheHid(); });
}
BENCHMARK(DiscoveryWithNoChange)->Apply(DecoyCounts);

// Listing and opening, as by a link that has not discovered before.
void DiscoveryInFull(benchmark::State& state)
{
    OverSession(state, static_cast<int>(state.range(0)), [](Session& s) {
        link::ReceiverLink fresh(s.bus);
        fresh.FindTheHid();
    });
}
BENCHMARK(DiscoveryInFull)->Apply(DecoyCounts);

// The hidraw class folder's token with as many interfaces as this machine has terminals: the
// tty class folder of sysfs stands in for it where few HID interfaces are present.
void SysfsClassFolderToken(benchmark::State& state)
{
    link::KeptFolderToken token("/sys/class/tty");
    for (auto _ : state)
        benchmark::DoNotOptimize(token.Read());
}
BENCHMARK(SysfsClassFolderToken);

void BulkRunOf3968Exchanges(benchmark::State& state)
{
    OverSession(state, 0, [](Session& s) {
        for (int a = 64; a < 8000; a += 2) {
            request::WriteBlock(s.exchange.commandReport(), a, 0xFF, 0xFF);
            s.exchange.Exchange();
        }
    });
    state.SetItemsProcessed(state.iterations() * 3968);
}
BENCHMARK(BulkRunOf3968Exchanges)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
