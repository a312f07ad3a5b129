// The command line of starbridge-sim: serve a virtual receiver, or press a remote key at one.
#pragma once

#include <QStringList>

#include <string>
#include <variant>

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

// --help or --version: print the text and stop.
struct ShowText {
    std::string text;
};

struct BadArguments {
    std::string message;
};

using SimCommand = std::variant<ServeCommand, PressCommand, ShowText, BadArguments>;

// `arguments` as the program got them, its own name first.
SimCommand ParseSimCommandLine(const QStringList& arguments);

}  // namespace starbridge::sim
