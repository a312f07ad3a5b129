// diff, --only-changes and apply, run in-process against the emulated receiver: what they print,
// what they send, and that the receiver ends as the full transfer leaves it.
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include "in_process.h"
#include "language/language.h"

using namespace starbridge;
using namespace starbridge::clitest;
using text::Language;

Q_DECLARE_METATYPE(starbridge::text::Language)
using Finished = InProcessRig::Finished;

namespace {

constexpr int Same = 0;
constexpr int Differ = 1;
constexpr int BadUsage = 2;
constexpr int FileFailed = 3;

const QString Arrow = " → ";
const QString SameText = "（文字相同，存储的字节不同）";

QStringList Lines(const QString& text) { return text.split('\n', Qt::SkipEmptyParts); }

QByteArray Random(int size, QRandomGenerator& random)
{
    QByteArray bytes(size, 0);
    for (char& b : bytes)
        b = static_cast<char>(random.bounded(256));
    return bytes;
}

// A file of `size` bytes of 0xFF with (offset, value) pairs set.
QByteArray Patched(QByteArray bytes, const QList<int>& patches)
{
    for (int i = 0; i + 1 < patches.size(); i += 2)
        bytes[patches[i]] = static_cast<char>(patches[i + 1]);
    return bytes;
}

// "键3 模式4：A → B" read the other way round.
QString Reversed(QString line)
{
    const bool sameText = line.endsWith(SameText);
    if (sameText)
        line.chop(SameText.size());
    const qsizetype colon = line.indexOf("：") + 1;
    const QStringList sides = line.mid(colon).split(Arrow);
    return line.left(colon) + sides.value(1) + Arrow + sides.value(0) + (sameText ? SameText : QString());
}

struct Write {
    int address;
    int first;
    int second;
    int width;
    friend bool operator==(const Write&, const Write&) = default;
};

// The write commands of a stretch of the receiver's log, as sent.
QList<Write> Writes(const QStringList& log)
{
    QList<Write> writes;
    for (const QString& line : log) {
        const QStringList bytes = line.split(' ');
        if (bytes.size() < 8 || bytes[1] != "ff")
            continue;
        const auto at = [&bytes](int i) { return bytes[i].toInt(nullptr, 16); };
        writes.append({at(2) * 256 + at(3), at(4), at(5), at(6)});
    }
    return writes;
}

bool StoresSecond(const Write& w) { return w.width != 1 && w.width != 255; }

// Those writes that store a byte `memory` does not hold.
QList<Write> Changing(const QList<Write>& writes, const QByteArray& memory)
{
    QList<Write> changing;
    for (const Write& w : writes) {
        const auto held = [&memory](int a) { return static_cast<unsigned char>(memory.at(a)); };
        if (held(w.address) != w.first || (StoresSecond(w) && held(w.address + 1) != w.second))
            changing.append(w);
    }
    return changing;
}

// The file an export of `what` would make from `memory`.
QByteArray ExportOf(const QString& what, const QByteArray& memory)
{
    if (what == "codes")
        return memory.mid(0, 64) + memory.mid(8001, 64);
    if (what == "3")
        return memory.mid(64 + 2 * 128, 128) + memory.mid(1088 + 2 * 832, 832);
    return memory.mid(64, 7938);
}

// The tests around speak Chinese, whatever a test switched to and however it ended.
struct ChineseAtTheEnd {
    ~ChineseAtTheEnd() { language::UseLanguage(Language::Chinese); }
};

}  // namespace

class CliChangesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<InProcessRig> rig_;

    QStringList LogSince(int from) const { return rig_->simLog().mid(from); }

    // The receiver with this memory, its log going on where it was.
    void Serve(const QByteArray& memory) { rig_->Serve(memory); }

