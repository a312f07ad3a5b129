// Settings files of learned codes against the emulated receiver: what is sent, what the file
// holds, and how strip A fills.
#include <QtTest>

#include "protocol/requests.h"
#include "transfer/settings_file.h"
#include "transfer/texts.h"
#include "transfer_fixture.h"

using namespace starbridge;
using namespace starbridge::transfer;
using starbridge::test::EmulatedPort;
using starbridge::test::ProgressRecord;
using starbridge::test::Via;

namespace {

// Learned codes in every slot (customer k, data 100 + k) and a function in every byte between.
void FillReceiver(memory::Bytes& memory)
{
    for (int a = 0; a < memory::Size; ++a)
        memory[a] = static_cast<Byte>(a * 7 + 3);
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        memory[memory::CustomerCodeAddress(k)] = static_cast<Byte>(k);
        memory[memory::DataCodeAddress(k)] = static_cast<Byte>(100 + k);
    }
}

QString HexOf(const test::SentCommand& c) { return QString::fromStdString(request::Hex(c.bytes)); }

bool AllVia(const EmulatedPort& port, Via via)
{
    return std::all_of(port.sent().begin(), port.sent().end(), [via](const auto& c) { return c.via == via; });
}

}  // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT

private slots:
    // A fresh folder for every test and every row.
    void init()
    {
        folderHolder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder().isValid());
    }

    void exportReadsEveryCodeIntoTheFile()
    {
        EmulatedPort port;
        FillReceiver(port.receiver().memory());
        ProgressRecord progress(port);
        const QString path = folder().filePath("codes.bin");

        const TransferResult result = ExportSettings(port, path, progress.observer());

        QCOMPARE(result.outcome, Outcome::Done);
        QCOMPARE(result.text, transfer::text::SettingsExported());
        QByteArray expected = test::Counting(KeyCount) + test::Counting(KeyCount, 100);
        QCOMPARE(test::ReadFile(path), expected);
        QCOMPARE(port.sent().size(), std::size_t(128));
        QVERIFY(AllVia(port, Via::SendCommand));
        QCOMPARE(HexOf(port.sent()[0]), QString("05 fe 00 00 00 00 07 00"));
        QCOMPARE(HexOf(port.sent()[64]), QString("05 fe 1f 41 1f 41 07 00"));
        QCOMPARE(HexOf(port.sent()[127]), QString("05 fe 1f 80 1f 80 07 00"));
        // The window resets before the first command; the strip goes out and is painted so.
        QCOMPARE(progress.readyAfterCommands, 0);
        QCOMPARE(progress.updates.front().cells, 0);
        QVERIFY(progress.updates.front().repaint);
        QCOMPARE(progress.cellsAfter(64), 12);
        QCOMPARE(progress.cellsAfter(128), 22);
        // Every third step of each half, and the start.
        QCOMPARE(progress.repaints(), 1 + 21 + 21);
    }

    void newReceiverExportsNoCodes()
    {
        EmulatedPort port;
        const QString path = folder().filePath("empty.bin");
        QVERIFY(ExportSettings(port, path, {}).done());
        QCOMPARE(test::ReadFile(path), QByteArray(128, '\xff'));
    }

    void exportReplacesALongerFile()
    {
        EmulatedPort port;
        const QString path = folder().filePath("all-modes.bin");
        test::WriteFile(path, QByteArray(7938, 'x'));
        QVERIFY(ExportSettings(port, path, {}).done());
        QCOMPARE(QFileInfo(path).size(), qint64(128));
    }

    void importRestoresTheCodesAndNothingElse()
    {
        EmulatedPort source;
        FillReceiver(source.receiver().memory());
        const QString path = folder().filePath("codes.bin");
        QVERIFY(ExportSettings(source, path, {}).done());

        EmulatedPort target;
        memory::Bytes& memory = target.receiver().memory();
        for (int a = 0; a < memory::Size; ++a)
            memory[a] = static_cast<Byte>(a % 13);
        memory::Bytes expected = memory;
        for (KeyIndex k = 0; k < KeyCount; ++k) {
            expected[memory::CustomerCodeAddress(k)] = static_cast<Byte>(k);
            expected[memory::DataCodeAddress(k)] = static_cast<Byte>(100 + k);
        }
        LastPercentage last;
        const TransferResult result = ImportSettings(target, path, last, {});

        QCOMPARE(result.outcome, Outcome::Done);
        QCOMPARE(result.text, transfer::text::SettingsImported());
        QVERIFY(memory == expected);  // 8065 and above, and every function, as they were
        QCOMPARE(target.sent().size(), std::size_t(128));
        QVERIFY(AllVia(target, Via::SendCommand));
        // One-byte writes with the import's width, the last one at key 64's data code.
        QCOMPARE(HexOf(target.sent()[1]), QString("05 ff 00 01 01 00 ff 00"));
        QCOMPARE(HexOf(target.sent()[127]), QString("05 ff 1f 80 a3 00 ff 00"));
    }

    void importTakesOnly128ByteFiles_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("taken");
        QTest::newRow("127") << 127 << false;
        QTest::newRow("128") << 128 << true;
        QTest::newRow("129") << 129 << false;
        QTest::newRow("empty") << 0 << false;
        QTest::newRow("an all-modes file") << 7938 << false;
    }
    void importTakesOnly128ByteFiles()
    {
        QFETCH(int, length);
        QFETCH(bool, taken);
        const QString path = folder().filePath("file.bin");
        test::WriteFile(path, QByteArray(length, '\x12'));
        EmulatedPort port;
        ProgressRecord progress(port);
        LastPercentage last;

        const TransferResult result = ImportSettings(port, path, last, progress.observer());

        QCOMPARE(result.outcome, taken ? Outcome::Done : Outcome::WrongLength);
        if (!taken) {
            QCOMPARE(result.text, transfer::text::SettingsFileMismatch());
            QVERIFY(port.sent().empty());
            QCOMPARE(progress.readyAfterCommands, -1);  // the window is not reset
            QVERIFY(progress.updates.empty());          // the strip keeps its picture
        }
    }

    // The customer-code half paints at each new multiple of 3 and leaves its percentage for the
    // next transfer; the data-code half paints every third step.
    void importPaintsAndLeavesItsPercentage()
    {
        const QString path = folder().filePath("codes.bin");
        test::WriteFile(path, test::Counting(128));
        EmulatedPort port;
        ProgressRecord progress(port);
        LastPercentage last{100};

        QVERIFY(ImportSettings(port, path, last, progress.observer()).done());

        QCOMPARE(progress.repaints(), 1 + 16 + 21);
        QCOMPARE(last.value, 50);
        QCOMPARE(progress.cellsAfter(64), 12);
        QCOMPARE(progress.cellsAfter(128), 22);
    }

    void clearingWritesNoCodeIntoEverySlot()
    {
        EmulatedPort port;
        FillReceiver(port.receiver().memory());
        memory::Bytes expected = port.receiver().memory();
        for (KeyIndex k = 0; k < KeyCount; ++k)
            expected[memory::CustomerCodeAddress(k)] = expected[memory::DataCodeAddress(k)] = 255;
        ProgressRecord progress(port);

        const TransferResult result = ClearSettings(port, progress.observer());

        QCOMPARE(result.text, transfer::text::SettingsCleared());
        QVERIFY(port.receiver().memory() == expected);
        QCOMPARE(port.sent().size(), std::size_t(128));
        QVERIFY(AllVia(port, Via::SendCommand));
        // Slot by slot, customer code then data code, one byte each.
        QCOMPARE(HexOf(port.sent()[0]), QString("05 ff 00 00 ff 00 01 00"));
        QCOMPARE(HexOf(port.sent()[1]), QString("05 ff 1f 41 ff 00 01 00"));
        QCOMPARE(HexOf(port.sent()[127]), QString("05 ff 1f 80 ff 00 01 00"));
        // The selection stays: no reset. The cells go out unpainted; k = 0, 3, … 63 paint.
        QCOMPARE(progress.readyAfterCommands, -1);
        QVERIFY(!progress.updates.front().repaint);
        QCOMPARE(progress.repaints(), 22);
        QCOMPARE(progress.cellsAfter(128), 22);  // 98 percent at the end
    }

private:
    QTemporaryDir& folder() { return *folderHolder; }
    std::unique_ptr<QTemporaryDir> folderHolder;
};

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "tst_settings_file.moc"
