// History and undo, run in-process against the emulated receiver: every kind of change is
// recorded before it writes and taken back byte for byte, an interrupted one too; undo refuses
// where the receiver was changed since, and an undo can be undone. With --no-history a command
// sends exactly what it sends without the history.
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <optional>

#include <sys/resource.h>

#include "in_process.h"

using namespace starbridge;
using namespace starbridge::clitest;

namespace {

// The end of a program that gets no chance to say or tidy anything, as kill -9 ends it.
struct Killed {};

// While it lives, no file of this process grows beyond `bytes`: a write past that fails as on a
// full disk (with EFBIG, the signal it would also raise ignored), as root too.
class FileSizeLimit {
public:
    // Ignores SIGXFSZ before lowering the limit and keeps the handler it replaced, so a write past
    // the limit fails with EFBIG instead of ending the test process.
    explicit FileSizeLimit(rlim_t bytes) : ignored_(std::signal(SIGXFSZ, SIG_IGN))
    {
        rlimit limited{};
        // If the current limit cannot be read, nothing is changed and applied_ stays false, so the
        // destructor only puts the signal handler back.
        if (::getrlimit(RLIMIT_FSIZE, &kept_) != 0)
            return;
        limited = kept_;
        // The soft limit may not exceed the hard one, so it is capped at rlim_max; asking for 16
        // bytes under a hard limit of 10 would set 10.
        limited.rlim_cur = std::min(bytes, kept_.rlim_max);
        applied_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    // Undoes the constructor in reverse order: the old limit first, and only if setrlimit
    // succeeded, then the SIGXFSZ handler that was in place before.
    ~FileSizeLimit()
    {
        if (applied_)
            ::setrlimit(RLIMIT_FSIZE, &kept_);
        std::signal(SIGXFSZ, ignored_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool applied() const { return applied_; }

private:
    // The handler SIGXFSZ had before the constructor ran, not SIG_IGN; the destructor restores it.
    void (*ignored_)(int);
    rlimit kept_{};
    bool applied_ = false;
};

// Builds the same 8192 bytes for the same seed, so two receivers given one seed start identical.
// Everything is 0xFF except bytes 0 to 63, the pairs from 64 to 1087, and bytes 8001 to 8064.
QByteArray RandomReceiver(quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray memory(8192, char(0xFF));
    for (int a = 0; a < 64; ++a)
        memory[a] = char(random.bounded(4));
    for (int a = 64; a < 1088; a += 2) {
        // Keyboard keys, a mode-switch key now and then.
        memory[a] = char(random.bounded(16) == 0 ? 0x50 : 0x10);
        // bounded(4, 60) yields 4 to 59, so the second byte of a pair is never 0xFF.
        memory[a + 1] = char(random.bounded(4, 60));
    }
    for (int a = 8001; a < 8065; ++a)
        memory[a] = char(random.bounded(8));
    return memory;
}

// Tells writes from reads by the command's second byte being 0xFF; it reads bytes[1], so every
// sent command must hold at least two bytes.
bool IsWrite(const test::SentCommand& command) { return command.bytes[1] == 0xFF; }

std::vector<test::SentCommand> Writes(const std::vector<test::SentCommand>& sent)
{
    std::vector<test::SentCommand> writes;
    // Keeps the order of sending, so comparing two results checks the writes, their bytes and
    // their order all at once.
    std::copy_if(sent.begin(), sent.end(), std::back_inserter(writes), IsWrite);
    return writes;
}

}  // namespace

class CliHistory : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Counts FreshHistory calls, so each case gets its own state folder: state1, state2, and so
    // on.
    int serial_ = 0;

    // Returns an empty string if the file cannot be opened or fully written. The same name is
    // overwritten in place, so rows that reuse "codes.bin" share one path.
    QString File(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path : QString();
    }

    // A history of its own for each case.
    void FreshHistory() { qputenv("XDG_STATE_HOME", dir_.filePath("state" + QString::number(++serial_)).toUtf8()); }

    QJsonArray Entries(EmulatedReceiver& receiver)
    {
        const Ran listed = RunCli(receiver, {"history", "--json"});
        // If the output is not a JSON object, this yields an empty array, which the callers see as
        // no entries.
        return QJsonDocument::fromJson(listed.out.toUtf8()).object()["entries"].toArray();
    }

    // Every kind of change that writes: its command line.
    QList<QStringList> Changes()
    {
        // Every even byte is 0x50 and every odd byte i is i % 90, so i = 1 gives 1 and i = 91
        // gives 1 again.
        QByteArray allModes(7936, char(0x50));
        for (int i = 1; i < allModes.size(); i += 2)
            allModes[i] = char(i % 90);
        return {
            {"assign", "5", "--modes", "1,3", "键盘:a"},
            {"assign", "7", "--modes", "all", "命令:notepad.exe"},
            {"mode-switch", "3", "2", "3", "4", "5", "6", "7", "8", "1"},
            {"import-codes", File("codes.bin", QByteArray(128, 9))},
            {"import-codes", File("codes.bin", QByteArray(128, 9)), "--only-changes"},
            {"import-data", File("all.bin", allModes)},
            {"import-data", File("all.bin", allModes), "--only-changes"},
            {"import-data", "--mode", "2", File("one.bin", QByteArray(960, 0x11))},
            {"clear-codes", "--yes"},
            {"clear-data", "--yes"},
            {"clear-data", "--mode", "4", "--yes", "--only-changes"},
            {"apply", File("wanted.json", R"({"keys":[{"key":9,"modes":[{"mode":2,"function":"多媒体：静音"}]}]})")},
        };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // An inherited STARBRIDGE_NO_HISTORY would stop every recording and make each history
        // check fail.
        qunsetenv("STARBRIDGE_NO_HISTORY");
    }

    void undoTakesBackEveryKindOfChange()
    {
        // Each change starts from the seed-7 receiver with a history of its own, so exactly one
        // entry is expected.
        for (const QStringList& change : Changes()) {
            FreshHistory();
            EmulatedReceiver receiver;
            SetMemory(receiver, RandomReceiver(7));
            const QByteArray before = MemoryOf(receiver);
            const Ran ran = RunCli(receiver, change);
            QVERIFY2(ran.status == 0, qPrintable(change.join(' ') + ": " + ran.err));
            const QByteArray after = MemoryOf(receiver);
            // Without this check a change that wrote nothing would pass, since the undo would
            // trivially "restore" the memory.
            QVERIFY2(after != before, qPrintable(change.join(' ')));

            const QJsonArray entries = Entries(receiver);
            QCOMPARE(entries.size(), 1);
            QVERIFY(entries[0]["finished"].toBool());
            QVERIFY(entries[0]["command"].toString().contains(change.front()));

            const Ran undone = RunCli(receiver, {"undo", "--verify"});
            QVERIFY2(undone.status == 0, qPrintable(change.join(' ') + ": " + undone.err));
            QVERIFY2(MemoryOf(receiver) == before, qPrintable(change.join(' ')));

            // The undo is an entry of its own, and undoing it gives the change back.
            QCOMPARE(Entries(receiver).size(), 2);
            // With no number, undo takes the newest entry; that is the first undo, so the change
            // comes back.
            QCOMPARE(RunCli(receiver, {"undo"}).status, 0);
            QVERIFY2(MemoryOf(receiver) == after, qPrintable(change.join(' ')));
        }
    }

    void historySaysWhatChangedInShowsWords()
    {
        FreshHistory();
        EmulatedReceiver receiver;
        SetMemory(receiver, RandomReceiver(3));
        QCOMPARE(RunCli(receiver, {"assign", "5", "--modes", "1", "键盘:a"}).status, 0);
        const Ran listed = RunCli(receiver, {"history"});
        QCOMPARE(listed.status, 0);
        // Entries are numbered from 1, with two spaces after the number.
        QVERIFY2(listed.out.startsWith("1  "), qPrintable(listed.out));
        QVERIFY2(listed.out.contains("starbridge-cli assign 5 键盘:a --modes 1\n"), qPrintable(listed.out));
        QVERIFY2(listed.out.contains(QRegularExpression("键5 模式1：.* → 键盘:a")), qPrintable(listed.out));
        // The note about changes made in the window goes to stderr, so stdout stays the listing
        // alone.
        QVERIFY(listed.err.contains("窗口所做的改动不记录"));
        const QJsonArray changes = Entries(receiver).at(0).toObject()["changes"].toArray();
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes[0]["key"].toInt(), 5);
        QCOMPARE(changes[0]["new"].toString(), QString("键盘:a"));
    }

