// One command and one reply: buffers, time limits and failures.
#include <QtTest>

#include "harness.h"
#include "protocol/requests.h"

using namespace starbridge;
using namespace std::chrono_literals;
using starbridge::test::LinkHarness;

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
            QCOMPARE(h.ending->reason, link::EndReason::ReceiverSilent);
    }

    void receiverThatIgnoresWritesEndsAtTheFirstWrite()
    {
        LinkHarness h;
        h.bus.AddReceiver().answerWrites = false;
        request::ProbeRead(h.exchange.commandReport());
        h.exchange.SendCommand();
        request::WriteCustomerCode(h.exchange.commandReport(), 0, 7);
        QVERIFY(h.Ends([&] { h.exchange.SendCommand(); }));
        QCOMPARE(h.ending->reason, link::EndReason::ReceiverSilent);
    }

    void reportIdIsAlwaysFiveAndEightBytesGoOut()
    {
        LinkHarness h;
        h.bus.Add(0x1241, 0xE000, 8, 65);
        Report& command = h.exchange.commandReport();
        request::ProbeRead(command);
        command[0] = 0x77;
        h.exchange.SendCommand();
        QCOMPARE(h.exchange.outputBuffer().size(), std::size_t(65));
        QCOMPARE(h.bus.written.back(), (std::vector<Byte>{5, 254, 0, 0, 0, 0, 1, 0}));
    }

    void emptyReadLeavesZeros()
    {
        LinkHarness h;
        h.bus.AddReceiver().replyEmpty = true;
        h.bus.emulator.memory()[0] = 0x42;
        request::ProbeRead(h.exchange.commandReport());
        h.exchange.SendCommand();
        QCOMPARE(h.exchange.replyReport(), Report{});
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
        QCOMPARE(h.ending->reason, link::EndReason::ReceiverSilent);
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
        QCOMPARE(h.ending->reason, link::EndReason::ReceiverSilent);
    }
};

QTEST_APPLESS_MAIN(ExchangeTest)
#include "tst_exchange.moc"
