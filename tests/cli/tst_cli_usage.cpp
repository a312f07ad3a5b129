// What starbridge-cli says to a command line it cannot carry out, and that it then sends nothing.
#include <QtTest>

#include <algorithm>

#include "cli_run.h"

using namespace starbridge::clitest;

namespace {

// The exit status expected when the command line itself is refused (BadUsage), and the one
// expected when a file cannot be opened, created or written, or does not fit the command
// (FileFailed).
constexpr int BadUsage = 2;
constexpr int FileFailed = 3;

// The child on a desktop whose language is English.
void InEnglish(QProcess& cli) { cli.setProcessEnvironment(starbridge::simtest::InEnglish(cli.processEnvironment())); }

}  // namespace

// Runs starbridge-cli as a child against a simulated receiver. It checks the exit status and the
// messages for each refusal. It also checks that nothing reached the simulator or changed its
// memory.
class CliUsageTest : public QObject {
    Q_OBJECT

private:
    // One rig serves every test function. The simulator and the files from initTestCase outlive
    // each row, so later checks compare against snapshots taken just before a run rather than
    // against an empty log.
    CliRig rig_;

private slots:
    // Started once for the whole class. The three files differ only in length, filled with 0xFF,
    // because only their size is meant to be wrong: 127 bytes for the too-short settings row, 7938
    // for the all-modes file, and 100 for a size of no known kind.
    void initTestCase()
    {
        QVERIFY(rig_.valid());
        QVERIFY(rig_.StartSim());
        QVERIFY(WriteFile(rig_.file("short.bin"), QByteArray(127, char(0xFF))));
        QVERIFY(WriteFile(rig_.file("all.bin"), QByteArray(7938, char(0xFF))));
        QVERIFY(WriteFile(rig_.file("odd.bin"), QByteArray(100, char(0xFF))));
    }

    // Each row gives the arguments, the exit status expected, and the fragments that must all
    // appear somewhere on standard error. The children run without InEnglish, so the expected
    // wording is the Chinese one.
    void refused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("said");  // each on standard error

        const QString shortFile = rig_.file("short.bin");
        const QString allFile = rig_.file("all.bin");
        const QString oddFile = rig_.file("odd.bin");
        // Neither path is ever created. The folder chain under "nowhere" does not exist either, so
        // an export there cannot even create its file.
        const QString missing = rig_.file("missing.bin");
        const QString nowhere = rig_.file("no/such/folder/codes.bin");

