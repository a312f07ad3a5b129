// What the groups of the main window share: the receiver, the prompts, the key selection and the
// window-wide operations a group may call. Form1 fills it in; a test can fill it with stand-ins.
#pragma once

#include <array>
#include <functional>

#include <QString>

#include "operation_guard.h"
#include "prompts.h"
#include "protocol/command_port.h"

namespace starbridge::ui {

// The selected key. keyno is 0 while no key is selected; keyindex keeps naming the last selected
// key after the selection has ended (the power-on key's learn command carries it).
struct KeySelectionState {
    int keyno = 0;
    KeyIndex keyindex = 0;
    bool keyselected = false;
};

using ModeSelection = starbridge::ModeSelection;

struct WindowContext {
    CommandPort& port;
    Prompts& prompts;
    OperationGuard& guard;
    KeySelectionState& selection;

    std::function<void()> initialization;              // ends the selection, resets the display
    std::function<void()> repaint;                     // paints the window now; user input is dropped
    std::function<void(const QString&)> setKeyStatus;  // the status line under the key grid (Label16)
    std::function<void()> enableAllKeyButtons;         // the 64 grid buttons
    std::function<ModeSelection()> selectedModes;      // the mode check boxes
};

}  // namespace starbridge::ui
