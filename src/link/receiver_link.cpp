#include "receiver_link.h"

#include <algorithm>

namespace starbridge::link {

ReceiverLink::ReceiverLink(HidBus& bus, EndProgramFn end) : bus_(bus), end_(std::move(end)) {}

void ReceiverLink::FindTheHid()
{
    const std::vector<HidInterface> present = bus_.List();
    const std::size_t scanned = std::min<std::size_t>(present.size(), InterfaceScanLimit);
    std::string deniedPath;

    for (std::size_t index = 0; index < scanned; ++index) {
        const HidInterface& candidate = present[index];
        // The bus tells the IDs without opening, so only candidates are opened at all.
        if (candidate.vendorId != ReceiverVendorId || candidate.productId != ReceiverProductId)
            continue;
        OpenResult opened = bus_.Open(candidate);
        if (!opened.channel) {
            if (opened.error == OpenError::PermissionDenied && deniedPath.empty())
                deniedPath = candidate.path;
            continue;
        }
        // The new handle is open before the old one goes: closing the only handle of a USB
        // HID device makes the next open pay the kernel's start-up delay.
        channel_ = std::move(opened.channel);
        found_ = candidate;
        return;
    }

    if (!deniedPath.empty())
        EndProgram(end_, {EndReason::ReceiverNoAccess, deniedPath, std::nullopt, std::nullopt});
    EndProgram(end_, {EndReason::ReceiverNotFound, {}, std::nullopt, std::nullopt});
}

void ReceiverLink::ReadCapabilities()
{
    inputLength_ = std::max(found_.inputReportLength, MinReportLength);
    outputLength_ = std::max(found_.outputReportLength, MinReportLength);
}

}  // namespace starbridge::link
