#include "interrupt.h"

#include <signal.h>

#include <csignal>

namespace starbridge::cli {

namespace {

// A signal handler can only leave a mark; the command looks for it where it can stop cleanly.
volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int)
{
    interrupted = 1;
    // The next Ctrl-C is the system's: it ends the program even if it is stuck.
    std::signal(SIGINT, SIG_DFL);
}

}  // namespace

void CatchInterrupt()
{
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    // File and socket calls carry on after the mark is left; the link goes on through signals.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
}

bool InterruptRequested() { return interrupted != 0; }

void StopIfInterrupted()
{
    if (InterruptRequested())
        throw link::Cancelled{link::Cancelled::Why::Interrupted};
}

WaitLimit::WaitLimit(std::optional<std::chrono::milliseconds> limit)
{
    if (limit)
        deadline_ = std::chrono::steady_clock::now() + *limit;
}

void WaitLimit::Check() const
{
    StopIfInterrupted();
    if (deadline_ && std::chrono::steady_clock::now() >= *deadline_)
        throw link::Cancelled{link::Cancelled::Why::TimedOut};
}

}  // namespace starbridge::cli
