#include "sim_command_line.h"

#include <QCommandLineParser>

#include <cstdint>
#include <limits>
#include <optional>

namespace starbridge::sim {

namespace {

enum class Use { Both, Serve, Press };

struct OptionRow {
    const char* name;
    const char* valueName;  // empty: a switch
    const char* description;
    Use use;
};

// Descriptions are broken into lines that fit an 80-column terminal with their indent.
// clang-format off
constexpr OptionRow OptionTable[] = {
    {"vendor",           "HEX",  "接收器报告的厂商 ID，1 至 4 位十六进制数（默认 1241）。\n"
                                 "其他 ID 提供的是一个诱饵，程序应当跳过它。", Use::Both},
    {"product",          "HEX",  "接收器报告的产品 ID，1 至 4 位十六进制数（默认 e000）。", Use::Both},
    {"name",             "NAME", "接收器的名字，由 a-z、0-9、“_”和“-”组成（默认“default”）。\n"
                                 "套接字是 <运行目录>/starbridge/receivers/hid-VVVV-PPPP-NAME.sock；\n"
                                 "press 按到这个名字、这两个 ID 的接收器上。", Use::Both},
    {"memory",           "FILE", "保存接收器 8192 字节存储的文件（默认\n"
                                 "$XDG_STATE_HOME/starbridge/hid-VVVV-PPPP-NAME.memory，\n"
                                 "XDG_STATE_HOME 未设置时为 ~/.local/state）。文件不存在时是一个新接收器，\n"
                                 "所有字节为 0xFF；每次写入都立即存进文件，重新启动或注销后设定仍在。\n"
                                 "大小不对的文件会被拒绝。", Use::Serve},
    {"auto-learn",       "",     "收到学习命令后停顿片刻（--learn-pause）自行回答，回答一个没有按键\n"
                                 "用过的码：客户码 0x20、第一个空闲的数据码、格式标志 0x55。\n"
                                 "不加这个选项时，学习命令等待“starbridge-sim press”。", Use::Serve},
    {"learn-pause",      "MS",   "--auto-learn 回答前的停顿，单位毫秒（默认 500）。", Use::Serve},
    {"reply-delay",      "MS",   "每个回答推迟这么多毫秒（默认 0）。程序等一个回答最多 30 毫秒。", Use::Serve},
    {"stop-after",       "N",    "回答前 N 个命令，之后不再出声：以后的命令照样记录，但既不执行\n"
                                 "也不回答，就像一个卡死的接收器。", Use::Serve},
    {"no-write-replies", "",     "执行写入命令，但不回答。", Use::Serve},
    {"lose-writes",      "N",    "回答每个写入命令，但每第 N 个（第 N、2N……个）不执行，就像一个\n"
                                 "有些写入没有存住的接收器。“starbridge-cli import-... --verify”\n"
                                 "会发现它们。", Use::Serve},
    {"noise",            "",     "命令用不到的回答字节填入杂乱的值，而不是存储中的字节或零：读取时\n"
                                 "超出所要数量的字节、写入回答的全部字节、学习回答的第 4 至 7 字节。", Use::Serve},
    {"log",              "FILE", "收到的每个命令在 FILE 末尾添加一行并立即写出：8 个字节的十六进制\n"
                                 "和它的含义，例如“05 fe 00 00 00 00 01 00 (read 0..0, count 1)”。", Use::Serve},
    {"wait",             "MS",   "press：按键最多等多久，等学习命令到来（默认 10000）。\n"
                                 "0 表示只按给已经在等待的学习命令。", Use::Press},
};
// clang-format on

constexpr const char* Usage = "用法：starbridge-sim [选项]\n"
                              "      starbridge-sim press CUSTOMER DATA [FLAG] [选项]\n";

constexpr const char* Description = R"(
在 Unix 套接字上提供一个模拟的红外接收器。starbridge 在真实的 HID 设备之后
找到它，没有硬件也能运行和测试 starbridge。
)";

constexpr const char* Epilogue = R"(
提供接收器：
  starbridge-sim [选项] 提供一个虚拟接收器，直到收到 SIGINT、SIGTERM 或
  SIGHUP，然后删除它的套接字。每个报告都用一个 8 字节的回答回复，学习命令
  除外：它在按下遥控器按键时才得到回答。运行目录是 $XDG_RUNTIME_DIR，未设置
  时是 Qt 的运行目录。其中的 starbridge、starbridge/receivers（接收器套接字）
  和 starbridge/sim（控制套接字）以权限 0700 创建；若其中一个已经存在，却有
  组或其他用户的权限，或属于别人，就什么也不提供。存储文件放在状态目录中，
  桌面注销时不会清空它；路上缺少的目录以权限 0700 创建。已经不在的接收器
  留下的同名套接字会被替换；仍在提供的则是错误。开始接受连接时输出
  “starbridge-sim：正在提供 SOCKET，存储文件 FILE”。

按下遥控器按键：
  starbridge-sim press CUSTOMER DATA [FLAG] [--name NAME] [--vendor HEX]
                 [--product HEX] [--wait MS]
  把码 CUSTOMER、DATA 和格式标志 FLAG（默认 0x55）发给正在运行的接收器，
  就像按下了遥控器的一个键，回答它正在等待的学习命令。数字是十进制，或以
  0x 开头的十六进制，0 至 255。

退出状态：0 完成；1 无法提供接收器，或 press 没有找到接收器、没有等待的
学习命令，或学习命令的程序已经不在（连接已关闭，码没有送到任何人）；
2 参数有误。
)";

