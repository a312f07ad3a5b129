// Storing a run of bytes into the memory image: what falls outside the memory is left out, the
// rest lands byte for byte.
#include <QtTest>

#include <vector>

#include "protocol/memory_image.h"

using namespace starbridge;

class MemoryImageTest : public QObject {
    Q_OBJECT

private slots:
    void storeKeepsTheBytesInsideTheMemory_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("count");
        QTest::newRow("inside") << 100 << 5;
        QTest::newRow("up to the last byte") << memory::Size - 3 << 3;
        QTest::newRow("past the end") << memory::Size - 2 << 5;
        QTest::newRow("from before the start") << -2 << 5;
        QTest::newRow("wholly before") << -5 << 5;
        QTest::newRow("wholly after") << memory::Size << 3;
        QTest::newRow("nothing") << 10 << 0;
    }
    void storeKeepsTheBytesInsideTheMemory()
    {
        QFETCH(int, address);
        QFETCH(int, count);
        std::vector<Byte> values;
        for (int i = 0; i < count; ++i)
            values.push_back(static_cast<Byte>(i + 1));

        memory::Image image;
        image.Store(address, values);

        // Each byte against storing one at a time, which leaves addresses outside the memory alone.
        memory::Image oneByOne;
        for (int i = 0; i < count; ++i)
            oneByOne.Store(address + i, values[static_cast<std::size_t>(i)]);
        QVERIFY(image.bytes() == oneByOne.bytes());
        for (int a = std::max(address, 0); a < std::min(address + count, memory::Size); ++a)
            QCOMPARE(image.At(a), static_cast<Byte>(a - address + 1));
    }
};

QTEST_GUILESS_MAIN(MemoryImageTest)
#include "tst_memory_image.moc"
