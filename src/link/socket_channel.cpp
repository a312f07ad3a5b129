/*
 * Implements a HID channel over a connected socket: each Write or Read first waits for readiness
 * within its time limit through Await, then makes one non-blocking send or recv of a whole report.
 * A failure stores its text in error_ for ErrorText and returns Failed, while a time-out returns
 * TimedOut and leaves the text alone. HungUp polls without waiting.
 */
#include "socket_channel.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace starbridge::link {

// The channel owns the descriptor it was given and closes it here.
SocketChannel::~SocketChannel() { ::close(fd_); }

IoStatus SocketChannel::Fail(std::string error)
{
    error_ = std::move(error);
    return IoStatus::Failed;
}

IoStatus SocketChannel::Await(short events, std::chrono::milliseconds limit)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + limit;
    for (;;) {
        // Rounding up keeps 0.4 ms left from becoming a 0 ms poll that would time out early; after
        // a signal, the deadline and not the full limit bounds the next wait.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{fd_, events, 0};
        // A negative remainder is clamped to 0, so poll returns at once.
        const int n = ::poll(&p, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
        if (n > 0) {
            if (p.revents & events)
                return IoStatus::Done;
            // Hung up or in error, with nothing to deliver.
            return Fail(p.revents & POLLHUP ? "the receiver closed the connection" : "the connection is in error");
        }
        if (n == 0)
            return IoStatus::TimedOut;
        // A signal cut the wait short: wait out the rest of the time.
        if (errno != EINTR)
            return Fail(std::strerror(errno));
    }
}

bool SocketChannel::HungUp()
{
    pollfd p{fd_, 0, 0};  // hang-up and error are reported whatever was asked for
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

IoStatus SocketChannel::Write(const Byte* data, std::size_t size, std::chrono::milliseconds limit)
{
    const IoStatus ready = Await(POLLOUT, limit);
    if (ready != IoStatus::Done)
        return ready;
    // MSG_NOSIGNAL makes a closed peer fail with EPIPE instead of raising SIGPIPE.
    const ssize_t sent = ::send(fd_, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0)
        return Fail(std::strerror(errno));
    return sent == static_cast<ssize_t>(size) ? IoStatus::Done : Fail("the report was not sent whole");
}

IoStatus SocketChannel::Read(Byte* into, std::size_t size, std::chrono::milliseconds limit)
{
    const IoStatus ready = Await(POLLIN, limit);
    if (ready != IoStatus::Done)
        return ready;
    const ssize_t got = ::recv(fd_, into, size, MSG_DONTWAIT);
    if (got < 0)
        return Fail(std::strerror(errno));
    // Zero bytes from recv means the peer has shut down.
    return got > 0 ? IoStatus::Done : Fail("the receiver closed the connection");
}

}  // namespace starbridge::link
