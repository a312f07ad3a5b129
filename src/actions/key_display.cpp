#include "key_display.h"

#include "functions/describe.h"
#include "key_codes.h"

namespace starbridge::actions {

KeyDisplay ReadKeyDisplay(CommandPort& port, KeyIndex k)
{
    KeyDisplay shown;
    shown.code = KeyCodeText(k + 1, ReadKeyCode(port, k));
    for (ModeIndex m = 0; m < ModeCount; ++m)
        shown.modes[static_cast<std::size_t>(m)] = functions::DescribeFunction(port, k, m);
    return shown;
}

}  // namespace starbridge::actions
