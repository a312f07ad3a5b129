// Costs of talking to a virtual receiver: one exchange, one command with discovery, a bulk run.
// A raw send and receive on the same kind of socket is the floor: what an exchange costs above
// it is the program's own overhead.
#include <benchmark/benchmark.h>

#include <optional>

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

void ExchangeRoundTrip(benchmark::State& state)
{
    VirtualReceivers receivers(0);
    std::optional<Session> s;
    if (!Answered(state, [&] { s.emplace(receivers); }))
        return;
    for (auto _ : state) {
        const bool answered = Answered(state, [&] {
            request::ReadFunctionEntry(s->exchange.commandReport(), 5, 3);
            s->exchange.Exchange();
        });
        if (!answered)
            break;
        benchmark::DoNotOptimize(s->exchange.replyReport());
    }
}
BENCHMARK(ExchangeRoundTrip);

void SendCommandAmongTenInterfaces(benchmark::State& state)
{
    VirtualReceivers receivers(9);
    std::optional<Session> s;
    if (!Answered(state, [&] { s.emplace(receivers); }))
        return;
    for (auto _ : state) {
        const bool answered = Answered(state, [&] {
            request::ReadFunctionEntry(s->exchange.commandReport(), 5, 3);
            s->exchange.SendCommand();
        });
        if (!answered)
            break;
    }
}
BENCHMARK(SendCommandAmongTenInterfaces);

void BulkRunOf3968Exchanges(benchmark::State& state)
{
    VirtualReceivers receivers(0);
    std::optional<Session> s;
    if (!Answered(state, [&] { s.emplace(receivers); }))
        return;
    for (auto _ : state) {
        const bool answered = Answered(state, [&] {
            for (int a = 64; a < 8000; a += 2) {
                request::WriteBlock(s->exchange.commandReport(), a, 0xFF, 0xFF);
                s->exchange.Exchange();
            }
        });
        if (!answered)
            break;
    }
    state.SetItemsProcessed(state.iterations() * 3968);
}
BENCHMARK(BulkRunOf3968Exchanges)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
