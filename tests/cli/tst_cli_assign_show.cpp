// assign, show and the transfers run in-process against the emulated receiver: what they say,
// what the receiver then holds, and the questions that guard a file or the receiver.
#include <QtTest>

#include <QRandomGenerator>

#include "in_process.h"
#include "language/language.h"

using namespace starbridge;
using namespace starbridge::clitest;
using text::Language;
using Finished = InProcessRig::Finished;

namespace {

// The exit statuses these tests expect: done, bad usage, and not done when a question gets no yes.
constexpr int Done = 0;
constexpr int BadUsage = 2;
constexpr int NotDone = 5;

QByteArray Random(int size, quint32 seed)
{
    // Seeded, so every run fills memory with the same bytes and a failure repeats.
    QRandomGenerator random(seed);
    QByteArray bytes(size, 0);
    for (char& b : bytes)
        b = static_cast<char>(random.bounded(256));
    return bytes;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Empty lines are dropped, so the final newline adds no empty last element.
QStringList Lines(const QString& text) { return text.split('\n', Qt::SkipEmptyParts); }

}  // namespace

class CliAssignShowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<InProcessRig> rig_;

private slots:
    void init()
    {
        rig_ = std::make_unique<InProcessRig>();  // a new receiver for each test
        QVERIFY(rig_->valid());
    }

