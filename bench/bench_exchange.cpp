// Costs of talking to a virtual receiver: one exchange, one command with discovery, a bulk run.
// A raw send and receive on the same kind of socket is the floor: what an exchange costs above
// it is the program's own overhead.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "link/receiver_link.h"
#include "link/report_exchange.h"
#include "link/virtual_receivers.h"
#include "protocol/requests.h"
#include "sim/virtual_receiver_server.h"

using namespace starbridge;

namespace {

// A private runtime folder with virtual receivers served from this process.
class Bench {
public:
    explicit Bench(int decoys)
    {
        char name[] = "/tmp/starbridge-bench-XXXXXX";
        runtime_ = ::mkdtemp(name);
        for (int i = 0; i < decoys; ++i)
            Serve(0x1241, static_cast<std::uint16_t>(0xE100 + i), "a-decoy-" + std::to_string(i));
        Serve(0x1241, 0xE000, "z-receiver");
    }
    ~Bench()
    {
        (void)!::write(stop_[1], "x", 1);
        for (std::thread& t : threads_)
            t.join();
        servers_.clear();
        std::filesystem::remove_all(runtime_);
    }
    std::string Folder() const { return link::VirtualReceiverFolder(runtime_); }
    const std::string& SocketPath() const { return servers_.back()->socketPath(); }

private:
    void Serve(std::uint16_t vendor, std::uint16_t product, const std::string& name)
    {
        if (stop_[0] < 0 && ::pipe(stop_) != 0)
            std::abort();
        sim::ServerSettings settings;
        settings.id = {vendor, product, name};
        settings.memoryFile = runtime_ + "/" + name + ".bin";
        servers_.push_back(std::make_unique<sim::VirtualReceiverServer>(settings, runtime_));
        sim::VirtualReceiverServer* server = servers_.back().get();
        threads_.emplace_back([server, this] { server->Run(stop_[0]); });
    }

    std::string runtime_;
    int stop_[2] = {-1, -1};
    std::vector<std::unique_ptr<sim::VirtualReceiverServer>> servers_;
    std::vector<std::thread> threads_;
};

struct Session {
    explicit Session(const Bench& bench) : bus(bench.Folder()), link(bus, {}), exchange(link)
    {
        request::ProbeRead(exchange.commandReport());
        exchange.SendCommand();
    }
    link::VirtualReceiverBus bus;
    link::ReceiverLink link;
    link::ReportExchange exchange;
};

void RawSocketRoundTrip(benchmark::State& state)
{
    Bench bench(0);
    link::VirtualReceiverBus bus(bench.Folder());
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
    Bench bench(0);
    Session s(bench);
    for (auto _ : state) {
        request::ReadFunctionEntry(s.exchange.commandReport(), 5, 3);
        s.exchange.Exchange();
        benchmark::DoNotOptimize(s.exchange.replyReport());
    }
}
BENCHMARK(ExchangeRoundTrip);

void SendCommandAmongTenInterfaces(benchmark::State& state)
{
    Bench bench(9);
    Session s(bench);
    for (auto _ : state) {
        request::ReadFunctionEntry(s.exchange.commandReport(), 5, 3);
        s.exchange.SendCommand();
    }
}
BENCHMARK(SendCommandAmongTenInterfaces);

void BulkRunOf3968Exchanges(benchmark::State& state)
{
    Bench bench(0);
    Session s(bench);
    for (auto _ : state) {
        for (int a = 64; a < 8000; a += 2) {
            request::WriteBlock(s.exchange.commandReport(), a, 0xFF, 0xFF);
            s.exchange.Exchange();
        }
    }
    state.SetItemsProcessed(state.iterations() * 3968);
}
BENCHMARK(BulkRunOf3968Exchanges)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
