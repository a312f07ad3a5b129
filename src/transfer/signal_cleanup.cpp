#include "signal_cleanup.h"

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace starbridge::transfer {

namespace {

// The signals whose default action ends the program and that another program or the terminal
// sends; SIGXFSZ comes when a write passes the file size limit. Crashes are not among them: after
// one, the program's memory is not to be trusted with removing files.
constexpr auto EndingSignals = std::to_array<int>({
    SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ,
});

// One export at a time is the rule; a few places leave room for the odd second one.
constexpr int Places = 4;

// A place is Free, then Filling while its name is written, then Held. A handler reads only a Held
// name, and the atomics are lock-free, so reading them in a handler is safe.
enum State : int { Free, Filling, Held };
static_assert(std::atomic<int>::is_always_lock_free);

struct Place {
    std::atomic<int> state{Free};
    char name[PATH_MAX]{};
};

std::array<Place, Places> places;

void RemoveAndEnd(int signal)
{
    for (Place& place : places)
        if (place.state.load(std::memory_order_acquire) == Held)
            ::unlink(place.name);
    // SA_RESETHAND has put the default action back; the signal raised here is delivered once this
    // handler returns.
    ::raise(signal);
}

void TakeOverDefaultSignals()
{
    for (const int signal : EndingSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL &&
            !(current.sa_flags & SA_SIGINFO))
            RemoveTemporariesOn(signal);
    }
}

}  // namespace

int RememberTemporary(const QByteArray& name)
{
    static std::once_flag taken;
    std::call_once(taken, TakeOverDefaultSignals);
    if (name.size() >= PATH_MAX)
        return -1;
    for (int i = 0; i < Places; ++i) {
        int expected = Free;
        if (!places[i].state.compare_exchange_strong(expected, Filling, std::memory_order_acquire))
            continue;
        std::memcpy(places[i].name, name.constData(), static_cast<std::size_t>(name.size()) + 1);
        places[i].state.store(Held, std::memory_order_release);
        return i;
    }
    return -1;
}

void ForgetTemporary(int place)
{
    if (place >= 0 && place < Places)
        places[place].state.store(Free, std::memory_order_release);
}

EndingSignalsDeferred::EndingSignalsDeferred()
{
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : EndingSignals)
        sigaddset(&ending, signal);
    ::pthread_sigmask(SIG_BLOCK, &ending, &before_);
}

EndingSignalsDeferred::~EndingSignalsDeferred() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

void RemoveTemporariesOn(int signal)
{
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    ::sigaction(signal, &action, nullptr);
}

}  // namespace starbridge::transfer
