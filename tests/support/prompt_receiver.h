// A simulated receiver that answers as promptly as a real one. A receiver answers within a few
// milliseconds however busy the computer is, and the link gives up on a reply after 30 ms; a
// simulator at ordinary priority on a loaded machine (two cores, tests run two at a time, the
// sanitizer builds) can be kept off the processor longer than that, and the program then ends
// as if the receiver had gone. Where the system lets the tests ask for it (as root, as in CI),
// the simulator runs under the real-time round-robin policy at its lowest priority: it sleeps
// until a command comes, so it takes the processor only for the moment an answer needs.
// Elsewhere the request is refused and it runs as before.
#pragma once

#include <QProcess>

#include <sched.h>

namespace starbridge::test {

inline void AnswerPromptly(QProcess& simulator)
{
    simulator.setChildProcessModifier([] {
        sched_param lowest{};
        lowest.sched_priority = sched_get_priority_min(SCHED_RR);
        (void)sched_setscheduler(0, SCHED_RR, &lowest);
    });
}

}  // namespace starbridge::test
