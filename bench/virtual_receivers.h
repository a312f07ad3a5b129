// Virtual receivers served from the benchmark's own process, in a private runtime folder, and a
// program-side session that has made its first discovery of the real one.
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "link/production_bus.h"
#include "link/receiver_link.h"
#include "link/report_exchange.h"
#include "link/virtual_receivers.h"
#include "protocol/requests.h"
#include "sim/virtual_receiver_server.h"

namespace starbridge::bench {

class VirtualReceivers {
public:
    // `decoys` other interfaces listed before the receiver, which answers after `replyDelay` and
    // starts with `memory` (8192 bytes; empty: a new receiver).
    explicit VirtualReceivers(int decoys, std::chrono::milliseconds replyDelay = {}, const std::string& memory = {})
    {
        char name[] = "/tmp/starbridge-bench-XXXXXX";
        if (!::mkdtemp(name) || ::pipe(stop_) != 0)
            std::abort();
        runtime_ = name;
        for (int i = 0; i < decoys; ++i)
            Serve(0x1241, static_cast<std::uint16_t>(0xE100 + i), "a-decoy-" + std::to_string(i), {});
        if (!memory.empty())
            std::ofstream(runtime_ + "/z-receiver.bin", std::ios::binary) << memory;
        Serve(0x1241, 0xE000, "z-receiver", replyDelay);
    }
    ~VirtualReceivers()
    {
        (void)!::write(stop_[1], "x", 1);
        for (std::thread& t : threads_)
            t.join();
        servers_.clear();
        ::close(stop_[0]);
        ::close(stop_[1]);
        std::filesystem::remove_all(runtime_);
    }
    VirtualReceivers(const VirtualReceivers&) = delete;
    VirtualReceivers& operator=(const VirtualReceivers&) = delete;

    std::string Runtime() const { return runtime_; }
    std::string Folder() const { return link::VirtualReceiverFolder(runtime_); }

private:
    void Serve(std::uint16_t vendor, std::uint16_t product, const std::string& name,
               std::chrono::milliseconds replyDelay)
    {
        sim::ServerSettings settings;
        settings.id = {vendor, product, name};
        settings.memoryFile = runtime_ + "/" + name + ".bin";
        settings.replyDelay = replyDelay;
        servers_.push_back(std::make_unique<sim::VirtualReceiverServer>(settings, runtime_));
        sim::VirtualReceiverServer* server = servers_.back().get();
        threads_.emplace_back([server, this] { server->Run(stop_[0]); });
    }

    std::string runtime_;
    int stop_[2] = {-1, -1};
    std::vector<std::unique_ptr<sim::VirtualReceiverServer>> servers_;
    std::vector<std::thread> threads_;
};

// The program's side: the link after the start-up probe, as the window has it. A receiver that
// falls silent throws link::ProgramEnded out of any exchange.
struct Session {
    explicit Session(const VirtualReceivers& receivers) : bus(receivers.Runtime()), link(bus), exchange(link)
    {
        request::ProbeRead(exchange.commandReport());
        exchange.SendCommand();
    }
    link::ProductionBus bus;
    link::ReceiverLink link;
    link::ReportExchange exchange;
};

}  // namespace starbridge::bench
