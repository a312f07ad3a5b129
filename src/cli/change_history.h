// The history entry of each change starbridge-cli sends: recorded and flushed before the first
// write, marked finished after the last, so that `undo` can write back what was there. Reads the
// receiver's bytes first where the command has not read them itself.
#pragma once

#include <optional>
#include <string>

#include "command_line.h"
#include "history/store.h"
#include "transfer/plan.h"

namespace starbridge::cli {

struct Tools;

// Thrown when the entry cannot be written: the change is refused before anything is sent.
struct HistoryRefused {
    std::string reason;
};

// "starbridge-cli assign 5 键盘:a --modes 1": the command line as the history shows it.
std::string CommandLineOf(const Invocation& invocation);

class ChangeHistory {
public:
    // Off with --no-history or the variable that turns it off.
    ChangeHistory(const Invocation& invocation, std::string folder);

    bool on() const { return on_; }
    const std::string& folder() const { return folder_; }

    // Records the addresses the change writes with the byte there now and the byte after.
    // `knowsNow`: `plan.before()` was read from the receiver and only the plan's changing writes
    // are sent; otherwise the plan is sent whole and the receiver is read here first. Nothing is
    // recorded when no byte changes. Throws HistoryRefused.
    void Record(Tools& tools, const transfer::Plan& plan, bool knowsNow);
    // After the last write of the change recorded.
    void Finished();

private:
    bool on_;
    std::string commandLine_;
    std::string folder_;
    std::optional<history::Entry> entry_;
};

}  // namespace starbridge::cli
