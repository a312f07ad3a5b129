// The writes behind the function dialogs' OK: which commands go out, in which order, and what the
// receiver holds afterwards.
#include <QTest>

#include "actions/assignment.h"
#include "functions/describe.h"
#include "functions/run_command.h"
#include "functions/traffic.h"

using namespace starbridge;
using namespace starbridge::test;

namespace {

// Key k (0 to 63) in mode m (0 to 7) has a two-byte entry in a 128-byte block per mode that starts
// at 64. It also has a 13-byte slot in an 832-byte block per mode that starts at 1088. For key 64
// in mode 8 the entry is at 64 + 896 + 126 = 1086, which is 0x043E, the address bytes that row of
// the table expects.
int EntryAddress(int k, int m) { return 64 + 128 * m + 2 * k; }
int SlotAddress(int k, int m) { return 1088 + 832 * m + 13 * k; }

// Bit m of the mask selects mode m.
ModeSelection Modes(int mask)
{
    ModeSelection modes{};
    // Bits at or above ModeCount are ignored. For example, 0b101 selects m = 0 and m = 2, which
    // the row names call modes 1 and 3.
    for (int m = 0; m < ModeCount; ++m)
        modes[std::size_t(m)] = (mask >> m) & 1;
    return modes;
}

QList<int> SelectedModes(int mask)
{
    // Lists the selected modes in ascending order, the order in which the writes are expected to
    // go out.
    QList<int> selected;
    for (int m = 0; m < ModeCount; ++m)
        if ((mask >> m) & 1)
            selected << m;
    return selected;
}

// Gives what the emulated receiver holds at an address, so a test checks the result and not only
// the traffic.
int At(EmulatedPort& port, int address) { return port.receiver().memory()[std::size_t(address)]; }

constexpr int NoMode = 0;
constexpr int AllModes = 0xFF;

}  // namespace

