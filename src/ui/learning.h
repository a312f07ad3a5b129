// Learning a key's code from the remote, clearing it, and learning the power-on key: the three
// buttons of the key grid's group, without their widgets.
#pragma once

#include <QString>
#include <functional>

#include "window_context.h"

namespace starbridge::ui {

class Learning {
public:
    // `setPowerKeyStatus` writes the line beside the power-on key's button (Labelp).
    Learning(WindowContext& context, std::function<void(const QString&)> setPowerKeyStatus);

    // Learns the next remote key into the selected slot, unless some slot already holds it.
    void LearnSelectedKey();
    // Forgets the selected slot's code.
    void ClearSelectedKey();
    // Learns the code of the key that powers the computer on; needs no selection.
    void LearnPowerKey();

private:
    WindowContext& context_;
    std::function<void(const QString&)> setPowerKeyStatus_;
};

}  // namespace starbridge::ui
