// starbridge-cli's commands run in this process against an emulated receiver: the command line
// parsed as the program parses it, the command run by the program's own dispatch, its standard
// output and standard error caught in memory. Fast enough for properties over many random cases.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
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

    Report& commandReport() override { return port_.commandReport(); }
    const Report& replyReport() const override { return port_.replyReport(); }
    void SendCommand() override;
    void Exchange() override;
    void ExchangeAwaitingKey() override;
    bool reached() const override { return !port_.sent().empty(); }
    void setWaitCheck(std::function<void()>) override {}

private:
    void Before();

    test::EmulatedPort port_;
    std::function<void(int)> beforeCommand_;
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

// The receiver's memory as a byte array, and set from one.
QByteArray MemoryOf(EmulatedReceiver& receiver);
void SetMemory(EmulatedReceiver& receiver, const QByteArray& memory);

}  // namespace starbridge::clitest
