// The receiver as starbridge-cli's commands see it: the command port, and the two things a
// command asks beyond it. The program gives them the real receiver (ReceiverSession); tests give
// them an emulated one and run the commands in-process.
#pragma once

#include <functional>
#include <string>

#include "protocol/command_port.h"

namespace starbridge::cli {

class Receiver : public CommandPort {
public:
    // Whether commands may have reached the receiver: it was found, locked and answered.
    virtual bool reached() const = 0;
    // Runs between the slices of a wait without limit (learning); it ends the wait by throwing.
    virtual void setWaitCheck(std::function<void()> check) = 0;
    // Where the receiver was found, for the history; empty when it cannot be told.
    virtual std::string path() const { return {}; }
};

}  // namespace starbridge::cli
