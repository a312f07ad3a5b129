// A number as the command line shows addresses and bytes: "0x1F41", "0x05".
#pragma once

#include <cstdio>
#include <string>

namespace starbridge::cli {

inline std::string Hex(int value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

}  // namespace starbridge::cli
