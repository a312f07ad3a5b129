// Properties of the commands that change the receiver, over random receivers, files and JSON,
// run in-process against the emulated receiver:
// - the lines diff prints are exactly the lines in which show differs after the import;
// - apply takes a function text exactly when assign or mode-switch takes it, and leaves what
//   they leave;
// - a file apply refuses on its own sends no command;
// - a command stopped at any moment says exactly what the receiver's memory shows was written.
// A failure names the seed and trial; STARBRIDGE_PROPERTY_SEED replays another seed.
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <map>

#include "functions/function_text.h"
#include "in_process.h"
#include "link/program_end.h"

using namespace starbridge;
using namespace starbridge::clitest;

namespace {

constexpr int Trials = 60;
const QString Arrow = " → ";
const QString SameText = "（文字相同，存储的字节不同）";

quint32 Seed()
{
    const QByteArray given = qgetenv("STARBRIDGE_PROPERTY_SEED");
    return given.isEmpty() ? 20261213u : given.toUInt();
}

QStringList Lines(const QString& text) { return text.split('\n', Qt::SkipEmptyParts); }

// Function data as a receiver holds it, weighted towards what makes descriptions interesting:
// mode-switch marks, run commands of every stored length, start/stop, erased entries.
void RandomFunctions(QByteArray& memory, int entries, int entriesEnd, int texts, int textsEnd, QRandomGenerator& random)
{
    constexpr int Kinds[] = {0x50, 0x40, 0x40, 0x10, 0x13, 0x99, 0x00, 0xFF, 0x20, 0x90, 0x30};
    for (int a = entries; a + 1 < entriesEnd; a += 2) {
        memory[a] = static_cast<char>(Kinds[random.bounded(int(std::size(Kinds)))]);
        const bool runCommand = static_cast<unsigned char>(memory[a]) == 0x40;
        memory[a + 1] = static_cast<char>(runCommand ? random.bounded(0, 20) : random.bounded(256));
    }
    for (int a = texts; a < textsEnd; ++a)
        memory[a] = static_cast<char>(random.bounded(8) == 0 ? random.bounded(256) : random.bounded(4, 0x39));
}

QByteArray RandomReceiver(QRandomGenerator& random)
{
    QByteArray memory(8192, char(0xFF));
    RandomFunctions(memory, 64, 1088, 1088, 7744, random);
    for (int k = 0; k < 64; ++k) {
        // Codes in a small range, so that duplicates happen.
        memory[k] = static_cast<char>(random.bounded(6) == 0 ? 0xFF : random.bounded(4));
        memory[8001 + k] = static_cast<char>(random.bounded(6) == 0 ? 0xFF : random.bounded(8));
    }
    return memory;
}

// What show prints, a line per key and mode or key code: "键5 模式2" → "键盘:a".
std::map<QString, QString> Shown(EmulatedReceiver& receiver)
{
    const Ran shown = RunCli(receiver, {"show", "--json"});
    std::map<QString, QString> lines;
    const QJsonArray keys = QJsonDocument::fromJson(shown.out.toUtf8()).object()["keys"].toArray();
    for (const QJsonValue& item : keys) {
        const QJsonObject key = item.toObject();
        const QString name = "键" + QString::number(key["key"].toInt());
        const QJsonObject code = key["code"].toObject();
        lines[name + " 红外码"] = code["learned"].toBool() ? "客户码" + QString::number(code["customer"].toInt()) +
                                                                "，数据码" + QString::number(code["data"].toInt())
                                                          : "未定义";
        for (const QJsonValue& mode : key["modes"].toArray())
            lines[name + " 模式" + QString::number(mode.toObject()["mode"].toInt())] =
                mode.toObject()["function"].toString();
    }
    return lines;
}

QStringList ShowDifferences(const std::map<QString, QString>& before, const std::map<QString, QString>& after)
{
    QStringList lines;
    for (const auto& [place, text] : before)
        if (after.at(place) != text)
            lines.append(place + "：" + text + Arrow + after.at(place));
    return lines;
}

// Texts to give assign and apply: every kind of known function, and run commands with what a
// receiver can and cannot hold.
QString RandomText(QRandomGenerator& random)
{
    const std::vector<std::string>& known = functions::FunctionTexts();
    if (random.bounded(2) == 0)
        return QString::fromStdString(known[static_cast<std::size_t>(random.bounded(int(known.size())))]);
    static const QStringList pieces = {"a", "Z", "7", " ", "-", "/", ".", "\t", QString(QChar(0)), "中", "é", "□", "!", "\\"};
    QString text = "命令:";
    const int length = random.bounded(0, 16);
    for (int i = 0; i < length; ++i)
        text += random.bounded(3) == 0 ? pieces[random.bounded(int(pieces.size()))] : QString(QChar('a' + random.bounded(26)));
    return text;
}

QByteArray ApplyJson(int key, const QList<std::pair<int, QString>>& modes)
{
    QJsonArray list;
    for (const auto& [mode, text] : modes)
        list.append(QJsonObject{{"mode", mode}, {"function", text}});
    return QJsonDocument(QJsonObject{{"keys", QJsonArray{QJsonObject{{"key", key}, {"modes", list}}}}}).toJson();
}

int WritesSent(EmulatedReceiver& receiver)
{
    int writes = 0;
    for (const test::SentCommand& sent : receiver.port().sent())
        writes += sent.bytes[1] == 0xFF ? 1 : 0;
    return writes;
}

}  // namespace

class CliPropertiesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    QRandomGenerator random_{Seed()};

    QString File(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder_.filePath(name);
        return WriteFile(path, bytes) ? path : QString();
    }

private slots:
    void diffListsWhatShowThenShows()
    {
        for (int trial = 0; trial < Trials; ++trial) {
            EmulatedReceiver receiver;
            SetMemory(receiver, RandomReceiver(random_));
            QByteArray image = RandomReceiver(random_);
            QStringList options;
            QByteArray file;
            QString import = "import-data";
            switch (random_.bounded(3)) {
            case 0:
                file = image.mid(0, 64) + image.mid(8001, 64);
                import = "import-codes";
                break;
            case 1: {
                const int mode = random_.bounded(8);
                file = image.mid(64, 128) + image.mid(1088 + 832 * mode, 832);
                options = QStringList{"--mode", QString::number(mode + 1)};
                break;
            }
            default: file = image.mid(64, random_.bounded(7930, 7941)); break;
            }
            const QString path = File("backup.bin", file);
            const auto before = Shown(receiver);
            const Ran diff = RunCli(receiver, QStringList{"diff", path} + options);
            QVERIFY2(RunCli(receiver, QStringList{import, path} + options).status == 0, qPrintable(path));
            const QStringList expected = ShowDifferences(before, Shown(receiver));
            QStringList listed;
            for (const QString& line : Lines(diff.out))
                if (!line.endsWith(SameText))
                    listed.append(line);
            QStringList onlyListed, onlyShown;
            for (const QString& line : listed)
                if (!expected.contains(line))
                    onlyListed.append(line);
            for (const QString& line : expected)
                if (!listed.contains(line))
                    onlyShown.append(line);
            QVERIFY2(onlyListed.isEmpty() && onlyShown.isEmpty(),
                     qPrintable(QString("seed %1 trial %2 %3: diff alone:\n%4\nshow alone:\n%5")
                                    .arg(Seed()).arg(trial).arg(import, onlyListed.join('\n'), onlyShown.join('\n'))));
            QCOMPARE(listed.size(), expected.size());
            QCOMPARE(diff.status, Lines(diff.out).isEmpty() ? 0 : 1);
        }
    }

    // Each trial gives one key one function in one mode, to assign on one receiver and to apply
    // on its twin; or a mode switch of all eight modes, to mode-switch and to apply.
    void applyTakesWhatAssignTakes()
    {
        for (int trial = 0; trial < 4 * Trials; ++trial) {
            const QByteArray memory = RandomReceiver(random_);
            EmulatedReceiver assigned, applied;
            SetMemory(assigned, memory);
            SetMemory(applied, memory);
            const int key = random_.bounded(1, 65);
            const auto shown = Shown(applied);
            const bool modeSwitchKey = shown.at("键" + QString::number(key) + " 模式1").startsWith("从模式");
            Ran byCommand, byFile;
            QString what;
            if (random_.bounded(4) == 0) {
                QStringList targets;
                QList<std::pair<int, QString>> modes;
                for (int m = 1; m <= 8; ++m) {
                    const int target = random_.bounded(12) == 0 ? 9 : random_.bounded(1, 9);
                    targets.append(QString::number(target));
                    modes.append({m, "从模式" + QString::number(m) + "到模式" + QString::number(target)});
                }
                // A text the receiver shows already is kept as it is, whatever its target.
                if (std::ranges::any_of(modes, [&](const auto& mode) {
                        return shown.at("键" + QString::number(key) + " 模式" + QString::number(mode.first)) == mode.second;
                    }))
                    continue;
                what = "mode-switch " + targets.join(' ');
                byCommand = RunCli(assigned, QStringList{"mode-switch", QString::number(key)} + targets);
                byFile = RunCli(applied, {"apply", File("apply.json", ApplyJson(key, modes))});
            } else {
                const int mode = random_.bounded(1, 9);
                const QString text = RandomText(random_);
                // A key that switches modes shows its switch in every mode: apply refuses what would not show.
                if (shown.at("键" + QString::number(key) + " 模式" + QString::number(mode)) == text || (modeSwitchKey && mode != 1))
                    continue;
                what = "assign " + QString::number(mode) + " " + text;
                byCommand = RunCli(assigned, {"assign", QString::number(key), "--modes", QString::number(mode), text});
                byFile = RunCli(applied, {"apply", File("apply.json", ApplyJson(key, {{mode, text}}))});
            }
            const QString context = QString("seed %1 trial %2 key %3: %4\nassign: %5\napply: %6")
                                        .arg(Seed()).arg(trial).arg(key).arg(what, byCommand.err, byFile.err);
            QVERIFY2((byCommand.status == 0) == (byFile.status == 0), qPrintable(context));
            if (byCommand.status != 0) {
                QVERIFY2(byFile.status == 2 && WritesSent(applied) == 0, qPrintable(context));
                continue;
            }
            QVERIFY2(Shown(assigned) == Shown(applied), qPrintable(context));
        }
    }

    // Whatever else a file holds, one mistake of its own refuses it before the receiver is touched.
    void aRefusedFileSendsNothing()
    {
        // Keys with a mistake of their own; the last mistake is a second "keys" of the file.
        const QStringList mistakes = {
            R"({"key": 3, "modes": [{"mode": 1, "function": "键盘:不存在"}]})",
            R"({"key": 65})",
            R"({"key": 3, "modes": [{"mode": 0, "function": "键盘:a"}]})",
            R"({"key": 3, "modes": [{"mode": 2, "function": "命令:记事本"}]})",
            R"({"key": 3, "modes": [{"mode": 2, "function": "命令:a\tb"}]})",
            R"({"key": 3, "modes": [{"mode": 2, "function": "命令:\ud800"}]})",
            R"({"key": 3, "code": {"customer": 1, "data": 256}})",
            R"({"key": 3, "modes": [{"mode": 2, "mode": 3, "function": "键盘:a"}]})",
            R"({"key": 3, "colour": 1})",
            R"({"key": 3}], "keys": [{"key": 4})",
        };
        for (int trial = 0; trial < Trials; ++trial) {
            EmulatedReceiver receiver;
            SetMemory(receiver, RandomReceiver(random_));
            QStringList keys;
            for (int i = random_.bounded(4); i > 0; --i)
                keys.append(QString::fromUtf8(
                    QJsonDocument(QJsonObject{{"key", random_.bounded(10, 65)},
                                              {"modes", QJsonArray{QJsonObject{{"mode", random_.bounded(1, 9)},
                                                                               {"function", RandomText(random_)}}}}})
                        .toJson(QJsonDocument::Compact)));
            keys.insert(random_.bounded(int(keys.size()) + 1), mistakes[random_.bounded(int(mistakes.size()))]);
            const QByteArray json = ("{\"keys\": [" + keys.join(", ") + "]}").toUtf8();
            const Ran ran = RunCli(receiver, {"apply", File("refused.json", json)});
            QVERIFY2(ran.status == 2, qPrintable(QString::fromUtf8(json) + "\n" + ran.err));
            QVERIFY2(receiver.port().sent().empty(), qPrintable(QString::fromUtf8(json)));
            QVERIFY(ran.err.contains("没有向接收器发送任何命令"));
        }
    }

    // A stop at a random command of a writing command: Ctrl-C, SIGTERM, SIGHUP or a receiver that
    // falls silent. What the command says it sent is what reached the memory.
    void aStopSaysWhatWasWritten()
    {
        const QByteArray codes = QByteArray(64, 3) + QByteArray(64, 4);
        const QString codesFile = File("codes.bin", codes);
        const QString dataFile = File("mode.bin", QByteArray(960, 0x21));
        const QString json = File("apply.json", ApplyJson(7, {{1, "键盘:a"}, {2, "命令:notepad"}, {3, "启动/停止 控制器"}}));
        const QList<QStringList> commands = {
            {"import-codes", codesFile},
            {"import-codes", codesFile, "--only-changes", "--verify"},
            {"import-data", "--mode", "2", dataFile, "--verify"},
            {"clear-data", "--yes", "--mode", "4"},
            {"clear-codes", "--yes", "--only-changes"},
            {"apply", json},
            {"assign", "9", "--modes", "all", "命令:calc"},
        };
        constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP, 0};
        for (int trial = 0; trial < 2 * Trials; ++trial) {
            const QStringList command = commands[random_.bounded(int(commands.size()))];
            EmulatedReceiver probe;
            SetMemory(probe, RandomReceiver(random_));
            const QByteArray memory = MemoryOf(probe);
            RunCli(probe, command);
            const int length = static_cast<int>(probe.port().sent().size());
            const int stopAt = random_.bounded(0, length + 1);
            const int signal = Signals[random_.bounded(4)];

            EmulatedReceiver receiver;
            SetMemory(receiver, memory);
            if (signal == 0)
                receiver.port().fallSilentAfter(stopAt);
            else
                receiver.setBeforeCommand([stopAt, signal](int sent) {
                    if (sent == stopAt)
                        std::raise(signal);
                });
            const Ran ran = RunCli(receiver, command);
            const QString context = QString("seed %1 trial %2: %3, stopped at %4 of %5 by %6\n%7")
                                        .arg(Seed()).arg(trial).arg(command.join(' ')).arg(stopAt).arg(length).arg(signal).arg(ran.err);
            if (ran.status == 0) {
                // The signal came after the last check: the command finished.
                QVERIFY2(MemoryOf(receiver) == MemoryOf(probe), qPrintable(context));
                continue;
            }
            QVERIFY2(ran.status == (signal == 0 ? 1 : 128 + signal), qPrintable(context));
            const int written = WritesSent(receiver);
            const bool changed = MemoryOf(receiver) != memory;
            if (ran.err.contains("接收器中没有写入任何内容"))
                QVERIFY2(written == 0 && !changed, qPrintable(context));
            else if (ran.err.contains("校验没有完成") || ran.err.contains("都已发送"))
                QVERIFY2(MemoryOf(receiver) == MemoryOf(probe), qPrintable(context));
            else if (const QRegularExpressionMatch said = QRegularExpression("发送了 (\\d+) 个").match(ran.err);
                     said.hasMatch()) {
                QVERIFY2(said.captured(1).toInt() == written, qPrintable(context));
                QVERIFY2(ran.err.contains("再次运行同一条命令"), qPrintable(context));
            } else {
                // Silent before the first command: the receiver was never reached, nothing to say.
                QVERIFY2(written == 0 && !changed, qPrintable(context));
            }
        }
    }
};

QTEST_GUILESS_MAIN(CliPropertiesTest)
#include "tst_cli_properties.moc"
