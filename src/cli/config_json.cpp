#include "config_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cmath>
#include <set>

#include "actions/assignment.h"
#include "functions/describe.h"
#include "functions/description_words.h"

namespace starbridge::cli {

namespace {

// Suggestions for a text that names nothing: enough to find the one meant.
constexpr std::size_t MostSuggestions = 5;

std::string Utf8(const QString& text) { return text.toStdString(); }

struct ParseErrorText {
    QJsonParseError::ParseError error;
    std::string_view text;
};

// What the parser found wrong, in words; anything else is "格式错误".
constexpr ParseErrorText ParseErrorTexts[] = {
    {QJsonParseError::UnterminatedObject, "对象没有以 } 结束"},
    {QJsonParseError::MissingNameSeparator, "字段名后缺少冒号"},
    {QJsonParseError::UnterminatedArray, "数组没有以 ] 结束"},
    {QJsonParseError::MissingValueSeparator, "两个值之间缺少逗号"},
    {QJsonParseError::IllegalValue, "有无法识别的值"},
    {QJsonParseError::TerminationByNumber, "文件在数字中间结束"},
    {QJsonParseError::IllegalNumber, "数字写错了"},
    {QJsonParseError::IllegalEscapeSequence, "字符串中有错误的转义"},
    {QJsonParseError::IllegalUTF8String, "字符串不是 UTF-8 编码"},
    {QJsonParseError::UnterminatedString, "字符串缺少结束的引号"},
    {QJsonParseError::MissingObject, "缺少对象"},
    {QJsonParseError::DeepNesting, "嵌套太深"},
    {QJsonParseError::DocumentTooLarge, "文件太大"},
    {QJsonParseError::GarbageAtEnd, "结尾之后还有多余的内容"},
};

std::string ParseErrorWords(QJsonParseError::ParseError error)
{
    for (const ParseErrorText& row : ParseErrorTexts)
        if (row.error == error)
            return std::string(row.text);
    return "格式错误";
}

std::string KeyPlace(int key) { return "键" + std::to_string(key); }
std::string ModePlace(int key, int mode) { return KeyPlace(key) + " 模式" + std::to_string(mode); }

// The value as a whole number from `least` to `most`, if it is one.
std::optional<int> Whole(const QJsonValue& value, int least, int most)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != std::floor(number) || number < least || number > most)
        return std::nullopt;
    return static_cast<int>(number);
}

class Reader {
public:
    ConfigurationRead read;

    void Top(const QJsonObject& top)
    {
        // "source", "file" and "kind" say where show read it; they change nothing.
        Fields(top, {"keys", "powerKey", "source", "file", "kind"}, "文件");
        if (top.contains("keys") && !top["keys"].isArray())
            return Shape("“keys”应为数组");
        const QJsonArray keys = top["keys"].toArray();
        for (const QJsonValue& item : keys) {
            if (!item.isObject())
                return Shape("“keys”中的每一项应为对象，例如 {\"key\": 5, …}");
            if (!Key(item.toObject()))
                return;
        }
        if (top.contains("powerKey")) {
            if (!top["powerKey"].isObject())
                return Shape("“powerKey”应为对象，例如 {\"customer\": 32, \"data\": 1}");
            read.wanted.powerKey = Code(top["powerKey"].toObject(), "开机键");
        }
    }

    void Shape(const std::string& problem) { read.unreadable = "不是 show --json 输出的格式：" + problem + "。"; }

private:
    void Fields(const QJsonObject& object, const QStringList& known, const std::string& place)
    {
        for (const QString& name : object.keys())
            if (!known.contains(name))
                read.errors.push_back(place + "：未知的字段“" + Utf8(name) + "”（可用的有：" + Utf8(known.join("、")) + "）");
    }

    bool Key(const QJsonObject& item)
    {
        const std::optional<int> number = Whole(item["key"], 1, KeyCount);
        if (!number) {
            read.errors.push_back("按键“" + Utf8(QJsonDocument(item).toJson(QJsonDocument::Compact)).substr(0, 60) +
                                  "”：缺少“key”，或它不是 1 至 64 的整数");
            return true;
        }
        const std::string place = KeyPlace(*number);
        if (!seenKeys_.insert(*number).second)
            read.errors.push_back(place + "：在文件中出现了不止一次");
        Fields(item, {"key", "code", "modes"}, place);
        if (item.contains("code")) {
            if (!item["code"].isObject()) {
                Shape(place + "的“code”应为对象");
                return false;
            }
            if (const std::optional<LearnedCode> code = Code(item["code"].toObject(), place + " 红外码"))
                read.wanted.codes.emplace_back(*number - 1, *code);
        }
        if (!item.contains("modes"))
            return true;
        if (!item["modes"].isArray()) {
            Shape(place + "的“modes”应为数组");
            return false;
        }
        std::set<int> seenModes;
        const QJsonArray modes = item["modes"].toArray();
        for (const QJsonValue& entry : modes) {
            if (!entry.isObject()) {
                Shape(place + "的“modes”中的每一项应为对象，例如 {\"mode\": 1, \"function\": \"键盘:a\"}");
                return false;
            }
            Function(*number, entry.toObject(), seenModes);
        }
        return true;
    }

