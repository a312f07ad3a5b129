// Signals and the lock, which need processes: learning and a wait for a pipe that Ctrl-C ends,
// exports that a signal ends, and one program at a time on the receiver, the window or the
// command line. What ends a wait without a signal is tested in-process (the learn test).
#include <QtTest>

#include <signal.h>
#include <sys/stat.h>

#include "cli_run.h"
#include "support/open_files.h"

using namespace starbridge::clitest;

namespace {

constexpr int Done = 0;
constexpr int ReceiverInUse = 4;
constexpr int Interrupted = 130;
constexpr int PatienceMs = 20000;

constexpr const char* ProbeLine = "05 fe 00 00 00 00 01 00 (read 0..0, count 1)";

}  // namespace

class CliWaitsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<CliRig> rig_;

    bool SimGot(const QString& line) const { return rig_->simLog().contains(line); }

    // A learn command of the command line (learn or learn-power), started and waiting for the remote.
    std::unique_ptr<QProcess> StartLearning(const QStringList& arguments)
    {
        std::unique_ptr<QProcess> learning = rig_->Start(arguments);
        const int slot = arguments[0] == "learn" ? arguments[1].toInt() - 1 : 0;  // learn-power names slot 0
        const QString learn =
            QString("05 fc 00 %1 00 %1 00 00 (learn key %2)").arg(slot, 2, 16, QChar('0')).arg(slot);
        if (!QTest::qWaitFor([&] { return SimGot(learn); }, PatienceMs))
            return nullptr;
        return learning;
    }

