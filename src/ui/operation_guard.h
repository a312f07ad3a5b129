// One operation on the receiver at a time. While an operation talks to the receiver the window
// is kept painted, and whatever reaches a handler meanwhile (input the painted wait let through,
// a timer, an accessibility action) must not start a second one on the same command buffer.
#pragma once

#include <functional>

namespace starbridge::ui {

class OperationGuard {
public:
    // Runs `operation` unless another one is running; false when it was refused.
    bool Run(const std::function<void()>& operation);
    bool busy() const { return busy_; }

private:
    bool busy_ = false;
};

}  // namespace starbridge::ui