    // The entry holds the new command's bytes but only part of the old, longer one: that side is
    // said to be unknown, not read with the rest taken as erased.
    void historyDoesNotGuessWhatTheEntryDoesNotHold()
    {
        FreshHistory();
        EmulatedReceiver receiver;
        SetMemory(receiver, RandomReceiver(21));
        // The longer command is written with --no-history, so the entry made by the next assign
        // holds the old side only in part.
        QCOMPARE(RunCli(receiver, {"assign", "5", "--modes", "1", "命令:notepad.exe", "--no-history"}).status, 0);
        QCOMPARE(RunCli(receiver, {"assign", "5", "--modes", "1", "命令:calc"}).status, 0);
        const QString unknown = "（不知道：只记录了它的一部分字节）";
        const Ran listed = RunCli(receiver, {"history"});
        QVERIFY2(listed.out.contains("    键5 模式1：" + unknown + " → 命令:calc\n"), qPrintable(listed.out));
        const QJsonObject change = Entries(receiver).at(0).toObject()["changes"].toArray().at(0).toObject();
        // The unknown old side is JSON null, not an empty string.
        QVERIFY(change["old"].isNull());
        QCOMPARE(change["new"].toString(), QString("命令:calc"));

        // A dry run prints the undo's direction, new → old, with the same unknown marker.
        const Ran undo = RunCli(receiver, {"undo", "--dry-run"});
        QVERIFY2(undo.out.contains("键5 模式1：命令:calc → " + unknown), qPrintable(undo.out));
    }

