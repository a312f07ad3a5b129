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

// Runs `step` on the exchange once an iteration, over a virtual receiver listed after `decoys`
// other interfaces.
template <class Step>
void OverSession(benchmark::State& state, int decoys, Step step)
{
    VirtualReceivers receivers(decoys);
    std::optional<Session> s;
    if (!Answered(state, [&] { s.emplace(receivers); }))
        return;
    for (auto _ : state)
        if (!Answered(state, [&] { step(s->exchange); }))
            break;
}

void ExchangeRoundTrip(benchmark::State& state)
{
    OverSession(state, 0, [](link::ReportExchange& exchange) {
        request::ReadFunctionEntry(exchange.commandReport(), 5, 3);
        exchange.Exchange();
        benchmark::DoNotOptimize(exchange.replyReport());
    });
}
BENCHMARK(ExchangeRoundTrip);

void SendCommandAmongTenInterfaces(benchmark::State& state)
{
    OverSession(state, 9, [](link::ReportExchange& exchange) {
        request::ReadFunctionEntry(exchange.commandReport(), 5, 3);
        exchange.SendCommand();
    });
}
BENCHMARK(SendCommandAmongTenInterfaces);

void BulkRunOf3968Exchanges(benchmark::State& state)
{
    OverSession(state, 0, [](link::ReportExchange& exchange) {
        for (int a = 64; a < 8000; a += 2) {
            request::WriteBlock(exchange.commandReport(), a, 0xFF, 0xFF);
            exchange.Exchange();
        }
    });
    state.SetItemsProcessed(state.iterations() * 3968);
}
BENCHMARK(BulkRunOf3968Exchanges)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
