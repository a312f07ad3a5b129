// The emulated receiver's answers to each command, apart from any transport.
#include <QtTest>

#include "protocol/memory_map.h"
#include "protocol/requests.h"
#include "sim/receiver_emulator.h"

using namespace starbridge;
using sim::ReceiverEmulator;

namespace {

// Builds a report from the given bytes in order and leaves every later byte zero, so Command({5})
// is 5 followed by seven zeros, the plain acknowledgement of a write.
Report Command(std::initializer_list<int> bytes)
{
    Report r{};
    std::size_t i = 0;
    for (int b : bytes)
        r[i++] = static_cast<Byte>(b);
    return r;
}

// Memory where every byte below 8192 tells its own address: low byte, so neighbours differ.
ReceiverEmulator Patterned()
{
    // Byte a holds a & 0xFF, so address 8064 (31 * 256 + 128) holds 128 and 8191 holds 255. A read
    // reply then shows which addresses it came from.
    ReceiverEmulator receiver;
    for (int a = 0; a < memory::Size; ++a)
        receiver.memory()[static_cast<std::size_t>(a)] = static_cast<Byte>(a);
    return receiver;
}

}  // namespace

// Registers Report with Qt's type system, so the data-driven tests can keep it in a column and
// QFETCH can take it out.
Q_DECLARE_METATYPE(starbridge::Report)

class ReceiverEmulatorTest : public QObject {
    Q_OBJECT

private slots:
    void newReceiverIsBlank()
    {
        ReceiverEmulator receiver;
        // A new receiver's memory is all 0xFF, and it does not start out waiting for a key.
        QVERIFY(std::all_of(receiver.memory().begin(), receiver.memory().end(), [](Byte b) { return b == 0xFF; }));
        QVERIFY(!receiver.learning());
    }

    void read_data()
    {
        QTest::addColumn<Report>("command");
        QTest::addColumn<Report>("reply");
        // Without noise every reply byte comes from memory, whatever the count.
        QTest::newRow("count 7 from 0") << Command({5, 0xFE, 0, 0, 0, 6, 7, 0}) << Command({5, 0, 1, 2, 3, 4, 5, 6});
        QTest::newRow("count 1 still fills 7") << Command({5, 0xFE, 0, 64, 0, 64, 1, 0})
                                               << Command({5, 64, 65, 66, 67, 68, 69, 70});
        QTest::newRow("data code of key 64") << Command({5, 0xFE, 31, 128, 31, 128, 7, 0})
                                             << Command({5, 128, 129, 130, 131, 132, 133, 134});
        // The first address is 31 * 256 + 253 = 8189. Bytes 8189..8191 give 253, 254, 255, and
        // everything from 8192 on comes back as 0xFF.
        QTest::newRow("running off the end") << Command({5, 0xFE, 31, 253, 32, 3, 7, 0})
                                             << Command({5, 253, 254, 255, 255, 255, 255, 255});
        QTest::newRow("wholly outside") << Command({5, 0xFE, 32, 0, 32, 0, 7, 0})
                                        << Command({5, 255, 255, 255, 255, 255, 255, 255});
        // 0xFFFF with count 1 gives all 0xFF. The address does not wrap to 0, or byte 2 would be
        // 0.
        QTest::newRow("top address") << Command({5, 0xFE, 255, 255, 255, 255, 1, 0})
                                     << Command({5, 255, 255, 255, 255, 255, 255, 255});
    }
    void read()
    {
        QFETCH(Report, command);
        QFETCH(Report, reply);
        ReceiverEmulator receiver = Patterned();
        QCOMPARE(receiver.Handle(command), std::optional<Report>(reply));
    }

    void write_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("atAddress");  // what the memory then holds there
        QTest::addColumn<int>("atNext");

