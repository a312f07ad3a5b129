#include "operation_guard.h"

namespace starbridge::ui {

bool OperationGuard::Run(const std::function<void()>& operation)
{
    if (busy_)
        return false;
    busy_ = true;
    // Cleared on every way out, also when the operation ends the program by an exception.
    struct Release {
        bool& busy;
        ~Release() { busy = false; }
    } release{busy_};
    operation();
    return true;
}

}  // namespace starbridge::ui
