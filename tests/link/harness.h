// A link and exchange over a FakeBus, recording how the program would have ended.
#pragma once

#include <functional>
#include <optional>

#include "fake_bus.h"
#include "link/report_exchange.h"

namespace starbridge::test {

struct LinkHarness {
    LinkHarness() = default;
    // The link refers to the bus beside it, and the ending function to the harness itself.
    LinkHarness(const LinkHarness&) = delete;
    LinkHarness& operator=(const LinkHarness&) = delete;

    FakeBus bus;
    std::optional<link::Ending> ending;
    link::ReceiverLink link{bus, [this](const link::Ending& e) { ending = e; }};
    link::ReportExchange exchange{link};

    // Runs `step`; true when it ended the program.
    static bool Ends(const std::function<void()>& step)
    {
        try {
            step();
            return false;
        } catch (const link::ProgramEnded&) {
            return true;
        }
    }
};

}  // namespace starbridge::test
