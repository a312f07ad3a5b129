// A failure that stops starbridge-sim from serving, with a message for the person who started it.
#pragma once

#include <stdexcept>
#include <string>

namespace starbridge::sim {

class SimError : public std::runtime_error {
public:
    explicit SimError(const std::string& message) : std::runtime_error(message) {}
};

// "what：reason", the reason worded as the other programs word it.
std::string SystemErrorText(const std::string& what, int error);

// A message as the program says it: "starbridge-sim：message".
std::string Said(const std::string& message);
// Says it on standard error, on a line of its own.
void Complain(const std::string& message);

}  // namespace starbridge::sim
