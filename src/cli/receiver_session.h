// The receiver as starbridge-cli's commands see it. It is found, locked against the window and
// other copies, and probed the first time a command is built, so a command that fails on its
// operands or its file never touches the receiver, and nothing is sent before the lock is held.
#pragma once

#include <functional>
#include <memory>

#include "console.h"
#include "link/session.h"
#include "receiver.h"

namespace starbridge::cli {

class ReceiverSession : public Receiver {
public:
    ReceiverSession();
    ~ReceiverSession() override;

    Report& commandReport() override;
    const Report& replyReport() const override;
    void SendCommand() override;
    void Exchange() override;
    void ExchangeAwaitingKey() override;

    bool reached() const override { return session_ != nullptr; }
    void setWaitCheck(std::function<void()> check) override { waitCheck_ = std::move(check); }
    std::string path() const override { return session_ ? session_->receiverPath() : std::string(); }

private:
    link::ReportExchange& Open();

    std::function<void()> waitCheck_;
    // Made on first use, so a command that never reaches the receiver touches no folder of it.
    std::unique_ptr<link::Session> session_;
};

// Tells the user why the receiver could not be used (an ending the link threw).
void TellEnding(Console& console, const link::Ending& ending);

}  // namespace starbridge::cli
