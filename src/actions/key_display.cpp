/*
 * Builds the key view from reads alone: the learned code and its text first, then each mode's
 * stored function described in turn.
 */
#include "key_display.h"

#include "functions/describe.h"

namespace starbridge::actions {

KeyDisplay ReadKeyDisplay(CommandPort& port, KeyIndex k)
{
    KeyDisplay shown;
    shown.learnedCode = ReadKeyCode(port, k);
    // The text uses the one-based key number, so slot 4 shows as 键5.
    shown.code = KeyCodeText(k + 1, shown.learnedCode);
    for (ModeIndex m = 0; m < ModeCount; ++m) {
        const functions::StoredFunction stored = functions::ReadStoredFunction(port, k, m);
        shown.modes[static_cast<std::size_t>(m)] = functions::DescribeEntry(m, stored);
        if (m == 0)  // the mark sits in mode 1's entry
            shown.modeSwitch = stored.entry.kind == functions::ModeSwitchKind;
    }
    return shown;
}

}  // namespace starbridge::actions