        QTest::newRow("no command") << QStringList{} << BadUsage << QStringList{"缺少命令", "--help"};
        QTest::newRow("unknown command") << QStringList{"backup"} << BadUsage << QStringList{"没有命令“backup”"};
        QTest::newRow("option first") << QStringList{"--json", "show"} << BadUsage << QStringList{"“--json”不是命令"};
        QTest::newRow("unknown option") << QStringList{"show", "--colour"} << BadUsage
                                        << QStringList{"没有选项“--colour”", "help show"};
        QTest::newRow("option of another command") << QStringList{"show", "--yes"} << BadUsage
                                                   << QStringList{"命令 show 没有选项 --yes"};
        // The option is given once as a separate value and once in the "--mode=2" form. Both
        // spellings must count as the same option for the repeat to be caught.
        QTest::newRow("option twice") << QStringList{"export-data", "--mode", "1", "--mode=2", "x.bin"} << BadUsage
                                      << QStringList{"--mode 写了不止一次"};
        QTest::newRow("value missing") << QStringList{"learn", "5", "--timeout"} << BadUsage
                                       << QStringList{"--timeout 需要一个值 SECONDS"};
        QTest::newRow("operand too many") << QStringList{"clear-codes", "all"} << BadUsage << QStringList{"不带参数"};
        QTest::newRow("operand missing") << QStringList{"export-codes"} << BadUsage
                                         << QStringList{"缺少参数", "export-codes FILE"};
        QTest::newRow("key 0") << QStringList{"show", "0"} << BadUsage << QStringList{"按键编号“0”不对：应为 1 至 64"};
        QTest::newRow("key 65") << QStringList{"learn", "65"} << BadUsage << QStringList{"按键编号“65”不对"};
        QTest::newRow("key not a number") << QStringList{"show", "codes.bin", "five"} << BadUsage
                                          << QStringList{"“five”不是按键编号"};
        QTest::newRow("mode 9") << QStringList{"clear-data", "--mode", "9", "--yes"} << BadUsage
                                << QStringList{"模式“9”不对：应为 1 至 8"};
        QTest::newRow("mode list") << QStringList{"assign", "5", "--modes", "1,9", "鼠标: 左键"} << BadUsage
                                   << QStringList{"模式列表“1,9”不对"};
        QTest::newRow("modes missing") << QStringList{"assign", "5", "鼠标: 左键"} << BadUsage
                                       << QStringList{"缺少 --modes"};
        // The expected suggestion "键盘:Ctl+a" is the listed spelling that the misspelt "Ctrl" is
        // close to.
        QTest::newRow("function misspelt") << QStringList{"assign", "5", "--modes", "1", "键盘:Ctrl+a"} << BadUsage
                                           << QStringList{"没有叫“键盘:Ctrl+a”的功能", "相近的有", "键盘:Ctl+a"};
        QTest::newRow("function unknown") << QStringList{"assign", "5", "--modes", "1", "xyzzy"} << BadUsage
                                          << QStringList{"没有叫“xyzzy”的功能", "starbridge-cli functions"};
        QTest::newRow("mode switch as function") << QStringList{"assign", "5", "--modes", "1", "从模式1到模式2"}
                                                 << BadUsage << QStringList{"mode-switch"};
        // "abcdefghijklmn" is 14 letters, and the message is expected to give that count of 14.
        QTest::newRow("run command too long") << QStringList{"assign", "5", "--modes", "1", "命令:abcdefghijklmn"}
                                              << BadUsage << QStringList{"字符串长度超限！", "14"};
        // Characters with no key of their own would be stored as keys that type something else.
        QTest::newRow("run command in Chinese") << QStringList{"assign", "5", "--modes", "1", "命令:记事本"} << BadUsage
                                               << QStringList{"“记”“事”“本”没有对应的按键"};
        QTest::newRow("run command accented") << QStringList{"assign", "5", "--modes", "1", "命令:café"} << BadUsage
                                              << QStringList{"运行命令中的“é”没有"};
        QTest::newRow("run command with a tab") << QStringList{"assign", "5", "--modes", "1", "命令:a\tb"} << BadUsage
                                                << QStringList{"“制表符（Tab）”"};
        // Only seven targets follow the mode 3, one short of the eight in the next row, so it is
        // refused as a missing operand.
        QTest::newRow("seven targets") << QStringList{"mode-switch", "3", "2", "3", "4", "5", "6", "7", "8"}
                                       << BadUsage << QStringList{"缺少参数"};
        // The eight targets are taken in order as those of modes 1 to 8. The first, "0", is the
        // one named in the message as mode 1's target.
        QTest::newRow("target 0") << QStringList{"mode-switch", "3", "0", "3", "4", "5", "6", "7", "8", "1"}
                                  << BadUsage << QStringList{"模式1的目标模式“0”不对"};
        QTest::newRow("timeout negative") << QStringList{"learn", "5", "--timeout", "-1"} << BadUsage
                                          << QStringList{"秒数“-1”不对"};
        QTest::newRow("mode for the receiver") << QStringList{"show", "--mode", "2"} << BadUsage
                                               << QStringList{"--mode 只用于"};
        // Bad files end with FileFailed (3), not BadUsage (2). The arguments are well formed; only
        // the file's content, size or place is wrong.
        QTest::newRow("settings file too short") << QStringList{"import-codes", shortFile} << FileFailed
                                                 << QStringList{"您选择的文件不匹配！", "127 字节"};
        QTest::newRow("all-modes file for one mode") << QStringList{"import-data", "--mode", "2", allFile}
                                                     << FileFailed << QStringList{"您选择的模式和文件不匹配！"};
        QTest::newRow("show a file of no kind") << QStringList{"show", oddFile} << FileFailed
                                                << QStringList{"长度不对", "100 字节"};
        QTest::newRow("show a missing file") << QStringList{"show", missing} << FileFailed
                                             << QStringList{"无法打开文件", "文件不存在"};
        QTest::newRow("export into no folder") << QStringList{"export-codes", nowhere} << FileFailed
                                               << QStringList{"无法创建文件", "所在的文件夹不存在"};
    }

    // A refusal must leave no trace. The simulator's command log keeps its length, its memory is
    // byte-for-byte unchanged, and standard output stays empty.
    void refused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, said);
        // Snapshots are taken per row, because the shared simulator carries whatever earlier rows
        // and tests left in it.
        const int commandsBefore = rig_.simLogLength();
        const QByteArray memoryBefore = rig_.memory();
        const Finished run = rig_.Run(arguments);
        QCOMPARE(run.exitCode, status);
        for (const QString& words : said)
            QVERIFY2(run.err.contains(words), qPrintable(run.err));
        QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
        // Refused before the receiver was looked for: not even the probe went out.
        QCOMPARE(rig_.simLogLength(), commandsBefore);
        QCOMPARE(rig_.memory(), memoryBefore);
    }

    // Covers commands whose only result is what they print. If that output cannot be written, the
    // run has failed.
    void unwritableOutputFails_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("show") << QStringList{"show", "1"};
        QTest::newRow("show --json") << QStringList{"show", "--json"};
        QTest::newRow("functions") << QStringList{"functions"};
        QTest::newRow("help") << QStringList{"--help"};
        // Its answer is its output: "they differ" that never reached the reader is no answer.
        QTest::newRow("diff") << QStringList{"diff", "a.bin", "b.bin"};
    }

    // A result that meets a full disk is a failure, said on standard error.
    void unwritableOutputFails()
    {
        QFETCH(QStringList, arguments);
        // Each ".bin" operand is turned into a path inside the rig and written as 128 bytes. a.bin
        // is filled with 0xFF and b.bin with 1, so diff finds a difference to report. Rows without
        // ".bin" operands write no file.
        for (QString& argument : arguments)
            if (argument.endsWith(".bin")) {
                argument = rig_.file(argument);
                QVERIFY(WriteFile(argument, QByteArray(128, argument.endsWith("a.bin") ? char(0xFF) : char(1))));
            }
        // Writing to /dev/full fails with "no space left on device". Standard error stays free, so
        // the message can be compared whole.
        const Finished run = rig_.Run(arguments, {}, [](QProcess& cli) { cli.setStandardOutputFile("/dev/full"); });
        QCOMPARE(run.exitCode, FileFailed);
        // The comparison is exact. The single line about standard output must be the only thing on
        // standard error.
        QCOMPARE(run.err, QString("无法写入标准输出：磁盘空间不足。\n"));
    }

    // Runs without InEnglish. The help text is expected in Chinese, while command names, options
    // and function examples stay in ASCII.
    void helpIsChineseWithAsciiOptions()
    {
        const Finished program = rig_.Run({"--help"});
        QCOMPARE(program.exitCode, 0);
        for (const char* words : {"用法：starbridge-cli", "退出状态", "export-codes", "mode-switch"})
            QVERIFY2(program.out.contains(QString::fromUtf8(words)), words);
        const Finished command = rig_.Run({"assign", "--help"});
        QCOMPARE(command.exitCode, 0);
        for (const char* words : {"--modes LIST", "键盘:Ctl+a", "命令:notepad"})
            QVERIFY2(command.out.contains(QString::fromUtf8(words)), words);
        // Both spellings must print the same help for show.
        QCOMPARE(rig_.Run({"help", "show"}).out, rig_.Run({"show", "-h"}).out);
        // The one listed text that sends nothing says so.
        QVERIFY(rig_.Run({"help", "functions"}).out.contains(QStringLiteral("\"键盘:未定义\" 是不发送任何按键的键盘功能")));
    }

    // On an English desktop: the help, laid out for a terminal of 80 columns with nothing left in
    // Chinese, and the reader's mistakes.
    void englishHelpAndMistakes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("said");  // on standard output for a help, standard error else

        // The expected fragments keep their leading and trailing newlines, so each must start and
        // end a line, not merely occur inside one.
        QTest::newRow("program") << QStringList{"--help"} << 0
                                 << QStringList{"Usage: starbridge-cli COMMAND [ARGUMENTS...] [OPTIONS]\n",
                                                "\n  list          List the receiver interfaces found",
                                                "\n  help          Show this help\n", "\nExit status:\n  0    done\n"};
        QTest::newRow("command") << QStringList{"assign", "--help"} << 0
                                 << QStringList{"Usage: starbridge-cli assign KEY --modes LIST FUNCTION\n\n"
                                                "Give KEY the function FUNCTION in each mode of LIST.\n\n",
                                                "\nOptions:\n  -h, --help            Show this help\n"
                                                "      --modes LIST      The modes to set, e.g. 1,3,5-8 or all\n"
                                                "      --no-history      Record no history of this change (undo cannot undo\n"
                                                "                        it); send only the commands the window sends\n"};
        QTest::newRow("unknown option") << QStringList{"show", "--colour"} << BadUsage
                                        << QStringList{"unknown option '--colour'"};
        QTest::newRow("too many operands") << QStringList{"learn", "1", "2"} << BadUsage
                                           << QStringList{"too many arguments for command learn: 2 given, at most 1"};
        QTest::newRow("option of others") << QStringList{"--verify"} << BadUsage
                                          << QStringList{"'--verify' is not a command"};
    }
    void englishHelpAndMistakes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, said);
        // InEnglish is passed as the setup callback, so it changes only this child's environment.
        const Finished run = rig_.Run(arguments, {}, InEnglish);
        QCOMPARE(run.exitCode, status);
        // Help succeeds and prints to standard output. Any non-zero status means the fragments are
        // looked for on standard error instead.
        const QString& output = status == 0 ? run.out : run.err;
        for (const QString& part : said)
            QVERIFY2(output.contains(part), qPrintable(output));
        // The layout checks below apply only to help output.
        if (status != 0)
            return;
        for (const QString& line : output.split('\n')) {
            // Every help line must fit a terminal of 80 columns.
            QVERIFY2(line.size() <= 80, qPrintable(line));
            // U+2E80 is where the CJK radical blocks begin. No character at or above it means no
            // Chinese text, or anything past it, is left in the English help.
            QVERIFY2(std::ranges::none_of(line, [](QChar c) { return c.unicode() >= 0x2E80; }), qPrintable(line));
        }
    }
};

// Builds a main that runs the tests with a non-GUI application object, which is enough for
// QProcess children.
QTEST_GUILESS_MAIN(CliUsageTest)
#include "tst_cli_usage.moc"
