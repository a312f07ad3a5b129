// A settings or data file seen as a receiver: an erased receiver's memory with the file's bytes
// in their places, answering reads as the receiver would. `show FILE` reads it with the very
// code that reads a receiver, so a file shows what the window would show after importing it
// into an erased receiver.
#pragma once

#include <QByteArray>

#include "transfer/file_layout.h"
#include "protocol/command_port.h"
#include "protocol/memory_image.h"

namespace starbridge::cli {

class FileImage : public CommandPort {
public:
    FileImage(const QByteArray& bytes, transfer::FileKind kind, ModeIndex mode);
    // A whole memory, as a comparison has put it together.
    explicit FileImage(const memory::Bytes& memory);

    Report& commandReport() override { return command_; }
    const Report& replyReport() const override { return reply_; }
    void SendCommand() override { Answer(); }
    void Exchange() override { Answer(); }
    void ExchangeAwaitingKey() override { Answer(); }

private:
    void Answer();

    memory::Image memory_;
    Report command_{};
    Report reply_{};
};

}  // namespace starbridge::cli
