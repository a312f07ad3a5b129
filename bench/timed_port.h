// The program's side of a benchmark: a stopwatch around every exchange, and the thread's CPU time.
#pragma once

#include <chrono>
#include <ctime>

#include "protocol/command_port.h"

namespace starbridge::bench {

using Clock = std::chrono::steady_clock;

inline double ThreadCpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The link with a stopwatch around every exchange.
class TimedPort : public CommandPort {
public:
    explicit TimedPort(CommandPort& port) : port_(port) {}

    Report& commandReport() override { return port_.commandReport(); }
    const Report& replyReport() const override { return port_.replyReport(); }
    void SendCommand() override { Timed([this] { port_.SendCommand(); }); }
    void Exchange() override { Timed([this] { port_.Exchange(); }); }
    void ExchangeAwaitingKey() override { Timed([this] { port_.ExchangeAwaitingKey(); }); }

    Clock::duration inExchanges{};
    long exchanges = 0;

private:
    template <class F>
    void Timed(F f)
    {
        const Clock::time_point start = Clock::now();
        f();
        inExchanges += Clock::now() - start;
        ++exchanges;
    }
    CommandPort& port_;
};

}  // namespace starbridge::bench
