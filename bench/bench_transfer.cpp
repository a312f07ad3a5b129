// The all-modes import (3968 exchanges) and export (1134) against a virtual receiver, as the
// window and the command-line program run them: the transfer code, the link, a file, and a
// progress callback. Once with the receiver answering at once, once with every reply 2 ms late,
// as a full-speed USB device answers at best.
//
// Besides the times per run, each benchmark reports the program's own time per exchange:
//   cpu_us/exchange   CPU time of the program's thread (transfer, link and system calls);
//   logic_us/exchange time spent outside the exchanges themselves (the transfer code alone);
// and, with a delay, how far the run lies above the receiver's floor of exchanges x delay.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <optional>

#include "transfer/mode_data.h"
#include "timed_port.h"
#include "virtual_receivers.h"

using namespace starbridge;

namespace {

using bench::Clock;
using bench::Seconds;
using bench::ThreadCpuSeconds;
using bench::TimedPort;

enum class Direction { Import, Export };

void AllModes(benchmark::State& state, Direction direction)
{
    const std::chrono::milliseconds delay(state.range(0));
    bench::VirtualReceivers receivers(0, delay);
    std::optional<bench::Session> session;
    QTemporaryDir folder;
    const QString file = folder.filePath("all-modes.bin");
    try {
        session.emplace(receivers);
        // The import restores what an export saved.
        transfer::LastPercentage last;
        if (!folder.isValid() || !transfer::ExportModeData(session->exchange, std::nullopt, file, last, {}).done()) {
            state.SkipWithError("cannot prepare the data file");
            return;
        }
    } catch (const link::ProgramEnded& ended) {
        state.SkipWithError(("receiver lost: " + link::DescribeEnding(ended.ending)).c_str());
        return;
    }

    TimedPort port(session->exchange);
    transfer::LastPercentage last;
    long updates = 0;
    const transfer::TransferObserver observer{[] {}, [&updates](const transfer::ProgressUpdate&) { ++updates; }};
    Clock::duration wall{};
    double cpu = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const double cpuStart = ThreadCpuSeconds();
        try {
            const transfer::TransferResult result =
                direction == Direction::Import
                    ? transfer::ImportModeData(port, std::nullopt, file, last, observer)
                    : transfer::ExportModeData(port, std::nullopt, file, last, observer);
            if (!result.done()) {
                state.SkipWithError(result.text.toStdString().c_str());
                break;
            }
        } catch (const link::ProgramEnded& ended) {
            state.SkipWithError(("receiver lost: " + link::DescribeEnding(ended.ending)).c_str());
            break;
        }
        cpu += ThreadCpuSeconds() - cpuStart;
        wall += Clock::now() - start;
    }
    if (port.exchanges == 0)
        return;
    const double exchanges = static_cast<double>(port.exchanges);
    const double runs = static_cast<double>(state.iterations());
    state.counters["exchanges/run"] = exchanges / runs;
    state.counters["cpu_us/exchange"] = cpu / exchanges * 1e6;
    state.counters["logic_us/exchange"] = (Seconds(wall) - Seconds(port.inExchanges)) / exchanges * 1e6;
    if (delay.count() > 0) {
        const double floor = exchanges * std::chrono::duration<double>(delay).count();
        state.counters["over_floor_%"] = (Seconds(wall) - floor) / floor * 100;
    }
    benchmark::DoNotOptimize(updates);
}

// The floor under the import: the same 3968 reports sent and answered on a bare socket of the
// same receiver, with no link, no transfer code and no file.
void BareSocket3968(benchmark::State& state)
{
    const std::chrono::milliseconds delay(state.range(0));
    bench::VirtualReceivers receivers(0, delay);
    link::VirtualReceiverBus bus(receivers.Folder());
    link::OpenResult opened = bus.Open(bus.List().back());
    Report command{};
    Report reply{};
    for (auto _ : state) {
        for (int a = 64; a < 8000; a += 2) {
            request::WriteBlock(command, a, 0xFF, 0xFF);
            opened.channel->Write(command.data(), command.size(), std::chrono::milliseconds(50));
            if (opened.channel->Read(reply.data(), reply.size(), std::chrono::milliseconds(30)) !=
                link::IoStatus::Done) {
                state.SkipWithError("the receiver did not answer in time");
                return;
            }
        }
    }
}

void AllModesImport(benchmark::State& state) { AllModes(state, Direction::Import); }
void AllModesExport(benchmark::State& state) { AllModes(state, Direction::Export); }

// No added delay: enough runs for a stable figure. 2 ms: a few runs of some seconds each.
BENCHMARK(BareSocket3968)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareSocket3968)->Arg(2)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AllModesImport)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AllModesImport)->Arg(2)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AllModesExport)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AllModesExport)->Arg(2)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
