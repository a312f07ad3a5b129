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

class OperationGuard {
public:
    explicit OperationGuard(ProgramEnding& ending) : ending_(ending) {}

    // Runs `operation` unless another one is running or the program is ending; false when it
    // was refused. Should the link end the program meanwhile, the ending is shown here; should
    // the user close the main window while learning waits, the program ends quietly.
    bool Run(const std::function<void()>& operation);
    bool busy() const { return busy_; }

private:
    ProgramEnding& ending_;
    bool busy_ = false;
};

}  // namespace starbridge::ui
