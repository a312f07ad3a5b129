#include "key_display.h"

#include "functions/describe.h"

namespace starbridge::actions {

KeyDisplay ReadKeyDisplay(CommandPort& port, KeyIndex k)
{
    KeyDisplay shown;
    shown.learnedCode = ReadKeyCode(port, k);
    shown.code = KeyCodeText(k + 1, shown.learnedCode);
    for (ModeIndex m = 0; m < ModeCount; ++m)
        shown.modes[static_cast<std::size_t>(m)] = functions::DescribeFunction(port, k, m);
    return shown;
}

}  // namespace starbridge::actions
