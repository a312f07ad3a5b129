#include "operation_guard.h"

#include "blocked_wait.h"

namespace starbridge::ui {

bool OperationGuard::Run(const std::function<void()>& operation, OnClose onClose)
{
    if (busy_ || ending_.ended())
        return false;
    busy_ = true;
    onClose_ = onClose;
    // Cleared on every way out, the link's ending included.
    struct Release {
        bool& busy;
        ~Release() { busy = false; }
    } release{busy_};
    try {
        ending_.Catching(operation);
    } catch (const link::Cancelled&) {
        ending_.EndQuietly();
    }
    return true;
}

}  // namespace starbridge::ui
