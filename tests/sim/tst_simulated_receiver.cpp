// What a virtual receiver sends and when, with time given by the test: reply delay, falling
// silent, unanswered writes, learning by press and by itself; and its memory file and log.
#include <QtTest>

#include <QTemporaryDir>

#include <fstream>

#include "protocol/requests.h"
#include "sim/command_log.h"
#include "sim/memory_file.h"
#include "sim/press_control.h"
#include "sim/sim_error.h"
#include "sim/simulated_receiver.h"

using namespace starbridge;
using namespace starbridge::sim;
using std::chrono::milliseconds;

namespace {

// A fixed starting instant given by every test instead of the current time, so each deadline is an
// exact sum such as T0 + 250 ms and no result depends on how fast the test runs.
const Clock::time_point T0 = Clock::time_point() + std::chrono::hours(1);

// Asks for one byte at `address`, with the start and end of the range both set to it. The log test
// shows Read(64) as bytes 05 fe 00 40 00 40 01 00, where 0x40 is 64 in both places.
Report Read(int address)
{
    Report r{};
    request::ReadMemory(r, address, address, 1);
    return r;
}

// A one-byte write: the second value is 0, and FirstByteOnly leaves the byte after `address`
// alone.
Report Write(int address, Byte value)
{
    Report r{};
    request::WriteMemory(r, address, value, 0, request::FirstByteOnly);
    return r;
}

Report Learn(KeyIndex k)
{
    Report r{};
    request::LearnCode(r, k);
    return r;
}

// A receiver with its settings, its emulator and no file or log.
struct Rig {
    // The members are built in the order they are declared, so settings, emulator and log exist
    // before the receiver that refers to them is constructed, and the receiver is destroyed first.
    // The null pointer means writes reach no memory file.
    explicit Rig(ServerSettings s = {}) : settings(std::move(s)), receiver(emulator, nullptr, log, settings) {}
    // The receiver refers to the emulator and the log beside it.
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;
    ServerSettings settings;
    ReceiverEmulator emulator;
    CommandLog log;
    SimulatedReceiver receiver;
};

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty vector.
std::vector<char> FileBytes(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

class SimulatedReceiverTest : public QObject {
    Q_OBJECT

private slots:
    // Each reply is due replyDelay after its own command arrived: 250 ms for the first and 260 ms
    // for the second. NextDeadline reports only the earlier one.
    void replyWaitsForTheDelay()
    {
        ServerSettings settings;
        settings.replyDelay = milliseconds(250);
        Rig rig(settings);
        rig.receiver.OnCommand(7, Read(0), T0);
        rig.receiver.OnCommand(8, Read(1), T0 + milliseconds(10));
        QCOMPARE(rig.receiver.NextDeadline(), std::optional(T0 + milliseconds(250)));
        // One millisecond early nothing is due, so the delay is a lower bound and not a rounding.
        QVERIFY(rig.receiver.TakeDue(T0 + milliseconds(249)).replies.empty());

        const DueWork first = rig.receiver.TakeDue(T0 + milliseconds(250));
        QCOMPARE(first.replies.size(), std::size_t{1});
        QCOMPARE(first.replies[0].to, ConnectionId{7});
        // The second reply does not come out with the first; it waits for its own deadline at 260
        // ms.
        const DueWork second = rig.receiver.TakeDue(T0 + milliseconds(260));
        QCOMPARE(second.replies.size(), std::size_t{1});
        QCOMPARE(second.replies[0].to, ConnectionId{8});
        // With both replies taken, nothing is pending, so there is no deadline left.
        QCOMPARE(rig.receiver.NextDeadline(), std::nullopt);
    }

    void fallsSilentAfterN_data()
    {
        QTest::addColumn<int>("stopAfter");
        QTest::newRow("at once") << 0;
        QTest::newRow("after one") << 1;
        QTest::newRow("after three") << 3;
    }
    // With stopAfter set to 0, 1 or 3, five writes arrive at once. Only the first stopAfter of
    // them are answered, yet every command is counted as received.
    void fallsSilentAfterN()
    {
        QFETCH(int, stopAfter);
        ServerSettings settings;
        settings.stopAfter = static_cast<std::uint64_t>(stopAfter);
        Rig rig(settings);
        for (int i = 0; i < 5; ++i)
            rig.receiver.OnCommand(1, Write(100 + i, 0x42), T0);
        QCOMPARE(rig.receiver.TakeDue(T0).replies.size(), static_cast<std::size_t>(stopAfter));
        // The unanswered writes leave their bytes at 0xFF, the value of blank memory, so falling
        // silent also means the command is not carried out.
        QCOMPARE(rig.receiver.commandsReceived(), std::uint64_t{5});
        // Only the answered writes were carried out.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(rig.emulator.memory()[static_cast<std::size_t>(100 + i)], Byte(i < stopAfter ? 0x42 : 0xFF));
    }

    // With answerWrites off, a write changes memory but produces no reply. A later read is still
    // answered, and byte 1 of its reply carries the value that was written.
    void writesCarriedOutWithoutReply()
    {
        ServerSettings settings;
        settings.answerWrites = false;
        Rig rig(settings);
        rig.receiver.OnCommand(1, Write(300, 0x42), T0);
        QVERIFY(rig.receiver.TakeDue(T0).replies.empty());
        QCOMPARE(rig.emulator.memory()[300], Byte{0x42});
        rig.receiver.OnCommand(1, Read(300), T0);
        const DueWork due = rig.receiver.TakeDue(T0);
        QCOMPARE(due.replies.size(), std::size_t{1});
        QCOMPARE(due.replies[0].report[1], Byte{0x42});
    }

    // A learn command from connection 3 does not block connection 9, whose read is answered at
    // once. With no automatic learning the learn command has no deadline, so a press two hours
    // later still answers it.
    void pressAnswersTheLearnerOnly()
    {
        Rig rig;
        rig.receiver.OnCommand(3, Learn(4), T0);
        rig.receiver.OnCommand(9, Read(0), T0);  // another connection meanwhile
        const DueWork read = rig.receiver.TakeDue(T0);
        QCOMPARE(read.replies.size(), std::size_t{1});
        QCOMPARE(read.replies[0].to, ConnectionId{9});
        QCOMPARE(rig.receiver.NextDeadline(), std::nullopt);  // waits for ever

        rig.receiver.OnPress(50, {{0x12, 0x34, 0x00}, milliseconds(0)}, T0 + std::chrono::hours(2));
        const DueWork due = rig.receiver.TakeDue(T0 + std::chrono::hours(2));
        QCOMPARE(due.replies.size(), std::size_t{1});
        QCOMPARE(due.replies[0].to, ConnectionId{3});
        // The learn reply is 5 followed by the pressed code's customer, data and flag bytes,
        // copied as given (flag 0x00 here), and padded with zeros.
        const Report expected{5, 0x12, 0x34, 0x00, 0, 0, 0, 0};
        QCOMPARE(due.replies[0].report, expected);
        QCOMPARE(due.presses.size(), std::size_t{1});
        QCOMPARE(due.presses[0].outcome, PressAnswered);
    }

    // A program that sent a learn command and closed its connection: the receiver still waits
    // for a key, as a real one does when its program dies, but whoever presses is told that
    // nobody got the code. A learn command of a new connection is answered as usual.
    void pressForALearnerThatIsGone()
    {
        Rig rig;
        rig.receiver.OnCommand(3, Learn(4), T0);
        // Closing an unrelated connection has no effect on the pending learn.
        rig.receiver.OnDisconnect(9);  // another connection
        rig.receiver.OnDisconnect(3);
        QVERIFY(rig.emulator.learning());
        rig.receiver.OnPress(50, {{0x12, 0x34, 0x55}, milliseconds(0)}, T0);
        DueWork due = rig.receiver.TakeDue(T0);
        QCOMPARE(due.presses.size(), std::size_t{1});
        QCOMPARE(due.presses[0].outcome, PressLearnerGone);
        // The press used up the learn even though no connection received the code, so the emulator
        // is no longer learning.
        QVERIFY(!rig.emulator.learning());

        rig.receiver.OnCommand(4, Learn(4), T0);
        rig.receiver.OnPress(51, {{0x12, 0x34, 0x55}, milliseconds(0)}, T0);
        due = rig.receiver.TakeDue(T0);
        QCOMPARE(due.presses.size(), std::size_t{1});
        QCOMPARE(due.presses[0].outcome, PressAnswered);
        // back() is used because the check is only about which connection received the answer to
        // the new learn command.
        QCOMPARE(due.replies.back().to, ConnectionId{4});
    }

    // A press that arrives before any learn command is held for its wait. A learn command that
    // comes 500 ms later, within that 1000 ms wait, takes the press at once and ends learning.
    void pressWaitsForALearnCommand()
    {
        Rig rig;
        rig.receiver.OnPress(50, {{0x12, 0x34, 0x55}, milliseconds(1000)}, T0);
        QVERIFY(rig.receiver.TakeDue(T0).presses.empty());
        rig.receiver.OnCommand(3, Learn(0), T0 + milliseconds(500));
        const DueWork due = rig.receiver.TakeDue(T0 + milliseconds(500));
        QCOMPARE(due.replies.size(), std::size_t{1});
        QCOMPARE(due.replies[0].report[1], Byte{0x12});
        QCOMPARE(due.presses.size(), std::size_t{1});
        QCOMPARE(due.presses[0].outcome, PressAnswered);
        QVERIFY(!rig.emulator.learning());
    }

    void pressGivesUp_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("wait over") << false;
        QTest::newRow("presser gone") << true;
    }
    // Two presses are held, waiting 1000 ms and 5000 ms. Press 50 either runs out at 1000 ms and
    // is reported as PressNotLearning, or it is cancelled without a report. Either way press 51 is
    // still waiting at 2000 ms and answers the learn command with its customer byte 0x56.
    void pressGivesUp()
    {
        QFETCH(bool, cancelled);
        Rig rig;
        rig.receiver.OnPress(50, {{0x12, 0x34, 0x55}, milliseconds(1000)}, T0);
        rig.receiver.OnPress(51, {{0x56, 0x78, 0x55}, milliseconds(5000)}, T0);
        if (cancelled) {
            rig.receiver.CancelPress(50);
        } else {
            const DueWork due = rig.receiver.TakeDue(T0 + milliseconds(1000));
            QCOMPARE(due.presses.size(), std::size_t{1});
            QCOMPARE(due.presses[0].presser, PresserId{50});
            QCOMPARE(due.presses[0].outcome, PressNotLearning);
        }
        // The press that still waits is the one a learn command takes.
        rig.receiver.OnCommand(3, Learn(0), T0 + milliseconds(2000));
        const DueWork due = rig.receiver.TakeDue(T0 + milliseconds(2000));
        QCOMPARE(due.replies.size(), std::size_t{1});
        QCOMPARE(due.replies[0].report[1], Byte{0x56});
    }

    // With autoLearn on, a learn command with no press is answered by the receiver itself
    // learnPause after it arrived.
    void learnsByItselfAfterThePause()
    {
        ServerSettings settings;
        settings.autoLearn = true;
        settings.learnPause = milliseconds(500);
        Rig rig(settings);
        // Slot 5 is made to hold customer 0x20 and data 0x00, and the automatic answer then comes
        // out as customer 0x20, data 0x01, flag 0x55, which is the expected reply below.
        rig.emulator.memory()[memory::CustomerCodeAddress(5)] = 0x20;
        rig.emulator.memory()[memory::DataCodeAddress(5)] = 0x00;

        rig.receiver.OnCommand(3, Learn(0), T0);
        QCOMPARE(rig.receiver.NextDeadline(), std::optional(T0 + milliseconds(500)));
        QVERIFY(rig.receiver.TakeDue(T0 + milliseconds(499)).replies.empty());
        const DueWork due = rig.receiver.TakeDue(T0 + milliseconds(500));
        QCOMPARE(due.replies.size(), std::size_t{1});
        const Report expected{5, 0x20, 0x01, 0x55, 0, 0, 0, 0};
        QCOMPARE(due.replies[0].report, expected);
        QCOMPARE(rig.receiver.NextDeadline(), std::nullopt);
    }

    // A press that arrives during the pause answers the learn command. Ten seconds later only that
    // one reply exists, so the automatic answer was dropped rather than sent as well.
    void pressBeatsTheAutomaticAnswer()
    {
        ServerSettings settings;
        settings.autoLearn = true;
        Rig rig(settings);
        rig.receiver.OnCommand(3, Learn(0), T0);
        rig.receiver.OnPress(50, {{0x12, 0x34, 0x55}, milliseconds(0)}, T0 + milliseconds(10));
        const DueWork due = rig.receiver.TakeDue(T0 + std::chrono::seconds(10));
        QCOMPARE(due.replies.size(), std::size_t{1});  // one learn command, one answer
        QCOMPARE(due.replies[0].report[1], Byte{0x12});
    }

    void pressMessageRoundTrip()
    {
        // 70000 ms does not fit in 16 bits, so the round trip shows that the wait is encoded wider
        // than that. The log test shows the full form: tag 0x50, three code bytes, then the wait
        // as four big-endian bytes (00 00 ea 60 for 60000).
        const PressRequest press{{0x12, 0xFE, 0x01}, milliseconds(70000)};
        const auto bytes = EncodePress(press);
        const auto decoded = DecodePress({bytes.begin(), bytes.end()});
        QVERIFY(decoded);
        QCOMPARE(decoded->code.customer, Byte{0x12});
        QCOMPARE(decoded->code.data, Byte{0xFE});
        QCOMPARE(decoded->code.flag, Byte{0x01});
        QCOMPARE(decoded->wait, milliseconds(70000));
        // A message one byte short is refused, and so is one whose first byte is 'Q' instead of
        // the press tag.
        QVERIFY(!DecodePress({bytes.begin(), bytes.end() - 1}));
        QVERIFY(!DecodePress({'Q', 1, 2, 3, 0, 0, 0, 0}));
    }

    // Opening a path that does not exist creates an 8192-byte file of 0xFF and copies that blank
    // image into memory, replacing the zeros written just before.
    void memoryFileStartsBlankAndKeepsWrites()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("receiver.memory");
        {
            ReceiverEmulator emulator;
            emulator.memory().fill(0);  // the file decides, not what was there before
            MemoryFile file(path.toStdString(), emulator.memory());
            QVERIFY(std::all_of(emulator.memory().begin(), emulator.memory().end(), [](Byte b) { return b == 0xFF; }));
            const std::vector<char> bytes = FileBytes(path);
            QCOMPARE(bytes.size(), std::size_t{8192});
            QVERIFY(std::all_of(bytes.begin(), bytes.end(), [](char b) { return Byte(b) == 0xFF; }));

            CommandLog noLog;
            // A CommandLog built without a path; the empty settings give prompt answers.
            SimulatedReceiver receiver(emulator, &file, noLog, {});
            Report write{};
            // The second byte would land at 8192, one past the end. The first byte is still
            // written, and the file does not grow, as the size check after reopening shows.
            request::WriteMemory(write, 8191, 0x11, 0x22, request::BothBytes);  // second byte outside
            receiver.OnCommand(1, write, T0);
            request::WriteMemory(write, 0, 0x33, 0x44, request::BothBytes);
            receiver.OnCommand(1, write, T0);
        }
        // The inner scope has destroyed the receiver, the file and the emulator, so everything
        // checked below comes from what reached the disk.
        ReceiverEmulator reopened;
        MemoryFile file(path.toStdString(), reopened.memory());
        QCOMPARE(reopened.memory()[0], Byte{0x33});
        QCOMPARE(reopened.memory()[1], Byte{0x44});
        QCOMPARE(reopened.memory()[2], Byte{0xFF});
        QCOMPARE(reopened.memory()[8191], Byte{0x11});
        QCOMPARE(FileBytes(path).size(), std::size_t{8192});
    }

