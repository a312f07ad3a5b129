// Discovery of the receiver among the HID interfaces.
#include <QtTest>

#include "harness.h"
#include "protocol/requests.h"

using namespace starbridge;
using starbridge::test::LinkHarness;

class DiscoveryTest : public QObject {
    Q_OBJECT

private slots:
    void noInterfaceEndsWithErrorIcon()
    {
        LinkHarness h;
        QVERIFY(h.Ends([&] { h.link.FindTheHid(); }));
        QCOMPARE(h.ending->reason, link::EndReason::ReceiverNotFound);
        QVERIFY(h.ending->path.empty());
    }

    void scanLimit_data()
    {
        QTest::addColumn<int>("decoysBefore");
        QTest::addColumn<bool>("found");
        QTest::newRow("index 0") << 0 << true;
        QTest::newRow("index 59") << 59 << true;
        QTest::newRow("index 60") << 60 << false;
        QTest::newRow("index 75") << 75 << false;
    }

    void scanLimit()
    {
        QFETCH(int, decoysBefore);
        QFETCH(bool, found);
        LinkHarness h;
        for (int i = 0; i < decoysBefore; ++i)
            h.bus.Add(0x046D, static_cast<std::uint16_t>(0xC000 + i));
        h.bus.AddReceiver();
        const bool ended = h.Ends([&] { h.link.FindTheHid(); });
        QCOMPARE(ended, !found);
        if (found)
            QCOMPARE(QString::fromStdString(h.link.path()), QStringLiteral("/fake/hidraw%1").arg(decoysBefore));
    }

    void firstOfTwoReceiversEveryTime()
    {
        LinkHarness h;
        h.bus.Add(0x1241, 0xE001);
        h.bus.AddReceiver();
        h.bus.AddReceiver();
        for (int i = 0; i < 3; ++i) {
            h.link.FindTheHid();
            QCOMPARE(h.link.path(), std::string("/fake/hidraw1"));
        }
    }

    void unopenableReceiverIsSkipped()
    {
        LinkHarness h;
        h.bus.AddReceiver().openError = link::OpenError::Other;
        h.bus.AddReceiver();
        h.link.FindTheHid();
        QCOMPARE(h.link.path(), std::string("/fake/hidraw1"));
        QCOMPARE(h.bus.opened, (std::vector<std::string>{"/fake/hidraw0", "/fake/hidraw1"}));
    }

    void sameVendorOtherProductIsNeverKeptOpen()
    {
        LinkHarness h;
        h.bus.Add(0x1241, 0xE001);
        QVERIFY(h.Ends([&] { h.link.FindTheHid(); }));
        QCOMPARE(h.bus.openChannels, 0);
    }

    // The first receiver that may not be opened is named; one that opens later still wins.
    void permissionProblemIsReported()
    {
        LinkHarness h;
        h.bus.AddReceiver().openError = link::OpenError::Other;
        h.bus.AddReceiver().openError = link::OpenError::PermissionDenied;
        h.bus.AddReceiver().openError = link::OpenError::PermissionDenied;
        QVERIFY(h.Ends([&] { h.link.FindTheHid(); }));
        QCOMPARE(h.ending->reason, link::EndReason::ReceiverNoAccess);
        QCOMPARE(h.ending->path, std::string("/fake/hidraw1"));

        h.bus.AddReceiver();
        h.link.FindTheHid();
        QCOMPARE(h.link.path(), std::string("/fake/hidraw3"));
    }

    void eachDiscoveryReleasesTheHandleItReplaces()
    {
        LinkHarness h;
        h.bus.AddReceiver();
        for (int i = 0; i < 100; ++i) {
            request::ProbeRead(h.exchange.commandReport());
            h.exchange.SendCommand();
        }
        QCOMPARE(h.bus.openChannels, 1);
        QCOMPARE(h.bus.opened.size(), std::size_t(100));
    }

    void reportLengthsAtLeastEight_data()
    {
        QTest::addColumn<int>("listedIn");
        QTest::addColumn<int>("listedOut");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        QTest::newRow("unknown") << 0 << 0 << 8 << 8;
        QTest::newRow("eight") << 8 << 8 << 8 << 8;
        QTest::newRow("short") << 3 << 5 << 8 << 8;
        QTest::newRow("long") << 65 << 33 << 65 << 33;
    }

    void reportLengthsAtLeastEight()
    {
        QFETCH(int, listedIn);
        QFETCH(int, listedOut);
        LinkHarness h;
        h.bus.Add(0x1241, 0xE000, listedIn, listedOut);
        h.link.FindTheHid();
        h.link.ReadCapabilities();
        QTEST(h.link.inputReportLength(), "in");
        QTEST(h.link.outputReportLength(), "out");
    }
};

QTEST_APPLESS_MAIN(DiscoveryTest)
#include "tst_discovery.moc"