    void aCommandThatWritesNothingRecordsNothing()
    {
        FreshHistory();
        EmulatedReceiver receiver;
        SetMemory(receiver, RandomReceiver(5));
        const Ran shown = RunCli(receiver, {"show", "--json"});
        // Applying exactly what show printed changes nothing and must leave no entry. The first
        // clear-codes does write, since the seed-5 receiver holds codes. The second, with
        // --only-changes, finds nothing to change. Hence exactly one entry.
        QCOMPARE(RunCli(receiver, {"apply", File("same.json", shown.out.toUtf8())}).status, 0);
        QCOMPARE(RunCli(receiver, {"clear-codes", "--yes"}).status, 0);
        QCOMPARE(RunCli(receiver, {"clear-codes", "--yes", "--only-changes"}).status, 0);
        QCOMPARE(Entries(receiver).size(), 1);
    }

    // A change that reads the receiver anyway records from those reads.
    void noHistorySendsOnlyTheCommandsWithoutIt_data()
    {
        QTest::addColumn<QStringList>("change");
        // True where the change reads the receiver by itself, so the history needs no reads of its
        // own.
        QTest::addColumn<bool>("readsAnyway");
        QTest::newRow("assign") << QStringList{"assign", "5", "--modes", "1", "键盘:a"} << false;
        QTest::newRow("clear") << QStringList{"clear-data", "--mode", "2", "--yes"} << false;
        QTest::newRow("import-codes --only-changes")
            << QStringList{"import-codes", File("codes.bin", QByteArray(128, 9)), "--only-changes"} << true;
        QTest::newRow("import-data --only-changes")
            << QStringList{"import-data", File("all.bin", QByteArray(7936, 0x21)), "--only-changes"} << true;
        QTest::newRow("clear-data --only-changes") << QStringList{"clear-data", "--yes", "--only-changes"} << true;
    }
    void noHistorySendsOnlyTheCommandsWithoutIt()
    {
        QFETCH(QStringList, change);
        QFETCH(bool, readsAnyway);
        FreshHistory();
        EmulatedReceiver recorded, unrecorded;
        SetMemory(recorded, RandomReceiver(9));
        // Same seed, so both receivers start with equal memory and the two runs can be compared
        // command by command.
        SetMemory(unrecorded, RandomReceiver(9));
        QCOMPARE(RunCli(recorded, change).status, 0);
        QCOMPARE(RunCli(unrecorded, change + QStringList{"--no-history"}).status, 0);
        QCOMPARE(Entries(recorded).size(), 1);
        // The history adds reads where the change has not read, and nothing else.
        const auto& all = recorded.port().sent();
        const auto& bare = unrecorded.port().sent();
        if (readsAnyway)
            QCOMPARE(recorded.readsSent(), unrecorded.readsSent());
        else
            QVERIFY(recorded.readsSent() > unrecorded.readsSent());
        // All the extra commands are reads: e.g. 40 sent against 30, with 12 reads against 2,
        // gives 10 on both sides.
        QCOMPARE(all.size() - bare.size(), std::size_t(recorded.readsSent() - unrecorded.readsSent()));
        // The writes match in number, bytes and order, so the history changes nothing of what is
        // written.
        QCOMPARE(Writes(all), Writes(bare));
        QCOMPARE(MemoryOf(recorded), MemoryOf(unrecorded));

        // The variable must act exactly like the flag. It is unset right away so later runs record
        // again.
        qputenv("STARBRIDGE_NO_HISTORY", "1");
        EmulatedReceiver byVariable;
        SetMemory(byVariable, RandomReceiver(9));
        QCOMPARE(RunCli(byVariable, change).status, 0);
        qunsetenv("STARBRIDGE_NO_HISTORY");
        QVERIFY(byVariable.port().sent() == bare);
        // The run under the variable shares this history folder and must have added no entry.
        QCOMPARE(Entries(recorded).size(), 1);
    }

