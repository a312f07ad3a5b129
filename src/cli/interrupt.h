// Ctrl-C, SIGTERM and SIGHUP ask the running command to stop where it safely can: a learning
// wait, between two keys of `show`, between two commands of a transfer. A second one ends the
// program at once.
#pragma once

#include <chrono>
#include <optional>

#include "link/cancelled.h"

namespace starbridge::cli {

// Takes over SIGINT, SIGTERM and SIGHUP for the rest of the run.
void CatchInterrupt();
bool InterruptRequested();
// Clears the mark and takes the signals over again, for a process that runs one command after
// another (the in-process tests).
void ForgetInterrupt();
// The status of a command stopped so: 128 and the signal's number, as shells count a program
// the signal ended (130 for Ctrl-C).
int InterruptedStatus();
// Throws link::Cancelled{Interrupted} once Ctrl-C was pressed; the command stops where it
// catches it and says what it left.
void StopIfInterrupted();

// A wait that Ctrl-C ends, and that `limit` ends too when it is given.
class WaitLimit {
public:
    explicit WaitLimit(std::optional<std::chrono::milliseconds> limit);
    // Throws link::Cancelled when the wait should end.
    void Check() const;

private:
    std::optional<std::chrono::steady_clock::time_point> deadline_;
};

}  // namespace starbridge::cli
