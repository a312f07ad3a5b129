// The words of each ending, as the window and the command-line program show them.
#include <QtTest>

#include "messages/ending_messages.h"

using namespace starbridge;
using link::EndReason;

class EndingMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void wording_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("advice");
        const QString missing = QStringLiteral("控制器未连接！");
        QTest::newRow("not found") << int(EndReason::ReceiverNotFound) << QString() << missing << false;
        QTest::newRow("no access") << int(EndReason::ReceiverNoAccess) << "/dev/hidraw3" << missing << true;
        QTest::newRow("silent") << int(EndReason::ReceiverSilent) << "/dev/hidraw3" << missing << false;
        QTest::newRow("second copy") << int(EndReason::SecondCopy) << QString()
                                     << QStringLiteral("程序已经启动，不能再次加载！") << false;
    }

    void wording()
    {
        QFETCH(int, reason);
        QFETCH(QString, path);
        QFETCH(QString, text);
        QFETCH(bool, advice);
        const messages::EndingMessage message =
            messages::WordEnding({EndReason(reason), path.toStdString(), std::nullopt, std::nullopt});
        QCOMPARE(QString::fromStdString(message.text), text);
        QCOMPARE(!message.advice.empty(), advice);
        if (advice) {
            // The advice names the node and the rule that opens it to the user.
            const QString words = QString::fromStdString(message.advice);
            QVERIFY(words.contains(path));
            QVERIFY(words.contains(QStringLiteral("70-starbridge.rules")));
        }
    }

    // No private folder for the lock: the advice names the folder (escaped: it comes from the
    // environment) or says there is no runtime folder, and how to put either right.
    void lockFolderAdvice_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("no runtime folder") << QString() << QStringList{"没有可用的运行目录", "XDG_RUNTIME_DIR"};
        QTest::newRow("folder not private") << "/tmp/x\x1b[2K/starbridge"
                                            << QStringList{"“/tmp/x\\u001b[2K/starbridge”", "chmod 700", "XDG_RUNTIME_DIR"};
    }
    void lockFolderAdvice()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, said);
        const messages::EndingMessage message =
            messages::WordEnding({EndReason::NoPrivateFolder, folder.toStdString(), std::nullopt, std::nullopt});
        QCOMPARE(message.text, std::string(messages::NoLockFolderText));
        for (const QString& words : said)
            QVERIFY2(QString::fromStdString(message.advice).contains(words), message.advice.c_str());
        QVERIFY(!QString::fromStdString(message.advice).contains(QChar(0x1b)));
    }

    // A second window is refused with the message alone; the command-line program is named,
    // since the user may not know it runs.
    void secondCopyNamesTheCommandLine()
    {
        const auto worded = [](const char* program) {
            return messages::WordEnding({EndReason::SecondCopy, {}, std::nullopt, link::LockHolder{program, 77}});
        };
        QCOMPARE(QString::fromStdString(worded("starbridge").text), QStringLiteral("程序已经启动，不能再次加载！"));
        QVERIFY(worded("starbridge").advice.empty());
        QCOMPARE(QString::fromStdString(worded("starbridge-cli").text), QStringLiteral("程序已经启动，不能再次加载！"));
        QCOMPARE(QString::fromStdString(worded("starbridge-cli").advice),
                 QStringLiteral("starbridge-cli（进程 77）正在使用接收器。"));
    }

    void holderIsNamed()
    {
        QCOMPARE(QString::fromStdString(messages::ReceiverHolderText("starbridge", 1234)),
                 QStringLiteral("星桥助手窗口（进程 1234）正在使用接收器。"));
        QCOMPARE(QString::fromStdString(messages::ReceiverHolderText("starbridge-cli", 77)),
                 QStringLiteral("starbridge-cli（进程 77）正在使用接收器。"));
        QVERIFY(messages::ReceiverHolderText("other", 1).empty());
    }
};

QTEST_APPLESS_MAIN(EndingMessagesTest)
#include "tst_ending_messages.moc"
