// starbridge-cli speaks the desktop's language: English under an English locale, and under the C
// and Chinese locales exactly the Chinese it always printed, with the same exit status either way.
// (A stopped write's ending in English is in the endings test.)
#include <QtTest>

#include <QRegularExpression>

#include "cli_run.h"

using namespace starbridge::clitest;

namespace {

// The locales a user may run the program in, and whether each reads English.
struct Locale {
    const char* lang;
    bool english;
};
constexpr Locale Locales[] = {{"C.UTF-8", false}, {"zh_CN.UTF-8", false}, {"en_US.UTF-8", true}};

// Only LANG speaks: the test's own LC_ALL and LANGUAGE would outrank it.
CliRig::Prepare InLocale(const char* lang)
{
    return [lang](QProcess& process) {
        QProcessEnvironment env = process.processEnvironment();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            env.remove(name);
        env.insert("LANG", lang);
        process.setProcessEnvironment(env);
    };
}

bool HasChinese(const QString& text)
{
    static const QRegularExpression Han(QStringLiteral("[\\x{3000}-\\x{303F}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return text.contains(Han);
}

}  // namespace

class CliLanguageTest : public QObject {
    Q_OBJECT

private:
    CliRig rig_;
    bool serving_ = false;

private slots:
    void initTestCase()
    {
        QVERIFY(rig_.valid());
        QVERIFY(rig_.StartSim());
        serving_ = true;
        QVERIFY(WriteFile(rig_.file("there.bin"), QByteArray(128, 3)));
        QVERIFY(WriteFile(rig_.file("bad.json"), R"({"keys": [1 2]})"));
    }

    void followsTheLocale_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("receiver");   // whether a receiver is there
        QTest::addColumn<QStringList>("chinese");  // said in Chinese, on either output
        QTest::addColumn<QStringList>("english");
        QTest::addColumn<bool>("allEnglish");  // nothing Chinese is left in the English output

        const QString there = rig_.file("there.bin");
        const QString missing = rig_.file("missing.bin");
        const QString bad = rig_.file("bad.json");
        QTest::newRow("a wrong key number") << QStringList{"show", "99"} << QByteArray() << true
                                            << QStringList{"starbridge-cli：按键编号“99”不对：应为 1 至 64。",
                                                           "用“starbridge-cli help show”查看用法。"}
                                            << QStringList{"starbridge-cli: wrong key number \"99\": it must be 1 to 64.",
                                                           "Run \"starbridge-cli help show\" for usage."}
                                            << true;
        // The cells are the functions' own words; the headings are the listing's.
        QTest::newRow("show's headings") << QStringList{"show", "1"} << QByteArray() << true
                                         << QStringList{"键", "模式1", "模式8"}
                                         << QStringList{"Key", "Mode 1", "Mode 8"} << false;
        QTest::newRow("a system error's reason") << QStringList{"import-codes", missing} << QByteArray() << true
                                                 << QStringList{"无法打开文件“" + missing + "”：文件不存在。"}
                                                 << QStringList{"Cannot open the file \"" + missing + "\": the file does not exist."}
                                                 << true;
        QTest::newRow("a file that is not JSON") << QStringList{"apply", bad} << QByteArray() << true
                                                 << QStringList{"“" + bad + "”不是有效的 JSON：第 1 行附近两个值之间缺少逗号。"}
                                                 << QStringList{"\"" + bad + "\": not valid JSON: near line 1, a comma is missing "
                                                                             "between two values."}
                                                 << true;
        QTest::newRow("the overwrite question declined")
            << QStringList{"export-codes", there} << QByteArray("n\n") << true
            << QStringList{"“" + there + "”是否覆盖原文件？ [y/N] ", "没有覆盖“" + there + "”，什么也没有做（加 --yes 不再询问）。"}
            << QStringList{"\"" + there + "\": Replace the existing file? [y/N] ",
                           "\"" + there + "\" was not replaced; nothing was done (add --yes to skip the question)."}
            << true;
        // The stopped receiver's socket is still there: a table, and the words for a receiver gone.
        QTest::newRow("a receiver gone") << QStringList{"list"} << QByteArray() << false
                                         << QStringList{"类型\t路径\t状态\n虚拟\t",
                                                        "\t无法打开：没有程序在提供它（starbridge-sim 已不在运行）\n",
                                                        "控制器未连接！\n找到了接收器接口，但没有一个能打开。\n"}
                                         << QStringList{"Type\tPath\tState\nvirtual\t",
                                                        "\tcannot open: nothing serves it (starbridge-sim is no longer running)\n",
                                                        "Receiver not connected!\nReceiver interfaces were found, but none of "
                                                        "them opens.\n"}
                                         << true;
    }

    void followsTheLocale()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(bool, receiver);
        QFETCH(QStringList, chinese);
        QFETCH(QStringList, english);
        QFETCH(bool, allEnglish);
        if (receiver != serving_) {
            if (receiver)
                QVERIFY(rig_.StartSim());
            else
                rig_.StopSim();
            serving_ = receiver;
        }

        std::optional<Finished> inChinese;
        for (const Locale& locale : Locales) {
            const Finished ran = rig_.Run(arguments, input, InLocale(locale.lang));
            const QString said = ran.out + ran.err;
            const QString where = QString("%1: %2").arg(locale.lang, said);
            for (const QString& text : locale.english ? english : chinese)
                QVERIFY2(said.contains(text), qPrintable(where));
            if (locale.english) {
                QVERIFY2(!allEnglish || !HasChinese(said), qPrintable(where));
                QCOMPARE(ran.exitCode, inChinese->exitCode);
            } else if (inChinese) {
                // The Chinese locales print the very same bytes.
                QCOMPARE(ran.exitCode, inChinese->exitCode);
                QCOMPARE(ran.out, inChinese->out);
                QCOMPARE(ran.err, inChinese->err);
            } else {
                inChinese = ran;
            }
        }
    }
};

QTEST_GUILESS_MAIN(CliLanguageTest)
#include "tst_cli_language.moc"
