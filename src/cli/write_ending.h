// How a command that writes ends when it stops early: Ctrl-C, SIGTERM or SIGHUP, or a receiver
// that falls silent. Each writing command says what it is doing as it goes; what the receiver or
// the file holds then, and how to finish, is worded here once for all of them.
#pragma once

#include <functional>
#include <string>

#include "receiver.h"

namespace starbridge::cli {

class WriteEnding {
public:
    enum class Task {
        None,          // the command writes nothing
        Export,        // a backup file
        Import,        // a whole file
        ImportChanges, // a file's differences (--only-changes)
        Clear,         // a whole area
        ClearChanges,  // an area's differences (--only-changes)
        Apply,         // a configuration's differences
        Undo,          // a history entry's before bytes written back (differences only)
        Store,         // assign, mode-switch, learning's store
    };

    // The command starts: files and the receiver may be read, nothing is written yet.
    void Begin(Task task);
    // The writes start; `planned` of them when the command knows, 0 otherwise.
    void Writing(int planned = 0);
    // Every write went out and the receiver is being read back.
    void Verifying();
    // Every command sent to the receiver comes by here.
    void Sent(const Report& command);

    int writesSent() const { return sent_; }
    // What the command left, said after the message that ended it; empty when there is nothing
    // to say.
    std::string Left() const;

private:
    Task task_ = Task::None;
    bool verifying_ = false;
    int planned_ = 0;
    int sent_ = 0;
};

// The receiver with every command it is sent told to a WriteEnding.
class WatchedReceiver : public Receiver {
public:
    WatchedReceiver(Receiver& receiver, WriteEnding& ending) : receiver_(receiver), ending_(ending) {}

    Report& commandReport() override { return receiver_.commandReport(); }
    const Report& replyReport() const override { return receiver_.replyReport(); }
    void SendCommand() override;
    void Exchange() override;
    void ExchangeAwaitingKey() override { receiver_.ExchangeAwaitingKey(); }
    bool reached() const override { return receiver_.reached(); }
    void setWaitCheck(std::function<void()> check) override { receiver_.setWaitCheck(std::move(check)); }
    std::string path() const override { return receiver_.path(); }

private:
    Receiver& receiver_;
    WriteEnding& ending_;
};

}  // namespace starbridge::cli
