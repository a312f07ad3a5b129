// The planner: what an operation sends, planned against a memory image, is what it sends to the
// receiver, byte for byte; each write carries the bytes it changes; an import of the changes
// only counts its reads in proportion.
#include <QtTest>

#include "protocol/requests.h"
#include "support/emulated_port.h"
#include "transfer/mode_data.h"
#include "transfer/only_changes.h"
#include "transfer/plan.h"
#include "transfer/settings_file.h"

using namespace starbridge;
using namespace starbridge::transfer;

namespace {

// A start/stop entry leaves bytes 5 and 6 as the command before it: a plan must carry them over.
void WriteWithLeftovers(CommandPort& port)
{
    request::ReadBlock(port.commandReport(), 100, 7);
    port.Exchange();
    request::WriteStartStopEntry(port.commandReport(), 3, 2);
    port.SendCommand();
    request::WriteBlock(port.commandReport(), 200, 0x12, 0x34);
    port.Exchange();
    request::WriteBlock(port.commandReport(), 300, 0xFF, 0xFF);  // what the image holds already
    port.Exchange();
}

}  // namespace

class PlanTest : public QObject {
    Q_OBJECT

private slots:
    void aPlanIsWhatTheOperationSends()
    {
        test::EmulatedPort direct;
        direct.commandReport() = Report{5, 0xFE, 0, 0, 0, 0x77, 0x66, 0};
        WriteWithLeftovers(direct);

        memory::Image now;
        now.Store(201, 0x34);
        const Plan plan = Plan::Of(now, WriteWithLeftovers, Report{5, 0xFE, 0, 0, 0, 0x77, 0x66, 0});
        QCOMPARE(plan.commands().size(), direct.sent().size());
        for (std::size_t i = 0; i < direct.sent().size(); ++i)
            QCOMPARE(plan.commands()[i].bytes, direct.sent()[i].bytes);
        QCOMPARE(plan.commands()[1].sending, Sending::WithDiscovery);
        QCOMPARE(plan.writes(), 3);
        QCOMPARE(plan.changingWrites(), 2);

        // Before and after of every byte changed, in address order: what an undo would write back.
        // Start/stop's code byte is the low byte of the read's last address, 106.
        const int entry = memory::FunctionEntryAddress(3, 2);
        const std::vector<ByteChange> expected{{200, 0xFF, 0x12}, {entry, 0xFF, memory::StartStopKind}, {entry + 1, 0xFF, 106}};
        QCOMPARE(plan.changes(), expected);
        QVERIFY(plan.written().test(201) && plan.written().test(300) && plan.written().test(301));
        QCOMPARE(plan.before().At(200), Byte{0xFF});

        // Only the changing writes go out, each exactly as planned.
        test::EmulatedPort receiver;
        receiver.receiver().memory() = now.bytes();
        SendPlan(receiver, plan, Sends::ChangingWrites);
        QCOMPARE(receiver.sent().size(), std::size_t{2});
        QCOMPARE(receiver.sent()[0].bytes, direct.sent()[1].bytes);
        QCOMPARE(receiver.receiver().memory(), plan.after().bytes());
    }

    // A run that changes nothing fills the strip by its reads alone, in proportion.
    void onlyChangesCountsItsReadsInProportion()
    {
        test::EmulatedPort receiver;
        for (ModeIndex m = 0; m < ModeCount; ++m) {
            std::vector<int> cells;
            const std::vector<PlannedWrite> writes = ModeDataClearWrites(m);
            for (const PlannedWrite& write : writes)
                Send(receiver, Sending::Exchange, write);
            const ChangesRun run = SendChanges(receiver, Sending::Exchange, Strip::B, writes,
                                               [&cells](const ProgressUpdate& update) { cells.push_back(update.cells); });
            QCOMPARE(run.writes, 0);
            // The cleared strip first, then one step a read.
            QCOMPARE(static_cast<int>(cells.size()), run.reads + 2);
            const int half = cells[static_cast<std::size_t>(run.reads / 2)];
            QVERIFY2(half >= 9 && half <= 13, qPrintable(QString::number(half)));
            QCOMPARE(cells.back(), StripCells);
        }
    }
};

QTEST_GUILESS_MAIN(PlanTest)
#include "tst_plan.moc"
