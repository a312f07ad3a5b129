// Everything a front end needs to talk to the receiver, wired once: the production buses, the link
// discovery opens, the exchange of reports, and the lock that keeps a second copy quiet. The window
// and starbridge-cli each hold one; nothing is opened or locked until StartUp runs.
#pragma once

#include <functional>

#include "production_bus.h"
#include "receiver_link.h"
#include "report_exchange.h"
#include "single_instance.h"

namespace starbridge::link {

class Session {
public:
    // `betweenSlices` runs between the slices of a wait without limit, as ReportExchange says.
    explicit Session(std::function<void()> betweenSlices = {});
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Discovery, the single-instance test, then the probe (see startup.h); throws ProgramEnded
    // when one of them fails.
    void StartUp();

    ReportExchange& exchange() { return exchange_; }
    // The path the receiver was found at.
    const std::string& receiverPath() const { return link_.path(); }
    const ReportExchange& exchange() const { return exchange_; }

private:
    ProductionBus bus_;
    ReceiverLink link_;
    ReportExchange exchange_;
    SingleInstance instance_;
};

}  // namespace starbridge::link
