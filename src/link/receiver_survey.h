// The receivers among the HID interfaces: every interface, in the bus's order and within the scan
// limit, that carries the receiver's IDs, and whether it opens. Discovery takes the first that
// opens; `starbridge-cli list` shows them all. Neither writes anything to what it opens.
#pragma once

#include <memory>
#include <vector>

#include "hid_bus.h"
#include "protocol/receiver_ids.h"

namespace starbridge::link {

// Interfaces are examined at indexes 0..59 of the bus's order and no further.
inline constexpr int InterfaceScanLimit = 60;

inline bool CarriesReceiverIds(const HidInterface& hid)
{
    return hid.vendorId == ReceiverVendorId && hid.productId == ReceiverProductId;
}

struct SurveyedReceiver {
    HidInterface hid;
    OpenError error = OpenError::None;  // None: it opened

    bool opens() const { return error == OpenError::None; }
};

// How far a survey goes: to the first receiver that opens, whose channel it keeps, or over all of
// them, closing each again at once.
enum class SurveyReach { FirstThatOpens, All };

struct Survey {
    std::vector<SurveyedReceiver> receivers;  // in bus order
    std::unique_ptr<HidChannel> channel;      // the first that opened, when the survey stopped there
};

// Lists the bus and opens each receiver on it, in order. The bus tells the IDs without opening,
// so nothing else is opened at all.
Survey SurveyReceivers(HidBus& bus, SurveyReach reach);

}  // namespace starbridge::link
