// How a transfer ended, with the text the user is shown for it.
#pragma once

#include <QString>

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

}  // namespace starbridge::transfer
