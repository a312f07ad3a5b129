// Receiver data by mode against the emulated receiver: the file layouts, the length tests, the
// addresses written, the clearing values and how strip B fills.
#include <QtTest>

#include <random>
#include <set>

#include "protocol/requests.h"
#include "transfer/mode_data.h"
#include "transfer/texts.h"
#include "transfer_fixture.h"

using namespace starbridge;
using namespace starbridge::transfer;
using starbridge::test::EmulatedPort;
using starbridge::test::ProgressRecord;
using starbridge::test::Via;

// Registers ModeChoice with the meta-type system so QTest::addColumn and QFETCH can carry it as a
// data column; the rows use ModeChoice{} for all modes and ModeChoice{n} for one mode.
Q_DECLARE_METATYPE(starbridge::transfer::ModeChoice)

namespace {

// Gives each test a reproducible pattern: the same seed always yields the same bytes, and each
// byte keeps only what the cast to Byte leaves of a 32-bit draw. Different seeds for source and
// target keep their memories apart, so a copy that went to the wrong place shows.
void FillRandomly(memory::Bytes& memory, unsigned seed)
{
    std::mt19937 random(seed);
    for (Byte& b : memory)
        b = static_cast<Byte>(random());
}

// Copies count bytes of the memory image, starting at from, into a QByteArray so they can be
// compared with a file read by test::ReadFile.
QByteArray Bytes(const memory::Bytes& memory, int from, int count)
{
    return QByteArray(reinterpret_cast<const char*>(memory.data()) + from, count);
}

// A mode's function table is 128 bytes from 64: mode 2 starts at 320, and mode 7 takes 960..1087.
int FunctionBlock(ModeIndex m) { return 64 + 128 * m; }
// A mode's text area is 832 bytes and starts right after the eighth table (64 + 8 × 128 = 1088):
// mode 2 starts at 2752, and mode 7 takes 6912..7743.
int CommandBlock(ModeIndex m) { return 1088 + 832 * m; }

// Every address the sent commands wrote: a pair, or the first byte alone for widths 1 and 255.
std::set<int> AddressesWritten(const EmulatedPort& port)
{
    // A set, so an address written by several operations counts once; its size then tells how many
    // distinct bytes were touched.
    std::set<int> written;
    for (const test::SentCommand& c : port.sent()) {
        // Only writes count; reads are skipped by their opcode byte.
        if (c.bytes[1] != request::WriteMemoryOpcode)
            continue;
        // Bytes 2 and 3 hold the address, high byte first: a write beginning "05 ff 02 40" gives 2
        // × 256 + 64 = 576, the start of mode 4's table.
        const int a = c.bytes[2] * 256 + c.bytes[3];
        written.insert(a);
        // Byte 6 is the width: 1 or 255 writes a single byte, and any other width writes the pair
        // a and a + 1.
        if (c.bytes[6] != 1 && c.bytes[6] != 255)
            written.insert(a + 1);
    }
    return written;
}

bool AllViaExchange(const EmulatedPort& port)
{
    // Also true when nothing was sent, as std::all_of is on an empty range, so callers check the
    // command count separately.
    return std::all_of(port.sent().begin(), port.sent().end(), [](const auto& c) { return c.via == Via::Exchange; });
}

// Formats a sent report through request::Hex so it can be compared with the literal strings below.
QString HexOf(const test::SentCommand& c) { return QString::fromStdString(request::Hex(c.bytes)); }

}  // namespace

