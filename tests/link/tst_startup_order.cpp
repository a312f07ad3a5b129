// Start-up on the receiver side: a second copy takes the single-instance test before it writes
// anything, since on a hidraw node the running copy would receive the reply to its probe.
#include <QtTest>

#include <QTemporaryDir>

#include "harness.h"
#include "link/single_instance.h"
#include "link/startup.h"

using namespace starbridge;
using starbridge::test::LinkHarness;

class StartupOrderTest : public QObject {
    Q_OBJECT

private slots:
    void startUp_data()
    {
        QTest::addColumn<bool>("receiver");
        QTest::addColumn<bool>("otherCopy");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("ending");  // -1: none
        QTest::addColumn<int>("writes");
        const int none = -1;
        const int notFound = int(link::EndReason::ReceiverNotFound);
        QTest::newRow("single copy") << true << false << false << none << 1;
        QTest::newRow("second copy") << true << true << false << int(link::EndReason::SecondCopy) << 0;
        QTest::newRow("second copy, no receiver") << false << true << false << notFound << 0;
        QTest::newRow("no receiver") << false << false << false << notFound << 0;
        QTest::newRow("silent receiver") << true << false << true << int(link::EndReason::ReceiverSilent) << 1;
    }

    void startUp()
    {
        QFETCH(bool, receiver);
        QFETCH(bool, otherCopy);
        QFETCH(bool, silent);
        QFETCH(int, ending);
        QFETCH(int, writes);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        link::SingleInstance first(folder.path().toStdString());
        if (otherCopy)
            QVERIFY(first.TryAcquire());

        LinkHarness h;
        if (receiver)
            h.bus.AddReceiver().replyDelay = std::chrono::milliseconds(silent ? 100 : 0);
        link::SingleInstance instance(folder.path().toStdString());
        const bool ended = h.Ends([&] { link::StartUp(h.link, h.exchange, instance); });

        QCOMPARE(ended, ending != -1);
        if (ended)
            QCOMPARE(int(h.ending->reason), ending);
        QCOMPARE(h.bus.writes, writes);
        if (writes > 0)
            QCOMPARE(h.bus.written.front(), (std::vector<Byte>{5, 0xFE, 0, 0, 0, 0, 1, 0}));
        // Discovery came first whatever the outcome.
        QCOMPARE(h.bus.opened.size(), std::size_t(receiver ? 1 : 0));
        if (!ended) {
            QVERIFY(h.link.channel());
            QVERIFY(!link::SingleInstance(folder.path().toStdString()).TryAcquire());
        }
    }
};

QTEST_GUILESS_MAIN(StartupOrderTest)
#include "tst_startup_order.moc"
