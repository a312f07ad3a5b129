#include "write_worker.h"

#include <signal.h>

#include <condition_variable>
#include <mutex>

namespace starbridge::link {

// Shared with the thread, so that a worker abandoned in a stuck write stays valid until that
// write returns.
struct WriteWorker::State {
    BlockingWrite write;
    CloseDevice close;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    std::vector<Byte> data;
    Clock::time_point deadline;
    bool pending = false;
    bool done = false;
    bool stopping = false;
    WriteResult result;
};

WriteWorker::WriteWorker(BlockingWrite write, CloseDevice close) : state_(std::make_shared<State>())
{
    state_->write = std::move(write);
    state_->close = std::move(close);
    // The thread starts with every signal blocked, so that a signal meant for the program is
    // handled on another thread and never cuts a write short.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    thread_ = std::thread([state = state_] { Run(*state); });
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

WriteWorker::~WriteWorker()
{
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
        if (state_->pending) {
            // The thread closes the device when the write returns.
            thread_.detach();
            return;
        }
    }
    state_->wake.notify_all();
    thread_.join();
    state_->close();
}

IoStatus WriteWorker::Write(const Byte* data, std::size_t size, std::chrono::milliseconds limit)
{
    State& s = *state_;
    std::unique_lock lock(s.mutex);
    if (s.pending) {
        s.result = {IoStatus::Failed, "an earlier write has not returned"};
        return IoStatus::Failed;
    }
    s.data.assign(data, data + size);
    s.deadline = Clock::now() + limit;
    s.pending = true;
    s.done = false;
    s.wake.notify_all();
    if (!s.finished.wait_until(lock, s.deadline, [&s] { return s.done; }))
        return IoStatus::TimedOut;
    return s.result.status;
}

std::string WriteWorker::ErrorText() const
{
    std::lock_guard lock(state_->mutex);
    return state_->result.error;
}

bool WriteWorker::busy() const
{
    std::lock_guard lock(state_->mutex);
    return state_->pending;
}

void WriteWorker::Run(State& s)
{
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.wake.wait(lock, [&s] { return s.pending || s.stopping; });
        if (!s.pending)
            return;  // stopped while idle: the owner closes the device
        const std::vector<Byte> data = s.data;
        const Clock::time_point deadline = s.deadline;
        lock.unlock();
        WriteResult result = s.write(data, deadline);
        lock.lock();
        s.result = std::move(result);
        s.pending = false;
        s.done = true;
        s.finished.notify_all();
        if (s.stopping) {
            // The owner went while this write was stuck and left the device to this thread.
            lock.unlock();
            s.close();
            return;
        }
    }
}

}  // namespace starbridge::link