    std::optional<LearnedCode> Code(const QJsonObject& code, const std::string& place)
    {
        Fields(code, {"learned", "customer", "data"}, place);
        if (code.contains("learned") && !code["learned"].isBool()) {
            read.errors.push_back(place + "：“learned”应为 true 或 false");
            return std::nullopt;
        }
        // Not learned: both halves 255, whatever else is written.
        if (code.contains("learned") && !code["learned"].toBool())
            return LearnedCode{memory::NoCode, memory::NoCode};
        const std::optional<int> customer = Whole(code["customer"], 0, 255);
        const std::optional<int> data = Whole(code["data"], 0, 255);
        if (!customer || !data) {
            read.errors.push_back(place + "：“customer”和“data”应为 0 至 255 的整数");
            return std::nullopt;
        }
        return LearnedCode{static_cast<Byte>(*customer), static_cast<Byte>(*data)};
    }

    void Function(int key, const QJsonObject& entry, std::set<int>& seenModes)
    {
        Fields(entry, {"mode", "function"}, KeyPlace(key));
        const std::optional<int> mode = Whole(entry["mode"], 1, ModeCount);
        if (!mode) {
            read.errors.push_back(KeyPlace(key) + "：“mode”应为 1 至 8 的整数");
            return;
        }
        const std::string place = ModePlace(key, *mode);
        if (!seenModes.insert(*mode).second)
            read.errors.push_back(place + "：在这个按键中出现了不止一次");
        if (!entry["function"].isString()) {
            read.errors.push_back(place + "：“function”应为文字，写法与 show 显示的相同");
            return;
        }
        const std::string text = Utf8(entry["function"].toString());
        const ModeIndex m = *mode - 1;
        std::optional<std::string> unlessShown;
        if (const std::optional<WantedFunction> function = Parse(place, m, text, unlessShown))
            read.wanted.functions.push_back({key - 1, m, text, *function, unlessShown});
    }

    std::optional<WantedFunction> Parse(const std::string& place, ModeIndex m, const std::string& text,
                                        std::optional<std::string>& unlessShown)
    {
        using functions::FunctionTextProblem;
        if (text == functions::words::Undefined)
            return NoFunction{};
        if (text.starts_with(functions::words::ModeSwitchFrom)) {
            // Every text a mode switch shows in this mode, targets outside the eight modes among
            // them, since show prints whatever the slot holds.
            for (int target = 0; target < 256; ++target) {
                const auto stored = static_cast<Byte>(target);
                if (text == functions::DescribeEntry(m, {{functions::ModeSwitchKind, 0}, {}, stored}))
                    return ModeSwitchTo{stored};
            }
            const std::string from = std::string(functions::words::ModeSwitchFrom) + std::to_string(m + 1);
            read.errors.push_back(place + "：“" + text + "”不是这个模式的模式切换：应为“" + from + "到模式T”（T 为 1 至 8）或“" +
                                  from + "到未设定”");
            return std::nullopt;
        }
        const functions::ParsedFunctionText parsed = functions::ParseFunctionText(text);
        switch (parsed.problem) {
        case FunctionTextProblem::None: break;
        case FunctionTextProblem::BadEncoding:
            read.errors.push_back(place + "：功能文字不是 UTF-8 编码");
            return std::nullopt;
        case FunctionTextProblem::ModeSwitch:
        case FunctionTextProblem::NotAssignable:
        case FunctionTextProblem::Unknown: {
            std::string error = place + "：没有叫“" + text + "”的功能";
            std::string close;
            for (const std::string& candidate : functions::CloseFunctionTexts(text, MostSuggestions))
                close += (close.empty() ? "" : "、") + ("“" + candidate + "”");
            read.errors.push_back(close.empty() ? error : error + "；相近的有：" + close);
            return std::nullopt;
        }
        }
        if (const auto* command = std::get_if<functions::RunCommandText>(&parsed.function);
            command && !actions::RunCommandLengthFits(command->text)) {
            unlessShown = place + "：字符串长度超限！运行命令应为 1 至 13 个字符，这里是 " +
                          std::to_string(command->text.size()) + " 个";
        }
        return std::visit([](const auto& function) { return WantedFunction{function}; }, parsed.function);
    }

    std::set<int> seenKeys_;
};

}  // namespace

ConfigurationRead ReadConfigurationJson(const QByteArray& json)
{
    Reader reader;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        // The line is what an editor shows; the parser counts bytes.
        const int line = static_cast<int>(json.left(error.offset).count('\n')) + 1;
        reader.read.unreadable = "不是有效的 JSON：第 " + std::to_string(line) + " 行附近" + ParseErrorWords(error.error) + "。";
        return reader.read;
    }
    if (!document.isObject()) {
        reader.Shape("最外层应为对象 {…}");
        return reader.read;
    }
    reader.Top(document.object());
    return reader.read;
}

}  // namespace starbridge::cli
