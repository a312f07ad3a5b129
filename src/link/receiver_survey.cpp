/*
 * Walks the bus's listing up to the scan limit, opens each interface that has the receiver's IDs
 * and records how it fared, stopping at the first one that opens when asked to.
 */
#include "receiver_survey.h"

#include <algorithm>

namespace starbridge::link {

Survey SurveyReceivers(HidBus& bus, SurveyReach reach)
{
    Survey survey;
    const std::vector<HidInterface> present = bus.List();
    const std::size_t scanned = std::min<std::size_t>(present.size(), InterfaceScanLimit);
    for (std::size_t index = 0; index < scanned; ++index) {
        const HidInterface& candidate = present[index];
        if (!CarriesReceiverIds(candidate))
            continue;
        OpenResult opened = bus.Open(candidate);
        // Under All, a channel that opened is destroyed with `opened` at the end of the iteration.
        survey.receivers.push_back({candidate, opened.channel ? OpenError::None : opened.error});
        if (opened.channel && reach == SurveyReach::FirstThatOpens) {
            survey.channel = std::move(opened.channel);
            break;
        }
    }
    return survey;
}

}  // namespace starbridge::link