    // A new memory file is written under a name nobody can guess: a link planted at the name an
    // earlier version used, <memory>.new, leads nowhere, and only the memory file is made.
    void newMemoryFileFollowsNoPlantedLink()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("receiver.memory");
        const QString victim = dir.filePath("notes.txt");
        {
            std::ofstream out(victim.toStdString());
            out << "the victim's own notes";
        }
        // The link points at the notes file. If the memory file were written through it, the notes
        // would change size.
        QVERIFY(QFile::link(victim, path + ".new"));
        ReceiverEmulator emulator;
        MemoryFile file(path.toStdString(), emulator.memory());
        QCOMPARE(FileBytes(path).size(), std::size_t{8192});
        QCOMPARE(FileBytes(victim).size(), std::string("the victim's own notes").size());
        // Afterwards the folder holds only the notes, the link and the memory file, so no
        // temporary file is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{"notes.txt", "receiver.memory", "receiver.memory.new"}));
    }

    void memoryFileOfWrongSizeIsRefused_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("one short") << 8191;
        QTest::newRow("one over") << 8193;
        QTest::newRow("settings file") << 128;
    }
    // Every size other than 8192 is refused with a SimError whose message names both the path and
    // the size found, and the file is not resized or rewritten.
    void memoryFileOfWrongSizeIsRefused()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = dir.filePath("receiver.memory");
        {
            std::ofstream out(path.toStdString(), std::ios::binary);
            out << std::string(static_cast<std::size_t>(size), '\0');
        }
        ReceiverEmulator emulator;
        try {
            MemoryFile file(path.toStdString(), emulator.memory());
            QFAIL("a memory file of the wrong size was taken");
        } catch (const SimError& error) {
            QVERIFY(QString(error.what()).contains(path));
            QVERIFY(QString(error.what()).contains(QString::number(size)));
        }
        QCOMPARE(FileBytes(path).size(), static_cast<std::size_t>(size));  // left as it was
    }

    // The log is opened for appending: the line from the earlier run stays first.
    void logHasOneLinePerCommand()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("sim.log");
        {
            std::ofstream(path.toStdString()) << "earlier run\n";
        }
        ServerSettings settings;
        // Only the first command is answered, but all three appear in the log.
        settings.stopAfter = 1;  // unanswered commands are logged too
        ReceiverEmulator emulator;
        CommandLog log(path.toStdString());
        SimulatedReceiver receiver(emulator, nullptr, log, settings);
        const Report commands[] = {Read(64), Write(8001, 7), Learn(63)};
        QStringList expected{"earlier run"};
        for (const Report& command : commands) {
            receiver.OnCommand(1, command, T0);
            expected << QString::fromStdString(request::Describe(command));
            // Flushed at once: readable while the receiver runs.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // After each command the whole file is compared, so a line must be on disk before
            // OnCommand returns.
            QCOMPARE(QString::fromUtf8(file.readAll()), expected.join('\n') + '\n');
        }
        // A line holds the eight command bytes in hex, then the description from
        // request::Describe.
        QCOMPARE(expected[1], QString("05 fe 00 40 00 40 01 00 (read 64..64, count 1)"));

        // A press is logged as it arrives, in the same form, whether it is held or not.
        receiver.OnPress(2, {{0x07, 0x08, 0x55}, milliseconds(60000)}, T0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The press is still held (its wait is 60 s and no learn command came), yet its line is
        // already written.
        QCOMPARE(QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts).last(),
                 QString("50 07 08 55 00 00 ea 60 (press 7 8, flag 85, wait 60000 ms)"));
    }
};

// Runs with a QCoreApplication, since the test needs no widgets.
QTEST_GUILESS_MAIN(SimulatedReceiverTest)
#include "tst_simulated_receiver.moc"
