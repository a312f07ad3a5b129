// Descriptions: stored values to text, and the reads that fetch them.
#include <QSet>
#include <QTest>

#include "expected_vocabulary.h"
#include "functions/describe.h"
#include "functions/keyboard_keys.h"
#include "traffic.h"

using namespace starbridge;
using namespace starbridge::functions;
using namespace starbridge::test;

namespace {

// Converts DescribeEntry's std::string to QString so a failing QCOMPARE prints both texts
// readably.
QString Describe(ModeIndex m, const StoredFunction& stored) { return QString::fromStdString(DescribeEntry(m, stored)); }

// Every text a description may be, but for the run commands and mode switches, which are
// checked by their form.
QSet<QString> FixedTexts()
{
    // The two fixed texts that belong to no table: an undefined entry and the start/stop entry.
    QSet<QString> texts{"未定义", "启动/停止 控制器"};
    for (const expected::Item& item : expected::Multimedia)
        texts << item.shown;
    for (const expected::Item& item : expected::MediaCenter)
        texts << item.shown;
    for (const expected::MouseItem& item : expected::Mouse)
        texts << item.shown;
    // Each of the 16 prefixes, including the empty one, joined to each of the 97 keys: 1552
    // keyboard texts, such as "键盘:ESC" and "键盘:Ctl+Alt+Win+F1".
    for (const QString& prefix : expected::ModifierPrefixes)
        for (const expected::Key& key : expected::KeyboardList())
            texts << "键盘:" + prefix + key.shown;
    return texts;
}

// Accepts "命令:" followed by any number of characters from the typed set. An empty rest also
// passes, matching the "empty" row's "命令:".
bool IsRunCommandText(const QString& text)
{
    // Only lower-case letters are present, so a run command shown with a capital fails. □ is what
    // a stored value with no character shows, as in the "no key, tab, nothing" row.
    static const QString typed = "abcdefghijklmnopqrstuvwxyz0123456789 -=[];'`,./\\!@#$%^&*()_+{}|:\"~<>?□";
    if (!text.startsWith("命令:"))
        return false;
    // mid(3) skips the three characters of "命令:".
    for (const QChar c : text.mid(3))
        if (!typed.contains(c))
            return false;
    return true;
}

// Source mode 1 to 8. The target is either 未设定 or a number from 1 up to what the pattern allows,
// e.g. "从模式1到模式255" matches through the [12][0-9][0-9] branch.
bool IsModeSwitchText(const QString& text)
{
    static const QRegularExpression form("^从模式[1-8]到(模式([1-9]|[1-9][0-9]|[12][0-9][0-9])|未设定)$");
    return form.match(text).hasMatch();
}

}  // namespace

