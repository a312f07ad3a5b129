// How a transfer ended, with the text the user is shown for it.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace starbridge::transfer {

enum class Outcome {
    Done,         // text: the closing text
    WrongLength,  // the file's length does not fit; nothing was sent
    FileFailed,   // a file could not be created, read or written; nothing was sent after that
};

struct TransferResult {
    Outcome outcome = Outcome::Done;
    QString text;

    bool done() const { return outcome == Outcome::Done; }
};

// A file an import is to write: its bytes, or the result that refuses it before anything is sent.
struct ImportFile {
    QByteArray bytes;
    std::optional<TransferResult> refusal;
};

}  // namespace starbridge::transfer
