// Discovery of the receiver among the HID interfaces.
#include <QtTest>

#include "harness.h"
#include "link/receiver_link.h"
#include "protocol/requests.h"

using namespace starbridge;
using starbridge::test::FakeBus;
using starbridge::test::LinkHarness;

namespace {

// What happens between two commands. Before it, the receiver in use is /fake/hidraw3, behind
// three decoys (or as many as the change needs).
enum class Change { Unplug, PlugAhead, PlugBehind, Replug, HangUp, AccessGranted, PastScanLimit, OtherFailureClears, SilentBus };

// Lays out four interfaces, with the receiver last at index 3 as /fake/hidraw3. The two rows that
// test opening put an unopenable receiver at index 0 in place of the first decoy.
void Prepare(FakeBus& bus, Change change)
{
    if (change == Change::AccessGranted)
        bus.AddReceiver().openError = link::OpenError::PermissionDenied;
    else if (change == Change::OtherFailureClears)
        bus.AddReceiver().openError = link::OpenError::Other;
    else
        bus.Add(0x046D, 0xC52B);
    bus.Add(0x046D, 0xC077);
    bus.Add(0x1241, 0xE001);
    bus.AddReceiver();
    if (change == Change::HangUp)
        bus.AddReceiver();  // /fake/hidraw4, the next in line
    // Inserting InterfaceScanLimit − 4 decoys at the front moves the receiver from index 3 to
    // InterfaceScanLimit − 1, the last index scanned; scanLimit shows 59 found and 60 not.
    if (change == Change::PastScanLimit)
        for (int i = 0; i < link::InterfaceScanLimit - 4; ++i)
            bus.Insert(0, 0x046D, static_cast<std::uint16_t>(0xC100 + i));  // the receiver is at 59 now
    // Only SilentBus gives no change token, so there the link must discover again on every
    // command.
    bus.tellsChanges = change != Change::SilentBus;
}

void Apply(FakeBus& bus, Change change)
{
    switch (change) {
    case Change::Unplug: bus.Unplug("/fake/hidraw3"); break;
    case Change::PlugAhead:
    // Nodes 0 to 3 already exist, so the receiver inserted at index 1 is /fake/hidraw4, listed
    // ahead of hidraw3.
    case Change::SilentBus: bus.Insert(1, ReceiverVendorId, ReceiverProductId); break;
    case Change::PlugBehind: bus.AddReceiver(); break;
    case Change::Replug: bus.Replug("/fake/hidraw3"); break;
    case Change::HangUp: bus.HangUp("/fake/hidraw3"); break;
    case Change::AccessGranted:
    // Index 0 is the receiver that failed to open in Prepare; clearing its error makes it the
    // first that opens.
    case Change::OtherFailureClears: bus.interfaces.front().openError = link::OpenError::None; break;
    // One more decoy in front pushes the receiver to index InterfaceScanLimit, one past the scan.
    case Change::PastScanLimit: bus.Insert(0, 0x046D, 0xC0FF); break;
    }
}

}  // namespace

// Lets Change serve as the type of a test data column.
Q_DECLARE_METATYPE(Change)

class DiscoveryTest : public QObject {
    Q_OBJECT

private slots:
    void noInterfaceEndsWithErrorIcon()
    {
        LinkHarness h;
        // An empty bus ends with ReceiverNotFound and names no path.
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
        // The failed open of hidraw0 is tried and recorded before hidraw1 is opened.
        QCOMPARE(h.bus.opened, (std::vector<std::string>{"/fake/hidraw0", "/fake/hidraw1"}));
    }

    void sameVendorOtherProductIsNeverKeptOpen()
    {
        LinkHarness h;
        h.bus.Add(0x1241, 0xE001);
        QVERIFY(h.Ends([&] { h.link.FindTheHid(); }));
        // The interface with the other product is not kept open after the search fails.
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
        // hidraw0 fails with Other, which is not reported; the first PermissionDenied, hidraw1, is
        // named, and hidraw2 is not.
        QCOMPARE(h.ending->path, std::string("/fake/hidraw1"));

        h.bus.AddReceiver();
        h.link.FindTheHid();
        // A receiver added later that does open is chosen over the refused ones ahead of it.
        QCOMPARE(h.link.path(), std::string("/fake/hidraw3"));
    }

