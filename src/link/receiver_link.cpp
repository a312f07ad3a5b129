#include "receiver_link.h"

#include <algorithm>

namespace starbridge::link {

ReceiverLink::ReceiverLink(HidBus& bus) : bus_(bus) {}

void ReceiverLink::FindTheHid()
{
    if (!SameChoiceAsLastTime())
        Discover();
}

// A discovery's choice depends on the interfaces listed, on which of them open, and on nothing
// else. With the bus's token unchanged the listing is the same, device for device. Of the
// receivers ahead of the chosen one, those refused for lack of rights are asked again here, and
// a choice that passed one refused for any other reason is never kept. The chosen receiver
// itself is still there (the token says so) unless its channel has hung up. So when all of this
// holds, a new discovery would open the interface whose handle is already open.
bool ReceiverLink::SameChoiceAsLastTime()
{
    if (!choice_ || !channel_)
        return false;
    const std::optional<std::string> token = bus_.ChangeToken();
    if (!token || *token != choice_->busToken)
        return false;
    for (const HidInterface& denied : choice_->deniedBefore)
        if (bus_.AccessGranted(denied))
            return false;
    return !channel_->HungUp();
}

void ReceiverLink::Discover()
{
    // Taken before the listing, so that a change during the listing shows at the next command.
    std::optional<std::string> token = bus_.ChangeToken();
    Survey survey = SurveyReceivers(bus_, SurveyReach::FirstThatOpens);
    std::vector<HidInterface> denied;
    bool otherRefusal = false;
    for (const SurveyedReceiver& receiver : survey.receivers) {
        if (receiver.error == OpenError::PermissionDenied)
            denied.push_back(receiver.hid);
        else if (!receiver.opens())
            otherRefusal = true;
    }

    if (survey.channel) {
        // The new handle is open before the old one goes: closing the only handle of a USB
        // HID device makes the next open pay the kernel's start-up delay.
        channel_ = std::move(survey.channel);
        found_ = survey.receivers.back().hid;
        choice_.reset();
        if (token && !otherRefusal)
            choice_ = Choice{std::move(*token), std::move(denied)};
        return;
    }

    // Nothing stays open that no receiver is behind.
    channel_.reset();
    choice_.reset();
    if (!denied.empty())
        EndProgram({EndReason::ReceiverNoAccess, denied.front().path, std::nullopt, std::nullopt});
    EndProgram({EndReason::ReceiverNotFound, {}, std::nullopt, std::nullopt});
}

void ReceiverLink::ReadCapabilities()
{
    inputLength_ = std::max(found_.inputReportLength, MinReportLength);
    outputLength_ = std::max(found_.outputReportLength, MinReportLength);
}

}  // namespace starbridge::link
