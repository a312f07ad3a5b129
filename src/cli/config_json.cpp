/*
 * Turns a configuration written as JSON, in the shape `show --json` prints, into a
 * ConfigurationRead: the wanted codes, power key and functions, plus readable problems.
 * ReadConfigurationJson parses the bytes with Qt first, then scans the raw text for repeated
 * member names, then hands the object to Reader, which walks keys, codes and modes in file order.
 * Everything found is gathered into reader.read. `unreadable` holds one problem that stops
 * reading. `errors` lists the problems with single entries, and a `refusal` on a wanted function
 * marks a text that was read but will not be stored.
 */
#include "config_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cmath>
#include <set>

#include "config_fields.h"
#include "function_checks.h"
#include "text/translate.h"

namespace starbridge::cli {

namespace {

// Suggestions for a text that names nothing: enough to find the one meant.
constexpr std::size_t MostSuggestions = 5;

std::string Utf8(const QString& text) { return text.toStdString(); }

// Maps one Qt parse error code to the source text for its message; the text is translated only
// when used.
struct ParseErrorText {
    QJsonParseError::ParseError error;
    const char* text;
};

// What the parser found wrong, in words; anything else is "格式错误".
constexpr ParseErrorText ParseErrorTexts[] = {
    {QJsonParseError::UnterminatedObject, SB_TEXT("cli", "对象没有以 } 结束")},
    {QJsonParseError::MissingNameSeparator, SB_TEXT("cli", "字段名后缺少冒号")},
    {QJsonParseError::UnterminatedArray, SB_TEXT("cli", "数组没有以 ] 结束")},
    {QJsonParseError::MissingValueSeparator, SB_TEXT("cli", "两个值之间缺少逗号")},
    {QJsonParseError::IllegalValue, SB_TEXT("cli", "有无法识别的值")},
    {QJsonParseError::TerminationByNumber, SB_TEXT("cli", "文件在数字中间结束")},
    {QJsonParseError::IllegalNumber, SB_TEXT("cli", "数字写错了")},
    {QJsonParseError::IllegalEscapeSequence, SB_TEXT("cli", "字符串中有错误的转义")},
    {QJsonParseError::IllegalUTF8String, SB_TEXT("cli", "字符串不是 UTF-8 编码")},
    {QJsonParseError::UnterminatedString, SB_TEXT("cli", "字符串缺少结束的引号")},
    {QJsonParseError::MissingObject, SB_TEXT("cli", "缺少对象")},
    {QJsonParseError::DeepNesting, SB_TEXT("cli", "嵌套太深")},
    {QJsonParseError::DocumentTooLarge, SB_TEXT("cli", "文件太大")},
    {QJsonParseError::GarbageAtEnd, SB_TEXT("cli", "结尾之后还有多余的内容")},
};

// Searches the table linearly, so an error code missing from it falls back to the general wording
// instead of failing.
std::string ParseErrorWords(QJsonParseError::ParseError error)
{
    for (const ParseErrorText& row : ParseErrorTexts)
        if (row.error == error)
            return text::Tr("cli", row.text);
    return text::Tr("cli", "格式错误");
}

// Builds the place prefix that starts every per-key and per-mode message, for example "键5" or "键5
// 模式2".
std::string KeyPlace(int key) { return text::Fill(text::Tr("cli", "键%1"), {std::to_string(key)}); }
std::string ModePlace(int key, int mode)
{
    return text::Fill(text::Tr("cli", "键%1 模式%2"), {std::to_string(key), std::to_string(mode)});
}

// The value as a whole number from `least` to `most`, if it is one.
std::optional<int> Whole(const QJsonValue& value, int least, int most)
{
    // QJsonValue keeps every JSON number as a double, so a string such as "5" is refused here
    // rather than converted.
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // Refuses fractions and out-of-range values alike: with least 1 and most 64, 5.0 gives 5,
    // while 5.5 and 65 give nullopt.
    if (number != std::floor(number) || number < least || number > most)
        return std::nullopt;
    return static_cast<int>(number);
}

bool HasLoneSurrogate(const QString& text)
{
    // Walks UTF-16 code units: a high surrogate followed by a low one is a valid pair and both are
    // skipped; any other surrogate counts as lone.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

// Every member name that an object of `json`, a valid document, holds more than once, with the
// line it is written on again. The parser keeps only the last of them.
std::vector<std::string> DuplicateMembers(const QByteArray& json)
{
    // Each open bracket gets a frame. `expectName` is true only where the next string in an object
    // is a member name rather than a value.
    struct Frame {
        bool object = false;
        bool expectName = false;
        std::set<QString> names;
    };
    std::vector<Frame> open;
    std::vector<std::string> duplicates;
    // Newlines are counted only outside strings, because string bodies are skipped whole below; a
    // valid document holds no raw newline inside a string.
    int line = 1;
    for (qsizetype i = 0; i < json.size(); ++i) {
        switch (json[i]) {
        case '\n': ++line; break;
        case '{': open.push_back({true, true, {}}); break;
        case '[': open.push_back({false, false, {}}); break;
        case '}':
        // The document has already parsed, so the brackets are balanced and pop_back never runs on
        // an empty stack.
        case ']': open.pop_back(); break;
        case ',':
            // In an object, a comma means a name comes next; in an array it changes nothing.
            if (open.back().object)
                open.back().expectName = true;
            break;
        case '"': {
            qsizetype end = i + 1;
            // Finds the closing quote by stepping over each backslash and the character after it,
            // so an escaped quote does not end the string. This relies on the input having parsed.
            while (json[end] != '"')
                end += json[end] == '\\' ? 2 : 1;
            // Only name strings are checked. Value strings reach here with expectName false and
            // are skipped, and so are any braces or commas inside them.
            if (open.back().object && open.back().expectName) {
                open.back().expectName = false;
                // The name as the parser reads it, its escapes undone.
                const QString name =
                    QJsonDocument::fromJson("[" + json.mid(i, end - i + 1) + "]").array().at(0).toString();
                if (!open.back().names.insert(name).second)
                    duplicates.push_back(text::Fill(text::Tr("cli", "第 %1 行：字段“%2”在同一个对象中出现了不止一次（只能写一次）"),
                                                    {std::to_string(line), Utf8(name)}));
            }
            i = end;
            break;
        }
        default: break;
        }
    }
    return duplicates;
}

// Holds the result and the set of key numbers seen so far. Each method appends its problems to
// read.errors and keeps going. Only a wrong shape, recorded by Shape, makes Top stop.
class Reader {
public:
    ConfigurationRead read;

    void Top(const QJsonObject& top)
    {
        // "source", "file" and "kind" say where show read it, "language" what its texts are
        // written in; they change nothing, since every text says its language itself.
        Fields(top, {field::Keys, field::PowerKey, field::Source, field::File, field::Kind, field::Language},
               text::Tr("cli", "文件"));
        // An absent "keys" is allowed and reads as an empty array, so a file with only a power key
        // is valid.
        if (top.contains(field::Keys) && !top[field::Keys].isArray())
            return Shape(text::Tr("cli", "“keys”应为数组"));
        const QJsonArray keys = top[field::Keys].toArray();
        for (const QJsonValue& item : keys) {
            if (!item.isObject())
                return Shape(text::Tr("cli", "“keys”中的每一项应为对象，例如 {\"key\": 5, …}"));
            // Key returns false only after Shape has recorded a shape problem. Items with ordinary
            // errors are skipped, and the rest of the array is still read.
            if (!Key(item.toObject()))
                return;
        }
        if (top.contains(field::PowerKey)) {
            if (!top[field::PowerKey].isObject())
                return Shape(text::Tr("cli", "“powerKey”应为对象，例如 {\"customer\": 32, \"data\": 1}"));
            // A bad power-key code leaves wanted.powerKey empty; the reason is already in errors.
            read.wanted.powerKey = Code(top[field::PowerKey].toObject(), text::Tr("cli", "开机键"));
        }
    }

    // Overwrites any earlier shape problem, so callers return right after calling it.
    void Shape(const std::string& problem)
    {
        read.unreadable = text::Fill(text::Tr("cli", "不是 show --json 输出的格式：%1。"), {problem});
    }

private:
    // Reports every member not in `known`, giving the allowed names joined with the translated
    // list separator.
    void Fields(const QJsonObject& object, const QStringList& known, const std::string& place)
    {
        for (const QString& name : object.keys())
            if (!known.contains(name))
                read.errors.push_back(text::Fill(text::Tr("cli", "%1：未知的字段“%2”（可用的有：%3）"),
                                                 {place, Utf8(name), Utf8(known.join(QString::fromStdString(text::Tr("cli", "、"))))}));
    }

    bool Key(const QJsonObject& item)
    {
        const std::optional<int> number = Whole(item[field::Key], 1, KeyCount);
        // A missing or bad key number leaves no key to file the item under, so the message quotes
        // the item's compact JSON, cut to 60 bytes.
        if (!number) {
            read.errors.push_back(text::Fill(text::Tr("cli", "按键“%1”：缺少“key”，或它不是 1 至 64 的整数"),
                                             {Utf8(QJsonDocument(item).toJson(QJsonDocument::Compact)).substr(0, 60)}));
            return true;
        }
        const std::string place = KeyPlace(*number);
        // A repeated key is reported, but its codes and modes are still read and added to the
        // wanted lists.
        if (!seenKeys_.insert(*number).second)
            read.errors.push_back(text::Fill(text::Tr("cli", "%1：在文件中出现了不止一次"), {place}));
        Fields(item, {field::Key, field::Code, field::Modes}, place);
        if (item.contains(field::Code)) {
            if (!item[field::Code].isObject()) {
                Shape(text::Fill(text::Tr("cli", "%1的“code”应为对象"), {place}));
                return false;
            }
            // A code that fails to read adds nothing; Code has already recorded why.
            if (const std::optional<LearnedCode> code = Code(item[field::Code].toObject(), text::Fill(text::Tr("cli", "%1 红外码"), {place})))
                read.wanted.codes.emplace_back(*number - 1, *code);
        }
        if (!item.contains(field::Modes))
            return true;
        if (!item[field::Modes].isArray()) {
            Shape(text::Fill(text::Tr("cli", "%1的“modes”应为数组"), {place}));
            return false;
        }
        // Mode numbers are checked for repeats within this key only, so two keys may each list
        // mode 1.
        std::set<int> seenModes;
        const QJsonArray modes = item[field::Modes].toArray();
        for (const QJsonValue& entry : modes) {
            if (!entry.isObject()) {
                Shape(text::Fill(text::Tr("cli", "%1的“modes”中的每一项应为对象，例如 {\"mode\": 1, \"function\": \"键盘:a\"}"),
                                 {place}));
                return false;
            }
            Function(*number, entry.toObject(), seenModes);
        }
        return true;
    }

    std::optional<LearnedCode> Code(const QJsonObject& code, const std::string& place)
    {
        Fields(code, {field::Learned, field::Customer, field::Data}, place);
        // Only when "learned" is given as false are customer and data skipped. If it is true or
        // absent, both must be present and whole numbers.
        if (code.contains(field::Learned) && !code[field::Learned].isBool()) {
            read.errors.push_back(text::Fill(text::Tr("cli", "%1：“learned”应为 true 或 false"), {place}));
            return std::nullopt;
        }
        // Not learned: both halves 255, whatever else is written.
        if (code.contains(field::Learned) && !code[field::Learned].toBool())
            return LearnedCode{memory::NoCode, memory::NoCode};
        const std::optional<int> customer = Whole(code[field::Customer], 0, 255);
        const std::optional<int> data = Whole(code[field::Data], 0, 255);
        if (!customer || !data) {
            read.errors.push_back(text::Fill(text::Tr("cli", "%1：“customer”和“data”应为 0 至 255 的整数"), {place}));
            return std::nullopt;
        }
        return LearnedCode{static_cast<Byte>(*customer), static_cast<Byte>(*data)};
    }

    // Adds a wanted function only when its mode and text both read; otherwise the entry adds one
    // or more errors.
    void Function(int key, const QJsonObject& entry, std::set<int>& seenModes)
    {
        Fields(entry, {field::Mode, field::Function}, KeyPlace(key));
        const std::optional<int> mode = Whole(entry[field::Mode], 1, ModeCount);
        if (!mode) {
            read.errors.push_back(text::Fill(text::Tr("cli", "%1：“mode”应为 1 至 8 的整数"), {KeyPlace(key)}));
            return;
        }
        const std::string place = ModePlace(key, *mode);
        if (!seenModes.insert(*mode).second)
            read.errors.push_back(text::Fill(text::Tr("cli", "%1：在这个按键中出现了不止一次"), {place}));
        if (!entry[field::Function].isString()) {
            read.errors.push_back(text::Fill(text::Tr("cli", "%1：“function”应为文字，写法与 show 显示的相同"), {place}));
            return;
        }
        const QString written = entry[field::Function].toString();
        const std::string text = Utf8(written);
        if (HasLoneSurrogate(written)) {
            // Such a text has no UTF-8 form: the conversion would turn it into something else.
            read.errors.push_back(text::Fill(text::Tr("cli", "%1：功能文字不是 UTF-8 编码（含有单独的代理码）"), {place}));
            return;
        }
        // JSON counts keys and modes from 1, while WantedText holds zero-based indices.
        const ModeIndex m = *mode - 1;
        WantedText wanted;
        wanted.key = key - 1;
        wanted.mode = m;
        wanted.text = text;
        // Parse may set `refusal` and still return a function, so a refused text is still kept in
        // the wanted list.
        if (const std::optional<WantedFunction> function = Parse(place, wanted)) {
            wanted.function = *function;
            read.wanted.functions.push_back(wanted);
        }
    }

    // Reads wanted.text, of either language, and notes that language and what refuses the text.
    std::optional<WantedFunction> Parse(const std::string& place, WantedText& wanted)
    {
        using functions::FunctionTextProblem;
        const std::string& text = wanted.text;
        const ModeIndex m = wanted.mode;
        // Mode-switch texts are tried first, because their valid form depends on the mode they sit
        // in, which ParseFunctionText does not know.
        if (const std::optional<functions::ModeSwitchRead> modeSwitch = functions::ReadModeSwitchText(m, text)) {
            wanted.language = modeSwitch->language;
            // show prints whatever the slot holds, targets outside the eight modes among them;
            // mode-switch writes only the eight.
            if (const std::optional<Byte> target = modeSwitch->target) {
                // A target of ModeCount or more is kept as read but marked refused. For example
                // "…切换到模式9" reads as target 8, which is outside the eight modes.
                if (*target >= ModeCount)
                    wanted.refusal = text::Fill(text::Tr("cli", "%1：%2"),
                                                {place, TargetRefusal(m, functions::ModeTargetName(*target, modeSwitch->language))});
                return ModeSwitchTo{*target};
            }
            const std::string pattern = functions::ModeSwitchPattern(m, modeSwitch->language);
            read.errors.push_back(
                text::Fill(text::Tr("cli", "%1：“%2”不是这个模式的模式切换：应为“%3”（T 为 1 至 8）"), {place, text, pattern}));
            return std::nullopt;
        }
        // The detected language is recorded even when the text is refused, so later messages can
        // follow it.
        const functions::ParsedFunctionText parsed = functions::ParseFunctionText(text);
        wanted.language = parsed.language;
        switch (parsed.problem) {
        case FunctionTextProblem::None: break;
        // A text that stands for no function reads as NoFunction rather than as an error.
        case FunctionTextProblem::NotAssignable: return NoFunction{};
        case FunctionTextProblem::BadEncoding:
            read.errors.push_back(text::Fill(text::Tr("cli", "%1：功能文字不是 UTF-8 编码"), {place}));
            return std::nullopt;
        case FunctionTextProblem::ModeSwitch:  // read above
        case FunctionTextProblem::Unknown: {
            std::string close;
            // Lists at most MostSuggestions close texts, joined with the list separator; with
            // none, the shorter message is used.
            for (const std::string& candidate : functions::CloseFunctionTexts(text, MostSuggestions))
                close += (close.empty() ? "" : text::Tr("cli", "、")) + text::Fill(text::Tr("cli", "“%1”"), {candidate});
            read.errors.push_back(close.empty() ? text::Fill(text::Tr("cli", "%1：没有叫“%2”的功能"), {place, text})
                                                : text::Fill(text::Tr("cli", "%1：没有叫“%2”的功能；相近的有：%3"), {place, text, close}));
            return std::nullopt;
        }
        }
        // A function that StoreRefusal objects to is an outright error when NoReceiverShows holds
        // for it. Otherwise it stays wanted, with the refusal noted.
        if (const std::optional<std::string> problem = StoreRefusal(parsed.function)) {
            if (NoReceiverShows(parsed.function)) {
                read.errors.push_back(text::Fill(text::Tr("cli", "%1：%2"), {place, *problem}));
                return std::nullopt;
            }
            wanted.refusal = text::Fill(text::Tr("cli", "%1：%2"), {place, *problem});
        }
        // Converts whichever alternative the parser produced into the matching WantedFunction
        // alternative.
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
    // The parser stops at the first fault, so only one problem is ever reported for text that is
    // not valid JSON.
    if (error.error != QJsonParseError::NoError) {
        // The line is what an editor shows; the parser counts bytes.
        const int line = static_cast<int>(json.left(error.offset).count('\n')) + 1;
        reader.read.unreadable =
            text::Fill(text::Tr("cli", "不是有效的 JSON：第 %1 行附近%2。"), {std::to_string(line), ParseErrorWords(error.error)});
        return reader.read;
    }
    if (!document.isObject()) {
        reader.Shape(text::Tr("cli", "最外层应为对象 {…}"));
        return reader.read;
    }
    // Runs only after a successful parse, which the scanner needs. It also assigns errors before
    // Top starts appending to them.
    reader.read.errors = DuplicateMembers(json);
    reader.Top(document.object());
    return reader.read;
}

}  // namespace starbridge::cli
