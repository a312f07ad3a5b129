// The receiver as starbridge-cli's commands see it. It is found, locked against the window and
// other copies, and probed the first time a command is built, so a command that fails on its
// operands or its file never touches the receiver, and nothing is sent before the lock is held.
#pragma once

#include <functional>
#include <memory>

#include "console.h"
#include "link/session.h"
#include "protocol/command_port.h"

namespace starbridge::cli {

class ReceiverSession : public CommandPort {
public:
    ReceiverSession();
    ~ReceiverSession() override;

    Report& commandReport() override;
    const Report& replyReport() const override;
    void SendCommand() override;
    void Exchange() override;
    void ExchangeAwaitingKey() override;

    // Whether the receiver was found, locked and answered the probe: commands may have reached it.
    bool reached() const { return session_ != nullptr; }

    // Runs between the slices of a wait without limit (learning); it ends the wait by throwing.
    void setWaitCheck(std::function<void()> check) { waitCheck_ = std::move(check); }

private:
    link::ReportExchange& Open();

    std::function<void()> waitCheck_;
    // Made on first use, so a command that never reaches the receiver touches no folder of it.
    std::unique_ptr<link::Session> session_;
};

// Tells the user why the receiver could not be used (an ending the link threw).
void TellEnding(Console& console, const link::Ending& ending);

}  // namespace starbridge::cli
