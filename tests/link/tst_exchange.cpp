// One command and one reply: buffers, time limits and failures.
#include <QtTest>

#include "harness.h"
#include "protocol/requests.h"

using namespace starbridge;
using namespace std::chrono_literals;
using starbridge::test::LinkHarness;

namespace {

using Direction = link::ReportExchange::TraceDirection;

struct Traced {
    Direction direction;
    Report report;
    friend bool operator==(const Traced&, const Traced&) = default;
};

// What the ending says went wrong on the wire.
void CompareTransfer(const std::optional<link::Ending>& ending, link::TransferStep step, link::IoStatus status)
{
    QVERIFY(ending);
    QCOMPARE(ending->reason, link::EndReason::ReceiverSilent);
    QCOMPARE(ending->path, std::string("/fake/hidraw0"));
    QVERIFY(ending->transfer);
    QCOMPARE(ending->transfer->step, step);
    QCOMPARE(ending->transfer->status, status);
    // Only a failure has words of the platform; a time-out is told by its status alone.
    QCOMPARE(ending->transfer->error.empty(), status == link::IoStatus::TimedOut);
}

}  // namespace

class ExchangeTest : public QObject {
    Q_OBJECT

private slots:
    void replyLandsInReplyReport()
    {
        LinkHarness h;
        h.bus.AddReceiver();
        h.bus.emulator.memory()[64] = 0x15;
        h.bus.emulator.memory()[65] = 0x04;
        request::ReadFunctionEntry(h.exchange.commandReport(), 0, 0);
        h.exchange.SendCommand();
        QCOMPARE(h.exchange.replyReport()[1], Byte(0x15));
        QCOMPARE(h.exchange.replyReport()[2], Byte(0x04));
    }

