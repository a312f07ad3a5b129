// The receiver side of start-up, in the order that keeps a second copy from disturbing the
// first: discovery, which lists and opens but writes nothing; then the single-instance test;
// then the probe's write and read. On a hidraw node every open handle receives every reply, so
// a probe written by a second copy would reach the running copy as a stray reply.
#pragma once

#include "report_exchange.h"
#include "single_instance.h"

namespace starbridge::link {

// Throws ProgramEnded with ReceiverNotFound or ReceiverNoAccess when there is no receiver to open,
// with SecondCopy when another copy runs, with NoPrivateFolder when there is nowhere private to
// keep the lock, and with ReceiverSilent when the probe is not
// answered in time. Returns with the receiver open and this copy holding `instance`.
void StartUp(ReceiverLink& link, ReportExchange& exchange, SingleInstance& instance);

}  // namespace starbridge::link