        // A width of 1 or 255 stores only the first value. Every other width shown stores both. A
        // value of -1 means the byte keeps its patterned value, and 201 is the unchanged pattern
        // at address 201.
        QTest::newRow("width 0 stores both") << 200 << 0 << 0x11 << 0x22;
        QTest::newRow("width 1 stores byte 4") << 200 << 1 << 0x11 << 201;
        QTest::newRow("width 255 stores byte 4") << 200 << 255 << 0x11 << 201;
        QTest::newRow("width 2 stores both") << 200 << 2 << 0x11 << 0x22;
        QTest::newRow("width 254 stores both") << 200 << 254 << 0x11 << 0x22;
        // At 8191 the second byte would land on 8192, which is outside memory, so it is dropped.
        // At 8192 or above nothing is stored, yet the write is still acknowledged.
        QTest::newRow("last byte, second outside") << 8191 << 0 << 0x11 << -1;
        QTest::newRow("outside") << 8192 << 0 << -1 << -1;
        QTest::newRow("top address") << 0xFFFF << 0 << -1 << -1;
    }
    void write()
    {
        QFETCH(int, address);
        QFETCH(int, width);
        QFETCH(int, atAddress);
        QFETCH(int, atNext);
        ReceiverEmulator receiver = Patterned();
        // Comparing against a copy taken before the write proves that no byte other than the one
        // or two named ones changed.
        const memory::Bytes before = receiver.memory();

        Report command{};
        request::WriteMemory(command, address, 0x11, 0x22, static_cast<Byte>(width));
        QCOMPARE(receiver.Handle(command), std::optional<Report>(Command({5})));

        memory::Bytes expected = before;
        if (atAddress >= 0)
            expected[static_cast<std::size_t>(address)] = static_cast<Byte>(atAddress);
        if (atNext >= 0)
            expected[static_cast<std::size_t>(address + 1)] = static_cast<Byte>(atNext);
        QVERIFY(receiver.memory() == expected);
    }

    void learnWaitsForOnePress()
    {
        ReceiverEmulator receiver;
        // A press with no learn command waiting is not answered.
        QCOMPARE(receiver.Press({1, 2, 0x55}), std::nullopt);  // nobody asked

        Report learn{};
        request::LearnCode(learn, 4);
        // A learn command gets no reply of its own. Its answer is the reply that the next Press
        // returns.
        QCOMPARE(receiver.Handle(learn), std::nullopt);
        QVERIFY(receiver.learning());
        Report read{};
        request::ProbeRead(read);
        QVERIFY(receiver.Handle(read).has_value());  // other commands are still answered

        QCOMPARE(receiver.Press({0x12, 0x34, 0x00}), std::optional<Report>(Command({5, 0x12, 0x34, 0x00})));
        QVERIFY(!receiver.learning());
        // The waiting learn is used up by one press, so a second press goes unanswered.
        QCOMPARE(receiver.Press({0x12, 0x34, 0x00}), std::nullopt);
    }

    void unusedCodeSkipsHeldCodes_data()
    {
        QTest::addColumn<QList<int>>("heldData");  // data codes held under customer code 0x20
        QTest::addColumn<int>("expected");
        QTest::newRow("blank receiver") << QList<int>{} << 0;
        QTest::newRow("first ones held") << QList<int>{0, 1, 2} << 3;
        QTest::newRow("gap") << QList<int>{0, 2} << 1;
    }
    void unusedCodeSkipsHeldCodes()
    {
        QFETCH(QList<int>, heldData);
        QFETCH(int, expected);
        ReceiverEmulator receiver;
        // Keys from 10 upward get customer code 0x20 with the listed data codes. UnusedCode
        // returns the lowest data code not held under 0x20. With {0, 2} that is 1. On a blank
        // receiver every customer byte is 0xFF, so the answer is 0.
        int key = 10;
        for (int data : heldData) {
            receiver.memory()[memory::CustomerCodeAddress(key)] = 0x20;
            receiver.memory()[memory::DataCodeAddress(key)] = static_cast<Byte>(data);
            ++key;
        }
        // The same data code under another customer code is no clash.
        receiver.memory()[memory::CustomerCodeAddress(63)] = 0x21;
        // Key 63 holds the expected data code itself, but under 0x21. The result still being that
        // code shows only codes under 0x20 count as held.
        receiver.memory()[memory::DataCodeAddress(63)] = static_cast<Byte>(expected);

        const LearnedCode code = receiver.UnusedCode();
        QCOMPARE(code.customer, Byte{0x20});
        QCOMPARE(code.data, static_cast<Byte>(expected));
        QCOMPARE(code.flag, Byte{0x55});
    }

    // Noise may only touch bytes that the command does not use; over many replies it must show.
    void noiseStaysInUnusedBytes_data()
    {
        QTest::addColumn<Report>("command");
        QTest::addColumn<int>("usedBytes");  // reply bytes 1..usedBytes must be exact
        // The rows show that the exact bytes are the smaller of count and the range length: 64..65
        // with count 7 fixes 2 bytes, and with count 1 it fixes 1. A write fixes only byte 0.
        QTest::newRow("read count 1") << Command({5, 0xFE, 0, 64, 0, 65, 1, 0}) << 1;
        QTest::newRow("read count 2") << Command({5, 0xFE, 0, 64, 0, 65, 2, 0}) << 2;
        QTest::newRow("count 7 over two bytes") << Command({5, 0xFE, 0, 64, 0, 65, 7, 0}) << 2;
        QTest::newRow("read count 4") << Command({5, 0xFE, 4, 64, 4, 67, 4, 0}) << 4;
        QTest::newRow("read count 7") << Command({5, 0xFE, 4, 64, 4, 70, 7, 0}) << 7;
        QTest::newRow("write") << Command({5, 0xFF, 0, 64, 1, 2, 0, 0}) << 0;
    }
    void noiseStaysInUnusedBytes()
    {
        QFETCH(Report, command);
        QFETCH(int, usedBytes);
        ReceiverEmulator plain = Patterned();
        ReceiverEmulator noisy = Patterned();
        noisy.setNoise(true);
        bool noiseSeen = false;
        // Fifty rounds make it very likely that random noise changes at least one free byte. The
        // plain receiver gives the noise-free reply for the same command.
        for (int round = 0; round < 50; ++round) {
            const Report expected = *plain.Handle(command);
            const Report got = *noisy.Handle(command);
            QCOMPARE(got[0], CommandReportId);
            for (int j = 1; j <= usedBytes; ++j)
                QCOMPARE(got[j], expected[j]);
            for (int j = usedBytes + 1; j < static_cast<int>(ReportSize); ++j)
                noiseSeen = noiseSeen || got[j] != expected[j];
        }
        // At 7 used bytes there is no free byte left, so noise must never show. With fewer, it
        // must show.
        QCOMPARE(noiseSeen, usedBytes < 7);
        // Noise changes only replies. Both receivers handled the same write, and their memories
        // still match.
        QVERIFY(noisy.memory() == plain.memory());
    }

    void noiseAfterLearnedCode()
    {
        ReceiverEmulator receiver;
        receiver.setNoise(true);
        bool noiseSeen = false;
        for (int round = 0; round < 20; ++round) {
            Report learn{};
            request::LearnCode(learn, 0);
            receiver.Handle(learn);
            const Report got = *receiver.Press({0x12, 0x34, 0x56});
            QCOMPARE(got[0], CommandReportId);
            QCOMPARE(got[1], Byte{0x12});
            QCOMPARE(got[2], Byte{0x34});
            QCOMPARE(got[3], Byte{0x56});
            // Without noise, bytes 4..7 of a press reply are zero, so any non-zero byte there is
            // noise.
            noiseSeen = noiseSeen || got[4] || got[5] || got[6] || got[7];
        }
        QVERIFY(noiseSeen);
    }
};

// Runs the tests without a GUI. The moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_GUILESS_MAIN(ReceiverEmulatorTest)
#include "tst_receiver_emulator.moc"
