// How the commands that write end, run in-process against the emulated receiver: stopped in their
// reads, their writes or their read-back, waiting on a pipe, or given a file that names nothing.
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <sys/stat.h>
#include <thread>

#include "in_process.h"
#include "language/language.h"
#include "support/open_files.h"

using namespace starbridge;
using namespace starbridge::clitest;

class CliEndingsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;

    QString File(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder_.filePath(name);
        return WriteFile(path, bytes) ? path : QString();
    }

private slots:
    void stoppedCommandsSayWhatTheyLeft_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<int>("stopAt");  // the command before which the signal comes
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("said");
        const QString codes = File("codes.bin", QByteArray(128, 3));
        const QString json = File("apply.json", R"({"keys": [{"key": 2, "modes": [{"mode": 1, "function": "键盘:a"}]},
                                                              {"key": 3, "code": {"customer": 9, "data": 9}}]})");
        // An erased receiver: --only-changes reads 2 blocks of codes (10 commands in all), apply
        // reads its codes and every function byte first. A signal before command N is seen
        // after it: the import has sent N + 1 writes.
        QTest::newRow("--only-changes in its reads") << QStringList{"import-codes", codes, "--only-changes"} << 5 << SIGINT
                                                     << "已中断：接收器中没有写入任何内容。";
        QTest::newRow("apply in its reads") << QStringList{"apply", json} << 30 << SIGTERM
                                            << "已中断：接收器中没有写入任何内容。";
        QTest::newRow("import in its writes") << QStringList{"import-codes", codes} << 40 << SIGHUP
                                              << "已中断：接收器只写入了一部分（128 个写入命令中发送了 41 个）。"
                                                 "再次运行同一条命令即可写完；加 --only-changes 只发送还不同的部分。";
        QTest::newRow("--verify in its read-back") << QStringList{"import-codes", codes, "--verify"} << 130 << SIGINT
                                                   << "已中断：全部写入命令都已发送，但校验没有完成，不知道接收器是否都保存了。";
        QTest::newRow("a silent receiver in apply's writes") << QStringList{"apply", json} << -1 << 0
                                                             << "接收器只写入了一部分（3 个写入命令中发送了 1 个）。"
                                                                "再次运行同一条命令即可只写入其余的不同之处。";
    }

    void stoppedCommandsSayWhatTheyLeft()
    {
        QFETCH(QStringList, command);
        QFETCH(int, stopAt);
        QFETCH(int, signal);
        QFETCH(QString, said);
        EmulatedReceiver receiver;
        if (signal == 0) {
            // Silent after the reads and one write: apply's reads are all that precede it.
            EmulatedReceiver probe;
            RunCli(probe, command);
            receiver.port().fallSilentAfter(static_cast<int>(probe.port().sent().size()) - probe.writesSent() + 1);
        } else {
            receiver.setBeforeCommand([stopAt, signal](int sent) {
                if (sent == stopAt)
                    std::raise(signal);
            });
        }
        const QByteArray before = MemoryOf(receiver);
        const Ran ran = RunCli(receiver, command);
        QCOMPARE(ran.status, signal == 0 ? 1 : 128 + signal);
        QVERIFY2(ran.err.contains(said), qPrintable(ran.err));
        QVERIFY(!ran.out.contains("校验通过"));
        if (said.contains("没有写入任何内容"))
            QCOMPARE(MemoryOf(receiver), before);
    }

    // A pipe nobody writes to is waited for until the first Ctrl-C.
    void applyOfAPipeWithNoWriterStopsAtCtrlC()
    {
        const QString pipe = folder_.filePath("config.json");
        QCOMPARE(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
        EmulatedReceiver receiver;
        // Ctrl-C once the command waits on the pipe.
        std::thread ctrlC([&pipe] {
            QDeadlineTimer patience(20000);
            while (!test::HoldsOpen(::getpid(), pipe) && !patience.hasExpired())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ::kill(::getpid(), SIGINT);
        });
        const Ran ran = RunCli(receiver, {"apply", pipe});
        ctrlC.join();
        QCOMPARE(ran.status, 130);
        QVERIFY2(ran.err.contains("已中断：接收器中没有写入任何内容。"), qPrintable(ran.err));
        QVERIFY(receiver.port().sent().empty());
    }

    void applyOfNothing_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("{}") << QByteArray("{}");
        QTest::newRow("no keys") << QByteArray(R"({"keys": [], "source": "receiver"})");
        QTest::newRow("keys that name nothing") << QByteArray(R"({"keys": [{"key": 4}, {"key": 5, "modes": []}]})");
    }

    // A file that names nothing says so, and the receiver is not looked for.
    void applyOfNothing()
    {
        QFETCH(QByteArray, json);
        EmulatedReceiver receiver;
        const Ran ran = RunCli(receiver, {"apply", File("nothing.json", json)});
        QCOMPARE(ran.status, 0);
        QVERIFY2(ran.err.contains("没有什么要应用的"), qPrintable(ran.err));
        QVERIFY(!ran.err.contains("接收器已与文件相同"));
        QVERIFY(receiver.port().sent().empty());
    }

    // Names are used as given, whatever their bytes.
    void applyOfANameThatIsNotUtf8()
    {
        const QByteArray name = folder_.filePath("x").toLocal8Bit() + "\377\376.json";
        const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(descriptor >= 0);
        const QByteArray json = R"({"keys": [{"key": 2, "modes": [{"mode": 1, "function": "键盘:a"}]}]})";
        QCOMPARE(::write(descriptor, json.constData(), static_cast<std::size_t>(json.size())), json.size());
        ::close(descriptor);
        EmulatedReceiver receiver;
        const Ran ran = RunCliBytes(receiver, std::vector<std::string>{"apply", name.toStdString()});
        ::unlink(name.constData());
        QCOMPARE(ran.status, 0);
        QCOMPARE(ran.out, QString("键2 模式1：未定义 → 键盘:a\n"));
    }

    // Refused with the words of the command that would store it, every one of them listed.
    void applyRefusesAsAssignAndModeSwitchDo_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("fileAlone");  // no receiver shows it: refused before the receiver is read
        QTest::addColumn<QString>("said");
        QTest::newRow("tab") << "命令:a\tb" << true << "键3 模式2：运行命令中的“制表符（Tab）”没有对应的按键";
        QTest::newRow("Chinese") << "命令:记事本" << true << "运行命令中的“记”“事”“本”没有对应的按键";
        QTest::newRow("accent") << "命令:café" << true << "运行命令中的“é”没有对应的按键";
        QTest::newRow("NUL") << QString("命令:a") + QChar(0) << true << "运行命令中的“U+0000”没有对应的按键";
        QTest::newRow("lone surrogate") << QString("命令:a") + QChar(0xD800) << true << "功能文字不是 UTF-8 编码";
        QTest::newRow("target 200") << "从模式2到模式200" << false << "键3 模式2：模式2的目标模式“200”不对：应为 1 至 8";
        QTest::newRow("target not set") << "从模式2到未设定" << false << "键3 模式2：模式2的目标模式“未设定”不对：应为 1 至 8";
        QTest::newRow("empty") << "命令:" << false << "字符串长度超限！运行命令应为 1 至 13 个字符，这里是 0 个";
        QTest::newRow("fourteen") << "命令:abcdefghijklmn" << false << "这里是 14 个";
    }

    void applyRefusesAsAssignAndModeSwitchDo()
    {
        QFETCH(QString, function);
        QFETCH(bool, fileAlone);
        QFETCH(QString, said);
        const QJsonObject key{{"key", 3}, {"modes", QJsonArray{QJsonObject{{"mode", 2}, {"function", function}}}}};
        const QByteArray json = QJsonDocument(QJsonObject{{"keys", QJsonArray{key}}}).toJson();
        EmulatedReceiver receiver;
        const Ran ran = RunCli(receiver, {"apply", File("refused.json", json)});
        QCOMPARE(ran.status, 2);
        QVERIFY2(ran.err.contains(said), qPrintable(ran.err));
        QCOMPARE(receiver.writesSent(), 0);
        // Shown by no receiver: the receiver is not even read. Else only that key and mode is.
        QCOMPARE(receiver.port().sent().empty(), fileAlone);
        QVERIFY(receiver.port().sent().size() < 20);
    }

    // Learning refuses a code another key holds: so does apply, after reading the codes.
    void applyRefusesACodeAnotherKeyHolds()
    {
        EmulatedReceiver receiver;
        receiver.port().receiver().memory()[7] = 1;
        receiver.port().receiver().memory()[8001 + 7] = 2;
        const QByteArray json = R"({"keys": [{"key": 3, "code": {"customer": 1, "data": 2}}]})";
        const Ran ran = RunCli(receiver, {"apply", File("code.json", json)});
        QCOMPARE(ran.status, 2);
        QVERIFY2(ran.err.contains("键3 红外码：客户码1，数据码2已经属于键8：此按键码已被使用！"), qPrintable(ran.err));
        QCOMPARE(receiver.writesSent(), 0);
    }

    // A file longer than any backup is called that.
    void diffOfSomethingLongerThanABackup()
    {
        EmulatedReceiver receiver;
        const Ran ran = RunCli(receiver, {"diff", "/dev/zero"});
        QCOMPARE(ran.status, 3);
        QVERIFY2(ran.err.contains("比任何备份文件都长"), qPrintable(ran.err));
    }

    // What a stopped write left, in the language in use; exactly the same Chinese as ever.
    void stoppedWriteEnding_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("said");
        QTest::newRow("Chinese") << false
                                 << "控制器未连接！\n接收器只写入了一部分（128 个写入命令中发送了 1 个）。"
                                    "再次运行同一条命令即可写完；加 --only-changes 只发送还不同的部分。\n";
        QTest::newRow("English") << true
                                 << "Receiver not connected!\nThe receiver was only partly written (1 of 128 write "
                                    "commands sent). Run the same command again to finish; add --only-changes to send "
                                    "only what still differs.\n";
    }

    void stoppedWriteEnding()
    {
        QFETCH(bool, english);
        QFETCH(QString, said);
        const QString codes = File("spoken.bin", QByteArray(128, 3));
        const QStringList command{"import-codes", codes};
        // Silent after the reads and one write.
        EmulatedReceiver probe;
        RunCli(probe, command);
        EmulatedReceiver receiver;
        receiver.port().fallSilentAfter(static_cast<int>(probe.port().sent().size()) - probe.writesSent() + 1);

        language::UseLanguage(english ? text::Language::English : text::Language::Chinese);
        const Ran ran = RunCli(receiver, command);
        language::UseLanguage(text::Language::Chinese);
        QCOMPARE(ran.status, 1);
        QVERIFY2(ran.err.endsWith(said), qPrintable(ran.err));
    }
};

QTEST_GUILESS_MAIN(CliEndingsTest)
#include "tst_cli_endings.moc"
