#include "interrupt.h"

#include <signal.h>

#include <csignal>

#include "transfer/signal_cleanup.h"

namespace starbridge::cli {

namespace {

// The signals that ask a command to stop: Ctrl-C, the ending a service manager or kill sends,
// and the closing of the terminal the command runs in.
constexpr int StopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// A signal handler can only leave a mark; the command looks for it where it can stop cleanly.
volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int signal)
{
    if (interrupted == 0)
        interrupted = signal;
    // The next one is the system's: it ends the program even if it is stuck, and takes an
    // export's temporary file with it.
    transfer::RemoveTemporariesOn(signal);
}

}  // namespace

void CatchInterrupt()
{
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    // File and socket calls carry on after the mark is left; the link goes on through signals.
    action.sa_flags = SA_RESTART;
    for (const int signal : StopSignals)
        sigaction(signal, &action, nullptr);
}

bool InterruptRequested() { return interrupted != 0; }

void ForgetInterrupt()
{
    interrupted = 0;
    CatchInterrupt();
}

int InterruptedStatus() { return 128 + (interrupted != 0 ? static_cast<int>(interrupted) : SIGINT); }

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
