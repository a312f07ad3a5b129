// starbridge-sim as a program: its socket, folders, options, signals and the press command,
// each through a real socket in a private runtime folder.
#include <QtTest>

#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>

#include <algorithm>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "protocol/memory_map.h"
#include "protocol/requests.h"
#include "sim_process.h"

using namespace starbridge;
using namespace starbridge::simtest;

namespace {

// Qt's waits and the QTRY macros take int milliseconds, so Patience is converted once here.
constexpr int PatienceMs = static_cast<int>(Patience.count());

// Each helper builds its command into a fresh zeroed report, so bytes the builder does not set
// stay 0.
Report Read(int first, int last, Byte count)
{
    Report r{};
    request::ReadMemory(r, first, last, count);
    return r;
}

Report Write(int address, Byte first, Byte second, Byte width)
{
    Report r{};
    request::WriteMemory(r, address, first, second, width);
    return r;
}

Report Learn(KeyIndex k)
{
    Report r{};
    request::LearnCode(r, k);
    return r;
}

// lstat reports a symlink itself rather than its target. The mask keeps the setuid, setgid and
// sticky bits, so 0700 matches only a private folder with no extra bits. Returns -1 when the path
// does not exist.
int Mode(const QString& path)
{
    struct stat st {};
    return ::lstat(path.toLocal8Bit().constData(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// A file that cannot be opened reads as empty, so a missing file compares like an empty one.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the receiver logging to `log` has taken in a line that contains `what`: a command it
// received, or a key press it was handed.
bool Logged(const QString& log, const QByteArray& what)
{
    // Reads the whole log again on each call, so QTRY can poll it until the line appears.
    return ReadFile(log).contains(what);
}

}  // namespace

class SimProgramTest : public QObject {
    Q_OBJECT

private slots:
    void servesInPrivateFolders()
    {
        SimRuntime runtime;
        QVERIFY(runtime.valid());
        ServingSim sim(runtime, {});
        QVERIFY(sim.ready());
        // Each folder must be exactly 0700, with no group or other bits.
        for (const char* folder : {"starbridge", "starbridge/receivers", "starbridge/sim"})
            QCOMPARE(Mode(runtime.path(folder)), 0700);
        // Discovery sees the receiver socket only.
        QCOMPARE(QDir(runtime.path("starbridge/receivers")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"hid-1241-e000-default.sock"});

        Client client(runtime.socket());
        QVERIFY(client.connected());
        // FirstByteOnly stores 0x11 at 100 and drops 0x22. The acknowledgement is 5 followed by
        // seven zeros.
        QCOMPARE(client.Exchange(Write(100, 0x11, 0x22, request::FirstByteOnly)), std::optional<Report>(Report{5}));
        // Both bytes are requested, but only 0x33 fits, at 8191. 0x44 would land on 8192, which is
        // outside memory.
        QCOMPARE(client.Exchange(Write(8191, 0x33, 0x44, request::BothBytes)), std::optional<Report>(Report{5}));
        // Reading 99..101 gives blank 0xFF, then 0x11, then 0xFF, because 0x22 was never stored at
        // 101.
        QCOMPARE(client.Exchange(Read(99, 101, 3)), std::optional<Report>(Report{5, 0xFF, 0x11, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
        // In 8190..8196 only 8191 holds data (0x33). The rest is blank or outside memory, and all
        // of it reads as 0xFF.
        QCOMPARE(client.Exchange(Read(8190, 8196, 7)), std::optional<Report>(Report{5, 0xFF, 0x33, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    }

    void eachConnectionGetsItsOwnReplies()
    {
        SimRuntime runtime;
        ServingSim sim(runtime, {});
        QVERIFY(sim.ready());
        Client first(runtime.socket());
        Client second(runtime.socket());
        QVERIFY(first.Exchange(Write(0, 0x01, 0, request::FirstByteOnly)));
        QVERIFY(second.Exchange(Write(1, 0x02, 0, request::FirstByteOnly)));
        // Both reads are sent before either reply is taken, and the second connection is read
        // first. Each connection gets only the reply to its own command.
        QVERIFY(first.Send(Read(0, 0, 1)));
        QVERIFY(second.Send(Read(1, 1, 1)));
        QCOMPARE(second.Receive().value()[1], Byte{0x02});
        QCOMPARE(first.Receive().value()[1], Byte{0x01});
    }

    void decoyUsesItsIds()
    {
        SimRuntime runtime;
        // The expected socket name writes the IDs as four lowercase hex digits: 0x46d becomes 046d
        // and C52B becomes c52b.
        ServingSim sim(runtime, {"--vendor", "0x46d", "--product", "C52B", "--name", "decoy_1"},
                       "hid-046d-c52b-decoy_1.sock");
        QVERIFY(sim.ready());
    }

    void memoryFileSurvivesARestart()
    {
        SimRuntime runtime;
        const QString memory = runtime.file("receiver.memory");
        {
            ServingSim sim(runtime, {"--memory", memory});
            QVERIFY(sim.ready());
            QByteArray blank = ReadFile(memory);
            // A memory file that did not exist is created with 8192 bytes of 0xFF.
            QCOMPARE(blank, QByteArray(8192, char(0xFF)));
            Client client(runtime.socket());
            // Both bytes: 12 (0x0c) goes to 8065 and 34 (0x22) goes to 8066.
            QVERIFY(client.Exchange(Write(8065, 12, 34, request::BothBytes)));
            QCOMPARE(sim.Stop(SIGTERM), 0);
        }
        QByteArray kept = ReadFile(memory);
        QCOMPARE(kept.size(), 8192);
        // Bytes 8064..8067 are blank, 12, 34, blank. Only the two written bytes changed, and they
        // are where the read after the restart expects them.
        QCOMPARE(kept.mid(8064, 4), QByteArray("\xff\x0c\x22\xff", 4));

        ServingSim again(runtime, {"--memory", memory});
        QVERIFY(again.ready());
        Client client(runtime.socket());
        QCOMPARE(client.Exchange(Read(8065, 8066, 2)), std::optional<Report>(Report{5, 12, 34, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    }

    // The runtime folder is emptied at logout; the state folder is not, so the memory lives there.
    void defaultMemoryFileIsInTheStateFolder()
    {
        SimRuntime runtime;
        // --name decides both file names: hid-1241-e000-kept.sock for the socket and
        // hid-1241-e000-kept.memory for the memory.
        ServingSim sim(runtime, {"--name", "kept"}, "hid-1241-e000-kept.sock");
        QVERIFY(sim.ready());
        Client client(runtime.socket("hid-1241-e000-kept.sock"));
        QVERIFY(client.Exchange(Write(0, 0x42, 0, request::FirstByteOnly)));
        // The file already holds the written byte while the receiver is still serving, before it
        // is stopped.
        QCOMPARE(ReadFile(runtime.state("starbridge/hid-1241-e000-kept.memory")).at(0), char(0x42));
        QCOMPARE(Mode(runtime.state("starbridge")), 0700);
        QVERIFY(!QFileInfo::exists(runtime.path("starbridge/sim/hid-1241-e000-kept.memory")));
    }

    // Without XDG_STATE_HOME the state folder is ~/.local/state, made where it is missing.
    void stateFolderDefaultsToHome()
    {
        SimRuntime runtime;
        QProcessEnvironment env = runtime.Environment();
        env.remove("XDG_STATE_HOME");
        env.insert("HOME", runtime.file("home"));
        QProcess sim;
        sim.setProcessEnvironment(env);
        sim.start(STARBRIDGE_SIM, {});
        // The receiver's first output serves as the sign that it has started and set up its
        // folders.
        QVERIFY(sim.waitForReadyRead(PatienceMs));
        QVERIFY(QFileInfo::exists(runtime.file("home/.local/state/starbridge/hid-1241-e000-default.memory")));
        // The created .local/state folder is private too.
        QCOMPARE(Mode(runtime.file("home/.local/state")), 0700);
        sim.terminate();
        QVERIFY(sim.waitForFinished(PatienceMs));
    }

    void memoryFileOfWrongSizeStopsIt()
    {
        SimRuntime runtime;
        const QString memory = runtime.file("short.memory");
        QFile file(memory);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 128 bytes instead of 8192, so the file is the wrong size.
        file.write(QByteArray(128, '\0'));
        file.close();
        const SimRuntime::Finished run = runtime.Run({"--memory", memory});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(memory) && run.err.contains("8192"), qPrintable(run.err));
        QVERIFY(!QFileInfo::exists(runtime.socket()));
    }

    void pressAnswersAWaitingLearn_data()
    {
        QTest::addColumn<QStringList>("code");
        QTest::addColumn<Report>("reply");
        // Codes may be decimal or hex with a 0x or 0X prefix. Without a FLAG argument the reply
        // carries 0x55.
        QTest::newRow("default flag") << QStringList{"0x12", "34"} << Report{5, 0x12, 34, 0x55};
        QTest::newRow("own flag") << QStringList{"0", "0XFF", "1"} << Report{5, 0, 0xFF, 1};
    }
    void pressAnswersAWaitingLearn()
    {
        QFETCH(QStringList, code);
        QFETCH(Report, reply);
        SimRuntime runtime;
        const QString log = runtime.file("sim.log");
        ServingSim sim(runtime, {"--log", log});
        QVERIFY(sim.ready());
        Client client(runtime.socket());
        QVERIFY(client.Send(Learn(4)));
        // The press must come after the learn has reached the receiver. With --wait 0 a press that
        // came earlier would be lost.
        QTRY_VERIFY_WITH_TIMEOUT(Logged(log, "(learn key 4)"), PatienceMs);

        // No hold: the press is taken by the learn command already waiting, or is lost.
        const SimRuntime::Finished press = runtime.Run(QStringList{"press"} + code + QStringList{"--wait", "0"});
        QCOMPARE(press.exitCode, 0);
        // The learn's reply comes only once the press command has been handled.
        QCOMPARE(client.Receive(), std::optional<Report>(reply));
    }

    void pressHeldUntilTheLearnComes()
    {
        SimRuntime runtime;
        const QString log = runtime.file("sim.log");
        ServingSim sim(runtime, {"--log", log});
        QVERIFY(sim.ready());
        QProcess press;
        press.setProcessEnvironment(runtime.Environment());
        // --wait 60000 lets the receiver hold the press for up to a minute until a learn command
        // arrives.
        press.start(STARBRIDGE_SIM, {"press", "7", "8", "--wait", "60000"});
        QVERIFY(press.waitForStarted());
        // No learn command waits yet: once the receiver has the press, it holds it.
        QTRY_VERIFY_WITH_TIMEOUT(Logged(log, "(press 7 8, flag 85, wait 60000 ms)"), PatienceMs);

        Client client(runtime.socket());
        QVERIFY(client.Send(Learn(0)));
        QCOMPARE(client.Receive(), std::optional<Report>(Report{5, 7, 8, 0x55}));
        // The press program ends once its press has answered the learn.
        QVERIFY(press.waitForFinished(PatienceMs));
        QCOMPARE(press.exitCode(), 0);
    }

    void pressWithoutLearnOrReceiverFails()
    {
        SimRuntime runtime;
        // With nothing serving, press fails with 1, and its message names the receiver it looked
        // for.
        const SimRuntime::Finished nobody = runtime.Run({"press", "1", "2"});
        QCOMPARE(nobody.exitCode, 1);
        QVERIFY2(nobody.err.contains("default"), qPrintable(nobody.err));

        ServingSim sim(runtime, {});
        QVERIFY(sim.ready());
        const SimRuntime::Finished notLearning = runtime.Run({"press", "1", "2", "--wait", "0"});
        QCOMPARE(notLearning.exitCode, 1);
        QVERIFY(!notLearning.err.isEmpty());
        // That press is gone: a learn command now takes the next press, not that one.
        Client client(runtime.socket());
        QVERIFY(client.Send(Learn(0)));
        // Without --wait, a press made while a learn waits succeeds, and the learn's reply carries
        // 3 and 4.
        QCOMPARE(runtime.Run({"press", "3", "4"}).exitCode, 0);
        QCOMPARE(client.Receive(), std::optional<Report>(Report{5, 3, 4, 0x55}));
    }

    void pressForAProgramThatIsGone()
    {
        SimRuntime runtime;
        const QString log = runtime.file("sim.log");
        ServingSim sim(runtime, {"--log", log});
        QVERIFY(sim.ready());
        {
            // The connection closes at the end of this block, after the learn is logged, so it is
            // gone before the press.
            Client client(runtime.socket());
            QVERIFY(client.Send(Learn(4)));
            QTRY_VERIFY_WITH_TIMEOUT(Logged(log, "(learn key 4)"), PatienceMs);
        }
        // The receiver sees a close before any press made after it.
        const SimRuntime::Finished press = runtime.Run({"press", "1", "2", "--wait", "0"});
        // The press fails with exit 1 and explains in its message that the connection is gone.
        QCOMPARE(press.exitCode, 1);
        QVERIFY2(press.err.contains("程序已经不在"), qPrintable(press.err));
    }

    void autoLearnAnswersWithAnUnusedCode()
    {
        SimRuntime runtime;
        // --learn-pause 0 lets the automatic answer come without delay.
        ServingSim sim(runtime, {"--auto-learn", "--learn-pause", "0"});
        QVERIFY(sim.ready());
        Client client(runtime.socket());
        QVERIFY(client.Exchange(Write(memory::CustomerCodeAddress(3), 0x20, 0, request::FirstByteOnly)));
        QVERIFY(client.Exchange(Write(memory::DataCodeAddress(3), 0x00, 0, request::FirstByteOnly)));
        // Key 3 holds data code 0 under customer 0x20, so the lowest unused code is 0x01. The key
        // being learned does not matter.
        QCOMPARE(client.Exchange(Learn(0)), std::optional<Report>(Report{5, 0x20, 0x01, 0x55}));
    }

    void replyDelayIsKept()
    {
        SimRuntime runtime;
        ServingSim sim(runtime, {"--reply-delay", "1000"});
        QVERIFY(sim.ready());
        Client client(runtime.socket());
        QElapsedTimer timer;
        timer.start();
        QVERIFY(client.Exchange(Read(0, 0, 1)));
        // Only the lower bound: a busy machine may make it later, never earlier.
        QVERIFY(timer.elapsed() >= 1000);
    }

    void stopsAnsweringAfterN()
    {
        SimRuntime runtime;
        const QString log = runtime.file("sim.log");
        // --stop-after 2 answers the first two commands only.
        ServingSim sim(runtime, {"--stop-after", "2", "--log", log});
        QVERIFY(sim.ready());
        Client client(runtime.socket());
        QVERIFY(client.Exchange(Read(0, 0, 1)));
        QVERIFY(client.Exchange(Write(5, 0x42, 0, request::FirstByteOnly)));
        QVERIFY(client.Send(Write(6, 0x43, 0, request::FirstByteOnly)));
        // The third command shows up in the log, so it reached the receiver.
        QTRY_COMPARE_WITH_TIMEOUT(ReadFile(log).count('\n'), 3, PatienceMs);  // the unanswered one too
        QCOMPARE(sim.Stop(SIGTERM), 0);
        QCOMPARE(client.Receive(), std::nullopt);  // the receiver has ended, and nothing came
        const QByteArray memory = ReadFile(runtime.state("starbridge/hid-1241-e000-default.memory"));
        // Address 5 holds the answered write. Address 6 is still 0xFF, so the unanswered write was
        // not carried out either.
        QCOMPARE(memory.mid(5, 2), QByteArray("\x42\xff", 2));
    }

    void writesGoUnanswered()
    {
        SimRuntime runtime;
        // Writes get no acknowledgement, so Exchange on the read takes the next reply, which is
        // the read's. The 0x42 it returns shows the write was still stored.
        ServingSim sim(runtime, {"--no-write-replies"});
        QVERIFY(sim.ready());
        Client client(runtime.socket());
        QVERIFY(client.Send(Write(10, 0x42, 0, request::FirstByteOnly)));
        // Replies keep the order of the commands: the first one to come is the read's.
        QCOMPARE(client.Exchange(Read(10, 10, 1)), std::optional<Report>(Report{5, 0x42, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    }

    // A memory that fails: every third write is answered as if it were kept, and is not.
    void everyNthWriteIsLost()
    {
        SimRuntime runtime;
        ServingSim sim(runtime, {"--lose-writes", "3"});
        QVERIFY(sim.ready());
        Client client(runtime.socket());
        // Had this read counted, the lost writes would fall on addresses 21 and 24 instead of 22
        // and 25.
        QVERIFY(client.Exchange(Read(0, 0, 1)));  // reads do not count
        for (int i = 0; i < 6; ++i)
            QCOMPARE(client.Exchange(Write(20 + i, 0x42, 0, request::FirstByteOnly)), std::optional<Report>(Report{5}));
        // The third and sixth writes (22 and 25) were acknowledged but are still 0xFF. Address 25
        // is also the last byte read.
        QCOMPARE(client.Exchange(Read(20, 25, 6)), std::optional<Report>(Report{5, 0x42, 0x42, 0xFF, 0x42, 0x42, 0xFF, 0xFF}));
    }

    void noiseOnlyBeyondTheCount()
    {
        SimRuntime runtime;
        ServingSim sim(runtime, {"--noise"});
        QVERIFY(sim.ready());
        Client client(runtime.socket());
        QVERIFY(client.Exchange(Write(64, 0x11, 0x22, request::BothBytes)));
        bool noiseSeen = false;
        // Bytes 3..7 come from blank addresses 66..70 and would be 0xFF without noise. Twenty
        // rounds give noise a chance to show.
        for (int i = 0; i < 20; ++i) {
            const std::optional<Report> reply = client.Exchange(Read(64, 65, 2));
            QVERIFY(reply);
            QCOMPARE((*reply)[1], Byte{0x11});
            QCOMPARE((*reply)[2], Byte{0x22});
            for (int j = 3; j < 8; ++j)
                noiseSeen = noiseSeen || (*reply)[j] != 0xFF;
        }
        QVERIFY(noiseSeen);
    }

    void logsEveryCommand()
    {
        SimRuntime runtime;
        const QString log = runtime.file("sim.log");
        ServingSim sim(runtime, {"--log", log});
        QVERIFY(sim.ready());
        Client client(runtime.socket());
        // A write with width 0 stores both bytes. The learn is only sent, because its reply waits
        // for a press that never comes.
        const Report commands[] = {Read(0, 0, 1), Write(8065, 12, 34, 0), Learn(4)};
        QByteArray expected;
        for (const Report& command : commands) {
            if (command[1] == request::LearnCodeOpcode)
                QVERIFY(client.Send(command));
            else
                QVERIFY(client.Exchange(command));
            // request::Describe gives each command's log line, so the expected log is built the
            // same way the receiver writes it.
            expected += QByteArray::fromStdString(request::Describe(command)) + '\n';
        }
        // The learn line is written once the command arrives, before any answer.
        QTRY_COMPARE_WITH_TIMEOUT(ReadFile(log), expected, PatienceMs);
        // Pins the line format: the eight command bytes in lowercase hex, then the description in
        // brackets.
        QCOMPARE(ReadFile(log).split('\n').first(), QByteArray("05 fe 00 00 00 00 01 00 (read 0..0, count 1)"));
    }

    void stopSignalRemovesTheSockets_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void stopSignalRemovesTheSockets()
    {
        QFETCH(int, signal);
        SimRuntime runtime;
        ServingSim sim(runtime, {});
        QVERIFY(sim.ready());
        // Besides the receiver socket there is a control socket in starbridge/sim. A stop signal
        // removes both files and keeps the memory file.
        QVERIFY(QFileInfo::exists(runtime.path("starbridge/sim/hid-1241-e000-default.control")));
        QCOMPARE(sim.Stop(signal), 0);
        QVERIFY(!QFileInfo::exists(runtime.socket()));
        QVERIFY(!QFileInfo::exists(runtime.path("starbridge/sim/hid-1241-e000-default.control")));
        QVERIFY(QFileInfo::exists(runtime.state("starbridge/hid-1241-e000-default.memory")));
    }

    void staleSocketIsReplaced()
    {
        SimRuntime runtime;
        // The folders are made private first, so the only thing in the way is the stale socket
        // file.
        QVERIFY(QDir().mkpath(runtime.path("starbridge/receivers")));
        for (const char* folder : {"starbridge", "starbridge/receivers"})
            QVERIFY(::chmod(runtime.path(folder).toLocal8Bit().constData(), 0700) == 0);
        // Bound and closed: a file of a socket nobody listens on, as a killed receiver leaves.
        const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = runtime.socket().toLocal8Bit();
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()) + 1);
        QVERIFY(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
        ::close(fd);

        ServingSim sim(runtime, {});
        QVERIFY(sim.ready());
        Client client(runtime.socket());
        QVERIFY(client.Exchange(Read(0, 0, 1)));
    }

    void liveSocketIsNotTaken()
    {
        SimRuntime runtime;
        ServingSim first(runtime, {});
        QVERIFY(first.ready());
        // A second receiver with the same name exits with 1, and its message says the socket is
        // already served.
        const SimRuntime::Finished second = runtime.Run({});
        QCOMPARE(second.exitCode, 1);
        QVERIFY2(second.err.contains("已经由另一个正在运行的程序提供"), qPrintable(second.err));
        Client client(runtime.socket());
        QVERIFY(client.Exchange(Read(0, 0, 1)));  // the first one still serves
    }

    void refusesFoldersThatAreNotPrivate_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("otherOwner");
        // Any group or other bit on one of the three folders, or a folder owned by someone else,
        // makes the receiver refuse to start.
        QTest::newRow("starbridge group bits") << "starbridge" << 0750 << false;
        QTest::newRow("receivers other bits") << "starbridge/receivers" << 0701 << false;
        QTest::newRow("receivers group write") << "starbridge/receivers" << 0720 << false;
        QTest::newRow("sim open to all") << "starbridge/sim" << 0777 << false;
        QTest::newRow("receivers of another owner") << "starbridge/receivers" << 0700 << true;
    }
    void refusesFoldersThatAreNotPrivate()
    {
        QFETCH(QString, folder);
        QFETCH(int, mode);
        QFETCH(bool, otherOwner);
        if (otherOwner && ::geteuid() != 0)
            QSKIP("giving a folder to another owner needs root");
        SimRuntime runtime;
        QVERIFY(QDir().mkpath(runtime.path(folder)));
        for (const QString& made : {QString("starbridge"), folder})
            QVERIFY(::chmod(runtime.path(made).toLocal8Bit().constData(), made == folder ? mode : 0700) == 0);
        if (otherOwner)
            QVERIFY(::chown(runtime.path(folder).toLocal8Bit().constData(), 65534, 65534) == 0);

        const SimRuntime::Finished run = runtime.Run({});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(runtime.path(folder)), qPrintable(run.err));
        // The receiver reports the folder without changing its mode, and it makes no socket.
        QCOMPARE(Mode(runtime.path(folder)), mode);  // left as it was
        QVERIFY(!QFileInfo::exists(runtime.socket()));
    }

    void helpExplainsEveryOption()
    {
        SimRuntime runtime;
        const SimRuntime::Finished help = runtime.Run({"--help"});
        QCOMPARE(help.exitCode, 0);
        for (const char* option : {"--vendor", "--product", "--name", "--memory", "--auto-learn", "--learn-pause",
                                   "--reply-delay", "--stop-after", "--no-write-replies", "--lose-writes", "--noise", "--log",
                                   "--wait", "press CUSTOMER DATA [FLAG]"})
            QVERIFY2(help.out.contains(option), option);
        // Named as it is typed, however it was started, and in the language of the rest.
        QVERIFY2(help.out.startsWith("用法：starbridge-sim [选项]\n"), qPrintable(help.out));
        // The help names the program as it is typed, not by the path it was started from, which
        // STARBRIDGE_SIM gives.
        QVERIFY(!help.out.contains(QString(STARBRIDGE_SIM)));
        QVERIFY(!help.out.contains("Usage") && !help.out.contains("Options") && !help.out.contains("Displays"));
        for (const QString& line : help.out.split('\n')) {
            int columns = 0;  // two for a Chinese character or a full-width sign
            // Counts a character at U+2E80 or above as two terminal columns, so the 80-column
            // check holds for Chinese text.
            for (const QChar c : line)
                columns += c.unicode() >= 0x2E80 ? 2 : 1;
            QVERIFY2(columns <= 80, qPrintable(line));
        }
    }

    // On an English desktop the help and the mistakes are English, and the help still fits a
    // terminal of 80 columns.
    void speaksEnglishOnAnEnglishDesktop()
    {
        SimRuntime runtime;
        // InEnglish sets the child's environment to that of an English desktop. The test process
        // itself stays in the C locale.
        const QProcessEnvironment english = InEnglish(runtime.Environment());
        const SimRuntime::Finished help = runtime.Run({"--help"}, english);
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.out.startsWith("Usage: starbridge-sim [options]\n"
                                     "       starbridge-sim press CUSTOMER DATA [FLAG] [options]\n"),
                 qPrintable(help.out));
        for (const char* part : {"\nOptions:\n  -h, --help\n      Show this help.\n",
                                 "  --vendor HEX\n      The vendor ID the receiver reports",
                                 "\nArguments:\n  press CUSTOMER DATA [FLAG]\n      Press a remote key",
                                 "\nExit status: 0 done;"})
            QVERIFY2(help.out.contains(part), part);
        for (const QString& line : help.out.split('\n')) {
            QVERIFY2(line.size() <= 80, qPrintable(line));
            // No character at U+2E80 or above may appear, so nothing of the Chinese text is left
            // in the English help.
            QVERIFY2(std::ranges::none_of(line, [](QChar c) { return c.unicode() >= 0x2E80; }), qPrintable(line));
        }

        const SimRuntime::Finished bad = runtime.Run({"--vendor", "zz"}, english);
        // Bad arguments end with 2, while failures at run time such as a socket already in use end
        // with 1.
        QCOMPARE(bad.exitCode, 2);
        QCOMPARE(bad.err, QString("starbridge-sim: invalid value 'zz' for --vendor: expected 1 to 4 hex digits, e.g. 1241\n"
                                  "Try 'starbridge-sim --help' for more information.\n"));
    }

    void badArgumentsAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");  // what the message must point at
        // The rows give what the message must name: the bad option or command, or the press
        // argument it rejects. A code of 256 or a flag of 0x100 does not fit in a byte, and a
        // serving option is not allowed with press.
        QTest::newRow("unknown option") << QStringList{"--colour"} << "colour";
        QTest::newRow("unknown command") << QStringList{"serve"} << "serve";
        QTest::newRow("vendor not hex") << QStringList{"--vendor", "zz"} << "--vendor";
        QTest::newRow("vendor too long") << QStringList{"--vendor", "12345"} << "--vendor";
        QTest::newRow("product signed") << QStringList{"--product", "-1"} << "--product";
        QTest::newRow("name with capitals") << QStringList{"--name", "Bad"} << "--name";
        QTest::newRow("name with slash") << QStringList{"--name", "../x"} << "--name";
        QTest::newRow("delay not a number") << QStringList{"--reply-delay", "soon"} << "--reply-delay";
        QTest::newRow("delay negative") << QStringList{"--reply-delay", "-5"} << "--reply-delay";
        QTest::newRow("stop-after missing value") << QStringList{"--stop-after"} << "stop-after";
        QTest::newRow("empty log name") << QStringList{"--log", ""} << "--log";
        QTest::newRow("lose no writes") << QStringList{"--lose-writes", "0"} << "--lose-writes";
        QTest::newRow("wait without press") << QStringList{"--wait", "5"} << "--wait";
        QTest::newRow("press one code") << QStringList{"press", "1"} << "press";
        QTest::newRow("press four codes") << QStringList{"press", "1", "2", "3", "4"} << "press";
        QTest::newRow("press code too big") << QStringList{"press", "256", "1"} << "CUSTOMER";
        QTest::newRow("press bad hex") << QStringList{"press", "1", "0xg1"} << "DATA";
        QTest::newRow("press bad flag") << QStringList{"press", "1", "2", "0x100"} << "FLAG";
        QTest::newRow("press with serving option") << QStringList{"press", "1", "2", "--noise"} << "--noise";
    }
    void badArgumentsAreRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        SimRuntime runtime;
        const SimRuntime::Finished run = runtime.Run(arguments);
        // Every refusal uses exit 2, points to --help and uses the same language as the rest.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(named), qPrintable(run.err));
        QVERIFY(run.err.contains("--help"));
        QVERIFY2(run.err.contains("用法"), qPrintable(run.err));
        // Arguments are checked before any folder is made, so a refused run leaves no starbridge
        // folder behind.
        QVERIFY(!QFileInfo::exists(runtime.path("starbridge")));  // nothing was set up
    }
};

// Runs the tests without a GUI. The moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_GUILESS_MAIN(SimProgramTest)
#include "tst_sim_program.moc"