class ModeDataTest : public QObject {
    Q_OBJECT

private slots:
    // A fresh folder for every test and every row.
    void init()
    {
        // Replacing the pointer destroys the previous QTemporaryDir, which removes that folder
        // with its files, so no file is left over from the row before.
        folderHolder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder().isValid());
    }

    // Mode 3 exported, table then texts, and the file imported into mode 5.
    void oneModeExportedAndImportedIntoAnother()
    {
        EmulatedPort source;
        memory::Bytes& from = source.receiver().memory();
        FillRandomly(from, 1);
        source.receiver().setNoise(true);  // reply bytes beyond a read's count must not reach the file
        ProgressRecord progress(source);
        LastPercentage last;
        const QString path = folder().filePath("mode3.bin");

        // ModeIndex counts from 0, so index 2 is mode 3, just as ModeChoice{0} is 模式1 further
        // down.
        const TransferResult exported = ExportModeData(source, ModeIndex{2}, path, last, progress.observer());

        QCOMPARE(exported.text, transfer::text::ModeDataExported());
        // The one-mode file is the 128-byte table followed by the 832-byte text area, 960 bytes in
        // all, the only length a one-mode import accepts.
        QCOMPARE(test::ReadFile(path), Bytes(from, FunctionBlock(2), 128) + Bytes(from, CommandBlock(2), 832));
        // Reads take 2 bytes in the table (128 / 2 = 64) and 4 in the text area (832 / 4 = 208);
        // 2752 + 832 − 4 = 3580 is where the last read starts.
        QCOMPARE(source.sent().size(), std::size_t(64 + 208));
        QVERIFY(AllViaExchange(source));
        QCOMPARE(HexOf(source.sent()[0]), QString("05 fe 01 40 01 41 07 00"));    // 320..321
        QCOMPARE(HexOf(source.sent()[64]), QString("05 fe 0a c0 0a c3 04 00"));   // 2752..2755
        QCOMPARE(HexOf(source.sent()[271]), QString("05 fe 0d fc 0d ff 04 00"));  // 3580..3583
        // 0 means the ready signal came before the first command was sent.
        QCOMPARE(progress.readyAfterCommands, 0);
        // 13 percent after the function table, which is four cells on this strip; all at the end.
        QCOMPARE(progress.cellsAfter(64), 4);
        // After the last of the 272 reads the strip is full at 22 cells.
        QCOMPARE(progress.cellsAfter(272), 22);
        QCOMPARE(last.value, 100);

        EmulatedPort target;
        memory::Bytes& memory = target.receiver().memory();
        FillRandomly(memory, 3);
        memory::Bytes expected = memory;
        // Expected memory is the target's own bytes with mode 3's blocks moved to mode 5's places:
        // the table to 576 and the texts to 1088 + 4 × 832 = 4416. Every other byte must stay as
        // seed 3 left it.
        std::copy_n(from.begin() + FunctionBlock(2), 128, expected.begin() + FunctionBlock(4));
        std::copy_n(from.begin() + CommandBlock(2), 832, expected.begin() + CommandBlock(4));

        const TransferResult imported = ImportModeData(target, ModeIndex{4}, path, last, {});

        QCOMPARE(imported.text, transfer::text::ModeDataImported());
        QVERIFY(memory == expected);
        // Writes carry 2 bytes each: 128 / 2 = 64 for the table and 832 / 2 = 416 for the texts.
        QCOMPARE(target.sent().size(), std::size_t(64 + 416));
        QVERIFY(AllViaExchange(target));
        // Only the address and the last two bytes are checked: 0x0240 = 576, the start of mode 5's
        // table.
        QCOMPARE(HexOf(target.sent()[0]).left(12), QString("05 ff 02 40 "));
        QVERIFY(HexOf(target.sent()[0]).endsWith(" 00 00"));
    }

    void allModesRoundTrip()
    {
        EmulatedPort source;
        FillRandomly(source.receiver().memory(), 4);
        LastPercentage last;
        const QString path = folder().filePath("all.bin");
        QVERIFY(ExportModeData(source, std::nullopt, path, last, {}).done());
        // Every read of the all-modes export takes 7 bytes: 1134 × 7 = 7938, the file's length,
        // covering 64..8001.
        QCOMPARE(source.sent().size(), std::size_t(1134));
        QCOMPARE(HexOf(source.sent().back()), QString("05 fe 1f 3b 1f 41 07 00"));  // 7995..8001
        QCOMPARE(test::ReadFile(path), Bytes(source.receiver().memory(), 64, 7938));

        EmulatedPort target;
        memory::Bytes& memory = target.receiver().memory();
        FillRandomly(memory, 5);
        memory::Bytes expected = memory;
        // Only 7936 bytes are expected back, 64..7999, even though the file holds 7938.
        std::copy_n(source.receiver().memory().begin() + 64, 7936, expected.begin() + 64);

        QVERIFY(ImportModeData(target, std::nullopt, path, last, {}).done());

        // Everything but the file's last two bytes (8000 and 8001) went back.
        QVERIFY(memory == expected);
        // 3968 two-byte writes make up those 7936 bytes.
        QCOMPARE(target.sent().size(), std::size_t(3968));
        QVERIFY(AllViaExchange(target));
    }

    void lengthTest_data()
    {
        QTest::addColumn<ModeChoice>("mode");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("fits");
        QTest::newRow("one mode, 960") << ModeChoice{0} << 960 << true;
        QTest::newRow("one mode, 959") << ModeChoice{7} << 959 << false;
        QTest::newRow("one mode, 961") << ModeChoice{7} << 961 << false;
        QTest::newRow("one mode, an all-modes file") << ModeChoice{3} << 7938 << false;
        // The lengths a file is checked against depend on the choice: 960 fits one mode but not
        // all modes, and the rows put the all-modes bounds between 7929 and 7930 and between 7940
        // and 7941.
        QTest::newRow("all modes, 960") << ModeChoice{} << 960 << false;
        QTest::newRow("all modes, 7929") << ModeChoice{} << 7929 << false;
        QTest::newRow("all modes, 7930") << ModeChoice{} << 7930 << true;
        QTest::newRow("all modes, 7933") << ModeChoice{} << 7933 << true;
        QTest::newRow("all modes, 7938") << ModeChoice{} << 7938 << true;
        QTest::newRow("all modes, 7940") << ModeChoice{} << 7940 << true;
        QTest::newRow("all modes, 7941") << ModeChoice{} << 7941 << false;
    }
    void lengthTest()
    {
        QFETCH(ModeChoice, mode);
        QFETCH(int, length);
        QFETCH(bool, fits);
        const QString path = folder().filePath("data.bin");
        // Only the file's length matters here; its contents are never compared.
        test::WriteFile(path, test::Counting(length));
        EmulatedPort port;
        ProgressRecord progress(port);
        LastPercentage last;

        const TransferResult result = ImportModeData(port, mode, path, last, progress.observer());

        QCOMPARE(result.outcome, fits ? Outcome::Done : Outcome::WrongLength);
        if (!fits) {
            QCOMPARE(result.text, transfer::text::ModeDataFileMismatch());
            // A rejected file sends nothing at all, not even a read.
            QVERIFY(port.sent().empty());
            // -1 means no ready signal came, so the window was not reset.
            QCOMPARE(progress.readyAfterCommands, -1);
        }
    }

    // A short all-modes file is written as far as it goes, a lone last byte on its own, and
    // nothing is made up beyond its end; a long one stops at 7999.
    void allModesImportWritesWhatTheFileHolds_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("commands");
        QTest::addColumn<bool>("loneByte");
        // Whole pairs first, then one lone byte for an odd length: 7930 / 2 = 3965; 7931 gives
        // 3965 + 1 = 3966; 7935 gives 3967 + 1 = 3968. Lengths from 7936 upward are cut to 7936,
        // giving 3968 pairs.
        QTest::newRow("7930") << 7930 << 3965 << false;
        QTest::newRow("7931") << 7931 << 3966 << true;
        QTest::newRow("7933") << 7933 << 3967 << true;
        QTest::newRow("7935") << 7935 << 3968 << true;
        QTest::newRow("7936") << 7936 << 3968 << false;
        QTest::newRow("7940") << 7940 << 3968 << false;
    }
    void allModesImportWritesWhatTheFileHolds()
    {
        QFETCH(int, length);
        QFETCH(int, commands);
        QFETCH(bool, loneByte);
        const QByteArray file = test::Counting(length, 1);
        const QString path = folder().filePath("short.bin");
        test::WriteFile(path, file);
        EmulatedPort port;
        memory::Bytes& memory = port.receiver().memory();
        // 0xA5 marks every byte that no write reached.
        memory.fill(0xA5);
        LastPercentage last;

        QVERIFY(ImportModeData(port, std::nullopt, path, last, {}).done());

        QCOMPARE(port.sent().size(), std::size_t(commands));
        // A long file is written only as far as 7999: for 7940, written is 7936, so the file's
        // last four bytes are dropped.
        const int written = std::min(length, 7936);
        for (int a = 0; a < memory::Size; ++a) {
            const int offset = a - 64;
            // Address a should hold file byte a − 64 inside the written span, and the 0xA5 fill
            // everywhere else.
            const Byte want = offset >= 0 && offset < written ? static_cast<Byte>(file[offset]) : Byte{0xA5};
            if (memory[a] != want)
                QFAIL(qPrintable(QString("address %1 holds %2, not %3").arg(a).arg(int{memory[a]}).arg(int{want})));
        }
        const Report& lastCommand = port.sent().back().bytes;
        QCOMPARE(lastCommand[6], Byte(loneByte ? 1 : 0));  // the width
        // For 7931 the lone byte lands at 64 + 7930 = 7994; for 7930 the last pair starts at 64 +
        // 7928 = 7992.
        QCOMPARE(lastCommand[2] * 256 + lastCommand[3], 64 + (loneByte ? written - 1 : written - 2));
    }

    // Whatever the operation, the function data's transfers write 64..7999 only.
    void writesStayInsideTheFunctionData()
    {
        EmulatedPort port;
        LastPercentage last;
        const QString longFile = folder().filePath("long.bin");
        test::WriteFile(longFile, test::Counting(7940));
        const QString modeFile = folder().filePath("mode.bin");
        test::WriteFile(modeFile, test::Counting(960));

        QVERIFY(ImportModeData(port, std::nullopt, longFile, last, {}).done());
        QVERIFY(ImportModeData(port, ModeIndex{7}, modeFile, last, {}).done());
        QVERIFY(ClearModeData(port, std::nullopt, last, {}).done());
        QVERIFY(ClearModeData(port, ModeIndex{7}, last, {}).done());

        const std::set<int> written = AddressesWritten(port);
        QCOMPARE(*written.begin(), 64);
        QCOMPARE(*written.rbegin(), 7999);
        // 7936 distinct addresses between 64 and 7999 can only be every address in that range, so
        // together the four operations cover the span and never leave it.
        QCOMPARE(written.size(), std::size_t(7936));
    }

    void clearing_data()
    {
        QTest::addColumn<ModeChoice>("mode");
        QTest::newRow("模式1") << ModeChoice{0};
        QTest::newRow("模式8") << ModeChoice{7};
        QTest::newRow("所有模式") << ModeChoice{};
    }
    void clearing()
    {
        QFETCH(ModeChoice, mode);
        EmulatedPort port;
        memory::Bytes& memory = port.receiver().memory();
        FillRandomly(memory, 6);
        memory::Bytes expected = memory;
        // An engaged ModeChoice clears one mode; an empty one clears all modes.
        if (mode) {
            // One mode to 0x00: its table and its texts (for 模式1 the mode-switch targets too).
            std::fill_n(expected.begin() + FunctionBlock(*mode), 128, Byte{0});
            std::fill_n(expected.begin() + CommandBlock(*mode), 832, Byte{0});
        } else {
            // All modes are cleared with 0xFF over 64..7999, not with 0x00.
            std::fill(expected.begin() + 64, expected.begin() + 8000, Byte{0xFF});
        }
        ProgressRecord progress(port);
        LastPercentage last;

        const TransferResult result = ClearModeData(port, mode, last, progress.observer());

        QCOMPARE(result.text, transfer::text::ModeDataCleared());
        QVERIFY(memory == expected);  // learned codes, other modes and 8000 and above untouched
        // One mode takes 960 / 2 = 480 two-byte writes; all modes take 7936 / 2 = 3968.
        QCOMPARE(port.sent().size(), std::size_t(mode ? 64 + 416 : 3968));
        QVERIFY(AllViaExchange(port));
        QCOMPARE(progress.readyAfterCommands, 0);
        QCOMPARE(progress.cellsAfter(static_cast<int>(port.sent().size())), 22);
    }

    void clearingOneModeShowsTheWholeMemoryFirst()
    {
        EmulatedPort port;
        ProgressRecord progress(port);
        LastPercentage last;
        // Clearing 模式8 writes 960..1087 and then 6912..7743.
        QVERIFY(ClearModeData(port, ModeIndex{7}, last, progress.observer()).done());
        // The table of 模式8 ends at 1087: 14 percent of the memory, four cells of strip B.
        QCOMPARE(progress.cellsAfter(64), 4);
        // The texts then count from 0 again, the lit cells staying lit.
        QCOMPARE(progress.cellsAfter(65), 4);
    }

    // Every command is a bulk step, painting at each new multiple of 3 and ending at 100.
    void allModesExportPaintsAtMultiplesOfThree()
    {
        EmulatedPort port;
        ProgressRecord progress(port);
        // Starting at 100, the run's first step cannot paint, so only the later multiples of 3 do.
        LastPercentage last{100};
        QVERIFY(ExportModeData(port, std::nullopt, folder().filePath("all.bin"), last, progress.observer()).done());
        QCOMPARE(progress.repaints(), 1 + 33);  // the start, then 3, 6, … 99
        QCOMPARE(last.value, 100);
        // Halfway through the 1134 reads the strip shows what 50 percent maps to on strip B.
        QCOMPARE(progress.cellsAfter(567), CellsFor(Strip::B, 50));
    }

    // Only a transfer's first step compares with what an earlier one left. Clearing 模式8
    // starts at 12 percent: it paints there only if no earlier step reached 12.
    void firstStepComparesWithTheEarlierTransfer_data()
    {
        QTest::addColumn<int>("lastBefore");
        QTest::addColumn<int>("repaints");
        QTest::newRow("first transfer of the program") << 0 << 36;
        QTest::newRow("after a settings import, 50") << 50 << 35;
        QTest::newRow("after 11") << 11 << 36;
        QTest::newRow("after 12") << 12 << 35;
    }
    void firstStepComparesWithTheEarlierTransfer()
    {
        QFETCH(int, lastBefore);
        QFETCH(int, repaints);
        EmulatedPort port;
        ProgressRecord progress(port);
        // lastBefore stands for the percentage an earlier transfer left behind.
        LastPercentage last{lastBefore};
        QVERIFY(ClearModeData(port, ModeIndex{7}, last, progress.observer()).done());
        QCOMPARE(progress.repaints(), repaints);
    }

private:
    QTemporaryDir& folder() { return *folderHolder; }
    std::unique_ptr<QTemporaryDir> folderHolder;
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(ModeDataTest)
#include "tst_mode_data.moc"
