// Report lengths from report descriptors, counted with the report ID byte.
#include <QtTest>

#include "link/report_descriptor.h"

using namespace starbridge;

Q_DECLARE_METATYPE(std::vector<starbridge::Byte>)

class ReportDescriptorTest : public QObject {
    Q_OBJECT

private slots:
    void lengths_data()
    {
        QTest::addColumn<std::vector<Byte>>("descriptor");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("output");
        // Vendor page, report ID 5, seven 8-bit fields each way: the receiver's layout.
        const std::vector<Byte> receiver{0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x05, 0x75, 0x08,
                                         0x95, 0x07, 0x09, 0x01, 0x81, 0x02, 0x09, 0x01, 0x91, 0x02, 0xC0};
        QTest::newRow("receiver") << receiver << 8 << 8;
        // A boot keyboard without report IDs: 8 bytes in, 1 byte (5 LED bits + 3 padding) out.
        const std::vector<Byte> keyboard{0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x75, 0x01, 0x95, 0x08, 0x81, 0x02,
                                         0x75, 0x08, 0x95, 0x01, 0x81, 0x01, 0x75, 0x01, 0x95, 0x05, 0x91, 0x02,
                                         0x75, 0x03, 0x95, 0x01, 0x91, 0x01, 0x75, 0x08, 0x95, 0x06, 0x81, 0x00,
                                         0xC0};
        QTest::newRow("keyboard") << keyboard << 9 << 2;
        // Two input reports: the longer decides.
        const std::vector<Byte> twoIds{0x85, 0x01, 0x75, 0x08, 0x95, 0x03, 0x81, 0x02,
                                       0x85, 0x02, 0x75, 0x08, 0x95, 0x10, 0x81, 0x02};
        QTest::newRow("two report IDs") << twoIds << 17 << 0;
        // Push and pop restore the field size.
        const std::vector<Byte> pushPop{0x75, 0x08, 0x95, 0x02, 0xA4, 0x75, 0x10, 0xB4, 0x91, 0x02};
        QTest::newRow("push pop") << pushPop << 0 << 3;
        QTest::newRow("empty") << std::vector<Byte>{} << 0 << 0;
        QTest::newRow("truncated item") << std::vector<Byte>{0x75, 0x08, 0x96, 0x07} << 0 << 0;
    }

    void lengths()
    {
        QFETCH(std::vector<Byte>, descriptor);
        const link::ReportLengths lengths = link::ParseReportLengths(descriptor);
        QTEST(lengths.input, "input");
        QTEST(lengths.output, "output");
    }
};

QTEST_APPLESS_MAIN(ReportDescriptorTest)
#include "tst_report_descriptor.moc"
