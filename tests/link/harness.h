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
    std::optional<link::Ending> ending;  // the last one Ends() caught
    link::ReceiverLink link{bus};
    link::ReportExchange exchange{link};

    // Runs `step`; true when it ended the program, whose ending is then kept in `ending`.
    bool Ends(const std::function<void()>& step)
    {
        try {
            step();
            return false;
        } catch (const link::ProgramEnded& ended) {
            ending = ended.ending;
            return true;
        }
    }
};

}  // namespace starbridge::test
