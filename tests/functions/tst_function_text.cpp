// Function texts read back: what a description shows can be assigned again and shows the same.
#include <QSet>
#include <QTest>

#include <map>
#include <set>

#include "functions/describe.h"
#include "functions/function_text.h"
#include "functions/keyboard_keys.h"
#include "functions/media_center.h"
#include "functions/mouse_actions.h"
#include "functions/multimedia_keys.h"

using namespace starbridge;
using namespace starbridge::functions;

// Lets FunctionTextProblem be used as a QTest data column in texts_data.
Q_DECLARE_METATYPE(starbridge::functions::FunctionTextProblem)

namespace {

// Describes an entry for key 0 in the program's current language, which this test never changes.
std::string Shown(FunctionEntry entry) { return DescribeEntry(0, {.entry = entry}); }

// Edit distance counted over code points. d[i][j] is the cost between the first i characters of a
// and the first j of b, with the first row and column filled by pure insertions. For example,
// "Ctrl" against "Ctl" costs 1.
std::size_t EditDistance(const std::u32string& a, const std::u32string& b)
{
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        for (std::size_t j = 0; j <= b.size(); ++j)
            d[i][j] = i == 0 ? j : j == 0 ? i
                                          : std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                                                      d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
    return d[a.size()][b.size()];
}

// What CloseFunctionTexts promises, by comparing `wanted` with the whole of every known text.
std::vector<std::string> ComparedWhole(const std::u32string& wanted, std::size_t most)
{
    // The allowed distance is a third of the length, but at least 2. Nine code points allow 3, and
    // four allow 2.
    const std::size_t allowed = std::max<std::size_t>(2, wanted.size() / 3);
    std::map<std::size_t, std::vector<std::string>> byDistance;
    for (const std::string& text : FunctionTexts()) {
        const std::u32string known = QString::fromStdString(text).toStdU32String();
        std::size_t distance = EditDistance(wanted, known);
        // A wanted text of two or more code points that lies inside a known text counts as exactly
        // at the limit. So "下一首" still finds the text that contains it.
        if (distance > allowed && wanted.size() >= 2 && known.find(wanted) != std::u32string::npos)
            distance = allowed;
        if (distance <= allowed)
            byDistance[distance].push_back(text);
    }
    if (byDistance.empty())
        return {};
    // Only the closest group is kept, in FunctionTexts order, and it is cut to `most`.
    std::vector<std::string> nearest = byDistance.begin()->second;
    nearest.resize(std::min(nearest.size(), most));
    return nearest;
}

// Every entry a dialog can make, with the name its list gives it.
struct Made {
    std::string name;
    FunctionEntry entry;
};

std::vector<Made> EveryListItem()
{
    std::vector<Made> made;
    // Each of the 16 modifier combinations is combined with every key in the list, and each list
    // name is expected to encode.
    for (Byte modifiers = 0; modifiers < 16; ++modifiers)
        for (const KeyName& key : KeyboardList)
            made.push_back({std::string(key.name), *StandardKeyEntry(key.name, {.ctrl = (modifiers & CtrlBit) != 0,
                                                                                 .shift = (modifiers & ShiftBit) != 0,
                                                                                 .alt = (modifiers & AltBit) != 0,
                                                                                 .win = (modifiers & WinBit) != 0})});
    for (const MouseOption& option : MouseOptions)
        made.push_back({std::string(option.caption), option.entry});
    for (const NamedEntry& item : MultimediaList)
        made.push_back({std::string(item.name), item.entry});
    for (const NamedEntry& item : MediaCenterList)
        made.push_back({std::string(item.name), item.entry});
    return made;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class TestFunctionText : public QObject {
    Q_OBJECT

private slots:
    // show -> assign -> show: whatever a dialog made, its text names an entry that shows the same.
    void everyListItemRoundTrips()
    {
        for (const Made& item : EveryListItem()) {
            // Each text is made from the entry the dialog produced, then read back.
            const std::string text = Shown(item.entry);
            if (text == "未定义")
                continue;  // a key code without a name: nothing to read back
            const ParsedFunctionText parsed = ParseFunctionText(text);
            QVERIFY2(parsed.ok(), text.c_str());
            // The text must read as an entry, not as a command or start/stop.
            const auto* entry = std::get_if<FunctionEntry>(&parsed.function);
            QVERIFY2(entry, text.c_str());
            // The texts are compared rather than the entries, because several entries can show the
            // same text.
            QCOMPARE(Q(Shown(*entry)), Q(text));
        }
    }

    // Where no other entry shows the same text, the text gives back the very entry.
    void uniqueTextsGiveTheEntryItself()
    {
        // Maps each shown text to the distinct kind and code pairs that show it. Only texts with
        // exactly one pair are checked.
        std::map<std::string, std::set<std::pair<Byte, Byte>>> entriesOf;
        const std::vector<Made> made = EveryListItem();
        for (const Made& item : made)
            entriesOf[Shown(item.entry)].insert({item.entry.kind, item.entry.code});
        for (const Made& item : made) {
            const std::string text = Shown(item.entry);
            if (text == "未定义" || entriesOf[text].size() > 1)
                continue;
            // Kept texts must parse to exactly the entry that produced them.
            QCOMPARE(std::get<FunctionEntry>(ParseFunctionText(text).function), item.entry);
        }
    }

    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<FunctionTextProblem>("problem");
        QTest::addColumn<int>("kind");  // -1: not an entry
        QTest::addColumn<int>("code");
        const auto ok = FunctionTextProblem::None;
        QTest::newRow("description") << "键盘:Ctl+Alt+a" << ok << 0x15 << 0x04;
        // Spellings that descriptions produce are accepted as they are written, so the text reads
        // back.
        QTest::newRow("odd spelling kept") << "键盘:Atl+Shift+Space" << ok << 0x16 << 0x2C;
        QTest::newRow("dialog's key name") << "键盘:Ctl+A" << ok << 0x11 << 0x04;
        QTest::newRow("dialog's lower-case name") << "键盘:pageup" << ok << 0x10 << 75;
        // The undefined key name still reads as an entry, giving kind 0x10 with code 0x03.
        QTest::newRow("key without a name") << "键盘:未定义" << ok << 0x10 << 0x03;
        QTest::newRow("mouse description") << "鼠标: 滚轮上翻" << ok << 0x00 << 0x10;
        QTest::newRow("mouse caption") << "鼠标: 滚轮上" << ok << 0x00 << 0x10;
        QTest::newRow("multimedia") << "多媒体：音量+" << ok << 0x38 << 0xE9;
        QTest::newRow("accepted, not offered") << "多媒体：信息" << ok << 0x3A << 0x09;
        // "电视" shows as 我的电视, but its own name reaches it.
        QTest::newRow("media center by its name") << "MCE媒体中心：电视" << ok << 0x91 << 0x17;
        QTest::newRow("media center description") << "MCE媒体中心：我的电视" << ok << 0x93 << 0x17;
        // A description wins over a name that reads the same: the key then shows this text.
        QTest::newRow("description before name") << "MCE媒体中心：向右" << ok << 0x90 << 0x4F;
        QTest::newRow("start/stop") << "启动/停止 控制器" << ok << -1 << 0;
        // The multimedia prefix needs its own full-width colon. With an ASCII colon the text is
        // unknown.
        QTest::newRow("ASCII colon") << "多媒体:音量+" << FunctionTextProblem::Unknown << -1 << 0;
        QTest::newRow("modifier spelt out") << "键盘:Ctrl+a" << FunctionTextProblem::Unknown << -1 << 0;
        QTest::newRow("bare word") << "下一首" << FunctionTextProblem::Unknown << -1 << 0;
        QTest::newRow("empty") << "" << FunctionTextProblem::Unknown << -1 << 0;
        QTest::newRow("mode switch") << "从模式1到模式2" << FunctionTextProblem::ModeSwitch << -1 << 0;
        // The undefined text is recognised but cannot be assigned.
        QTest::newRow("undefined") << "未定义" << FunctionTextProblem::NotAssignable << -1 << 0;
        QTest::newRow("not UTF-8") << QString::fromLatin1("\xe9t\xe9") << FunctionTextProblem::BadEncoding << -1 << 0;
    }

    void texts()
    {
        QFETCH(QString, text);
        QFETCH(FunctionTextProblem, problem);
        QFETCH(int, kind);
        QFETCH(int, code);
        // The not-UTF-8 row is Latin-1 bytes, passed on as they are.
        const std::string bytes = problem == FunctionTextProblem::BadEncoding ? text.toLatin1().toStdString()
                                                                              : text.toStdString();
        const ParsedFunctionText parsed = ParseFunctionText(bytes);
        QCOMPARE(parsed.problem, problem);
        if (!parsed.ok())
            return;
        // A text that parses but has no kind in its row must be start/stop.
        if (kind < 0)
            QVERIFY(std::holds_alternative<StartStop>(parsed.function));
        else
            QCOMPARE(std::get<FunctionEntry>(parsed.function), (FunctionEntry{Byte(kind), Byte(code)}));
    }

    void runCommands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("command");
        QTest::newRow("as shown") << "命令:notepad" << "notepad";
        QTest::newRow("as typed") << "命令:Notepad.exe" << "Notepad.exe";
        QTest::newRow("Chinese") << "命令:记事本" << "记事本";
        QTest::newRow("empty") << "命令:" << "";
        QTest::newRow("looks like a function") << "命令:键盘:Ctl+a" << "键盘:Ctl+a";
    }

