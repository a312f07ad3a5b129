// The program's one command buffer and reply buffer, and the three ways of sending a command.
//
// A command is built in place in commandReport(), byte by byte; bytes a request does not set keep
// the previous command's values. The reply of the last exchange stays in replyReport() until the
// next one. Everything that talks to the receiver takes a CommandPort, so the same code runs
// against the real link and against a test double.
#pragma once

#include "report.h"

namespace starbridge {

class CommandPort {
public:
    virtual ~CommandPort() = default;

    virtual Report& commandReport() = 0;
    // Bytes 0..7 of the last reply; all zero when the read delivered nothing.
    virtual const Report& replyReport() const = 0;

    // Discovery, then one write and one read.
    virtual void SendCommand() = 0;
    // One write and one read on the handle of the latest discovery (bulk runs).
    virtual void Exchange() = 0;
    // One write, then a read without time limit (learning waits for a remote key).
    virtual void ExchangeAwaitingKey() = 0;
};

}  // namespace starbridge
