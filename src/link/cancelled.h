// A wait for the receiver given up on the user's word. Both front ends throw this one type from
// the hooks the link and the transfers call while they wait (ReportExchange's `betweenSlices`,
// a transfer's observer), and catch it where they started the operation.
#pragma once

namespace starbridge::link {

struct Cancelled {
    enum class Why {
        Interrupted,   // Ctrl-C
        TimedOut,      // the command line's --timeout ran out
        WindowClosed,  // the main window was closed while learning waited for a remote key
    };
    Why why;
};

}  // namespace starbridge::link