    // The length is the assignment's to check; the text is taken whole, code point by code point.
    void runCommands()
    {
        QFETCH(QString, text);
        QFETCH(QString, command);
        const ParsedFunctionText parsed = ParseFunctionText(text.toStdString());
        QVERIFY(parsed.ok());
        QCOMPARE(std::get<RunCommandText>(parsed.function).text, command.toStdU32String());
    }

    void listedTextsAreUniqueAndReadBack()
    {
        QSet<QString> seen;
        // Every listed text must appear once and must parse.
        for (const std::string& text : FunctionTexts()) {
            QVERIFY2(!seen.contains(Q(text)), text.c_str());
            seen.insert(Q(text));
            QVERIFY2(ParseFunctionText(text).ok(), text.c_str());
        }
        // Start/stop is listed, but the undefined text is not.
        QVERIFY(seen.contains("启动/停止 控制器"));
        QVERIFY(!seen.contains("未定义"));
    }

    void closeMatches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("closest");
        QTest::newRow("one letter off") << "键盘:Ctrl+a" << QStringList{"键盘:Ctl+a"};
        QTest::newRow("ASCII colon") << "多媒体:音量+" << QStringList{"多媒体：音量+"};
        // Ties are all returned, in the order of the known texts.
        QTest::newRow("two at the same distance") << "多媒体:音量" << QStringList{"多媒体：音量+", "多媒体：音量-"};
        QTest::newRow("word without its family") << "下一首" << QStringList{"多媒体：下一首"};
        // Text with nothing within the allowed distance gets no suggestions.
        QTest::newRow("nothing near") << "xyzzy" << QStringList{};
    }

    void closeMatches()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, closest);
        QStringList found;
        for (const std::string& candidate : CloseFunctionTexts(text.toStdString(), 8))
            found << Q(candidate);
        QCOMPARE(found, closest);
    }

    // The search shares work between texts that start alike and gives up on a text early; it
    // must still find what comparing the whole of every text finds.
    void closeMatchesAsEveryTextComparedWhole()
    {
        const std::vector<std::string>& texts = FunctionTexts();
        std::vector<std::u32string> wanted{U"x", U"下一首", U"音量", U"键盘Ctl+Shift+Alt+Win+F12", U"MCE媒体中心：电视节目单扩展"};
        // Samples every 23rd known text and derives three near-misses from each.
        for (std::size_t i = 0; i < texts.size(); i += 23) {
            const std::u32string text = Q(texts[i]).toStdU32String();
            wanted.push_back(text.substr(1));                       // its first character dropped
            wanted.push_back(text.substr(0, text.size() - 1) + U'?');  // its last changed
            wanted.push_back(text.substr(text.size() / 2));         // its second half
        }
        for (const std::u32string& w : wanted) {
            const std::string utf8 = QString::fromStdU32String(w).toStdString();
            // The results must match exactly, including their order.
            QCOMPARE(CloseFunctionTexts(utf8, 8), ComparedWhole(w, 8));
        }
    }
};

QTEST_APPLESS_MAIN(TestFunctionText)
#include "tst_function_text.moc"
