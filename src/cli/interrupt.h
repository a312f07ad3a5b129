// Ctrl-C, SIGTERM and SIGHUP ask the running command to stop where it safely can: a learning
// wait, between two keys of `show`, between two commands of a transfer. A second one ends the
// program at once.
#pragma once

#include <chrono>
#include <optional>

namespace starbridge::cli {

// Thrown where a command stops early; caught where the command reports it.
struct Stopped {
    enum class Why { Interrupted, TimedOut };
    Why why;
};

// Takes over SIGINT, SIGTERM and SIGHUP for the rest of the run.
void CatchInterrupt();
bool InterruptRequested();
// Clears the mark and takes the signals over again, for a process that runs one command after
// another (the in-process tests).
void ForgetInterrupt();
// The status of a command stopped so: 128 and the signal's number, as shells count a program
// the signal ended (130 for Ctrl-C).
int InterruptedStatus();
// Throws Stopped{Interrupted} once Ctrl-C was pressed.
void StopIfInterrupted();

// A wait that Ctrl-C ends, and that `limit` ends too when it is given.
class WaitLimit {
public:
    explicit WaitLimit(std::optional<std::chrono::milliseconds> limit);
    // Throws Stopped when the wait should end.
    void Check() const;

private:
    std::optional<std::chrono::steady_clock::time_point> deadline_;
};

}  // namespace starbridge::cli