class TestAssignment : public QObject {
    Q_OBJECT

private slots:
    void entry_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("modes");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("expected");
        // With no mode selected, nothing goes out at all.
        QTest::newRow("no mode") << 0 << NoMode << 0x15 << 0x04 << QStringList{};
        // Each expected line is a write: 5, 0xFF, the entry's address high and low, then the kind
        // and the code. Key 1 in mode 1 sits at 64, which is 0x0040.
        QTest::newRow("Ctrl+Alt+A, key 1, mode 1")
            << 0 << 0b1 << 0x15 << 0x04 << QStringList{Line({5, 0xFF, 0x00, 0x40, 0x15, 0x04, 0, 0})};
        QTest::newRow("key 2, mode 2") << 1 << 0b10 << 0x11 << 0x04
                                       << QStringList{Line({5, 0xFF, 0x00, 0xC2, 0x11, 0x04, 0, 0})};
        // Key 5 is k = 4. Mode 1 gives 64 + 8 = 72 (0x48) and mode 3 gives 64 + 256 + 8 = 328
        // (0x0148), so only the high byte tells the two writes apart.
        QTest::newRow("key 5, modes 1 and 3") << 4 << 0b101 << 0x11 << 0x04
                                              << QStringList{Line({5, 0xFF, 0x00, 0x48, 0x11, 0x04, 0, 0}),
                                                             Line({5, 0xFF, 0x01, 0x48, 0x11, 0x04, 0, 0})};
        QTest::newRow("key 64, mode 8") << 63 << 0x80 << 0x9C << 0x28
                                        << QStringList{Line({5, 0xFF, 0x04, 0x3E, 0x9C, 0x28, 0, 0})};
        // Built from the same addresses through WriteAt, with one write per mode from mode 1 to
        // mode 8.
        QStringList eight;
        for (int m = 0; m < ModeCount; ++m)
            eight << Line(WriteAt(EntryAddress(9, m), 0x01, 0x70, 0));
        QTest::newRow("all eight modes, in mode order") << 9 << AllModes << 0x01 << 0x70 << eight;
    }

    void entry()
    {
        QFETCH(int, k);
        QFETCH(int, modes);
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(QStringList, expected);
        EmulatedPort port;
        actions::AssignEntry(port, k, Modes(modes), {Byte(kind), Byte(code)});
        QCOMPARE(Traffic(port), expected);

        // Selected modes hold the entry; the others are as a new receiver left them.
        for (int m = 0; m < ModeCount; ++m) {
            const bool selected = (modes >> m) & 1;
            // 0xFF in both bytes of an unselected entry shows that no write reached it.
            QCOMPARE(At(port, EntryAddress(k, m)), selected ? kind : 0xFF);
            QCOMPARE(At(port, EntryAddress(k, m) + 1), selected ? code : 0xFF);
        }
    }

    void runCommand_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("modes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("stored");
        // With no mode the call still succeeds, and the expected traffic stays empty because the
        // loop below has no modes to walk.
        QTest::newRow("no mode") << 0 << NoMode << "calc" << QList<int>{6, 4, 15, 6};
        QTest::newRow("key 1, mode 1") << 0 << 0b1 << "calc" << QList<int>{6, 4, 15, 6};
        QTest::newRow("key 2, mode 2") << 1 << 0b10 << "ab" << QList<int>{4, 5};
        // Letters count up from a = 4. Upper case is stored as its lower-case letter: R gives 21
        // and A gives 4. Each Chinese character is stored as 3, and each symbol as its own value.
        QTest::newRow("all eight modes") << 5 << AllModes << "Notepad" << QList<int>{17, 18, 23, 8, 19, 4, 7};
        QTest::newRow("13 characters, key 64, mode 8")
            << 63 << 0x80 << "abcdefghijklm" << QList<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        QTest::newRow("upper case, shifted symbols, Chinese")
            << 2 << 0b1001 << "Run:记事本{A~}" << QList<int>{21, 24, 17, 179, 3, 3, 3, 175, 4, 181, 176};
        // Thirteen characters fill a 13-byte slot exactly; QList(13, 3) is thirteen 3s.
        QTest::newRow("13 Chinese characters")
            << 7 << 0b100 << "一二三四五六七八九十一二三" << QList<int>(13, 3);
    }

    // Mode by mode: the entry with the length, then the characters in order.
    void runCommand()
    {
        QFETCH(int, k);
        QFETCH(int, modes);
        QFETCH(QString, text);
        QFETCH(QList<int>, stored);
        EmulatedPort port;
        // The text goes in as UTF-32, so each character is one element whatever its UTF-8 or
        // UTF-16 length.
        QVERIFY(actions::AssignRunCommand(port, k, Modes(modes), text.toStdU32String()));

        QStringList expected;
        for (const int m : SelectedModes(modes)) {
            // For each mode the entry comes first, with kind 0x40 and the character count. Then
            // comes one write per character into the slot, each ending in 0 and 0xFF.
            expected << Line(WriteAt(EntryAddress(k, m), 0x40, Byte(stored.size()), 0));
            for (int i = 0; i < stored.size(); ++i)
                expected << Line(WriteAt(SlotAddress(k, m) + i, Byte(stored[i]), 0, 0xFF));
        }
        QCOMPARE(Traffic(port), expected);
        // Each selected entry's second byte ends up holding the character count.
        for (const int m : SelectedModes(modes))
            QCOMPARE(At(port, EntryAddress(k, m) + 1), stored.size());
    }

    void runCommandRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("14 characters") << "abcdefghijklmn";
        QTest::newRow("14 Chinese characters") << "一二三四五六七八九十一二三四";
    }

    void runCommandRefused()
    {
        QFETCH(QString, text);
        EmulatedPort port;
        // A refused text leaves the port untouched, even with all eight modes selected.
        QVERIFY(!actions::AssignRunCommand(port, 3, Modes(AllModes), text.toStdU32String()));
        QVERIFY(port.sent().empty());
    }

    // Characters are counted as the user sees them, not as bytes or UTF-16 units.
    void lengthFits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("one") << "a" << true;
        QTest::newRow("13") << "abcdefghijklm" << true;
        QTest::newRow("14") << "abcdefghijklmn" << false;
        QTest::newRow("13 Chinese, 39 bytes") << "一二三四五六七八九十一二三" << true;
        // The emoji takes two UTF-16 units but one UTF-32 element, so twelve letters plus the
        // emoji make 13, which fits.
        QTest::newRow("13 with one outside the BMP") << "abcdefghijkl😀" << true;
        QTest::newRow("14 with one outside the BMP") << "abcdefghijklm😀" << false;
    }

    void lengthFits()
    {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        QCOMPARE(actions::RunCommandLengthFits(text.toStdU32String()), fits);
    }

    // The start/stop write sets the address and the kind byte only; the code byte and the width
    // are whatever the last command held, normally the last read of the key's display.
    void startStop_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("modes");
        QTest::addColumn<bool>("runCommandInMode8");  // changes which read comes last
        QTest::addColumn<int>("byte5");
        QTest::addColumn<int>("byte6");
        // Last read: the entry of mode 8 at 968..969, count 2.
        QTest::newRow("no mode") << 4 << NoMode << false << 0xC9 << 2;
        QTest::newRow("one mode") << 4 << 0b10 << false << 0xC9 << 2;
        QTest::newRow("all eight modes") << 4 << AllModes << false << 0xC9 << 2;
        // Last read: the entry of mode 8 at 1086..1087.
        QTest::newRow("key 64, mode 8") << 63 << 0x80 << false << 0x3F << 2;
        // Last read: the run command's second character at 6978..6979, count 1.
        QTest::newRow("after a run command's display") << 5 << 0b11 << true << 0x43 << 1;
    }

    void startStop()
    {
        QFETCH(int, k);
        QFETCH(int, modes);
        QFETCH(bool, runCommandInMode8);
        QFETCH(int, byte5);
        QFETCH(int, byte6);
        EmulatedPort port;
        // A run command in mode 8 makes the display read the slot's characters last. Key 6's slot
        // in mode 8 starts at 1088 + 5824 + 65 = 6977, and 0x43 is the low byte of 6979 (0x1B43).
        if (runCommandInMode8)
            static_cast<void>(functions::setcommand(port, k, 7, U"ab"));
        functions::DescribeFunction(port, k, 7);  // the last mode of the key's display
        // Drops the setup's commands, so Traffic holds only the assignment.
        port.clearSent();

        actions::AssignStartStop(port, k, Modes(modes));
        QStringList expected;
        for (const int m : SelectedModes(modes)) {
            const int a = EntryAddress(k, m);
            // Kind 0x99 is the start/stop function. Bytes 5 and 6 are the expected leftovers of
            // the last read.
            expected << Line({5, 0xFF, Byte(a >> 8), Byte(a), 0x99, Byte(byte5), Byte(byte6), 0});
        }
        QCOMPARE(Traffic(port), expected);
        // Afterwards each selected mode must describe itself as the start/stop function.
        for (const int m : SelectedModes(modes))
            QCOMPARE(QString::fromStdString(functions::DescribeFunction(port, k, m)), QString("启动/停止 控制器"));
    }
};

// Appless: these tests create no application object.
QTEST_APPLESS_MAIN(TestAssignment)
#include "tst_assignment.moc"
