// The command line of starbridge-sim: serve a virtual receiver, or press a remote key at one.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "press_control.h"
#include "server_settings.h"

namespace starbridge::sim {

struct ServeCommand {
    ServerSettings settings;
};

struct PressCommand {
    link::VirtualSocketId receiver;
    PressRequest press;
};

// --help: print the text and stop.
struct ShowText {
    std::string text;
};

struct BadArguments {
    std::string message;
};

using SimCommand = std::variant<ServeCommand, PressCommand, ShowText, BadArguments>;

// `arguments` without the program's name.
SimCommand ParseSimCommandLine(const std::vector<std::string>& arguments);

}  // namespace starbridge::sim
