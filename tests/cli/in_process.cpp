/*
 * Runs the command line program's commands inside the test process against an emulated receiver.
 * EmulatedReceiver implements cli::Receiver over an EmulatedPort and routes sends through Sent.
 * Sent calls the beforeCommand hook and can make one chosen write leave no mark. RunCliBytes
 * parses the words, runs the command through a Console that writes into memory streams, and
 * returns the status with both texts. InProcessRig holds a temporary folder and the current
 * receiver, and keeps the log of each receiver it replaced.
 */
#include "in_process.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "cli/commands.h"
#include "cli/dispatch.h"
#include "cli/interrupt.h"
#include "link/report_exchange.h"
#include "protocol/requests.h"

namespace starbridge::clitest {

namespace {

// A stream in memory that a Console writes to, read back once the command is done.
class MemoryStream {
public:
    // open_memstream grows its own buffer and updates buffer_ and size_ on each flush and on
    // close.
    MemoryStream() : file_(open_memstream(&buffer_, &size_)) {}
    ~MemoryStream()
    {
        // The stream is closed before the buffer is freed, because after fclose the buffer is the
        // caller's to free.
        if (file_)
            std::fclose(file_);
        std::free(buffer_);
    }
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    std::FILE* file() { return file_; }
    QString text()
    {
        // buffer_ and size_ are only current after a flush.
        std::fflush(file_);
        return QString::fromUtf8(buffer_, static_cast<qsizetype>(size_));
    }

private:
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* file_;
};

}  // namespace

void EmulatedReceiver::Before()
{
    if (beforeCommand_)
        beforeCommand_(static_cast<int>(port_.sent().size()));
}

template <class Send>
void EmulatedReceiver::Sent(Send send)
{
    Before();
    // Byte 1 of the report about to go out is 0xFF for a write. Memory is copied before the send
    // so that a lost write can be undone.
    const bool write = port_.commandReport()[1] == 0xFF;
    const memory::Bytes kept = port_.receiver().memory();
    send();
    // ++writes_ runs only for writes. With loseAt_ at 0 nothing is lost, since the count reaches 1
    // first. After loseWrite(1) with two writes sent, loseAt_ is 3, and the next write's effect on
    // memory is undone while its reply stands.
    if (write && ++writes_ == loseAt_)
        port_.receiver().memory() = kept;
}

void EmulatedReceiver::SendCommand()
{
    Sent([this] { port_.SendCommand(); });
}

void EmulatedReceiver::Exchange()
{
    Sent([this] { port_.Exchange(); });
}

void EmulatedReceiver::ExchangeAwaitingKey()
{
    Before();
    if (!remoteSilent_) {
        port_.ExchangeAwaitingKey();
        return;
    }
    // The learn command goes out and is left waiting, as the link leaves it between slices.
    port_.Exchange();
    if (!waitCheck_)
        throw std::logic_error("a wait for a key that never comes needs a check to end it");
    // The loop has no exit of its own, so the wait ends only when the check leaves it, for example
    // by throwing.
    for (;;) {
        std::this_thread::sleep_for(link::ReadTimeout);
        waitCheck_();
    }
}

Ran RunCli(EmulatedReceiver& receiver, const QStringList& arguments, const QByteArray& input)
{
    std::vector<std::string> words;
    for (const QString& argument : arguments)
        words.push_back(argument.toStdString());
    return RunCliBytes(receiver, words, input);
}

Ran RunCliBytes(EmulatedReceiver& receiver, const std::vector<std::string>& words, const QByteArray& input)
{
    MemoryStream out, err;
    QByteArray inputBytes = input;
    // An empty input becomes /dev/null, so reading gives end of file at once. Otherwise fmemopen
    // reads the local copy, which outlives the stream.
    std::FILE* in = input.isEmpty() ? std::fopen("/dev/null", "r")
                                    : fmemopen(inputBytes.data(), static_cast<std::size_t>(inputBytes.size()), "r");
    // A command line that is neither an invocation nor a usage error leaves the status at -1.
    Ran ran;
    {
        // The console lives in its own scope, so it is gone before input is closed and the outputs
        // are read.
        cli::Console console(out.file(), err.file(), in);
        const cli::CommandLine line = cli::ParseCommandLine(words);
        if (const auto* invocation = std::get_if<cli::Invocation>(&line)) {
            cli::ForgetInterrupt();
            ran.status = cli::RunInvocation(*invocation, console, receiver);
        } else if (const auto* error = std::get_if<cli::UsageError>(&line)) {
            ran.status = cli::BadUsage(console, error->command, error->message);
        }
    }
    std::fclose(in);
    ran.out = out.text();
    ran.err = err.text();
    return ran;
}

InProcessRig::InProcessRig() : receiver_(std::make_unique<EmulatedReceiver>()) {}

InProcessRig::Finished InProcessRig::Run(const QStringList& arguments, const QByteArray& input)
{
    const Ran ran = RunCli(*receiver_, arguments, input);
    return {ran.status, ran.out, ran.err};
}

void InProcessRig::Serve(const QByteArray& memory)
{
    // The old receiver's commands are kept before it is replaced, so simLog goes on across
    // receivers.
    log_ += Log(*receiver_);
    receiver_ = std::make_unique<EmulatedReceiver>();
    SetMemory(*receiver_, memory);
}

QByteArray InProcessRig::memory() { return MemoryOf(*receiver_); }

QStringList InProcessRig::Log(EmulatedReceiver& receiver)
{
    QStringList lines;
    for (const test::SentCommand& sent : receiver.port().sent())
        lines.append(QString::fromStdString(request::Hex(sent.bytes)));
    return lines;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray MemoryOf(EmulatedReceiver& receiver)
{
    const memory::Bytes& bytes = receiver.port().receiver().memory();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

void SetMemory(EmulatedReceiver& receiver, const QByteArray& memory)
{
    memory::Bytes& bytes = receiver.port().receiver().memory();
    // Copies only as far as the shorter of the two; the rest stays as a new receiver has it.
    for (std::size_t a = 0; a < bytes.size() && a < static_cast<std::size_t>(memory.size()); ++a)
        bytes[a] = static_cast<Byte>(memory[static_cast<qsizetype>(a)]);
}

int EmulatedReceiver::Count(Byte opcode) const
{
    return static_cast<int>(
        std::ranges::count_if(port_.sent(), [opcode](const test::SentCommand& sent) { return sent.bytes[1] == opcode; }));
}

int EmulatedReceiver::writesSent() const { return Count(request::WriteMemoryOpcode); }

int EmulatedReceiver::readsSent() const { return Count(request::ReadMemoryOpcode); }

}  // namespace starbridge::clitest
