// A failure that stops starbridge-sim from serving, with a message for the person who started it.
#pragma once

#include <stdexcept>
#include <string>

#include "link/system_error_text.h"

namespace starbridge::sim {

class SimError : public std::runtime_error {
public:
    explicit SimError(const std::string& message) : std::runtime_error(message) {}
};

using link::SystemErrorText;

}  // namespace starbridge::sim
