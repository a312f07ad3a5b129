// A device write that may block far beyond its time limit, run on a thread of its own so that
// the caller can give up at the limit.
//
// On Linux hid_write blocks for as long as the kernel lets a USB write take (seconds, and
// uninterruptibly). The worker owns the device's closing: when it is destroyed while a write is
// stuck, the thread is left to finish that write and closes the device the moment it returns,
// so an abandoned write leaves no open descriptor behind for longer than it lasts.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "hid_bus.h"

namespace starbridge::link {

struct WriteResult {
    IoStatus status = IoStatus::Failed;  // Done or Failed; the worker itself tells a time-out
    std::string error;                   // the platform's words when Failed; may be empty
};

class WriteWorker {
public:
    using Clock = std::chrono::steady_clock;
    // Writes one report, blocking as long as the device makes it; runs on the worker thread.
    // `deadline` is when the caller gives up, for a write that is interrupted and tries again.
    using BlockingWrite = std::function<WriteResult(const std::vector<Byte>& report, Clock::time_point deadline)>;
    using CloseDevice = std::function<void()>;

    // Signals go to the program's other threads, never to this one's write.
    WriteWorker(BlockingWrite write, CloseDevice close);
    // Closes the device now, or, when a write is stuck, as soon as that write returns.
    ~WriteWorker();
    WriteWorker(const WriteWorker&) = delete;
    WriteWorker& operator=(const WriteWorker&) = delete;

    // Done, TimedOut when the write has not returned within `limit`, Failed when it failed or
    // an earlier write is still stuck. The error of a Failed write is in ErrorText().
    IoStatus Write(const Byte* data, std::size_t size, std::chrono::milliseconds limit);
    std::string ErrorText() const;
    // True while a write that timed out has not returned: the device must not be used meanwhile.
    bool busy() const;

private:
    struct State;
    static void Run(State& s);

    std::shared_ptr<State> state_;
    std::thread thread_;
};

}  // namespace starbridge::link