// Checks the texts descriptions produce, and the exact reads DescribeFunction sends over an
// emulated port.
class TestDescribe : public QObject {
    Q_OBJECT

private slots:
    void describeEntry_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // Kind 0x15 keeps 5 in its low nibble, Ctrl(1) plus Alt(4), which picks
        // ModifierPrefixes[5] "Ctl+Alt+"; code 0x04 gives a.
        QTest::newRow("Ctrl+Alt+A") << 0x15 << 0x04 << "键盘:Ctl+Alt+a";
        QTest::newRow("undefined key") << 0x10 << 0x03 << "键盘:未定义";
        // A code with no key gives plain 未定义 for the whole entry, unlike code 0x03, which gives
        // "键盘:未定义".
        QTest::newRow("key code 50") << 0x10 << 0x32 << "未定义";
        QTest::newRow("key code 100") << 0x14 << 100 << "未定义";
        QTest::newRow("key code above Menu") << 0x10 << 102 << "未定义";
        QTest::newRow("Alt+Shift+Space") << 0x16 << 0x2C << "键盘:Atl+Shift+Space";
        QTest::newRow("erased") << 0xFF << 0xFF << "未定义";
        QTest::newRow("cleared") << 0x00 << 0x00 << "未定义";
        // Kind 0x01 with code 0x70 is one button. Two buttons (0x03) or none (0x00) are undefined.
        QTest::newRow("left click") << 0x01 << 0x70 << "鼠标: 左键";
        QTest::newRow("two buttons") << 0x03 << 0x70 << "未定义";
        QTest::newRow("click without button") << 0x00 << 0x70 << "未定义";
        // Only the high nibble of code picks a move, so 0x95 reads as 0x90; for moves the kind's
        // low nibble is not checked either.
        QTest::newRow("code low nibble ignored") << 0x00 << 0x95 << "鼠标: 右上";
        QTest::newRow("kind low nibble ignored for moves") << 0x02 << 0x10 << "鼠标: 滚轮上翻";
        QTest::newRow("action 0xC") << 0x00 << 0xC0 << "未定义";
        QTest::newRow("sleep") << 0x24 << 0x02 << "多媒体：休眠";
        QTest::newRow("power code 3") << 0x24 << 0x03 << "未定义";
        QTest::newRow("next track") << 0x38 << 0xB5 << "多媒体：下一首";
        // Usage code 0xB5 gives the same text under kind 0x3A as under 0x38.
        QTest::newRow("next track, other high bits") << 0x3A << 0xB5 << "多媒体：下一首";
        QTest::newRow("unknown usage") << 0x38 << 0x00 << "未定义";
        // Kind 0x99 is start/stop whatever its code, even one that names a key or is erased.
        QTest::newRow("start/stop") << 0x99 << 0x00 << "启动/停止 控制器";
        QTest::newRow("start/stop, code of a command") << 0x99 << 0x28 << "启动/停止 控制器";
        QTest::newRow("start/stop, erased code") << 0x99 << 0xFF << "启动/停止 控制器";
        // 0x91 with 0x28 matches no table row, so it is undefined rather than a keyboard text.
        QTest::newRow("Enter with Ctrl") << 0x91 << 0x28 << "未定义";
        QTest::newRow("rewind") << 0x93 << 0x05 << "MCE媒体中心：快退";
        QTest::newRow("previous") << 0x91 << 0x05 << "MCE媒体中心：上一个";
        // The table lists 上一个 under kind 0x91, yet kind 0x9F with code 5 gives the same text.
        QTest::newRow("previous, any other kind") << 0x9F << 0x05 << "MCE媒体中心：上一个";
        // Kinds whose high nibble is 0x6 or 0xA describe nothing.
        QTest::newRow("no kind 0x6") << 0x60 << 0x04 << "未定义";
        QTest::newRow("no kind 0xA") << 0xA0 << 0x28 << "未定义";
    }

    void describeEntry()
    {
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(QString, text);
        // Only the entry is set; mode 0 is passed.
        QCOMPARE(Describe(0, {.entry = {Byte(kind), Byte(code)}}), text);
    }

    void runCommandText_data()
    {
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QList<int>{} << "命令:";
        // Each stored value gives one character: 17, 18, 19 give "nop", 182 and 183 give the angle
        // brackets around a, and 89, 97, 98, 99 give "190.".
        QTest::newRow("letters") << QList<int>{17, 18, 19} << "命令:nop";
        QTest::newRow("shifted") << QList<int>{182, 4, 183} << "命令:<a>";
        QTest::newRow("keypad") << QList<int>{89, 97, 98, 99} << "命令:190.";
        QTest::newRow("no key, tab, nothing") << QList<int>{3, 43, 0, 255} << "命令:□□□□";
    }

    void runCommandText()
    {
        QFETCH(QList<int>, stored);
        QFETCH(QString, text);
        // A run entry is kind 0x40 with its code equal to the text's length; the text's values go
        // in commandText.
        StoredFunction run{.entry = {0x40, Byte(stored.size())}};
        run.commandText.assign(stored.begin(), stored.end());
        QCOMPARE(Describe(4, run), text);
    }

    void modeSwitchText_data()
    {
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("text");
        // m and target are both zero-based and shown plus one: m 0 and target 2 give "从模式1到模式3".
        // Target 255 gives 未设定, while 8 still shows as 模式9.
        QTest::newRow("1 to 3") << 0 << 2 << "从模式1到模式3";
        QTest::newRow("8 to 1") << 7 << 0 << "从模式8到模式1";
        QTest::newRow("past the modes") << 2 << 8 << "从模式3到模式9";
        QTest::newRow("254") << 0 << 254 << "从模式1到模式255";
        QTest::newRow("erased") << 5 << 255 << "从模式6到未设定";
    }

    void modeSwitchText()
    {
        QFETCH(int, m);
        QFETCH(int, target);
        QFETCH(QString, text);
        QCOMPARE(Describe(m, {.entry = {0x50, 0}, .modeTarget = Byte(target)}), text);
    }

    // Whatever the receiver holds, the description is one of the system's texts.
    void everyEntry()
    {
        const QSet<QString> fixed = FixedTexts();
        // Every kind and code, 65536 pairs. The mode is kind % 8, modeTarget equals code, and the
        // run text holds code values so a run entry's length matches.
        for (int kind = 0; kind < 256; ++kind) {
            for (int code = 0; code < 256; ++code) {
                StoredFunction stored{.entry = {Byte(kind), Byte(code)}, .modeTarget = Byte(code)};
                for (int i = 0; i < code; ++i)
                    stored.commandText.push_back(Byte(kind + i));
                const QString text = Describe(kind % 8, stored);
                if (!fixed.contains(text) && !IsRunCommandText(text) && !IsModeSwitchText(text))
                    QFAIL(qPrintable(QString("%1 %2 gives %3").arg(kind, 2, 16).arg(code, 2, 16).arg(text)));
            }
        }
    }

    // The reads for one key in one mode, byte for byte, and the text they give.
    void describeFunction_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("m");
        // In these rows the entry reads sit at 64 + 2k for mode 0 and 64 + 128m + 2k for mode m,
        // e.g. key 4 in mode 1 at 200 and key 63 in mode 7 at 1086.
        QTest::addColumn<QList<int>>("memory");  // address, value pairs over a fresh receiver
        QTest::addColumn<QStringList>("traffic");
        QTest::addColumn<QString>("text");

        // The one-byte read of the mode-0 entry comes first; in mode 0 the two-byte read then
        // fetches the same address.
        QTest::newRow("fresh receiver") << 0 << 0 << QList<int>{}
                                        << QStringList{Line(ReadAt(64, 1)), Line(ReadAt(64, 2))} << "未定义";
        QTest::newRow("standard key") << 4 << 1 << QList<int>{200, 0x15, 201, 0x04}
                                      << QStringList{Line(ReadAt(72, 1)), Line(ReadAt(200, 2))} << "键盘:Ctl+Alt+a";
        QTest::newRow("start/stop") << 4 << 1 << QList<int>{200, 0x99, 201, 0x28}
                                    << QStringList{Line(ReadAt(72, 1)), Line(ReadAt(200, 2))} << "启动/停止 控制器";
        // A run entry of length 0 adds no text reads.
        QTest::newRow("empty run command") << 5 << 0 << QList<int>{74, 0x40, 75, 0}
                                           << QStringList{Line(ReadAt(74, 1)), Line(ReadAt(74, 2))} << "命令:";
        // Key 64 in mode 8: entry at 1086, text at 7731.
        QTest::newRow("run command of 3") << 63 << 7 << QList<int>{1086, 0x40, 1087, 3, 7731, 17, 7732, 18, 7733, 19}
                                          << QStringList{Line(ReadAt(190, 1)), Line(ReadAt(1086, 2)),
                                                         Line(ReadAt(7731, 1)), Line(ReadAt(7732, 1)),
                                                         Line(ReadAt(7733, 1))}
                                          << "命令:nop";
        // The mark in mode 0 makes a switch of every mode; the mode's own entry is not read.
        QTest::newRow("mode switch, mode 1") << 2 << 0 << QList<int>{68, 0x50, 69, 0, 1114, 2}
                                             << QStringList{Line(ReadAt(68, 1)), Line(ReadAt(1114, 1))}
                                             << "从模式1到模式3";
        // The mode-0 mark 0x50 leads straight to the target byte; mode 6's target sits at 1119,
        // five bytes after mode 1's at 1114.
        QTest::newRow("mode switch, mode 6") << 2 << 5 << QList<int>{68, 0x50, 69, 0, 724, 0x15, 1119, 0}
                                             << QStringList{Line(ReadAt(68, 1)), Line(ReadAt(1119, 1))}
                                             << "从模式6到模式1";
        // An unwritten target reads as erased and gives 未设定.
        QTest::newRow("mode switch, erased target") << 2 << 7 << QList<int>{68, 0x50, 69, 0}
                                                    << QStringList{Line(ReadAt(68, 1)), Line(ReadAt(1121, 1))}
                                                    << "从模式8到未设定";
        // A switch entry outside mode 0 shows only in its own mode, with that mode's target.
        QTest::newRow("switch entry in mode 4") << 0 << 3 << QList<int>{448, 0x50, 449, 0, 1091, 5}
                                                << QStringList{Line(ReadAt(64, 1)), Line(ReadAt(448, 2)),
                                                               Line(ReadAt(1091, 1))}
                                                << "从模式4到模式6";
    }

    void describeFunction()
    {
        QFETCH(int, k);
        QFETCH(int, m);
        QFETCH(QList<int>, memory);
        QFETCH(QStringList, traffic);
        QFETCH(QString, text);
        EmulatedPort port;
        port.receiver().setNoise(true);  // only the bytes a read asks for may count
        // Pairs are consumed two at a time; a trailing odd value would be skipped.
        for (int i = 0; i + 1 < memory.size(); i += 2)
            port.receiver().memory()[std::size_t(memory[i])] = Byte(memory[i + 1]);
        const QString described = QString::fromStdString(DescribeFunction(port, k, m));
        // The traffic is compared first, so a wrong read fails before the text is checked.
        QCOMPARE(Traffic(port), traffic);
        QCOMPARE(described, text);
    }
};

// No application object is created, since these tests need neither a GUI nor an event loop.
QTEST_APPLESS_MAIN(TestDescribe)
#include "tst_describe.moc"
