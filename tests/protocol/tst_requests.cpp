// The request catalogue, byte for byte, and the memory map's corner addresses.
#include <QtTest>

#include "protocol/memory_map.h"
#include "protocol/requests.h"

using namespace starbridge;
namespace req = starbridge::request;

// Needed so Report can be a QTest data column and be passed to QFETCH.
Q_DECLARE_METATYPE(starbridge::Report)

namespace {

using Build = std::function<void(Report&)>;

}  // namespace

Q_DECLARE_METATYPE(Build)

class RequestsTest : public QObject {
    Q_OBJECT

private slots:
    void bytes_data()
    {
        QTest::addColumn<Build>("build");
        QTest::addColumn<Report>("expected");
        // Each row pairs a request builder with the eight bytes it must leave. Bytes 2–3 and 4–5
        // are big-endian addresses: 31 and 65 give 31·256 + 65 = 8001, which is
        // DataCodeAddress(0).
        auto row = [](const char* name, Build b, Report r) { QTest::newRow(name) << b << r; };
        row("probe", [](Report& r) { req::ProbeRead(r); }, {5, 254, 0, 0, 0, 0, 1, 0});
        row("customer code key 1", [](Report& r) { req::ReadCustomerCode(r, 0); }, {5, 254, 0, 0, 0, 0, 7, 0});
        row("customer code search", [](Report& r) { req::ReadCustomerCode(r, 9, req::CodeSearchCount); },
            {5, 254, 0, 9, 0, 9, 1, 0});
        row("data code key 1", [](Report& r) { req::ReadDataCode(r, 0); }, {5, 254, 31, 65, 31, 65, 7, 0});
        row("data code key 64", [](Report& r) { req::ReadDataCode(r, 63); }, {5, 254, 31, 128, 31, 128, 7, 0});
        row("mode-switch mark", [](Report& r) { req::ReadModeSwitchMark(r, 2); }, {5, 254, 0, 68, 0, 69, 1, 0});
        // 4·256 + 62 = 1086 is FunctionEntryAddress(63, 7); the read spans 1086..1087 with count
        // 2.
        row("entry mode 8 key 64", [](Report& r) { req::ReadFunctionEntry(r, 63, 7); }, {5, 254, 4, 62, 4, 63, 2, 0});
        row("last run-command byte", [](Report& r) { req::ReadCommandChar(r, 63, 7, 12); },
            {5, 254, 0x1E, 0x3F, 0x1E, 0x40, 1, 0});  // 7743
        row("mode target", [](Report& r) { req::ReadModeTarget(r, 63, 7); }, {5, 254, 7, 122, 7, 123, 1, 0});  // 1914
        row("block of 2", [](Report& r) { req::ReadBlock(r, 64, 2); }, {5, 254, 0, 64, 0, 65, 7, 0});
        row("block of 4", [](Report& r) { req::ReadBlock(r, 1088, 4); }, {5, 254, 4, 64, 4, 67, 4, 0});
        // 31·256 + 59 = 7995, and 31·256 + 65 = 8001 is the last address of the block.
        row("block of 7", [](Report& r) { req::ReadBlock(r, 7995, 7); }, {5, 254, 31, 59, 31, 65, 7, 0});
        row("write customer code", [](Report& r) { req::WriteCustomerCode(r, 3, 0x2A); }, {5, 255, 0, 3, 0x2A, 0, 1, 0});
        // Width 255 is one of the widths the model treats as storing the first data byte only.
        row("import data code", [](Report& r) { req::WriteDataCode(r, 63, 0x11, req::FirstByteOnlyImport); },
            {5, 255, 31, 128, 0x11, 0, 255, 0});
        row("power key", [](Report& r) { req::WritePowerKey(r, 12, 34); }, {5, 255, 31, 129, 12, 34, 0, 0});
        // 194 is the entry address of key 2 in mode 2, which is also what the start/stop test
        // writes to.
        row("entry mode 2 key 2", [](Report& r) { req::WriteFunctionEntry(r, 1, 1, 17, 4); }, {5, 255, 0, 194, 17, 4, 0, 0});
        row("mode-switch mark write", [](Report& r) { req::WriteModeSwitchMark(r, 63); }, {5, 255, 0, 190, 80, 0, 0, 0});
        row("targets 6 and 7", [](Report& r) { req::WriteModeTargets(r, 0, 3, 7, 0); }, {5, 255, 4, 70, 7, 0, 0, 0});
        row("command char", [](Report& r) { req::WriteCommandChar(r, 0, 1, 2, 181); }, {5, 255, 7, 130, 181, 0, 255, 0});
        row("block write", [](Report& r) { req::WriteBlock(r, 7998, 255, 255); }, {5, 255, 31, 62, 255, 255, 0, 0});
        row("learn key 5", [](Report& r) { req::LearnCode(r, 4); }, {5, 252, 0, 4, 0, 4, 0, 0});
    }

    void bytes()
    {
        QFETCH(Build, build);
        QFETCH(Report, expected);
        Report r;
        // Any byte a builder does not set stays 0xAA and shows up as a mismatch, unless the
        // expected row keeps it.
        r.fill(0xAA);  // whatever the previous command left
        build(r);
        QCOMPARE(r, expected);
    }

    void startStopKeepsTheBytesItDoesNotSet()
    {
        // After a key selection the last command was a description read: its count, last-address
        // low byte and byte 7 stay in the buffer and go out with the start/stop entry.
        Report r;
        // Bytes 5 to 7 (0xCB, 2, 0) come from this read and must survive the start/stop write
        // unchanged.
        req::ReadFunctionEntry(r, 5, 3);  // last address 459 = 0x01CB
        req::WriteStartStopEntry(r, 1, 1);
        QCOMPARE(r, (Report{5, 255, 0, 194, 0x99, 0xCB, 2, 0}));
    }

    // Checks the end of each table at the last key, mode or character. For example, character 12
    // of the last slot is 7731 + 12 = 7743.
    void memoryCorners()
    {
        using namespace starbridge::memory;
        QCOMPARE(FunctionEntryAddress(63, 7), 1086);
        QCOMPARE(CommandSlotAddress(63, 7), 7731);
        QCOMPARE(CommandCharAddress(63, 7, 12), 7743);
        QCOMPARE(ModeTargetAddress(63, 0), 1907);
        QCOMPARE(ModeTargetAddress(63, 7), 1914);
        QCOMPARE(DataCodeAddress(0), 8001);
        QCOMPARE(DataCodeAddress(63), 8064);
        QCOMPARE(CustomerCodeAddress(63), 63);
    }

    void describeForLog()
    {
        Report r;
        req::ReadFunctionEntry(r, 0, 0);
        // The address range printed after the hex is decoded from bytes 2–5: 0x40..0x41 is 64..65.
        QCOMPARE(QString::fromStdString(req::Describe(r)), QStringLiteral("05 fe 00 40 00 41 02 00 (read 64..65, count 2)"));
    }
};

// Only byte buffers are built, so no application object is created.
QTEST_APPLESS_MAIN(RequestsTest)
#include "tst_requests.moc"
