// learn and learn-power run in-process against the emulated receiver: the remote's key that ends
// the wait, a code that is refused or carries none, and --timeout. Ctrl-C and the lock during a
// wait need a process and stay in the waits test.
#include <QtTest>

#include "in_process.h"
#include "protocol/requests.h"

using namespace starbridge;
using namespace starbridge::clitest;

namespace {

constexpr int Done = 0;
constexpr int NotDone = 5;

// A learned code of key `key` (1 for the first), as the memory keeps it: customer and data apart.
QByteArray CodeOf(const QByteArray& memory, int key) { return memory.mid(key - 1, 1) + memory.mid(8000 + key, 1); }

QString LearnCommand(int slot)
{
    Report command{};
    request::LearnCode(command, static_cast<KeyIndex>(slot));
    return QString::fromStdString(request::Hex(command));
}

}  // namespace

class CliLearnTest : public QObject {
    Q_OBJECT

private slots:
    void pressEndsTheWait()
    {
        InProcessRig rig;
        rig.receiver().port().setNextPress({0x20, 0x07});
        const InProcessRig::Finished learned = rig.Run({"learn", "3"});
        QCOMPARE(learned.exitCode, Done);
        QCOMPARE(learned.out, QString("按键3成功：客户码32，数据码7\n"));
        QCOMPARE(learned.err, QString("请按遥控器按键......\n正在查找按键是否重定义......\n"));
        QCOMPARE(CodeOf(rig.memory(), 3), QByteArray("\x20\x07", 2));

        // The same code for another key is refused, and that key is left alone.
        rig.receiver().port().setNextPress({0x20, 0x07});
        const InProcessRig::Finished refused = rig.Run({"learn", "4"});
        QCOMPARE(refused.exitCode, NotDone);
        QVERIFY2(refused.err.contains("此按键码已被使用！"), qPrintable(refused.err));
        QCOMPARE(CodeOf(rig.memory(), 4), QByteArray("\xff\xff", 2));
    }

    void answerWithoutCodeStoresNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("kept");
        QTest::newRow("learn") << QStringList{"learn", "3"} << "键3没有改动";
        QTest::newRow("learn-power") << QStringList{"learn-power"} << "开机键没有改动";
    }

    // A learn answered with 255/255 carries no code; storing it would clear what was learned.
    void answerWithoutCodeStoresNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, kept);
        InProcessRig rig;
        rig.receiver().port().setNextPress({0x20, 0x07});
        QCOMPARE(rig.Run(arguments).exitCode, Done);
        const QByteArray learned = rig.memory();

        rig.receiver().port().setNextPress({0xFF, 0xFF});
        const InProcessRig::Finished none = rig.Run(arguments);
        QCOMPARE(none.exitCode, NotDone);
        QVERIFY2(none.err.contains("接收器没有收到遥控器的码") && none.err.contains(kept), qPrintable(none.err));
        QVERIFY(none.out.isEmpty());
        QCOMPARE(rig.memory(), learned);
    }

    // No key comes: --timeout gives the wait up, and nothing is written.
    void timeoutEndsLearning()
    {
        InProcessRig rig;
        rig.receiver().setRemoteSilent(true);
        const QByteArray before = rig.memory();
        const InProcessRig::Finished timedOut = rig.Run({"learn-power", "--timeout", "0.3"});
        QCOMPARE(timedOut.exitCode, NotDone);
        QVERIFY2(timedOut.err.contains("在 0.3 秒内没有收到遥控器按键"), qPrintable(timedOut.err));
        QCOMPARE(rig.simLog().last(), LearnCommand(0));
        QCOMPARE(rig.memory(), before);
    }
};

QTEST_GUILESS_MAIN(CliLearnTest)
#include "tst_cli_learn.moc"