    void eachDiscoveryReleasesTheHandleItReplaces()
    {
        LinkHarness h;
        h.bus.tellsChanges = false;  // so that every command discovers anew
        h.bus.AddReceiver();
        for (int i = 0; i < 100; ++i) {
            request::ProbeRead(h.exchange.commandReport());
            h.exchange.SendCommand();
        }
        // There are one hundred opens but only one live channel, so each new handle released the
        // one it replaced.
        QCOMPARE(h.bus.openChannels, 1);
        QCOMPARE(h.bus.opened.size(), std::size_t(100));
    }

    // While nothing is plugged in or out, commands keep the handle: no listing, no open.
    void unchangedBusKeepsTheHandle()
    {
        LinkHarness h;
        for (int i = 0; i < 40; ++i)
            h.bus.Add(0x046D, static_cast<std::uint16_t>(0xC000 + i));
        h.bus.AddReceiver();
        for (int i = 0; i < 50; ++i) {
            request::ProbeRead(h.exchange.commandReport());
            h.exchange.SendCommand();
        }
        // With the bus unchanged, the 41 interfaces are listed once and the receiver is opened
        // once across all 50 commands.
        QCOMPARE(h.bus.listings, 1);
        QCOMPARE(h.bus.opened.size(), std::size_t(1));
        QCOMPARE(h.bus.openChannels, 1);
    }

    // Whatever changed between two commands, the second one uses the interface a fresh
    // discovery of the same bus picks, or ends the program as that discovery does.
    void changeBetweenCommands_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("expected");  // the path used, or the ending
        QTest::newRow("receiver unplugged") << Change::Unplug << "not found";
        QTest::newRow("receiver plugged in ahead") << Change::PlugAhead << "/fake/hidraw4";
        QTest::newRow("receiver plugged in behind") << Change::PlugBehind << "/fake/hidraw3";
        QTest::newRow("unplugged and plugged in again, same node") << Change::Replug << "/fake/hidraw3";
        // HangUp leaves hidraw3 listed but refused, so the next receiver, hidraw4, is used.
        QTest::newRow("virtual receiver ended, socket left") << Change::HangUp << "/fake/hidraw4";
        QTest::newRow("refused receiver ahead now allowed") << Change::AccessGranted << "/fake/hidraw0";
        QTest::newRow("receiver pushed past the scan limit") << Change::PastScanLimit << "not found";
        QTest::newRow("receiver ahead failed to open, opens now") << Change::OtherFailureClears << "/fake/hidraw0";
        QTest::newRow("bus that cannot tell changes") << Change::SilentBus << "/fake/hidraw4";
    }

    void changeBetweenCommands()
    {
        QFETCH(Change, change);
        QFETCH(QString, expected);
        LinkHarness h;
        Prepare(h.bus, change);
        request::ProbeRead(h.exchange.commandReport());
        h.exchange.SendCommand();
        // The first command settles on hidraw3 in every row, so the change is the only difference
        // the second command meets.
        QCOMPARE(h.link.path(), std::string("/fake/hidraw3"));

        Apply(h.bus, change);
        request::ReadFunctionEntry(h.exchange.commandReport(), 0, 0);
        const bool ended = h.Ends([&] { h.exchange.SendCommand(); });
        // Endings other than ReceiverNotFound show up as other ending, which no row expects.
        const QString used = ended ? QString(h.ending->reason == link::EndReason::ReceiverNotFound ? "not found" : "other ending")
                                   : QString::fromStdString(h.link.path());
        QCOMPARE(used, expected);

        // The oracle: a link that has never discovered before.
        link::ReceiverLink freshLink(h.bus);
        // The fresh link's ending is caught through a throwaway harness; only its Ends is used,
        // not its bus.
        const bool freshEnded = LinkHarness().Ends([&] { freshLink.FindTheHid(); });
        QCOMPARE(freshEnded, ended);
        if (!ended) {
            QCOMPARE(freshLink.path(), h.link.path());
            // A reply starting with CommandReportId shows that the second command was answered on
            // the handle in use.
            QCOMPARE(h.exchange.replyReport()[0], Byte(CommandReportId));  // answered on a live handle
        }
    }

    void reportLengthsAtLeastEight_data()
    {
        QTest::addColumn<int>("listedIn");
        QTest::addColumn<int>("listedOut");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        QTest::newRow("unknown") << 0 << 0 << 8 << 8;
        QTest::newRow("eight") << 8 << 8 << 8 << 8;
        // Listed lengths under eight, and zero for unknown, are raised to eight; longer ones are
        // kept as they are.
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
