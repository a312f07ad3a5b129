// Function texts in English beside Chinese: what a key shows in either language, and texts of
// either language read back to the same function whichever language the program speaks.
#include <QTest>

#include <set>

#include "actions/key_codes.h"
#include "functions/describe.h"
#include "functions/function_text.h"
#include "language/language.h"

using namespace starbridge;
using namespace starbridge::functions;
using text::Language;

// Lets Language be used as a QTest data column in modeSwitches_data.
Q_DECLARE_METATYPE(starbridge::text::Language)

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Decodes the UTF-8 to code points first, so each multi-byte character is compared once. Any code
// point at or above 0x2E80 counts.
bool HasChinese(const std::string& text)
{
    for (const char32_t c : Q(text).toStdU32String())
        if (c >= 0x2E80)
            return true;
    return false;
}

// What a parsed text stands for, as one comparable word.
std::string Meaning(const AssignableFunction& function)
{
    // An entry becomes its kind and code in decimal, so kind 0x38 with code 0xB5 becomes "56,181".
    // A command becomes its text, and any other function becomes "start/stop".
    if (const auto* entry = std::get_if<FunctionEntry>(&function))
        return std::to_string(entry->kind) + "," + std::to_string(entry->code);
    if (const auto* command = std::get_if<RunCommandText>(&function))
        return "command " + QString::fromStdU32String(command->text).toStdString();
    return "start/stop";
}

// A set, so texts with the same meaning collapse. Comparing two such sets checks what the texts
// reach, not how many texts there are.
std::set<std::string> MeaningsOf(Language language)
{
    std::set<std::string> meanings;
    for (const std::string& text : FunctionTexts(language))
        meanings.insert(Meaning(ParseFunctionText(text).function));
    return meanings;
}

}  // namespace

class FunctionLanguagesTest : public QObject {
    Q_OBJECT

private slots:
    // The whole test runs with the program in English, so calls that take no language argument
    // speak English. The cleanup switches back to Chinese.
    void initTestCase() { language::UseLanguage(Language::English); }
    void cleanupTestCase() { language::UseLanguage(Language::Chinese); }