constexpr long long LongestMs = 24LL * 3600 * 1000;
constexpr std::uint8_t DefaultFormatFlag = 0x55;
constexpr std::chrono::milliseconds DefaultPressWait{10000};

std::optional<unsigned long long> ParseUnsigned(const QString& text, int base)
{
    bool ok = false;
    const unsigned long long value = text.toULongLong(&ok, base);
    // toULongLong takes a leading sign and spaces; a count or an ID has neither.
    if (!ok || text.isEmpty() || !text.at(0).isLetterOrNumber())
        return std::nullopt;
    return value;
}

// 255, 0xff or 0XFF.
std::optional<Byte> ParseByte(const QString& text)
{
    const bool hex = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const auto value = ParseUnsigned(hex ? text.mid(2) : text, hex ? 16 : 10);
    if (!value || *value > 255)
        return std::nullopt;
    return static_cast<Byte>(*value);
}

// 1241, 0x1241, e000.
std::optional<std::uint16_t> ParseId(const QString& text)
{
    const QString digits = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2) : text;
    const auto value = digits.size() <= 4 ? ParseUnsigned(digits, 16) : std::nullopt;
    if (!value)
        return std::nullopt;
    return static_cast<std::uint16_t>(*value);
}

class Reader {
public:
    explicit Reader(const QCommandLineParser& parser) : parser_(parser) {}

    std::optional<std::string> error;

    std::uint16_t Id(const char* name, std::uint16_t fallback)
    {
        if (!parser_.isSet(name))
            return fallback;
        if (const auto id = ParseId(parser_.value(name)))
            return *id;
        Fail(name, "1 至 4 位十六进制数，例如 1241");
        return fallback;
    }

    unsigned long long Count(const char* name, unsigned long long fallback, unsigned long long largest)
    {
        if (!parser_.isSet(name))
            return fallback;
        const auto value = ParseUnsigned(parser_.value(name), 10);
        if (value && *value <= largest)
            return *value;
        Fail(name, "0 至 " + std::to_string(largest) + " 的整数");
        return fallback;
    }

    std::chrono::milliseconds Ms(const char* name, std::chrono::milliseconds fallback)
    {
        return std::chrono::milliseconds(Count(name, static_cast<unsigned long long>(fallback.count()), LongestMs));
    }

    void Fail(const char* name, const std::string& wanted)
    {
        if (!error)
            error = "--" + std::string(name) + " 的值“" + parser_.value(name).toStdString() + "”不对：应当是" + wanted;
    }

private:
    const QCommandLineParser& parser_;
};

link::VirtualSocketId ReadReceiver(const QCommandLineParser& parser, Reader& reader)
{
    link::VirtualSocketId id{reader.Id("vendor", ReceiverVendorId), reader.Id("product", ReceiverProductId),
                             parser.isSet("name") ? parser.value("name").toStdString() : DefaultReceiverName};
    if (!reader.error && !link::IsValidReceiverName(id.name))
        reader.error = "--name 的值“" + id.name + "”不对：名字由 a-z、0-9、“_”和“-”组成";
    return id;
}

SimCommand ReadServe(const QCommandLineParser& parser)
{
    Reader reader(parser);
    ServeCommand serve;
    ServerSettings& s = serve.settings;
    s.id = ReadReceiver(parser, reader);
    s.memoryFile = parser.value("memory").toStdString();
    s.autoLearn = parser.isSet("auto-learn");
    s.learnPause = reader.Ms("learn-pause", DefaultLearnPause);
    s.replyDelay = reader.Ms("reply-delay", std::chrono::milliseconds(0));
    if (parser.isSet("stop-after"))
        s.stopAfter = reader.Count("stop-after", 0, std::numeric_limits<std::uint64_t>::max());
    s.answerWrites = !parser.isSet("no-write-replies");
    if (parser.isSet("lose-writes")) {
        s.loseEveryWrite = reader.Count("lose-writes", 0, std::numeric_limits<std::uint64_t>::max());
        if (!reader.error && *s.loseEveryWrite == 0)
            reader.error = "--lose-writes 的值“0”不对：应当是从 1 起的整数";
    }
    s.noise = parser.isSet("noise");
    s.logFile = parser.value("log").toStdString();
    if (parser.isSet("memory") && s.memoryFile.empty())
        reader.error = "--memory 的文件名是空的";
    if (parser.isSet("log") && s.logFile.empty())
        reader.error = "--log 的文件名是空的";
    if (reader.error)
        return BadArguments{*reader.error};
    return serve;
}

