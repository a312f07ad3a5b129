// Discovery of the receiver among the HID interfaces, and the link that holds the opened one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hid_bus.h"
#include "program_end.h"
#include "receiver_survey.h"

namespace starbridge::link {

// Report buffers are never shorter than a report on the wire.
inline constexpr int MinReportLength = 8;

class ReceiverLink {
public:
    explicit ReceiverLink(HidBus& bus);

    // Finds and opens the first interface, in bus order, that carries the receiver's IDs and
    // opens. Lists and opens, but writes nothing. Returns only with the receiver open; when
    // there is none it throws ProgramEnded. The handle of the previous discovery is released once
    // the new one is open.
    //
    // While the bus tells that nothing has changed since the last discovery, the handle it
    // opened is kept and nothing is listed or opened: a new discovery would pick the same
    // interface.
    void FindTheHid();
    // Takes the report lengths of the opened interface (at least 8 each).
    void ReadCapabilities();

    HidChannel* channel() const { return channel_.get(); }
    const std::string& path() const { return found_.path; }
    std::uint16_t vendorId() const { return found_.vendorId; }
    std::uint16_t productId() const { return found_.productId; }
    int inputReportLength() const { return inputLength_; }
    int outputReportLength() const { return outputLength_; }

private:
    // What the last discovery's choice rests on, beside the interfaces it listed.
    struct Choice {
        std::string busToken;                       // taken before the listing
        std::vector<HidInterface> deniedBefore;     // receivers ahead of it this user could not open
    };

    bool SameChoiceAsLastTime();
    void Discover();

    HidBus& bus_;
    std::unique_ptr<HidChannel> channel_;
    HidInterface found_;
    int inputLength_ = 0;
    int outputLength_ = 0;
    std::optional<Choice> choice_;  // empty: the next FindTheHid discovers in full
};

}  // namespace starbridge::link