private slots:
    void init()
    {
        rig_ = std::make_unique<InProcessRig>();
        QVERIFY(rig_->valid());
    }

    void diffNamesEveryKindOfChange_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("base");     // offset, value pairs over 0xFF
        QTest::addColumn<QList<int>>("changed");  // more pairs over the base
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("lines");  // from the base to the changed file

        // In an all-modes file, key k's entry in mode m is at 128(m-1) + 2(k-1), its run-command
        // slot at 1024 + 832(m-1) + 13(k-1).
        QTest::newRow("function") << 7938 << QList<int>{} << QList<int>{3 * 128 + 4, 0x38, 3 * 128 + 5, 0xB5}
                                  << QStringList{} << QStringList{"键3 模式4：未定义 → 多媒体：下一首"};
        const QList<int> runCommandAb{128, 0x40, 129, 2, 1856, 4, 1857, 5};
        QTest::newRow("run command") << 7938 << runCommandAb << QList<int>{1857, 6} << QStringList{}
                                     << QStringList{"键1 模式2：命令:ab → 命令:ac"};
        QTest::newRow("past a run command's length") << 7938 << runCommandAb << QList<int>{1858, 7} << QStringList{}
                                                     << QStringList{};
        QTest::newRow("past a run command's length, --bytes")
            << 7938 << runCommandAb << QList<int>{1858, 7} << QStringList{"--bytes"}
            << QStringList{"地址 1922（0x0782）：0xFF → 0x07"};
        const QList<int> modeSwitch4{6, 0x50, 7, 0, 1024 + 39, 1, 1024 + 40, 0};
        QTest::newRow("mode-switch target") << 7938 << modeSwitch4 << QList<int>{1024 + 40, 2} << QStringList{}
                                            << QStringList{"键4 模式2：从模式2到模式1 → 从模式2到模式3"};
        QStringList madeSwitch;
        for (int m = 1; m <= 8; ++m)
            madeSwitch << QString("键2 模式%1：未定义 → 从模式%1到未设定").arg(m);
        QTest::newRow("mode switch made") << 7938 << QList<int>{} << QList<int>{2, 0x50, 3, 0} << QStringList{}
                                          << madeSwitch;
        QTest::newRow("same text, other bytes") << 7938 << QList<int>{} << QList<int>{0, 0, 1, 0} << QStringList{}
                                                << QStringList{"键1 模式1：未定义 → 未定义" + SameText};
        QTest::newRow("learned code") << 128 << QList<int>{} << QList<int>{4, 0, 68, 22} << QStringList{}
                                      << QStringList{"键5 红外码：未定义 → 客户码0，数据码22"};
        QTest::newRow("one mode, --mode 3") << 960 << QList<int>{} << QList<int>{2, 0x15, 3, 0x04}
                                            << QStringList{"--mode", "3"}
                                            << QStringList{"键2 模式3：未定义 → 键盘:Ctl+Alt+a"};
    }

    // Two backups, offline, both ways round.
    void diffNamesEveryKindOfChange()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, base);
        QFETCH(QList<int>, changed);
        QFETCH(QStringList, options);
        QFETCH(QStringList, lines);
        const QByteArray before = Patched(QByteArray(size, char(0xFF)), base);
        const QString a = rig_->file("a.bin"), b = rig_->file("b.bin");
        QVERIFY(WriteFile(a, before));
        QVERIFY(WriteFile(b, Patched(before, changed)));

        const Finished forward = rig_->Run(QStringList{"diff", a, b} + options);
        QCOMPARE(Lines(forward.out), lines);
        QCOMPARE(forward.exitCode, lines.isEmpty() ? Same : Differ);
        QStringList reversed;
        for (const QString& line : lines)
            reversed << Reversed(line);
        const Finished backward = rig_->Run(QStringList{"diff", b, a} + options);
        QCOMPARE(Lines(backward.out), reversed);
        QCOMPARE(rig_->Run(QStringList{"diff", a, a} + options).exitCode, Same);
        QVERIFY(rig_->simLog().isEmpty());
    }

    // Beside the receiver a backup stands for the receiver after its import; each line reads from
    // the receiver now to the receiver after the restore, whichever side the file is named on.
    void diffAgainstTheReceiver()
    {
        QCOMPARE(rig_->Run({"assign", "5", "--modes", "1,3", "键盘:Ctl+a"}).exitCode, Same);
        const QString all = rig_->file("all.bin"), codes = rig_->file("codes.bin");
        QCOMPARE(rig_->Run({"export-data", all}).exitCode, Same);
        QCOMPARE(rig_->Run({"export-codes", codes}).exitCode, Same);
        QCOMPARE(rig_->Run({"diff", all}).exitCode, Same);
        QCOMPARE(rig_->Run({"assign", "5", "--modes", "1", "多媒体：静音"}).exitCode, Same);
        QCOMPARE(rig_->Run({"learn", "6"}).exitCode, Same);

        const int from = rig_->simLogLength();
        const Finished data = rig_->Run({"diff", all});
        QCOMPARE(data.exitCode, Differ);
        QCOMPARE(Lines(data.out), QStringList{"键5 模式1：多媒体：静音 → 键盘:Ctl+a"});
        QCOMPARE(Lines(rig_->Run({"diff", "-", all}).out), QStringList{"键5 模式1：多媒体：静音 → 键盘:Ctl+a"});
        QCOMPARE(Lines(rig_->Run({"diff", codes, "-"}).out), QStringList{"键6 红外码：客户码32，数据码0 → 未定义"});
        QVERIFY(Writes(LogSince(from)).isEmpty());

        const QJsonObject json = QJsonDocument::fromJson(rig_->Run({"diff", all, "--json"}).out.toUtf8()).object();
        QCOMPARE(json["a"].toObject()["kind"].toString(), QString("all-modes"));
        QCOMPARE(json["b"].toObject()["source"].toString(), QString("receiver"));
        QCOMPARE(json["same"].toBool(), false);
        const QJsonObject change = json["changes"].toArray().at(0).toObject();
        QCOMPARE(change["what"].toString(), QString("function"));
        QCOMPARE(change["key"].toInt(), 5);
        QCOMPARE(change["old"].toString(), QString("多媒体：静音"));
        QCOMPARE(change["new"].toString(), QString("键盘:Ctl+a"));
    }

    void diffRefuses_data()
    {
        QTest::addColumn<QStringList>("arguments");  // "codes", "mode" and "all" stand for files of that kind
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("told");
        QTest::newRow("receiver twice") << QStringList{"diff", "-", "-"} << BadUsage << "至少要给一个备份文件";
        QTest::newRow("no operand") << QStringList{"diff"} << BadUsage << "";
        QTest::newRow("kinds differ") << QStringList{"diff", "codes", "mode"} << FileFailed << "只能比较同一种文件";
        QTest::newRow("missing file") << QStringList{"diff", "missing"} << FileFailed << "missing";
        QTest::newRow("--mode on all modes") << QStringList{"diff", "all", "--mode", "2"} << BadUsage << "--mode";
        QTest::newRow("wrong length") << QStringList{"diff", "short"} << FileFailed << "长度不对";
    }

    void diffRefuses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, told);
        const QMap<QString, int> sizes{{"codes", 128}, {"mode", 960}, {"all", 7938}, {"short", 100}};
        for (QString& argument : arguments)
            if (sizes.contains(argument)) {
                const QString path = rig_->file(argument + ".bin");
                QVERIFY(WriteFile(path, QByteArray(sizes[argument], char(0xFF))));
                argument = path;
            }
        const Finished refused = rig_->Run(arguments);
        QCOMPARE(refused.exitCode, status);
        QVERIFY2(refused.err.contains(told), qPrintable(refused.err));
        QVERIFY(rig_->simLog().isEmpty());
    }

    void onlyChangesEndsAsTheFullTransfer_data()
    {
        QTest::addColumn<QString>("what");  // what the file holds: "codes", "3", "all"; empty for a clear
        QTest::addColumn<QStringList>("command");
        QTest::newRow("import-codes") << "codes" << QStringList{"import-codes", "FILE", "--verify"};
        QTest::newRow("import-data --mode 3") << "3" << QStringList{"import-data", "--mode", "3", "FILE", "--verify"};
        QTest::newRow("import-data") << "all" << QStringList{"import-data", "FILE", "--verify"};
        QTest::newRow("clear-codes") << "" << QStringList{"clear-codes", "--yes"};
        QTest::newRow("clear-data --mode 3") << "" << QStringList{"clear-data", "--mode", "3", "--yes"};
        QTest::newRow("clear-data") << "" << QStringList{"clear-data", "--yes"};
    }

    // Random receivers and files, a few differing in every byte, some in one byte of a hundred:
    // the changes only are exactly the full transfer's writes that change something, in its
    // order, and the receiver ends the same.
    void onlyChangesEndsAsTheFullTransfer()
    {
        QFETCH(QString, what);
        QFETCH(QStringList, command);
        QRandomGenerator random(2026);
        const QString path = rig_->file("backup.bin");
        command.replaceInStrings("FILE", path);
        for (const int percent : {100, 10, 1, 0}) {
            const QByteArray memory = Random(8192, random);
            if (!what.isEmpty()) {
                QByteArray file = ExportOf(what, memory);
                if (what == "all")
                    file.chop(static_cast<int>(random.bounded(9)));  // 7930 to 7938 bytes
                for (char& b : file)
                    if (static_cast<int>(random.bounded(100)) < percent)
                        b = static_cast<char>(random.bounded(256));
                QVERIFY(WriteFile(path, file));
            }

            Serve(memory);
            int from = rig_->simLogLength();
            const Finished changes = rig_->Run(command + QStringList{"--only-changes"});
            QCOMPARE(changes.exitCode, Same);
            const QByteArray afterChanges = rig_->memory();
            const QList<Write> sent = Writes(LogSince(from));

            Serve(memory);
            from = rig_->simLogLength();
            QCOMPARE(rig_->Run(command).exitCode, Same);
            QCOMPARE(afterChanges, rig_->memory());
            QCOMPARE(sent, Changing(Writes(LogSince(from)), memory));
            if (!what.isEmpty())
                QVERIFY(changes.out.contains("校验通过"));
        }
    }

    // Only the blocks written are read back, and a write the receiver lost is found there.
    void onlyChangesVerifiesWhatItWrote()
    {
        QByteArray codes(128, char(0xFF));
        codes[10] = 1;
        codes[20] = 2;
        codes[30] = 3;
        const QString path = rig_->file("codes.bin");
        QVERIFY(WriteFile(path, codes));
        Serve(QByteArray(8192, char(0xFF)));
        rig_->receiver().loseWrite(2);
        const int from = rig_->simLogLength();
        const Finished verified = rig_->Run({"import-codes", path, "--only-changes", "--verify"});
        QCOMPARE(verified.exitCode, 1);
        QCOMPARE(Lines(verified.out).mid(2), QStringList{"地址 20（0x0014）：文件中是 0x02，接收器中是 0xFF"});
        // 20 reads of the two code tables, 3 writes, then the 3 blocks that hold them read again.
        const QStringList log = LogSince(from);
        QCOMPARE(Writes(log).size(), 3);
        QCOMPARE(log.size(), 20 + 3 + 3);
    }

    // What show printed goes back without a single write; an edit writes only itself.
    void applyOfShowsJson()
    {
        QRandomGenerator random(7);
        const QByteArray memory = Random(8192, random);
        Serve(memory);
        const QString path = rig_->file("receiver.json");
        const Finished shown = rig_->Run({"show", "--json"});
        QVERIFY(WriteFile(path, shown.out.toUtf8()));

        int from = rig_->simLogLength();
        const Finished applied = rig_->Run({"apply", path});
        QCOMPARE(applied.exitCode, Same);
        QCOMPARE(applied.out, QString());
        QVERIFY(Writes(LogSince(from)).isEmpty());
        QCOMPARE(rig_->memory(), memory);

        // Key 7 in mode 2 and the power key edited, key 9 left out altogether.
        QJsonObject json = QJsonDocument::fromJson(shown.out.toUtf8()).object();
        QJsonArray keys = json["keys"].toArray();
        QJsonObject key7 = keys[6].toObject();
        key7["modes"] = QJsonArray{QJsonObject{{"mode", 2}, {"function", "键盘:Ctl+Alt+a"}}};
        keys[6] = key7;
        keys.removeAt(8);
        json["keys"] = keys;
        json["powerKey"] = QJsonObject{{"customer", 1}, {"data", 2}};
        QVERIFY(WriteFile(path, QJsonDocument(json).toJson()));
        const QString oldMode2 = Lines(rig_->Run({"show", "7"}).out)[1].split('\t')[3];

        from = rig_->simLogLength();
        const Finished dry = rig_->Run({"apply", path, "--dry-run"});
        QCOMPARE(dry.exitCode, Same);
        QCOMPARE(Lines(dry.out).size(), 2);
        QCOMPARE(Lines(dry.out)[0], "键7 模式2：" + oldMode2 + " → 键盘:Ctl+Alt+a");
        QVERIFY(Lines(dry.out)[1].startsWith("开机键："));
        QVERIFY(Lines(dry.out)[1].endsWith(" → 客户码1，数据码2"));
        QVERIFY(Writes(LogSince(from)).isEmpty());

        from = rig_->simLogLength();
        const Finished edited = rig_->Run({"apply", path});
        QCOMPARE(edited.exitCode, Same);
        QCOMPARE(edited.out, dry.out);
        QCOMPARE(Writes(LogSince(from)), (QList<Write>{{64 + 128 + 12, 0x15, 0x04, 0}, {8065, 1, 2, 0}}));
        QCOMPARE(rig_->Run({"apply", path}).err, QString("接收器已与文件相同，没有写入任何内容。\n"));
    }

    // Every wrong text, key and mode is listed, and nothing at all is sent.
    void applyRefusesBadTexts()
    {
        const QString path = rig_->file("bad.json");
        QVERIFY(WriteFile(path, R"({"keys": [
            {"key": 5, "modes": [{"mode": 2, "function": "键盘:bb"}, {"mode": 9, "function": "键盘:a"},
                                 {"mode": 3, "function": "鼠标: 飞"}, {"mode": 4, "function": "从模式1到模式2"}]},
            {"key": 70},
            {"key": 6, "code": {"customer": 300, "data": 1}, "colour": "red"}]})"));
        const Finished refused = rig_->Run({"apply", path});
        QCOMPARE(refused.exitCode, BadUsage);
        const QStringList told = Lines(refused.err);
        QCOMPARE(told.size(), 8);
        QVERIFY(told[0].startsWith("键5 模式2：没有叫“键盘:bb”的功能"));
        QVERIFY(told[1].startsWith("键5：“mode”应为 1 至 8"));
        QVERIFY(told[2].startsWith("键5 模式3：没有叫“鼠标: 飞”的功能"));
        QVERIFY(told[3].startsWith("键5 模式4：“从模式1到模式2”不是这个模式的模式切换"));
        QVERIFY(told[4].contains("不是 1 至 64 的整数"));
        QVERIFY(told[5].contains("未知的字段“colour”"));
        QVERIFY(told[6].startsWith("键6 红外码：“customer”和“data”应为 0 至 255 的整数"));
        QVERIFY(told[7].contains("有 7 处错误，没有向接收器发送任何命令"));
        QVERIFY(rig_->simLog().isEmpty());
    }

    void applyRefusesWhatIsNotItsJson_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("told");
        QTest::newRow("broken") << QByteArray(R"({"keys": [)") << "不是有效的 JSON：第 1 行附近";
        QTest::newRow("an array") << QByteArray("[1, 2]") << "最外层应为对象";
        QTest::newRow("keys not a list") << QByteArray(R"({"keys": 5})") << "“keys”应为数组";
    }

    // Not the JSON show prints: a file error, as a backup of the wrong length is.
    void applyRefusesWhatIsNotItsJson()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, told);
        const QString path = rig_->file("not.json");
        QVERIFY(WriteFile(path, contents));
        const Finished refused = rig_->Run({"apply", path});
        QCOMPARE(refused.exitCode, FileFailed);
        QVERIFY2(refused.err.contains(told), qPrintable(refused.err));
        QVERIFY(rig_->simLog().isEmpty());
    }

    // A mode switch is the key's in every mode, so texts of one key can contradict each other:
    // found once the receiver is read. A run command of more than 13 characters is kept only
    // where the receiver shows it already: found first, by the reads of that one key and mode.
    // Nothing is written either way.
    void applyRefusesContradictions()
    {
        const QString path = rig_->file("switch.json");
        QVERIFY(WriteFile(path, R"({"keys": [{"key": 8, "modes": [{"mode": 1, "function": "键盘:a"},
                                                                   {"mode": 3, "function": "从模式3到模式5"}]}]})"));
        const Finished refused = rig_->Run({"apply", path});
        QCOMPARE(refused.exitCode, BadUsage);
        QVERIFY(refused.err.contains("键8 模式1：写的是“键盘:a”，但应用后接收器显示的会是“从模式1到未设定”"));
        QVERIFY(Writes(rig_->simLog()).isEmpty());

        QVERIFY(WriteFile(path, R"({"keys": [{"key": 9, "modes": [{"mode": 2, "function": "命令:12345678901234"}]}]})"));
        const int from = rig_->simLogLength();
        const Finished tooLong = rig_->Run({"apply", path});
        QCOMPARE(tooLong.exitCode, BadUsage);
        QVERIFY(tooLong.err.contains("键9 模式2：字符串长度超限！"));
        QVERIFY2(LogSince(from).size() < 10, qPrintable(LogSince(from).join('\n')));
        QVERIFY(Writes(LogSince(from)).isEmpty());
    }

    void applyInTheOtherLanguage_data()
    {
        QTest::addColumn<Language>("shownIn");
        QTest::addColumn<Language>("appliedIn");
        QTest::addColumn<QString>("tag");
        QTest::newRow("English file, Chinese program") << Language::English << Language::Chinese << "en";
        QTest::newRow("Chinese file, English program") << Language::Chinese << Language::English << "zh-CN";
    }

    // What show printed in one language applies in the other: without a write where the receiver
    // holds it already, and to an erased receiver as it applies in its own language.
    void applyInTheOtherLanguage()
    {
        QFETCH(Language, shownIn);
        QFETCH(Language, appliedIn);
        QFETCH(QString, tag);
        const ChineseAtTheEnd chineseAfter;
        QRandomGenerator random(11);
        const QByteArray memory = Random(8192, random);
        Serve(memory);
        language::UseLanguage(shownIn);
        const Finished shown = rig_->Run({"show", "--json"});
        QCOMPARE(QJsonDocument::fromJson(shown.out.toUtf8())["language"].toString(), tag);
        const QString path = rig_->file("receiver.json");
        QVERIFY(WriteFile(path, shown.out.toUtf8()));

        language::UseLanguage(appliedIn);
        int from = rig_->simLogLength();
        const Finished same = rig_->Run({"apply", path});
        QCOMPARE(same.exitCode, Same);
        QVERIFY(Writes(LogSince(from)).isEmpty());
        QCOMPARE(rig_->memory(), memory);

        // Functions of every kind the commands make, on an erased receiver, then applied afresh.
        Serve(QByteArray(8192, char(0xFF)));
        language::UseLanguage(Language::Chinese);
        const QStringList functions{"键盘:Ctl+Shift+F5", "鼠标: 左键", "多媒体：休眠", "MCE媒体中心：快退",
                                    "命令:notepad", "启动/停止 控制器"};
        for (int i = 0; i < functions.size(); ++i)
            QCOMPARE(rig_->Run({"assign", QString::number(i + 1), "--modes", "1,3", functions[i]}).exitCode, Same);
        QCOMPARE(rig_->Run({"mode-switch", "9", "3", "2", "1", "8", "7", "6", "5", "4"}).exitCode, Same);
        language::UseLanguage(shownIn);
        QVERIFY(WriteFile(path, rig_->Run({"show", "--json"}).out.toUtf8()));
        QByteArray appliedBy[2];
        for (const Language language : {shownIn, appliedIn}) {
            Serve(QByteArray(8192, char(0xFF)));
            language::UseLanguage(language);
            QCOMPARE(rig_->Run({"apply", path}).exitCode, Same);
            appliedBy[language == appliedIn] = rig_->memory();
        }
        QCOMPARE(appliedBy[1], appliedBy[0]);
        QVERIFY(appliedBy[1] != QByteArray(8192, char(0xFF)));
    }
};

QTEST_GUILESS_MAIN(CliChangesTest)
#include "tst_cli_changes.moc"