private slots:
    void init()
    {
        rig_ = std::make_unique<CliRig>();
        QVERIFY(rig_->valid());
        QVERIFY(rig_->StartSim());  // learning waits for `starbridge-sim press`
    }

    // Ctrl-C while the remote is awaited: a clean end, and nothing written.
    void ctrlCCancelsLearning()
    {
        const QByteArray before = rig_->memory();
        std::unique_ptr<QProcess> learning = StartLearning({"learn", "3"});
        QVERIFY(learning);
        ::kill(static_cast<pid_t>(learning->processId()), SIGINT);
        const Finished cancelled = Collect(*learning);
        QCOMPARE(cancelled.exitCode, Interrupted);
        QVERIFY(cancelled.err.contains("已取消学习；接收器中没有写入任何内容。"));
        QVERIFY(cancelled.out.isEmpty());
        QVERIFY(rig_->simLog().last().contains("(learn key 2)"));
        QCOMPARE(rig_->memory(), before);
    }

    // A pipe nobody writes to: the import waits for a writer, and the first Ctrl-C ends it.
    void ctrlCEndsTheWaitForAPipe()
    {
        const QString pipe = rig_->file("codes.pipe");
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0644) == 0);
        const int commands = rig_->simLogLength();
        std::unique_ptr<QProcess> importing = rig_->Start({"import-codes", pipe});
        // Ctrl-C is caught once the program has come as far as the file.
        QVERIFY(QTest::qWaitFor([&] { return starbridge::test::HoldsOpen(importing->processId(), pipe); }, PatienceMs));
        ::kill(static_cast<pid_t>(importing->processId()), SIGINT);
        const Finished stopped = Collect(*importing);
        QCOMPARE(stopped.exitCode, Interrupted);
        QVERIFY2(stopped.err.contains("已中断：接收器中没有写入任何内容。"), qPrintable(stopped.err));
        QCOMPARE(rig_->simLogLength(), commands);
    }

    // However an export is stopped, nothing is left beside its target: Ctrl-C, SIGTERM and SIGHUP
    // stop it where it safely can, and a signal that ends the program removes the temporary file
    // on its way out.
    void stoppedExportsLeaveNoTemporaryFile_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("clean");  // ends by itself with 128 + the signal; otherwise ended by it
        QTest::newRow("SIGTERM") << int(SIGTERM) << true;
        QTest::newRow("SIGHUP") << int(SIGHUP) << true;
        QTest::newRow("SIGQUIT") << int(SIGQUIT) << false;
        QTest::newRow("Ctrl-C") << int(SIGINT) << true;
    }
    void stoppedExportsLeaveNoTemporaryFile()
    {
        QFETCH(int, signal);
        QFETCH(bool, clean);
        QVERIFY(rig_->StartSim({"--reply-delay", "5"}));  // 1134 reads: several seconds
        const QString folder = rig_->file("exports");
        QVERIFY(QDir().mkdir(folder));
        std::unique_ptr<QProcess> exporting = rig_->Start({"export-data", folder + "/modes.bin", "--yes"});
        const auto files = [&] { return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System); };
        QVERIFY(QTest::qWaitFor([&] { return files().size() == 1; }, PatienceMs));
        ::kill(static_cast<pid_t>(exporting->processId()), signal);
        QVERIFY(exporting->waitForFinished(PatienceMs));
        if (clean) {
            QCOMPARE(exporting->exitStatus(), QProcess::NormalExit);
            QCOMPARE(exporting->exitCode(), 128 + signal);
        } else {
            QCOMPARE(exporting->exitStatus(), QProcess::CrashExit);
            QCOMPARE(exporting->exitCode(), signal);
        }
        QCOMPARE(files(), QStringList());
    }

    // The window holds the receiver: the command line sends nothing and says who has it.
    void windowHoldsTheReceiver()
    {
        std::unique_ptr<QProcess> window = rig_->StartWindow(rig_->file("window.prompts"));
        // The lock is taken before the probe: once the probe is in, the window holds it.
        QVERIFY(QTest::qWaitFor([&] { return SimGot(ProbeLine); }, PatienceMs));
        QCOMPARE(window->state(), QProcess::Running);

        const Finished refused = rig_->Run({"show", "1"});
        QCOMPARE(refused.exitCode, ReceiverInUse);
        QVERIFY2(refused.err.contains("星桥助手窗口（进程 " + QString::number(window->processId()) + "）正在使用接收器。"),
                 qPrintable(refused.err));
        QVERIFY(refused.out.isEmpty());
        QCOMPARE(rig_->simLog(), QStringList{ProbeLine});  // the window's probe, and nothing of ours
        window->kill();
        window->waitForFinished();
    }

    // The command line holds the receiver while it learns: neither the window nor a second
    // command line may talk to it meanwhile.
    void commandLineHoldsTheReceiver()
    {
        std::unique_ptr<QProcess> learning = StartLearning({"learn", "3"});
        QVERIFY(learning);
        const int commands = rig_->simLogLength();

        std::unique_ptr<QProcess> window = rig_->StartWindow(rig_->file("window.prompts"));
        QVERIFY(window->waitForFinished(PatienceMs));
        QCOMPARE(window->exitCode(), ReceiverInUse);
        // The window's own message, and a line that names the program holding the receiver.
        QCOMPARE(QString::fromUtf8(ReadFile(rig_->file("window.prompts"))),
                 QString("message icon=0 text=程序已经启动，不能再次加载！ detail=starbridge-cli（进程 %1）正在使用接收器。\n")
                     .arg(learning->processId()));

        const Finished second = rig_->Run({"show", "1"});
        QCOMPARE(second.exitCode, ReceiverInUse);
        QVERIFY2(second.err.contains("starbridge-cli（进程 " + QString::number(learning->processId()) +
                                     "）正在使用接收器。"),
                 qPrintable(second.err));
        QCOMPARE(rig_->simLogLength(), commands);  // neither wrote a thing

        QCOMPARE(rig_->runtime().Run({"press", "1", "2"}).exitCode, 0);
        QCOMPARE(Collect(*learning).exitCode, Done);
        QCOMPARE(rig_->Run({"show", "1"}).exitCode, Done);  // and the lock went with it
    }
};

QTEST_GUILESS_MAIN(CliWaitsTest)
#include "tst_cli_waits.moc"
