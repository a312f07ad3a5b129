// Replies of any report ID and any length the bus hands over, to the reads the window and the
// command line send: a key's display (code and eight descriptions), the power-on key, and
// learning with its search for the code. Whatever comes back, every description is a known one,
// a code is the byte its reply carried (0 where the reply stopped short), every report written
// is the 8 bytes of report ID 5, and a reply that does not come ends the program cleanly.
#include <deque>
#include <memory>
#include <vector>

#include "actions/key_codes.h"
#include "actions/key_display.h"
#include "checks.h"
#include "descriptions.h"
#include "link/report_exchange.h"
#include "protocol/receiver_ids.h"

namespace starbridge::fuzz {

namespace {

// The script: a byte per reply for how it comes (0 to 8: that many bytes follow; anything else:
// no reply within the time limit), then its bytes. A reply the script has no bytes for is a
// device that is gone.
class Script {
public:
    explicit Script(Input input) : bytes_(input.begin(), input.end()) {}

    std::optional<std::uint8_t> Next()
    {
        if (bytes_.empty())
            return std::nullopt;
        const std::uint8_t b = bytes_.front();
        bytes_.pop_front();
        return b;
    }

    // The replies the program was handed (reports of ID 5), each as the 8 bytes it must see.
    std::vector<Report> seen;

private:
    std::deque<std::uint8_t> bytes_;
};

class ScriptedChannel : public link::HidChannel {
public:
    explicit ScriptedChannel(Script& script) : script_(script) {}

    link::IoStatus Write(const Byte* data, std::size_t size, std::chrono::milliseconds) override
    {
        Require(size == ReportSize && data[0] == CommandReportId, "a report written is not 8 bytes of ID 5");
        return link::IoStatus::Done;
    }

    link::IoStatus Read(Byte* into, std::size_t size, std::chrono::milliseconds limit) override
    {
        if (limit.count() == 0)
            return link::IoStatus::TimedOut;  // nothing stale waits
        const std::optional<std::uint8_t> how = script_.Next();
        if (!how)
            return link::IoStatus::Failed;
        if (*how > ReportSize)
            return link::IoStatus::TimedOut;
        Report shown{};
        for (std::size_t i = 0; i < *how && i < size; ++i)
            shown[i] = into[i] = script_.Next().value_or(0);
        // Only a report of ID 5 answers a command; the exchange drops the others and reads on.
        if (shown[0] == CommandReportId)
            script_.seen.push_back(shown);
        return link::IoStatus::Done;
    }

    std::string ErrorText() const override { return "gone"; }

private:
    Script& script_;
};

class ScriptedBus : public link::HidBus {
public:
    ScriptedBus(Script& script, int inputLength) : script_(script), inputLength_(inputLength) {}

    std::vector<link::HidInterface> List() override
    {
        return {{"/dev/hidraw-fuzz", ReceiverVendorId, ReceiverProductId, inputLength_, 8}};
    }
    link::OpenResult Open(const link::HidInterface&) override
    {
        return {std::make_unique<ScriptedChannel>(script_), link::OpenError::None};
    }
    std::optional<std::string> ChangeToken() override { return "unchanged"; }

private:
    Script& script_;
    int inputLength_;
};

void RequireCodeFrom(const LearnedCode& code, const std::vector<Report>& seen, std::size_t first)
{
    Require(seen.size() >= first + 2, "a code read without its two replies");
    Require(code.customer == seen[first][1] && code.data == seen[first + 1][1],
            "a code that is not the bytes of its replies");
}

void RunReads(Script& script, link::ReportExchange& exchange, KeyIndex k)
{
    for (;;) {
        std::size_t first = script.seen.size();
        const actions::KeyDisplay shown = actions::ReadKeyDisplay(exchange, k);
        RequireCodeFrom(shown.learnedCode, script.seen, first);
        Require(shown.code == actions::KeyCodeText(k + 1, shown.learnedCode), "a code shown otherwise");
        for (ModeIndex m = 0; m < ModeCount; ++m)
            RequireKnownDescription(shown.modes[static_cast<std::size_t>(m)], m);

        first = script.seen.size();
        const LearnedCode power = actions::ReadPowerKeyCode(exchange);
        Require(power.customer == script.seen.at(first)[1] && power.data == script.seen.at(first)[2],
                "the power-on key is not the bytes of its reply");

        const LearnedCode captured = actions::AwaitRemoteKey(exchange, k);
        const Report& key = script.seen.back();
        Require(captured.customer == key[1] && captured.data == key[2] && captured.flag == key[3],
                "a learned code is not the bytes of the reply");
        static_cast<void>(actions::CodeInUse(exchange, captured));
        k = (k + 1) % KeyCount;
    }
}

}  // namespace

void CheckDeviceReplies(Input input)
{
    if (input.size() < 2)
        return;
    Script script(input.subspan(2));
    ScriptedBus bus(script, input[0]);
    link::ReceiverLink link(bus);
    link::ReportExchange exchange(link);
    try {
        RunReads(script, exchange, input[1] % KeyCount);
    } catch (const link::ProgramEnded& ended) {
        // The replies ran out, or none of report ID 5 came in time: the receiver is called silent.
        Require(ended.ending.reason == link::EndReason::ReceiverSilent, "the program ended for another reason");
    }
}

}  // namespace starbridge::fuzz