    void eachKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("keyboard") << 0x13 << 62 << "Keyboard: Ctl+Shift+F5" << "键盘:Ctl+Shift+F5";
        QTest::newRow("key named in Chinese") << 0x10 << 52 << "Keyboard: Quote" << "键盘:引号";
        QTest::newRow("mouse") << 0x01 << 0x70 << "Mouse: Left" << "鼠标: 左键";
        QTest::newRow("system power") << 0x24 << 0x02 << "Media: Sleep" << "多媒体：休眠";
        QTest::newRow("multimedia") << 0x38 << 0xB5 << "Media: Next track" << "多媒体：下一首";
        QTest::newRow("media center") << 0x93 << 0x05 << "MCE: Rewind" << "MCE媒体中心：快退";
        QTest::newRow("start/stop") << 0x99 << 0 << "Start/stop receiver" << "启动/停止 控制器";
        QTest::newRow("run command") << 0x40 << 3 << "Command: no<" << "命令:no<";
        QTest::newRow("undefined") << 0xFF << 0xFF << "None" << "未定义";
    }

    // Described in either language, and read back from either to the very same function.
    void eachKind()
    {
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        // The same stored values are used for every row; only the kind and code change.
        const StoredFunction stored{{Byte(kind), Byte(code)}, {17, 18, 182}, 0};
        QCOMPARE(Q(DescribeEntry(0, stored)), english);
        QCOMPARE(Q(DescribeEntry(0, stored, Language::Chinese)), chinese);

        const ParsedFunctionText fromEnglish = ParseFunctionText(english.toStdString());
        const ParsedFunctionText fromChinese = ParseFunctionText(chinese.toStdString());
        QCOMPARE(fromEnglish.language, Language::English);
        QCOMPARE(fromChinese.language, Language::Chinese);
        // Both spellings must fail or succeed alike, and must name equal functions.
        QCOMPARE(fromEnglish.problem, fromChinese.problem);
        QVERIFY(fromEnglish.function == fromChinese.function);
        // For a text that parses, storing the function and showing it again must give back the
        // original text in each language.
        if (fromEnglish.ok()) {
            QCOMPARE(Q(ShownOnceStored(fromEnglish.function)), english);
            QCOMPARE(Q(ShownOnceStored(fromChinese.function, Language::Chinese)), chinese);
        }
    }

    void modeSwitches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("target");  // -1: not one that mode 3 shows
        // The first argument of ReadModeSwitchText is the zero-based mode, so 2 pairs with "Mode
        // 3". The target is zero-based as well: "mode 5" reads as 4 and "mode 12" as 11.
        QTest::newRow("English") << "Mode 3 to mode 5" << Language::English << 4;
        QTest::newRow("Chinese") << "从模式3到模式5" << Language::Chinese << 4;
        // An unset target reads as 0xFF.
        QTest::newRow("English, not set") << "Mode 3 to unset" << Language::English << 0xFF;
        QTest::newRow("Chinese, not set") << "从模式3到未设定" << Language::Chinese << 0xFF;
        QTest::newRow("past the modes") << "Mode 3 to mode 12" << Language::English << 11;
        // A text written for another mode still reads, but it gives no target.
        QTest::newRow("another mode's") << "Mode 2 to mode 5" << Language::English << -1;
    }

    void modeSwitches()
    {
        QFETCH(QString, text);
        QFETCH(Language, language);
        QFETCH(int, target);
        const std::optional<ModeSwitchRead> read = ReadModeSwitchText(2, text.toStdString());
        QVERIFY(read);
        QCOMPARE(read->language, language);
        QCOMPARE(read->target ? int(*read->target) : -1, target);
        // Mode-switch texts are reported as a ModeSwitch problem by the general parser in both
        // languages.
        QCOMPARE(ParseFunctionText(text.toStdString()).problem, FunctionTextProblem::ModeSwitch);
        // Only texts that have a target can be rebuilt, and the rebuilt text must match the text
        // that was read.
        if (target >= 0)
            QCOMPARE(Q(ModeSwitchText(2, Byte(target), language)), text);
    }

    // Every English text is English and reads back; together they reach what the Chinese reach.
    void englishTextsReachEveryFunction()
    {
        for (const std::string& text : FunctionTexts(Language::English)) {
            QVERIFY2(!HasChinese(text), text.c_str());
            const ParsedFunctionText parsed = ParseFunctionText(text);
            QVERIFY2(parsed.ok() && parsed.language == Language::English, text.c_str());
        }
        // With the program in English, the list without a language argument is the English list.
        QCOMPARE(FunctionTexts(), FunctionTexts(Language::English));
        // The two languages must reach the same set of meanings, even if their text counts differ.
        QCOMPARE(MeaningsOf(Language::English), MeaningsOf(Language::Chinese));
    }

    void suggestionsInTheLanguageTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("closest");
        // Suggestions come in the language the text was typed in, even for Chinese typed while the
        // program speaks English.
        QTest::newRow("English") << "Keyboard: Ctrl+a" << QStringList{"Keyboard: Ctl+a"};
        QTest::newRow("English, lower case") << "Mouse: left" << QStringList{"Mouse: Left"};
        QTest::newRow("Chinese while English") << "键盘:Ctrl+a" << QStringList{"键盘:Ctl+a"};
    }

    void suggestionsInTheLanguageTyped()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, closest);
        const ParsedFunctionText parsed = ParseFunctionText(text.toStdString());
        QCOMPARE(parsed.problem, FunctionTextProblem::Unknown);
        QStringList found;
        for (const std::string& candidate : CloseFunctionTexts(text.toStdString(), 8))
            found << Q(candidate);
        QCOMPARE(found, closest);
    }

    void learnedCodes()
    {
        // The pair 255, 255 shows as "None".
        QCOMPARE(Q(actions::KeyCodeText(5, {0, 22, 0})), QString("Key 5: customer 0, data 22"));
        QCOMPARE(Q(actions::KeyCodeText(5, {255, 255, 0})), QString("Key 5: None"));
        QCOMPARE(Q(actions::LearnSuccessText(5, {0, 22, 0})), QString("Key 5 learned: customer 0, data 22"));
        // Switches to Chinese for a single check and back again, so later tests still run in
        // English.
        language::UseLanguage(Language::Chinese);
        QCOMPARE(Q(actions::KeyCodeText(5, {0, 22, 0})), QString("键5：客户码0，数据码22"));
        language::UseLanguage(Language::English);
    }
};

QTEST_GUILESS_MAIN(FunctionLanguagesTest)
#include "tst_function_languages.moc"
