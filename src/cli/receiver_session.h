// The receiver as starbridge-cli's commands see it. It is found, locked against the window and
// other copies, and probed the first time a command is built, so a command that fails on its
// operands or its file never touches the receiver, and nothing is sent before the lock is held.
#pragma once

#include <functional>

#include "console.h"
#include "link/production_bus.h"
#include "link/report_exchange.h"
#include "link/single_instance.h"
#include "protocol/command_port.h"

namespace starbridge::cli {

class ReceiverSession : public CommandPort {
public:
    explicit ReceiverSession(Console& console);

    Report& commandReport() override;
    const Report& replyReport() const override { return exchange_.replyReport(); }
    void SendCommand() override;
    void Exchange() override;
    void ExchangeAwaitingKey() override;

    // Runs between the slices of a wait without limit (learning); it ends the wait by throwing.
    void setWaitCheck(std::function<void()> check) { waitCheck_ = std::move(check); }

private:
    void Open();
    void TellEnding(const link::Ending& ending) const;

    Console& console_;
    link::ProductionBus bus_;
    link::ReceiverLink link_;
    link::ReportExchange exchange_;
    link::SingleInstance instance_;
    std::function<void()> waitCheck_;
    bool open_ = false;
};

// The exit status of an ending the link reported.
int ExitStatusOf(const link::Ending& ending);

}  // namespace starbridge::cli
