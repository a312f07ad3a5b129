// How the link ends the program when the receiver is missing or silent, or another copy runs.
//
// The link never exits by itself and never talks to the user: it throws ProgramEnded, which says
// why and where. Each front end catches it at its edge (the window around start-up and around
// each operation, the command-line program around each command), words the ending for the user,
// and exits. The stack unwinds on the way, so a half-written export is removed and the lock on
// the receiver is released.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "hid_bus.h"

namespace starbridge::link {

enum class EndReason {
    ReceiverNotFound,  // discovery found no receiver interface that opens
    ReceiverNoAccess,  // discovery found the receiver, but this user may not open it
    ReceiverSilent,    // a write or read on the receiver timed out or failed
    SecondCopy,        // another copy runs for this user
    NoPrivateFolder,   // no folder private to this user for the lock (`path`, or none at all)
};

enum class TransferStep { Write, Read };

// What went wrong on the wire when the receiver fell silent.
struct TransferFailure {
    TransferStep step = TransferStep::Write;
    IoStatus status = IoStatus::Failed;  // TimedOut or Failed
    std::string error;                   // the platform's words; may be empty
};

// The program that holds the receiver: "starbridge" for the window, or "starbridge-cli".
struct LockHolder {
    std::string program;
    long long processId = 0;
};

struct Ending {
    EndReason reason = EndReason::ReceiverNotFound;
    // The receiver interface concerned: the one that may not be opened (ReceiverNoAccess) or the
    // one that fell silent (ReceiverSilent); the folder meant for the lock (NoPrivateFolder, empty
    // when there is no runtime folder); empty otherwise.
    std::string path;
    std::optional<TransferFailure> transfer;  // ReceiverSilent only
    std::optional<LockHolder> holder;         // SecondCopy only, when the lock tells
};

// One line for the debug log, e.g. "receiver /dev/hidraw3 silent: read failed (No such device)".
std::string DescribeEnding(const Ending& ending);

struct ProgramEnded : std::exception {
    explicit ProgramEnded(Ending e) : ending(std::move(e)) {}
    const char* what() const noexcept override { return "program ended"; }
    Ending ending;
};

[[noreturn]] void EndProgram(Ending ending);

}  // namespace starbridge::link
