// What the groups of the main window ask of it: the receiver, the prompts, the one operation at a
// time, the key selection and the window-wide actions a group may take. Form1 implements it; a
// test implements it with stand-ins.
#pragma once

#include <array>

#include <QString>

#include "operation_guard.h"
#include "prompts.h"
#include "protocol/command_port.h"

namespace starbridge::ui {

using ModeSelection = starbridge::ModeSelection;

class WindowContext {
public:
    virtual ~WindowContext() = default;

    virtual CommandPort& port() = 0;
    virtual Prompts& prompts() = 0;
    virtual OperationGuard& guard() = 0;

    // Whether a key is selected now.
    virtual bool hasSelection() const = 0;
    // The selected key, or the last one selected once the selection has ended: the power-on
    // key's learn command carries it.
    virtual KeyIndex selectedKey() const = 0;
    // The mode check boxes.
    virtual ModeSelection selectedModes() const = 0;

    // Ends the key selection and resets the display; sends nothing.
    virtual void Initialization() = 0;
    // Paints the windows now and runs what else is due, dropping what the user typed or clicked.
    virtual void PumpEvents() = 0;
    // The status line under the key grid (Label16).
    virtual void setKeyStatus(const QString& text) = 0;
    // The 64 grid buttons.
    virtual void enableAllKeyButtons() = 0;
};

}  // namespace starbridge::ui
