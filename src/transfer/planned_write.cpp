/*
 * Sends planned writes: Send builds one WriteMemory command and sends it as the transfer travels;
 * SendAll sends a whole list in order.
 */
#include "planned_write.h"

namespace starbridge::transfer {

void Send(CommandPort& port, Sending sending, const PlannedWrite& write)
{
    request::WriteMemory(port.commandReport(), write.address, write.first, write.second, write.width);
    if (sending == Sending::WithDiscovery)
        port.SendCommand();
    else
        port.Exchange();
}

void SendAll(CommandPort& port, Sending sending, const std::vector<PlannedWrite>& writes, StripProgress& strip,
             LastPercentage& last)
{
    for (const PlannedWrite& write : writes) {
        if (write.repaintBefore)
            strip.Repaint();
        Send(port, sending, write);
        switch (write.step) {
        // ShowBulk reads and updates `last`, so the order of the writes decides which steps paint.
        case PlannedWrite::Step::Bulk: strip.ShowBulk(write.percentage, last); break;
        case PlannedWrite::Step::Plain: strip.Show(write.percentage, write.repaint); break;
        case PlannedWrite::Step::None: break;
        }
    }
}

}  // namespace starbridge::transfer