SimCommand ReadPress(const QCommandLineParser& parser, const QStringList& codes)
{
    if (codes.size() < 2 || codes.size() > 3)
        return BadArguments{"press 需要 CUSTOMER DATA [FLAG]，却给了 " + std::to_string(codes.size()) + " 个"};
    Reader reader(parser);
    PressCommand press;
    press.receiver = ReadReceiver(parser, reader);
    press.press.wait = reader.Ms("wait", DefaultPressWait);
    if (reader.error)
        return BadArguments{*reader.error};

    constexpr const char* CodeNames[] = {"CUSTOMER", "DATA", "FLAG"};
    Byte values[] = {0, 0, DefaultFormatFlag};
    for (int i = 0; i < codes.size(); ++i) {
        const auto value = ParseByte(codes[i]);
        if (!value)
            return BadArguments{std::string(CodeNames[i]) + " 的值“" + codes[i].toStdString() +
                                "”不对：应当是 0 至 255，十进制或以 0x 开头的十六进制"};
        values[i] = *value;
    }
    press.press.code = {values[0], values[1], values[2]};
    return press;
}

// The options as the help lists them: each on its own line, its description indented below.
// Built by appending only: g++ 12 at -O3 takes `"..." + std::string` for an overlapping copy.
std::string HelpText()
{
    std::string text(Usage);
    text += Description;
    text += "\n选项：\n  -h, --help\n      显示本帮助。\n";
    for (const OptionRow& row : OptionTable) {
        text += "  --";
        text += row.name;
        if (*row.valueName != '\0') {
            text += ' ';
            text += row.valueName;
        }
        text += "\n      ";
        for (const char* c = row.description; *c != '\0'; ++c) {
            if (*c == '\n')
                text += "\n      ";
            else
                text += *c;
        }
        text += '\n';
    }
    text += "\n参数：\n  press CUSTOMER DATA [FLAG]\n      在正在运行的接收器上按下一个遥控器按键（见下文）。\n";
    text += Epilogue;
    return text;
}

const OptionRow* FindOption(const QString& name)
{
    for (const OptionRow& row : OptionTable)
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}

// What the parser refused, in the words of the rest of the program: an unknown option, a switch
// given a value, or an option whose value is missing.
std::string RefusedArguments(const QCommandLineParser& parser, const QStringList& arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return "没有选项“" + std::string(unknown.first().size() == 1 ? "-" : "--") + unknown.first().toStdString() + "”";
    for (const QString& argument : arguments.mid(1)) {
        if (!argument.startsWith(QLatin1String("--")) || !argument.contains(QLatin1Char('=')))
            continue;
        const OptionRow* row = FindOption(argument.mid(2).section(QLatin1Char('='), 0, 0));
        if (row != nullptr && *row->valueName == '\0')
            return "选项 --" + std::string(row->name) + " 不带值";
    }
    if (arguments.size() > 1 && arguments.last().startsWith(QLatin1String("--"))) {
        const OptionRow* row = FindOption(arguments.last().mid(2));
        if (row != nullptr && *row->valueName != '\0')
            return "选项 --" + std::string(row->name) + " 需要一个值 " + row->valueName;
    }
    return "命令行有误（" + parser.errorText().toStdString() + "）";
}

}  // namespace

SimCommand ParseSimCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    for (const OptionRow& row : OptionTable) {
        QCommandLineOption option(QString::fromLatin1(row.name));
        option.setValueName(QString::fromLatin1(row.valueName));
        parser.addOption(option);
    }

    if (!parser.parse(arguments))
        return BadArguments{RefusedArguments(parser, arguments)};
    if (parser.isSet(help))
        return ShowText{HelpText()};

    QStringList positional = parser.positionalArguments();
    const bool pressing = !positional.isEmpty() && positional.first() == QLatin1String("press");
    if (!positional.isEmpty() && !pressing)
        return BadArguments{"没有命令“" + positional.first().toStdString() + "”（唯一的命令是 press）"};
    for (const OptionRow& row : OptionTable) {
        if (!parser.isSet(row.name))
            continue;
        if (pressing && row.use == Use::Serve)
            return BadArguments{"选项 --" + std::string(row.name) + " 不用于 press"};
        if (!pressing && row.use == Use::Press)
            return BadArguments{"选项 --" + std::string(row.name) + " 只用于 press"};
    }
    if (pressing) {
        positional.removeFirst();
        return ReadPress(parser, positional);
    }
    return ReadServe(parser);
}

}  // namespace starbridge::sim
