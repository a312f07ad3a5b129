// starbridge-cli's commands run in this process against an emulated receiver: the command line
// parsed as the program parses it, the command run by the program's own dispatch, its standard
// output and standard error caught in memory. Fast enough for properties over many random cases.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli/receiver.h"
#include "support/emulated_port.h"

namespace starbridge::clitest {

// The emulated receiver as the commands see it. `beforeCommand` hears before each command is
// sent, with how many went before it: a test stops the command there (a signal, a silence).
class EmulatedReceiver : public cli::Receiver {
public:
    test::EmulatedPort& port() { return port_; }
    void setBeforeCommand(std::function<void(int)> hook) { beforeCommand_ = std::move(hook); }
    // The receiver answers the `nth` write to come (1 for the next) as any other, and keeps nothing
    // of it: a write lost on its way into the memory.
    void loseWrite(int nth) { loseAt_ = writes_ + nth; }
    // Nobody presses a remote key: a learn command waits, slice after slice, until the command
    // gives the wait up.
    void setRemoteSilent(bool silent) { remoteSilent_ = silent; }

    Report& commandReport() override { return port_.commandReport(); }
    const Report& replyReport() const override { return port_.replyReport(); }
    void SendCommand() override;
    void Exchange() override;
    void ExchangeAwaitingKey() override;
    bool reached() const override { return !port_.sent().empty(); }
    // The WriteMemory and the ReadMemory commands sent so far.
    int writesSent() const;
    int readsSent() const;
    void setWaitCheck(std::function<void()> check) override { waitCheck_ = std::move(check); }

private:
    int Count(Byte opcode) const;
    void Before();
    template <class Send>
    void Sent(Send send);

    test::EmulatedPort port_;
    std::function<void(int)> beforeCommand_;
    std::function<void()> waitCheck_;
    bool remoteSilent_ = false;
    int writes_ = 0;
    int loseAt_ = 0;
};

struct Ran {
    int status = -1;
    QString out;  // standard output
    QString err;  // standard error
};

// Runs one command line (without the program's name); `input` is what standard input holds.
Ran RunCli(EmulatedReceiver& receiver, const QStringList& arguments, const QByteArray& input = {});
// The same with arguments as bytes, for names that are not UTF-8.
Ran RunCliBytes(EmulatedReceiver& receiver, const std::vector<std::string>& arguments, const QByteArray& input = {});

// A test's receiver and files, with the commands run in-process: what the process-level rig
// offers, without a process.
class InProcessRig {
public:
    struct Finished {
        int exitCode = -1;
        QString out;
        QString err;
    };

    InProcessRig();
    bool valid() const { return folder_.isValid(); }
    EmulatedReceiver& receiver() { return *receiver_; }

    Finished Run(const QStringList& arguments, const QByteArray& input = {});
    QString file(const QString& name) const { return folder_.filePath(name); }
    // A receiver with this memory; the log of commands goes on where it was.
    void Serve(const QByteArray& memory);
    QByteArray memory();
    // Every command the receiver got, as "05 fe 00 40 00 41 02 00", one a line.
    QStringList simLog() const { return log_ + Log(*receiver_); }
    int simLogLength() const { return static_cast<int>(simLog().size()); }

private:
    static QStringList Log(EmulatedReceiver& receiver);

    QTemporaryDir folder_;
    std::unique_ptr<EmulatedReceiver> receiver_;
    QStringList log_;  // of the receivers served before this one
};

bool WriteFile(const QString& path, const QByteArray& bytes);

// The receiver's memory as a byte array, and set from one.
QByteArray MemoryOf(EmulatedReceiver& receiver);
void SetMemory(EmulatedReceiver& receiver, const QByteArray& memory);

}  // namespace starbridge::clitest