    // An entry that cannot be written stops the change before its first write, a full disk as an
    // unwritable folder, and says why; --no-history lets it go on.
    void unwritableHistoryRefusesBeforeWriting_data()
    {
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("why");
        const QStringList assign{"assign", "5", "--modes", "1", "键盘:a"};
        // With XDG_STATE_HOME pointing at a regular file, the history folder cannot be created
        // below it.
        QTest::newRow("folder is a file") << assign << false << "无法创建历史目录";
        QTest::newRow("full disk") << assign << true << "文件太大";
        // Refused after the reads it makes anyway, still before any write.
        QTest::newRow("full disk, --only-changes")
            << QStringList{"import-codes", File("codes.bin", QByteArray(128, 9)), "--only-changes"} << true
            << "文件太大";
    }
    void unwritableHistoryRefusesBeforeWriting()
    {
        QFETCH(QStringList, change);
        QFETCH(bool, fullDisk);
        QFETCH(QString, why);
        if (fullDisk)
            FreshHistory();
        else
            qputenv("XDG_STATE_HOME", File("a-file", "x").toUtf8());
        EmulatedReceiver receiver;
        SetMemory(receiver, RandomReceiver(11));
        const QByteArray before = MemoryOf(receiver);
        Ran refused, unrecorded;
        // -1 means no value has been taken yet. The run under test sets it, and 0 is expected.
        int writtenWhenRefused = -1;
        QByteArray heldWhenRefused;
        {
            // The limit lives only inside this block. It is lifted before the checks and history
            // reads below, and is lifted even when QVERIFY returns early.
            std::optional<FileSizeLimit> disk;
            if (fullDisk)
                QVERIFY(disk.emplace(16).applied());
            refused = RunCli(receiver, change);
            writtenWhenRefused = receiver.writesSent();
            heldWhenRefused = MemoryOf(receiver);
            // Under the same limit, --no-history must succeed, which shows that only the entry was
            // refused.
            unrecorded = RunCli(receiver, change + QStringList{"--no-history"});
        }
        // Status 3 is the refusal to record, distinct from 5, the undo refusals.
        QCOMPARE(refused.status, 3);
        QVERIFY2(refused.err.contains("无法记录历史，没有向接收器写入任何内容。") && refused.err.contains(why) &&
                     refused.err.contains("--no-history"),
                 qPrintable(refused.err));
        QCOMPARE(writtenWhenRefused, 0);
        QCOMPARE(heldWhenRefused, before);
        QCOMPARE(unrecorded.status, 0);
        QVERIFY(MemoryOf(receiver) != before);
        if (fullDisk) {
            // Nothing is left behind, not even the entry's temporary file.
            const QDir folder(qEnvironmentVariable("XDG_STATE_HOME") + "/starbridge/history");
            QVERIFY(folder.exists());
            // QDir::Hidden also lists dot-prefixed names, so a leftover temporary file would show
            // here.
            QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList());
        }
    }

    void undoRefusesWhereTheReceiverChangedSince()
    {
        FreshHistory();
        EmulatedReceiver receiver;
        SetMemory(receiver, RandomReceiver(13));
        const QByteArray before = MemoryOf(receiver);
        QCOMPARE(RunCli(receiver, {"assign", "5", "--modes", "1,2", "键盘:a"}).status, 0);
        // Mode 2 changes again without an entry. Mode 1 still holds what the recorded entry wrote.
        QCOMPARE(RunCli(receiver, {"assign", "5", "--modes", "2", "键盘:b", "--no-history"}).status, 0);
        const QByteArray later = MemoryOf(receiver);

        const Ran refused = RunCli(receiver, {"undo"});
        // Status 5: nothing is undone, and the message names only the place that differs from the
        // entry's new side.
        QCOMPARE(refused.status, 5);
        QVERIFY2(refused.err.contains(QRegularExpression("键5 模式2：键盘:a → 键盘:b")), qPrintable(refused.err));
        QVERIFY(!refused.err.contains("模式1："));
        QCOMPARE(MemoryOf(receiver), later);

        const Ran dry = RunCli(receiver, {"undo", "--force", "--dry-run"});
        QCOMPARE(dry.status, 0);
        QCOMPARE(MemoryOf(receiver), later);
        // --force also overwrites mode 2, restoring it to what the entry recorded as old, so the
        // whole memory returns to before.
        QCOMPARE(RunCli(receiver, {"undo", "--force"}).status, 0);
        QCOMPARE(MemoryOf(receiver), before);
    }