    void assignSaysWhatShowPrints_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // What show prints can differ from what was typed: a key letter in lower case, a dialog
        // item under its own name, a run command in lower case.
        QTest::newRow("upper-case key") << "键盘:Ctl+A" << "键盘:Ctl+a";
        QTest::newRow("dialog's item name") << "MCE媒体中心：电视" << "MCE媒体中心：我的电视";
        QTest::newRow("run command") << "命令:Notepad" << "命令:notepad";
        QTest::newRow("as shown") << "多媒体：下一首" << "多媒体：下一首";
    }

    // The confirmation names the function as the key now shows it, not as it was typed.
    void assignSaysWhatShowPrints()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        const Finished assigned = rig_->Run({"assign", "5", "--modes", "2,4", typed});
        QCOMPARE(assigned.exitCode, Done);
        QCOMPARE(assigned.out, "键5在模式2、模式4中已设定为：" + shown + "\n");
        QVERIFY(assigned.err.isEmpty());
        // Element 0 is the heading. In a live show column m + 1 holds mode m, so columns 3 and 5
        // are modes 2 and 4.
        const QStringList row = Lines(rig_->Run({"show", "5"}).out)[1].split('\t');
        QCOMPARE(row[3], shown);
        QCOMPARE(row[5], shown);
    }

    // A mode-switch key switches in every mode while its mark in mode 1 stays.
    void assignToAModeSwitchKeySaysSo()
    {
        // Key 7 switches from each mode to the next, and from mode 8 back to mode 1.
        QCOMPARE(rig_->Run({"mode-switch", "7", "2", "3", "4", "5", "6", "7", "8", "1"}).exitCode, Done);
        // The mode-2 assignment succeeds with a warning, and show still gives the switch from mode
        // 2 to mode 3 in that column.
        const Finished hidden = rig_->Run({"assign", "7", "--modes", "2", "鼠标: 左键"});
        QCOMPARE(hidden.exitCode, Done);
        QVERIFY2(hidden.err.contains("键7是模式切换键") && hidden.err.contains("不会起作用"), qPrintable(hidden.err));
        QCOMPARE(Lines(rig_->Run({"show", "7"}).out)[1].split('\t')[3], QString("从模式2到模式3"));

        // Assigning in mode 1 removes the switch. The left button stored earlier in mode 2 then
        // shows beside the right button in mode 1.
        const Finished replacing = rig_->Run({"assign", "7", "--modes", "1", "鼠标: 右键"});
        QCOMPARE(replacing.exitCode, Done);
        QVERIFY2(replacing.err.contains("键7不再是模式切换键"), qPrintable(replacing.err));
        QCOMPARE(Lines(rig_->Run({"show", "7"}).out)[1].split('\t').mid(2, 2), (QStringList{"鼠标: 右键", "鼠标: 左键"}));
    }

    // What show prints can be given back to assign, and the key then shows the same.
    void showFeedsAssign()
    {
        QCOMPARE(rig_->Run({"assign", "9", "--modes", "4", "多媒体：资源管理器"}).exitCode, Done);
        QCOMPARE(rig_->Run({"assign", "9", "--modes", "5", "启动/停止 控制器"}).exitCode, Done);
        const QStringList shown = Lines(rig_->Run({"show", "9"}).out)[1].split('\t');
        // Copies each defined mode's text from key 9 to the same mode of key 10; 未定义 marks a mode
        // with nothing set.
        for (int m = 1; m <= 8; ++m)
            if (shown[m + 1] != "未定义")
                QCOMPARE(rig_->Run({"assign", "10", "--modes", QString::number(m), shown[m + 1]}).exitCode, Done);
        // The mode columns, from 2 on, must then match.
        QCOMPARE(Lines(rig_->Run({"show", "10"}).out)[1].split('\t').mid(2), shown.mid(2));
    }

    void transfersCopyClearAndRestore()
    {
        // Seed 7 gives the same 8192 bytes every run, and Serve loads them into a new receiver.
        QByteArray memory = Random(8192, 7);
        rig_->Serve(memory);
        const QString codes = rig_->file("codes.bin"), mode = rig_->file("mode3.bin"), all = rig_->file("all.bin");
        QCOMPARE(rig_->Run({"export-codes", codes}).out, QString("遥控器码导出成功！\n"));
        QCOMPARE(rig_->Run({"export-data", "--mode", "3", mode}).out, QString("控制器数据导出成功!\n"));
        QCOMPARE(rig_->Run({"export-data", all}).out, QString("控制器数据导出成功!\n"));
        // The codes file is 128 bytes: the first 64 of memory and the 64 from 8001.
        QCOMPARE(ReadFile(codes), memory.mid(0, 64) + memory.mid(8001, 64));
        // Mode 3 is m = 2. Its entries start at 64 + 2 * 128 = 320 and its slots at 1088 + 2 * 832
        // = 2752, so the file has 128 + 832 = 960 bytes.
        QCOMPARE(ReadFile(mode), memory.mid(64 + 256, 128) + memory.mid(1088 + 2 * 832, 832));
        QCOMPARE(ReadFile(all), memory.mid(64, 7938));

        QCOMPARE(rig_->Run({"clear-codes", "--yes"}).out, QString("所有按键设定已清空！\n"));
        QCOMPARE(rig_->Run({"clear-data", "--mode", "3", "--yes"}).out, QString("数据清除成功!\n"));
        // Clearing sets the codes at 8001 to 0xFF, while mode 3's slots become 0.
        QCOMPARE(rig_->memory().mid(8001, 64), QByteArray(64, char(0xFF)));
        QCOMPARE(rig_->memory().mid(1088 + 2 * 832, 832), QByteArray(832, 0));
        QCOMPARE(rig_->Run({"import-codes", codes, "--verify"}).out,
                 QString("遥控器码导入成功!\n校验通过：接收器中的 128 个字节与文件相同。\n"));
        QCOMPARE(rig_->Run({"import-data", "--mode", "3", mode}).exitCode, Done);
        // Importing both files brings back every byte of the random memory.
        QCOMPARE(rig_->memory(), memory);

        // With no mode, clear-data sets all 7936 bytes from 64 to 0xFF.
        QCOMPARE(rig_->Run({"clear-data", "-y"}).exitCode, Done);
        QCOMPARE(rig_->memory().mid(64, 7936), QByteArray(7936, char(0xFF)));
        const Finished verified = rig_->Run({"import-data", all, "--verify"});
        QCOMPARE(verified.exitCode, Done);
        QCOMPARE(Lines(verified.out).last(), QString("校验通过：接收器中的 7936 个字节与文件相同。"));
        QCOMPARE(rig_->memory(), memory);
    }

    // Nothing is cleared or overwritten without a yes; off a terminal the answer comes from input.
    void questionsWantYes()
    {
        const QString codes = rig_->file("codes.bin");
        QVERIFY(WriteFile(codes, "old"));
        // The number of commands sent so far; the refusals below must add none.
        const int commands = rig_->simLogLength();
        const Finished kept = rig_->Run({"export-codes", codes}, "n\n");
        QCOMPARE(kept.exitCode, NotDone);
        QVERIFY(kept.err.contains("是否覆盖原文件？"));
        QCOMPARE(ReadFile(codes), QByteArray("old"));
        // Input is empty, so the question reads end of file and the command stops. The message
        // points at --yes.
        const Finished noAnswer = rig_->Run({"clear-data"});
        QCOMPARE(noAnswer.exitCode, NotDone);
        QVERIFY(noAnswer.err.contains("是否清除所选功能设定？"));
        QVERIFY(noAnswer.err.contains("--yes"));
        QCOMPARE(rig_->simLogLength(), commands);

        // A link that leads nowhere is a file that is there: exporting to it would create the
        // file it names.
        const QString named = rig_->file("named.bin"), dangling = rig_->file("dangling.bin");
        // dangling now points at named, which does not exist.
        QVERIFY(QFile::link(named, dangling));
        const Finished notAsked = rig_->Run({"export-data", dangling});
        QCOMPARE(notAsked.exitCode, NotDone);
        QVERIFY2(notAsked.err.contains("是否覆盖原文件？"), qPrintable(notAsked.err));
        // The export was refused, and named was not created through the link.
        QVERIFY(!QFile::exists(named));

        QCOMPARE(rig_->Run({"export-codes", codes}, "y\n").exitCode, Done);
        QCOMPARE(ReadFile(codes).size(), 128);
        // A yes typed in Chinese is accepted too.
        QCOMPARE(rig_->Run({"clear-codes"}, "是\n").exitCode, Done);
    }

    void showFileKinds_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("bytes");  // offset, value pairs over 0xFF
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("lines");
        // In a settings file, key k's customer code is byte k - 1 and its data code is byte 63 +
        // k. So bytes 0 and 64 give key 1 the codes 0 and 22, and key 2 keeps 0xFF.
        QTest::newRow("settings") << 128 << QList<int>{0, 0, 64, 22} << QStringList{"1", "2"}
                                  << QStringList{"键\t红外码", "1\t客户码0，数据码22", "2\t未定义"};
        // A mode file starts with its entries. Key 2's entry at offset 2 holds 0x15 and 0x04, the
        // kind and code of Ctl+Alt+a.
        QTest::newRow("one mode") << 960 << QList<int>{2, 0x15, 3, 0x04} << QStringList{"2", "--mode", "3"}
                                  << QStringList{"键\t模式3", "2\t键盘:Ctl+Alt+a"};
        // Key 3 plays the next track in mode 4; key 4 is a mode switch, its targets in mode 1's text.
        QTest::newRow("all modes") << 7938
                                   << QList<int>{3 * 128 + 4, 0x38, 3 * 128 + 5, 0xB5, 6, 0x50, 7, 0,
                                                 1024 + 39, 1, 1024 + 40, 0}
                                   << QStringList{"3", "4"}
                                   << QStringList{"键\t模式1\t模式2\t模式3\t模式4\t模式5\t模式6\t模式7\t模式8",
                                                  "3\t未定义\t未定义\t未定义\t多媒体：下一首\t未定义\t未定义\t未定义\t未定义",
                                                  "4\t从模式1到模式2\t从模式2到模式1\t从模式3到未设定\t从模式4到未设定"
                                                  "\t从模式5到未设定\t从模式6到未设定\t从模式7到未设定\t从模式8到未设定"};
    }

    // A backup read offline: no receiver is asked anything.
    void showFileKinds()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, bytes);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, lines);
        // Every byte not listed stays 0xFF. The three kinds of file differ here only in size: 128,
        // 960 and 7938 bytes.
        QByteArray contents(size, char(0xFF));
        // The all-modes file starts at memory address 64. Key 3's entry in mode 4 is at 3 * 128 +
        // 4, and key 4's in mode 1 is at 6. Key 4's slot in mode 1 is at 1024 + 39; its targets 1
        // and 0 show as modes 2 and 1, and each 0xFF shows as unset.
        for (int i = 0; i + 1 < bytes.size(); i += 2)
            contents[bytes[i]] = static_cast<char>(bytes[i + 1]);
        const QString path = rig_->file("backup.bin");
        QVERIFY(WriteFile(path, contents));
        const Finished shown = rig_->Run(QStringList{"show", path} + arguments);
        QCOMPARE(shown.exitCode, Done);
        QCOMPARE(Lines(shown.out), lines);
        // The file is read offline, and not one command reached the receiver.
        QVERIFY(rig_->simLog().isEmpty());
    }

    // Function texts in English: listed and suggested while the program speaks English, taken
    // while it speaks Chinese, and confirmed in the program's language.
    void functionsInEnglish()
    {
        language::UseLanguage(Language::English);
        const Finished listed = rig_->Run({"functions", "Media: Volume"});
        // The language goes back to Chinese before any check: a failing QCOMPARE returns at once
        // and would leave later tests in English.
        language::UseLanguage(Language::Chinese);
        QCOMPARE(Lines(listed.out), (QStringList{"Media: Volume up", "Media: Volume down"}));

        const Finished mistyped = rig_->Run({"assign", "5", "--modes", "1", "Keyboard: Ctrl+a"});
        QCOMPARE(mistyped.exitCode, BadUsage);
        // The suggestion is the English text with Ctl, even though the program now speaks Chinese.
        QVERIFY2(Lines(mistyped.err).contains("  Keyboard: Ctl+a"), qPrintable(mistyped.err));

        const Finished assigned = rig_->Run({"assign", "5", "--modes", "1", "Keyboard: Ctl+Shift+F5"});
        QCOMPARE(assigned.exitCode, Done);
        // The confirmation is in Chinese and names the function by its Chinese text.
        QCOMPARE(assigned.out, QString("键5在模式1中已设定为：键盘:Ctl+Shift+F5\n"));
    }
};

// Guiless: a core application is enough for these tests.
QTEST_GUILESS_MAIN(CliAssignShowTest)
#include "tst_cli_assign_show.moc"
