// The commands a test expects on the port, written as their bytes, and the port's record in the
// same form, so a failing comparison lists both side by side.
#pragma once

#include <QString>
#include <QStringList>

#include "protocol/report.h"
#include "protocol/requests.h"
#include "support/emulated_port.h"

namespace starbridge::test {

inline Report ReadAt(int address, Byte count)
{
    return {5, 0xFE, Byte(address >> 8), Byte(address), Byte((address + 1) >> 8), Byte(address + 1), count, 0};
}

inline Report WriteAt(int address, Byte first, Byte second, Byte width)
{
    return {5, 0xFF, Byte(address >> 8), Byte(address), first, second, width, 0};
}

// Every single command travels with discovery.
inline QString Line(const Report& r, Via via = Via::SendCommand)
{
    const char* name = via == Via::SendCommand ? "send" : via == Via::Exchange ? "exchange" : "await";
    return QString("%1 %2").arg(name, QString::fromStdString(request::Describe(r)));
}

inline QStringList Traffic(const EmulatedPort& port)
{
    QStringList lines;
    for (const SentCommand& c : port.sent())
        lines << Line(c.bytes, c.via);
    return lines;
}

}  // namespace starbridge::test