    void undoOfAnInterruptedChangeRestoresEverything_data()
    {
        QTest::addColumn<QStringList>("change");
        // One row per change, named by its command line.
        for (const QStringList& change : Changes())
            QTest::newRow(qPrintable(change.join(' '))) << change;
    }
    void undoOfAnInterruptedChangeRestoresEverything()
    {
        QFETCH(QStringList, change);
        EmulatedReceiver probe;
        SetMemory(probe, RandomReceiver(17));
        FreshHistory();
        QCOMPARE(RunCli(probe, change).status, 0);
        // A full run on an identical receiver gives the number of commands, so stopAt in [0,
        // commands) is always reached.
        const int commands = int(probe.port().sent().size());
        QRandomGenerator random(quint32(qHash(change.join(' '))));
        for (int trial = 0; trial < 6; ++trial) {
            FreshHistory();
            EmulatedReceiver receiver;
            SetMemory(receiver, RandomReceiver(17));
            const QByteArray before = MemoryOf(receiver);
            const int stopAt = random.bounded(commands);
            // The callback gets the count of commands sent so far. Throwing Killed unwinds out of
            // RunCli before that command, with no handling in the program.
            receiver.setBeforeCommand([stopAt](int sent) {
                if (sent == stopAt)
                    throw Killed{};
            });
            bool killed = false;
            try {
                RunCli(receiver, change);
            } catch (const Killed&) {
                killed = true;
            }
            QVERIFY(killed);
            // Cleared before the later runs, so they are not stopped too.
            receiver.setBeforeCommand({});
            const QJsonArray entries = Entries(receiver);
            // If no entry exists, the stop came before it was written, and the memory must be
            // untouched.
            if (entries.isEmpty()) {
                // Stopped before the entry was written: nothing may have been written either.
                QCOMPARE(MemoryOf(receiver), before);
                continue;
            }
            // The stopped change leaves its entry marked unfinished, and undo must still restore
            // every byte.
            QVERIFY(!entries[0]["finished"].toBool());
            const Ran undone = RunCli(receiver, {"undo"});
            QVERIFY2(undone.status == 0, qPrintable(QString::number(stopAt) + ": " + undone.err));
            QVERIFY2(MemoryOf(receiver) == before, qPrintable(QString::number(stopAt)));
        }
    }

    // A stopped undo says how to finish it: undo the original entry again, now one further down.
    void aStoppedUndoIsFinishedByUndoingTheOriginalAgain()
    {
        FreshHistory();
        EmulatedReceiver receiver;
        SetMemory(receiver, RandomReceiver(19));
        const QByteArray before = MemoryOf(receiver);
        QCOMPARE(RunCli(receiver, {"clear-data", "--mode", "3", "--yes"}).status, 0);
        // Commands sent so far. SIGINT comes 200 commands into the undo, partway through.
        const int sent = int(receiver.port().sent().size());
        receiver.setBeforeCommand([sent](int count) {
            if (count == sent + 200)
                std::raise(SIGINT);
        });
        const Ran stopped = RunCli(receiver, {"undo"});
        receiver.setBeforeCommand({});
        // 130 is 128 plus SIGINT's number 2.
        QCOMPARE(stopped.status, 130);
        QVERIFY2(stopped.err.contains("原来的记录编号加了 1"), qPrintable(stopped.err));
        QVERIFY(MemoryOf(receiver) != before);
        // The stopped undo is entry 1 now, so the original is 2. It is refused with 5 without
        // --force, because the receiver no longer matches it.
        QCOMPARE(RunCli(receiver, {"undo", "2"}).status, 5);
        QCOMPARE(RunCli(receiver, {"undo", "2", "--force"}).status, 0);
        QCOMPARE(MemoryOf(receiver), before);
    }

    void undoOfNoEntryOrAWrongNumber()
    {
        FreshHistory();
        EmulatedReceiver receiver;
        // With an empty history, undo gives 5. A number of 0 or "x" is a usage error, 2, and none
        // of these sends anything.
        QCOMPARE(RunCli(receiver, {"undo"}).status, 5);
        QCOMPARE(RunCli(receiver, {"undo", "0"}).status, 2);
        QCOMPARE(RunCli(receiver, {"undo", "x"}).status, 2);
        QVERIFY(receiver.port().sent().empty());
    }
};

// Runs the test slots without a GUI application.
QTEST_GUILESS_MAIN(CliHistory)
#include "tst_cli_history.moc"
