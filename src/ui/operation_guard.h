// One operation on the receiver at a time. While an operation talks to the receiver the window
// is kept painted, and whatever reaches a handler meanwhile (input the painted wait let through,
// a timer, an accessibility action) must not start a second one on the same command buffer.
//
// Every operation runs here, from a Qt slot, so this is where the window catches the link's
// ending: no exception leaves a slot.
#pragma once

#include <functional>

#include "program_ending.h"

namespace starbridge::ui {

// What closing the main window does while an operation runs.
enum class OnClose {
    Refuse,      // a transfer: its bytes would be left half-written
    EndProgram,  // learning: it may wait for a remote key for ever, and has written nothing yet
};

class OperationGuard {
public:
    explicit OperationGuard(ProgramEnding& ending) : ending_(ending) {}

    // Runs `operation` unless another one is running or the program is ending; false when it
    // was refused. Should the link end the program meanwhile, the ending is shown here; should
    // the user close the main window during an operation that allows it, the program ends
    // quietly.
    bool Run(const std::function<void()>& operation, OnClose onClose = OnClose::Refuse);
    bool busy() const { return busy_; }
    // Whether the main window may close now: between operations, or during one that ends the
    // program on a close.
    bool closable() const { return !busy_ || onClose_ == OnClose::EndProgram; }

private:
    ProgramEnding& ending_;
    bool busy_ = false;
    OnClose onClose_ = OnClose::Refuse;
};

}  // namespace starbridge::ui
