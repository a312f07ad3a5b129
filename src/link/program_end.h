// How the link ends the program when the receiver is missing or silent.
//
// The link never exits by itself: it calls the one EndProgram function it was given. Production
// shows the message and exits; a test records the ending. Either way control does not come back
// into the link, which throws ProgramEnded if the function returns.
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace starbridge::link {

inline constexpr const char* ReceiverMissingText = "控制器未连接！";
inline constexpr const char* SecondCopyText = "程序已经启动，不能再次加载！";

enum class EndReason {
    ReceiverNotFound,  // discovery failed: shown with the error icon
    ReceiverSilent,    // a write or read timed out or failed: shown without icon
    SecondCopy,        // another copy runs for this user
};

struct Ending {
    EndReason reason;
    std::string detail;  // an extra line for the user, such as a permission fix; may be empty
};

using EndProgramFn = std::function<void(const Ending&)>;

struct ProgramEnded : std::exception {
    explicit ProgramEnded(Ending e) : ending(std::move(e)) {}
    const char* what() const noexcept override { return "program ended"; }
    Ending ending;
};

// Calls `end`, and throws ProgramEnded should it return.
[[noreturn]] void EndProgram(const EndProgramFn& end, Ending ending);

}  // namespace starbridge::link