    void replyTimeLimit_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("ends");
        // Wide margins either side of the 30 ms limit, for a loaded machine.
        QTest::newRow("10 ms") << 10 << false;
        QTest::newRow("60 ms") << 60 << true;
    }

    void replyTimeLimit()
    {
        QFETCH(int, delayMs);
        QFETCH(bool, ends);
        LinkHarness h;
        h.bus.AddReceiver().replyDelay = std::chrono::milliseconds(delayMs);
        request::ProbeRead(h.exchange.commandReport());
        QCOMPARE(h.Ends([&] { h.exchange.SendCommand(); }), ends);
        if (ends)
            CompareTransfer(h.ending, link::TransferStep::Read, link::IoStatus::TimedOut);
    }

    void receiverThatIgnoresWritesEndsAtTheFirstWrite()
    {
        LinkHarness h;
        h.bus.AddReceiver().answerWrites = false;
        request::ProbeRead(h.exchange.commandReport());
        h.exchange.SendCommand();
        request::WriteCustomerCode(h.exchange.commandReport(), 0, 7);
        QVERIFY(h.Ends([&] { h.exchange.SendCommand(); }));
        CompareTransfer(h.ending, link::TransferStep::Read, link::IoStatus::TimedOut);
    }

    // The wire and the trace both see report ID 5, whatever the command buffer holds.
    void reportIdIsAlwaysFiveAndEightBytesGoOut()
    {
        LinkHarness h;
        h.bus.Add(0x1241, 0xE000, 8, 65);
        std::vector<Traced> traced;
        h.exchange.setTrace([&](Direction d, const Report& r) { traced.push_back({d, r}); });
        Report& command = h.exchange.commandReport();
        request::ProbeRead(command);
        command[0] = 0x77;
        h.exchange.SendCommand();
        QCOMPARE(h.exchange.outputBuffer().size(), std::size_t(65));
        QCOMPARE(h.bus.written.back(), (std::vector<Byte>{5, 254, 0, 0, 0, 0, 1, 0}));
        QCOMPARE(traced.front(), (Traced{Direction::Out, {5, 254, 0, 0, 0, 0, 1, 0}}));
        QCOMPARE(traced.size(), std::size_t(2));
        QCOMPARE(traced.back().direction, Direction::In);
    }

    // A front end gives a wait for a remote key up by throwing Cancelled between two slices. The
    // receiver still holds the learn command; its answer, come later, is not taken for the reply
    // to the next command.
    void waitGivenUpLeavesTheNextCommandItsOwnReply()
    {
        LinkHarness h;
        h.bus.AddReceiver();
        link::ReportExchange exchange(h.link, [] { throw link::Cancelled{link::Cancelled::Why::Interrupted}; });
        request::ProbeRead(exchange.commandReport());
        exchange.SendCommand();
        request::LearnCode(exchange.commandReport(), 0);
        bool cancelled = false;
        try {
            exchange.ExchangeAwaitingKey();
        } catch (const link::Cancelled& given) {
            cancelled = given.why == link::Cancelled::Why::Interrupted;
        }
        QVERIFY(cancelled);

        h.bus.strayInput = {Report{5, 0x40, 0x41, 0x55, 0, 0, 0, 0}};
        h.bus.emulator.memory()[64] = 0x15;
        request::ReadFunctionEntry(exchange.commandReport(), 0, 0);
        exchange.SendCommand();
        QCOMPARE(exchange.replyReport()[1], Byte(0x15));
    }

    // Reports already waiting when a command goes out cannot answer it: a reply that came
    // after its time limit, or the learn answer of a program that is gone. Each way of sending
    // drops them, so the command reads its own reply.
    void staleInputIsDroppedBeforeEachWrite_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("SendCommand") << 0;
        QTest::newRow("Exchange") << 1;
        QTest::newRow("ExchangeAwaitingKey") << 2;
    }

    void staleInputIsDroppedBeforeEachWrite()
    {
        QFETCH(int, way);
        LinkHarness h;
        h.bus.AddReceiver();
        bool pressed = false;
        link::ReportExchange exchange(h.link, [&] {
            if (!std::exchange(pressed, true))
                h.bus.keyPress = h.bus.emulator.Press({0x20, 0x31, 0x55});
        });
        std::vector<Traced> traced;
        exchange.setTrace([&](Direction d, const Report& r) { traced.push_back({d, r}); });
        request::ProbeRead(exchange.commandReport());
        exchange.SendCommand();

        const Report lateReply{5, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77};
        const Report strayLearn{5, 0x40, 0x41, 0x55, 0, 0, 0, 0};
        h.bus.strayInput = {lateReply, strayLearn};
        h.bus.emulator.memory()[64] = 0x15;
        traced.clear();
        switch (way) {
        case 0:
            request::ReadFunctionEntry(exchange.commandReport(), 0, 0);
            exchange.SendCommand();
            QCOMPARE(exchange.replyReport()[1], Byte(0x15));
            break;
        case 1:
            request::ReadFunctionEntry(exchange.commandReport(), 0, 0);
            exchange.Exchange();
            QCOMPARE(exchange.replyReport()[1], Byte(0x15));
            break;
        case 2:
            request::LearnCode(exchange.commandReport(), 4);
            exchange.ExchangeAwaitingKey();
            QCOMPARE(exchange.replyReport(), (Report{5, 0x20, 0x31, 0x55, 0, 0, 0, 0}));
            break;
        }
        QVERIFY(h.bus.strayInput.empty());
        QCOMPARE(traced.at(0), (Traced{Direction::Dropped, lateReply}));
        QCOMPARE(traced.at(1), (Traced{Direction::Dropped, strayLearn}));
        QCOMPARE(traced.at(2).direction, Direction::Out);
    }

    // Only a report of ID 5 answers a command: others on the interface are dropped on the way,
    // and a read that brings none in time (here one without data) is a silent receiver.
    void onlyReportId5Answers()
    {
        LinkHarness h;
        const Report keyboard{1, 0, 0, 0x04, 0, 0, 0, 0};
        const Report otherId{3, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42};
        h.bus.AddReceiver().aheadOfReply = {keyboard, otherId};
        h.bus.emulator.memory()[0] = 0x42;
        std::vector<Traced> traced;
        h.exchange.setTrace([&](Direction d, const Report& r) { traced.push_back({d, r}); });
        request::ProbeRead(h.exchange.commandReport());
        h.exchange.SendCommand();
        QCOMPARE(h.exchange.replyReport()[0], Byte(5));
        QCOMPARE(h.exchange.replyReport()[1], Byte(0x42));
        QCOMPARE(traced.at(1), (Traced{Direction::Dropped, keyboard}));
        QCOMPARE(traced.at(2), (Traced{Direction::Dropped, otherId}));
        QCOMPARE(traced.at(3).direction, Direction::In);

        LinkHarness empty;
        empty.bus.AddReceiver().replyEmpty = true;
        request::ProbeRead(empty.exchange.commandReport());
        QVERIFY(empty.Ends([&] { empty.exchange.SendCommand(); }));
        QCOMPARE(empty.ending->reason, link::EndReason::ReceiverSilent);
        QCOMPARE(empty.ending->transfer->status, link::IoStatus::TimedOut);
    }

    void unplugDuringBulkRunEnds()
    {
        LinkHarness h;
        h.bus.AddReceiver().unplugAfterWrites = 40;
        request::ProbeRead(h.exchange.commandReport());
        h.exchange.SendCommand();
        int sent = 0;
        const bool ended = h.Ends([&] {
            for (int a = 64; a < 8000; a += 2, ++sent) {
                request::WriteBlock(h.exchange.commandReport(), a, 1, 2);
                h.exchange.Exchange();
            }
        });
        QVERIFY(ended);
        CompareTransfer(h.ending, link::TransferStep::Write, link::IoStatus::Failed);
        QCOMPARE(sent, 39);  // the probe took the first write
        QCOMPARE(h.bus.emulator.memory()[64 + 2 * 38], Byte(1));
        QCOMPARE(h.bus.emulator.memory()[64 + 2 * 39], Byte(0xFF));
    }

    void awaitingKeyWaitsSlicesThenTakesThePress()
    {
        LinkHarness h;
        h.bus.AddReceiver();
        int slices = 0;
        link::ReportExchange exchange(h.link, [&] {
            if (++slices == 3)
                h.bus.keyPress = h.bus.emulator.Press({0x20, 0x31, 0x55});
        });
        request::ProbeRead(exchange.commandReport());
        exchange.SendCommand();
        request::LearnCode(exchange.commandReport(), 4);
        exchange.ExchangeAwaitingKey();
        QCOMPARE(slices, 4);  // three empty slices, then once more after the reply
        QCOMPARE(exchange.replyReport(), (Report{5, 0x20, 0x31, 0x55, 0, 0, 0, 0}));
    }

    void unplugWhileAwaitingKeyEnds()
    {
        LinkHarness h;
        h.bus.AddReceiver();
        int slices = 0;
        link::ReportExchange exchange(h.link, [&] {
            if (++slices == 2)
                h.bus.unplugged = true;
        });
        request::ProbeRead(exchange.commandReport());
        exchange.SendCommand();
        request::LearnCode(exchange.commandReport(), 0);
        QVERIFY(h.Ends([&] { exchange.ExchangeAwaitingKey(); }));
        CompareTransfer(h.ending, link::TransferStep::Read, link::IoStatus::Failed);
    }
};

QTEST_APPLESS_MAIN(ExchangeTest)
#include "tst_exchange.moc"
