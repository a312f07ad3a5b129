// The real program against starbridge-sim, each in its own process, in a private runtime folder.
#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "support/prompt_receiver.h"

namespace {

// Exit statuses of the program's endings: starbridge-cli's numbers for the same endings.
constexpr int ReceiverFailureExit = 1;
constexpr int ReceiverInUseExit = 4;
constexpr const char* ProbeLine = "05 fe 00 00 00 00 01 00";

QString ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString runtime_;
    QProcess sim_;

    QString SimLog() const { return dir_->filePath(QStringLiteral("sim.log")); }
    QString Prompts(const QString& who) const { return dir_->filePath(who + QStringLiteral(".prompts")); }

    QProcessEnvironment Environment(const QString& who) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
        env.insert(QStringLiteral("XDG_STATE_HOME"), dir_->filePath(QStringLiteral("state")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("STARBRIDGE_TEST_PROMPTS"), Prompts(who));
        return env;
    }

    void StartProgram(QProcess& program, const QString& who)
    {
        program.setProcessEnvironment(Environment(who));
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(STARBRIDGE_BINARY), {});
        QVERIFY(program.waitForStarted());
    }

    int ProbesSeen() const { return static_cast<int>(ReadAll(SimLog()).count(QLatin1String(ProbeLine))); }

    void StartSim(const QStringList& options)
    {
        sim_.setProcessEnvironment(Environment(QStringLiteral("sim")));
        sim_.setProcessChannelMode(QProcess::ForwardedChannels);
        starbridge::test::AnswerPromptly(sim_);
        sim_.start(QStringLiteral(SIM_BINARY), QStringList{QStringLiteral("--log"), SimLog()} + options);
        QVERIFY(sim_.waitForStarted());
        const QString socket = runtime_ + QStringLiteral("/starbridge/receivers/hid-1241-e000-default.sock");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 10000);
    }

    // Starts a copy and waits until it has probed the receiver: the lock is taken before the
    // probe, so it holds the lock then. On failure the calling test stops at its next
    // QTest::currentTestFailed() check.
    void StartFirstCopy(QProcess& program, const QString& who)
    {
        const int probesBefore = ProbesSeen();
        StartProgram(program, who);
        QTRY_COMPARE_WITH_TIMEOUT(ProbesSeen(), probesBefore + 1, 20000);
        QCOMPARE(program.state(), QProcess::Running);
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();  // a fresh runtime folder and sim log per test
        QVERIFY(dir_->isValid());
        runtime_ = dir_->filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(runtime_));
        QVERIFY(::chmod(runtime_.toLocal8Bit().constData(), 0700) == 0);
        StartSim({});
    }

    void cleanup()
    {
        if (sim_.state() == QProcess::NotRunning)
            return;
        sim_.terminate();
        if (!sim_.waitForFinished(10000)) {
            sim_.kill();
            sim_.waitForFinished();
            QFAIL("starbridge-sim did not end on SIGTERM");
        }
    }

    void probesThenRefusesASecondCopy()
    {
        QProcess first;
        StartFirstCopy(first, QStringLiteral("first"));
        if (QTest::currentTestFailed())
            return;

        // However long ago the first copy took its lock, it still holds it.
        const QString lock = runtime_ + QStringLiteral("/starbridge/instance.lock");
        QFile lockFile(lock);
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        lockFile.close();

        QProcess second;
        StartProgram(second, QStringLiteral("second"));
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), ReceiverInUseExit);
        QCOMPARE(ReadAll(Prompts(QStringLiteral("second"))), QStringLiteral("message icon=0 text=程序已经启动，不能再次加载！\n"));
        // The second copy wrote nothing: on a real receiver the first copy would have received
        // the reply to its probe.
        QCOMPARE(ReadAll(SimLog()), QString::fromLatin1(ProbeLine) + " (read 0..0, count 1)\n");

        QCOMPARE(first.state(), QProcess::Running);
        QVERIFY(ReadAll(Prompts(QStringLiteral("first"))).isEmpty());
        first.kill();
        first.waitForFinished();
    }

    void lockOfACrashedCopyIsTakenOver()
    {
        QProcess crashed;
        StartFirstCopy(crashed, QStringLiteral("crashed"));
        if (QTest::currentTestFailed())
            return;
        crashed.kill();
        QVERIFY(crashed.waitForFinished());

        QProcess next;
        StartProgram(next, QStringLiteral("next"));
        // A second copy ends before it probes: a probe means the lock was taken over.
        QTRY_COMPARE_WITH_TIMEOUT(ProbesSeen(), 2, 20000);
        QCOMPARE(next.state(), QProcess::Running);
        QVERIFY(ReadAll(Prompts(QStringLiteral("next"))).isEmpty());
        next.kill();
        next.waitForFinished();
    }

    void noReceiverEndsBeforeTheInstanceTest()
    {
        QProcess first;
        StartFirstCopy(first, QStringLiteral("first"));
        if (QTest::currentTestFailed())
            return;
        sim_.terminate();
        QVERIFY(sim_.waitForFinished());

        QProcess second;
        StartProgram(second, QStringLiteral("second"));
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), ReceiverFailureExit);
        // A failed discovery: the error icon, and no single-instance message.
        QCOMPARE(ReadAll(Prompts(QStringLiteral("second"))), QStringLiteral("message icon=3 text=控制器未连接！\n"));
        first.kill();
        first.waitForFinished();
    }

    void silentReceiverEndsWithoutIcon()
    {
        sim_.terminate();
        QVERIFY(sim_.waitForFinished());
        StartSim({QStringLiteral("--reply-delay"), QStringLiteral("200")});

        QProcess program;
        StartProgram(program, QStringLiteral("silent"));
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), ReceiverFailureExit);
        QCOMPARE(ReadAll(Prompts(QStringLiteral("silent"))), QStringLiteral("message icon=0 text=控制器未连接！\n"));
        // The ending unwound to main(): the lock the copy had taken before its probe is gone.
        QVERIFY(!QFile::exists(runtime_ + QStringLiteral("/starbridge/instance.lock")));
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
