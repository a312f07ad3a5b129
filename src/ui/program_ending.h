// How the window ends the program when the link throws (the receiver missing or silent, or a
// second copy): the message, then the event loop is left with the ending's exit status, so that
// main() returns and the receiver's lock is released. Nothing is saved and nothing asked.
#pragma once

#include <QCoreApplication>
#include <functional>

#include "link/program_end.h"
#include "prompts.h"

namespace starbridge::ui {

class ProgramEnding {
public:
    // Leaves the event loop, and every loop nested in it (an open dialog's), with a status.
    using Leave = std::function<void(int status)>;

    // Tests leave nothing: a left loop would stay left for the rest of the test program.
    explicit ProgramEnding(Prompts& prompts, Leave leave = &QCoreApplication::exit)
        : prompts_(prompts), leave_(std::move(leave))
    {
    }

    // Shows why the program ends and leaves. Only the first ending is shown.
    void End(const link::Ending& ending);
    // The user closed the main window while learning waited for a remote key: leaves with
    // status 0, nothing shown.
    void EndQuietly();
    // Runs `step`, ending the program should the link throw. For every place where control
    // comes from the event loop and may reach the receiver: no exception leaves a Qt slot.
    void Catching(const std::function<void()>& step);

    bool ended() const { return ended_; }
    int exitStatus() const { return exitStatus_; }

private:
    Prompts& prompts_;
    Leave leave_;
    bool ended_ = false;
    int exitStatus_ = 0;
};

}  // namespace starbridge::ui
