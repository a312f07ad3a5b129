// Run commands: characters to stored bytes, the writes that store them, and the way back.
#include <QTest>

#include "functions/describe.h"
#include "functions/run_command.h"
#include "traffic.h"

using namespace starbridge;
using namespace starbridge::functions;
using namespace starbridge::test;

namespace {

// Entries take two bytes each and 128 bytes per m, so with k from 0 to 63 and m from 0 to 7, as
// the rows use, they fill 64 to 1087. For k=4, m=2 the entry is 64+256+8 = 328.
int EntryAddress(int k, int m) { return 64 + 128 * m + 2 * k; }
// Slots take 13 bytes each and 832 per m, starting at 1088, right after the last entry. For k=4,
// m=2 the slot is 1088+1664+52 = 2804, and a fourteenth byte would be the first byte of the next
// key's slot.
int SlotAddress(int k, int m) { return 1088 + 832 * m + 13 * k; }

}  // namespace

class TestRunCommand : public QObject {
    Q_OBJECT

private slots:
    void commandOrder_data()
    {
        QTest::addColumn<uint>("character");
        QTest::addColumn<int>("stored");
        QTest::newRow("tab") << uint(U'\t') << 43;
        QTest::newRow("upper-case letter") << uint(U'N') << 17;
        // Every character outside the table stores 3, whether it is a control, non-ASCII or beyond
        // the BMP. An upper-case letter stores the same value as its lower-case form: N gives 17,
        // as n does in the Notepad row.
        QTest::newRow("line feed") << uint(U'\n') << 3;
        QTest::newRow("NUL") << uint(0) << 3;
        QTest::newRow("DEL") << uint(0x7F) << 3;
        QTest::newRow("accented") << uint(U'é') << 3;
        QTest::newRow("no-break space") << uint(0xA0) << 3;
        QTest::newRow("Chinese") << uint(U'中') << 3;
        QTest::newRow("full-width colon") << uint(U'：') << 3;
        QTest::newRow("outside the BMP") << uint(0x1F600) << 3;
    }

    void commandOrder()
    {
        QFETCH(uint, character);
        QFETCH(int, stored);
        // The char32_t cast keeps characters beyond U+FFFF, such as 0x1F600, whole.
        QCOMPARE(int(CommandOrder(char32_t(character))), stored);
    }

    // Written and read back through the receiver, every printable character comes back as
    // itself, letters in lower case.
    void printableAscii_data()
    {
        QTest::addColumn<QChar>("character");
        // The loop ends after '~' (126); c reaches 127 only to stop it, which a signed char still
        // holds.
        for (char c = ' '; c <= '~'; ++c)
            QTest::addRow("%d %c", c, c) << QChar(c);
    }

    void printableAscii()
    {
        QFETCH(QChar, character);
        EmulatedPort port;
        functions::setcommand(port, 5, 3, QString(character).toStdU32String());
        QCOMPARE(QString::fromStdString(DescribeFunction(port, 5, 3)), "命令:" + QString(character).toLower());
    }

    void setcommand_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("m");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("stored");
        QTest::newRow("Notepad") << 4 << 2 << "Notepad" << QList<int>{17, 18, 23, 8, 19, 4, 7};
        QTest::newRow("space") << 0 << 0 << "a b" << QList<int>{4, 44, 5};
        QTest::newRow("shifted and plain") << 10 << 1 << "C:\\" << QList<int>{6, 179, 49};
        QTest::newRow("tilde, backquote") << 1 << 6 << "~`" << QList<int>{181, 53};
        QTest::newRow("Chinese") << 7 << 4 << "中文" << QList<int>{3, 3};
        QTest::newRow("outside the BMP") << 2 << 5 << "😀x" << QList<int>{3, 27};
        QTest::newRow("accent, tab") << 3 << 3 << "é\t" << QList<int>{3, 43};
        QTest::newRow("last slot, full") << 63 << 7 << "abcdefghijklm"
                                         << QList<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    }

    void setcommand()
    {
        QFETCH(int, k);
        QFETCH(int, m);
        QFETCH(QString, text);
        QFETCH(QList<int>, stored);
        EmulatedPort port;
        functions::setcommand(port, k, m, text.toStdU32String());

        // Traffic must be exactly one write for the entry, carrying 0x40 and the stored count,
        // then one write per stored byte in slot order; the expected list is built in that order.
        QStringList expected{Line(WriteAt(EntryAddress(k, m), 0x40, Byte(stored.size()), 0))};
        for (int i = 0; i < stored.size(); ++i)
            expected << Line(WriteAt(SlotAddress(k, m) + i, Byte(stored[i]), 0, 0xFF));
        QCOMPARE(Traffic(port), expected);

        const memory::Bytes& memory = port.receiver().memory();
        QCOMPARE(int(memory[std::size_t(EntryAddress(k, m))]), 0x40);
        QCOMPARE(int(memory[std::size_t(EntryAddress(k, m) + 1)]), stored.size());
        for (int i = 0; i < stored.size(); ++i)
            QCOMPARE(int(memory[std::size_t(SlotAddress(k, m) + i)]), stored[i]);
        // The byte just past the stored run reads 0xFF, because nothing beyond the count is
        // written.
        QCOMPARE(int(memory[std::size_t(SlotAddress(k, m) + stored.size())]), 0xFF);
    }

    // Fourteen characters would run into the next key's slot: nothing is written at all.
    void longerThanASlotIsRefused()
    {
        EmulatedPort port;
        // A full thirteen-character command goes first, so the refusals start from a written slot;
        // clearSent drops its traffic.
        QVERIFY(functions::setcommand(port, 9, 1, U"abcdefghijklm"));
        port.clearSent();
        const memory::Bytes before = port.receiver().memory();
        QVERIFY(!functions::setcommand(port, 9, 1, U"abcdefghijklmn"));
        // Fourteen Chinese characters store fourteen bytes of 3, so they are refused just like
        // fourteen letters.
        QVERIFY(!functions::setcommand(port, 9, 1, U"中文中文中文中文中文中文中文"));
        QVERIFY(port.sent().empty());
        QVERIFY(port.receiver().memory() == before);
    }

    // Only the stored length is read back; the old tail stays in the slot.
    void shorterOverLonger()
    {
        EmulatedPort port;
        functions::setcommand(port, 9, 1, U"abcdef");
        functions::setcommand(port, 9, 1, U"xy");
        const memory::Bytes& memory = port.receiver().memory();
        const std::size_t slot = std::size_t(SlotAddress(9, 1));
        // Here xy stores 27, 28 over the 4, 5 of a and b, leaving the 6, 7, 8, 9 of c to f behind.
        QCOMPARE(QList<int>(memory.begin() + slot, memory.begin() + slot + 6), (QList<int>{27, 28, 6, 7, 8, 9}));
        QCOMPARE(QString::fromStdString(DescribeFunction(port, 9, 1)), QString("命令:xy"));
    }
};

QTEST_APPLESS_MAIN(TestRunCommand)
#include "tst_run_command.moc"
