// A change to the receiver worked out before anything is sent. The operations that make it (the
// actions behind the window's dialogs, learning's store, the transfers' write lists) run against a
// memory image of the receiver exactly as they would run against the receiver, and every command
// they send is kept with the way it travels and the bytes it changes. The plan then goes to the
// receiver whole, as the window sends it, or only its writes that change a byte.
//
// A plan knows, for every address it writes, the byte there before and after: what a comparison
// words in show's terms, and what taking the change back would write.
#pragma once

#include <bitset>
#include <functional>
#include <vector>

#include "planned_write.h"
#include "protocol/command_port.h"
#include "protocol/memory_image.h"

namespace starbridge::transfer {

using AddressSet = std::bitset<memory::Size>;

// One byte of the receiver that a write changes.
struct ByteChange {
    int address = 0;
    Byte before = 0;
    Byte after = 0;

    friend bool operator==(const ByteChange&, const ByteChange&) = default;
};

struct PlannedCommand {
    Report bytes{};
    Sending sending = Sending::WithDiscovery;
    // A write's bytes that differ from the image just before it, in address order; empty for a
    // read and for a write that stores what is there already.
    std::vector<ByteChange> changes;

    bool isWrite() const;
};

class Plan {
public:
    // Runs `operation` against `now`. `buffer` is the command buffer as the receiver's port holds
    // it when the operation starts: a request that sets only some of its bytes (start/stop) then
    // plans exactly what it will send.
    static Plan Of(const memory::Image& now, const std::function<void(CommandPort&)>& operation,
                   const Report& buffer = {});
    // A transfer's writes, in their order.
    static Plan OfWrites(const memory::Image& now, Sending sending, const std::vector<PlannedWrite>& writes);

    const memory::Image& before() const { return before_; }
    const memory::Image& after() const { return after_; }
    const std::vector<PlannedCommand>& commands() const { return commands_; }

    // Every address a write of the plan stores, whether or not its byte changes.
    const AddressSet& written() const { return written_; }
    // Every address whose byte the plan changes, with its byte now and after, in address order.
    std::vector<ByteChange> changes() const;
    int writes() const;
    int changingWrites() const;

private:
    memory::Image before_;
    memory::Image after_;
    std::vector<PlannedCommand> commands_;
    AddressSet written_;

    friend class PlanningPort;
};

// How much of a plan goes to the receiver: every command, as the window sends them, or only the
// writes that change a byte.
enum class Sends { Everything, ChangingWrites };

// Sends the plan's commands, each as it was planned, byte for byte. `sent` hears after each.
void SendPlan(CommandPort& port, const Plan& plan, Sends which,
              const std::function<void(const PlannedCommand&)>& sent = {});

}  // namespace starbridge::transfer
