/*
 * Turns the arguments of starbridge-sim into a SimCommand. The option table and the two commands
 * form the grammar handed to command_line::Parse. A usage error from the parser becomes
 * BadArguments, and a help request becomes ShowText with the text from HelpText. An invocation
 * with no command name is read as serving, and any other as press. Reader reads each option,
 * falling back to its default when it is absent, and records the first bad value it meets;
 * ReadServe and ReadPress turn that error into BadArguments.
 */
#include "sim_command_line.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "command_line/parse.h"
#include "text/translate.h"

namespace starbridge::sim {

namespace {

// Descriptions are broken into lines that fit an 80-column terminal with their indent.
// clang-format off
constexpr auto OptionTable = std::to_array<command_line::Option>({
    {"help",             'h', "",     SB_TEXT("sim", "显示本帮助。")},
    {"vendor",           0,   "HEX",  SB_TEXT("sim", "接收器报告的厂商 ID，1 至 4 位十六进制数（默认 1241）。\n"
                                      "其他 ID 提供的是一个诱饵，程序应当跳过它。")},
    {"product",          0,   "HEX",  SB_TEXT("sim", "接收器报告的产品 ID，1 至 4 位十六进制数（默认 e000）。")},
    {"name",             0,   "NAME", SB_TEXT("sim", "接收器的名字，由 a-z、0-9、“_”和“-”组成（默认“default”）。\n"
                                      "套接字是 <运行目录>/starbridge/receivers/hid-VVVV-PPPP-NAME.sock；\n"
                                      "press 按到这个名字、这两个 ID 的接收器上。")},
    {"memory",           0,   "FILE", SB_TEXT("sim", "保存接收器 8192 字节存储的文件（默认\n"
                                      "$XDG_STATE_HOME/starbridge/hid-VVVV-PPPP-NAME.memory，\n"
                                      "XDG_STATE_HOME 未设置时为 ~/.local/state）。文件不存在时是一个新接收器，\n"
                                      "所有字节为 0xFF；每次写入都立即存进文件，重新启动或注销后设定仍在。\n"
                                      "大小不对的文件会被拒绝。")},
    {"auto-learn",       0,   "",     SB_TEXT("sim", "收到学习命令后停顿片刻（--learn-pause）自行回答，回答一个没有按键\n"
                                      "用过的码：客户码 0x20、第一个空闲的数据码、格式标志 0x55。\n"
                                      "不加这个选项时，学习命令等待“starbridge-sim press”。")},
    {"learn-pause",      0,   "MS",   SB_TEXT("sim", "--auto-learn 回答前的停顿，单位毫秒（默认 500）。")},
    {"reply-delay",      0,   "MS",   SB_TEXT("sim", "每个回答推迟这么多毫秒（默认 0）。程序等一个回答最多 30 毫秒。")},
    {"stop-after",       0,   "N",    SB_TEXT("sim", "回答前 N 个命令，之后不再出声：以后的命令照样记录，但既不执行\n"
                                      "也不回答，就像一个卡死的接收器。")},
    {"no-write-replies", 0,   "",     SB_TEXT("sim", "执行写入命令，但不回答。")},
    {"lose-writes",      0,   "N",    SB_TEXT("sim", "回答每个写入命令，但每第 N 个（第 N、2N……个）不执行，就像一个\n"
                                      "有些写入没有存住的接收器。“starbridge-cli import-... --verify”\n"
                                      "会发现它们。")},
    {"noise",            0,   "",     SB_TEXT("sim", "命令用不到的回答字节填入杂乱的值，而不是存储中的字节或零：读取时\n"
                                      "超出所要数量的字节、写入回答的全部字节、学习回答的第 4 至 7 字节。")},
    {"log",              0,   "FILE", SB_TEXT("sim", "收到的每个命令在 FILE 末尾添加一行并立即写出：8 个字节的十六进制\n"
                                      "和它的含义，例如“05 fe 00 00 00 00 01 00 (read 0..0, count 1)”。")},
    {"wait",             0,   "MS",   SB_TEXT("sim", "press：按键最多等多久，等学习命令到来（默认 10000）。\n"
                                      "0 表示只按给已经在等待的学习命令。")},
});

// Serving is what the program does when no command is named.
constexpr command_line::Command Serve{
    "", "", "", "",
    "vendor product name memory auto-learn learn-pause reply-delay stop-after no-write-replies lose-writes noise log",
    0, 0};
// Press takes two or three operands (CUSTOMER, DATA and an optional FLAG) and accepts only the
// receiver options and --wait.
constexpr command_line::Command Press{
    "press", "CUSTOMER DATA [FLAG]", SB_TEXT("sim", "在正在运行的接收器上按下一个遥控器按键（见下文）。"), "",
    "vendor product name wait",
    2, 3};
// clang-format on

constexpr std::array<const command_line::Command*, 2> Commands{&Serve, &Press};

constexpr command_line::Grammar SimGrammar{"starbridge-sim", OptionTable, Commands, false};

constexpr const char* Description = SB_TEXT("sim",
    "在 Unix 套接字上提供一个模拟的红外接收器。starbridge 在真实的 HID 设备之后\n"
    "找到它，没有硬件也能运行和测试 starbridge。\n");

constexpr const char* Epilogue = SB_TEXT("sim",
    "提供接收器：\n"
    "  starbridge-sim [选项] 提供一个虚拟接收器，直到收到 SIGINT、SIGTERM 或\n"
    "  SIGHUP，然后删除它的套接字。每个报告都用一个 8 字节的回答回复，学习命令\n"
    "  除外：它在按下遥控器按键时才得到回答。运行目录是 $XDG_RUNTIME_DIR，未设置\n"
    "  时是 Qt 的运行目录。其中的 starbridge、starbridge/receivers（接收器套接字）\n"
    "  和 starbridge/sim（控制套接字）以权限 0700 创建；若其中一个已经存在，却有\n"
    "  组或其他用户的权限，或属于别人，就什么也不提供。存储文件放在状态目录中，\n"
    "  桌面注销时不会清空它；路上缺少的目录以权限 0700 创建。已经不在的接收器\n"
    "  留下的同名套接字会被替换；仍在提供的则是错误。开始接受连接时输出\n"
    "  “starbridge-sim：正在提供 SOCKET，存储文件 FILE”。\n"
    "\n"
    "按下遥控器按键：\n"
    "  starbridge-sim press CUSTOMER DATA [FLAG] [--name NAME] [--vendor HEX]\n"
    "                 [--product HEX] [--wait MS]\n"
    "  把码 CUSTOMER、DATA 和格式标志 FLAG（默认 0x55）发给正在运行的接收器，\n"
    "  就像按下了遥控器的一个键，回答它正在等待的学习命令。数字是十进制，或以\n"
    "  0x 开头的十六进制，0 至 255。\n"
    "\n"
    "退出状态：0 完成；1 无法提供接收器，或 press 没有找到接收器、没有等待的\n"
    "学习命令，或学习命令的程序已经不在（连接已关闭，码没有送到任何人）；\n"
    "2 参数有误。\n");

// 24 hours in milliseconds (86,400,000), the largest value any millisecond option accepts. It
// equals the longest hold that press_control allows.
constexpr long long LongestMs = 24LL * 3600 * 1000;
constexpr std::uint8_t DefaultFormatFlag = 0x55;
constexpr std::chrono::milliseconds DefaultPressWait{10000};

// The first-character check rejects text that toULongLong would still accept, such as "+5", " 5"
// or "-1". An empty text is rejected as well.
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
    // Examples: "0x1F" is read as hex "1F", giving 31. "300" gives 300, which is above 255 and
    // rejected. "0x" leaves empty digits and is rejected.
    const bool hex = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const auto value = ParseUnsigned(hex ? text.mid(2) : text, hex ? 16 : 10);
    if (!value || *value > 255)
        return std::nullopt;
    return static_cast<Byte>(*value);
}

// 1241, 0x1241, e000.
std::optional<std::uint16_t> ParseId(const QString& text)
{
    // The digits are hex even without a prefix, so "1241" means 0x1241. More than four digits, as
    // in "12345", is rejected before parsing, so the cast to 16 bits never cuts a value.
    const QString digits = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2) : text;
    const auto value = digits.size() <= 4 ? ParseUnsigned(digits, 16) : std::nullopt;
    if (!value)
        return std::nullopt;
    return static_cast<std::uint16_t>(*value);
}

// The values of a command's options, each read with the fallback the program uses without it;
// the first value that is wrong is kept to be said.
class Reader {
public:
    explicit Reader(const command_line::Invocation& invocation) : invocation_(invocation) {}

    // Public so that callers can record checks of their own. Fail only records an error when none
    // is set yet.
    std::optional<std::string> error;

    // A bad value records an error but still returns the fallback, so reading can go on to the
    // next option.
    std::uint16_t Id(const char* name, std::uint16_t fallback)
    {
        if (!invocation_.has(name))
            return fallback;
        if (const auto id = ParseId(Text(name)))
            return *id;
        Fail(name, text::Tr("sim", "1 至 4 位十六进制数，例如 1241"));
        return fallback;
    }

    // largest is inclusive. Text that is out of range records an error message naming the range,
    // such as 0 to 86400000.
    unsigned long long Count(const char* name, unsigned long long fallback, unsigned long long largest)
    {
        if (!invocation_.has(name))
            return fallback;
        const auto value = ParseUnsigned(Text(name), 10);
        if (value && *value <= largest)
            return *value;
        Fail(name, text::Fill(text::Tr("sim", "0 至 %1 的整数"), {std::to_string(largest)}));
        return fallback;
    }

    // For example, --learn-pause 90000000 is above LongestMs, so the error is recorded and the
    // fallback is returned.
    std::chrono::milliseconds Ms(const char* name, std::chrono::milliseconds fallback)
    {
        return std::chrono::milliseconds(Count(name, static_cast<unsigned long long>(fallback.count()), LongestMs));
    }

    void Fail(const char* name, const std::string& wanted)
    {
        if (!error)
            error = text::Fill(text::Tr("sim", "--%1 的值“%2”不对：应当是%3"), {name, Text(name).toStdString(), wanted});
    }

private:
    QString Text(const char* name) const { return QString::fromStdString(invocation_.value(name).value_or("")); }

    const command_line::Invocation& invocation_;
};

// The name is checked only when vendor and product were valid, so the message for the earliest bad
// option is the one shown.
link::VirtualSocketId ReadReceiver(const command_line::Invocation& invocation, Reader& reader)
{
    link::VirtualSocketId id{reader.Id("vendor", ReceiverVendorId), reader.Id("product", ReceiverProductId),
                             invocation.value("name").value_or(DefaultReceiverName)};
    if (!reader.error && !link::IsValidReceiverName(id.name))
        reader.error = text::Fill(text::Tr("sim", "--name 的值“%1”不对：名字由 a-z、0-9、“_”和“-”组成"), {id.name});
    return id;
}

SimCommand ReadServe(const command_line::Invocation& invocation)
{
    Reader reader(invocation);
    ServeCommand serve;
    ServerSettings& s = serve.settings;
    s.id = ReadReceiver(invocation, reader);
    s.memoryFile = invocation.value("memory").value_or("");
    s.autoLearn = invocation.has("auto-learn");
    s.learnPause = reader.Ms("learn-pause", DefaultLearnPause);
    s.replyDelay = reader.Ms("reply-delay", std::chrono::milliseconds(0));
    // Left empty when the option is absent, which means the receiver never falls silent. The
    // fallback of 0 only matters together with an error.
    if (invocation.has("stop-after"))
        s.stopAfter = reader.Count("stop-after", 0, std::numeric_limits<std::uint64_t>::max());
    s.answerWrites = !invocation.has("no-write-replies");
    if (invocation.has("lose-writes")) {
        s.loseEveryWrite = reader.Count("lose-writes", 0, std::numeric_limits<std::uint64_t>::max());
        // Zero is rejected separately from the range check. The check is skipped when an error is
        // already set, because the value is then the fallback 0 rather than what the user gave.
        if (!reader.error && *s.loseEveryWrite == 0)
            reader.error = text::Tr("sim", "--lose-writes 的值“0”不对：应当是从 1 起的整数");
    }
    s.noise = invocation.has("noise");
    s.logFile = invocation.value("log").value_or("");
    // These two empty-name checks set the error whether or not one is already recorded.
    if (invocation.has("memory") && s.memoryFile.empty())
        reader.error = text::Tr("sim", "--memory 的文件名是空的");
    if (invocation.has("log") && s.logFile.empty())
        reader.error = text::Tr("sim", "--log 的文件名是空的");
    if (reader.error)
        return BadArguments{*reader.error};
    return serve;
}

SimCommand ReadPress(const command_line::Invocation& invocation)
{
    Reader reader(invocation);
    PressCommand press;
    press.receiver = ReadReceiver(invocation, reader);
    // Options are read before operands, so a bad option is reported even when the operands are
    // also wrong.
    press.press.wait = reader.Ms("wait", DefaultPressWait);
    if (reader.error)
        return BadArguments{*reader.error};

    constexpr const char* CodeNames[] = {"CUSTOMER", "DATA", "FLAG"};
    // With only two operands, FLAG keeps its default of 0x55.
    Byte values[] = {0, 0, DefaultFormatFlag};
    // Each operand is checked in order, and the first bad one is named in the error. CodeNames has
    // room for three names, the most operands Press declares.
    for (std::size_t i = 0; i < invocation.operands.size(); ++i) {
        const std::string& code = invocation.operands[i];
        const auto value = ParseByte(QString::fromStdString(code));
        if (!value)
            return BadArguments{text::Fill(text::Tr("sim", "%1 的值“%2”不对：应当是 0 至 255，十进制或以 0x 开头的十六进制"),
                                           {CodeNames[i], code})};
        values[i] = *value;
    }
    press.press.code = {values[0], values[1], values[2]};
    return press;
}

// The width of a text on a terminal: two columns for each character of the East Asian scripts.
std::size_t Columns(std::string_view text)
{
    // Counts display columns rather than bytes. For example, a label of three East Asian
    // characters counts 6 columns, while its UTF-8 form is 9 bytes.
    std::size_t columns = 0;
    for (const char32_t c : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4())
        columns += c >= 0x2E80 ? 2 : 1;
    return columns;
}

// Laid out as the toolkit's parser lays out a help: each option on its own line, its description
// indented below. Built by appending only: g++ 12 at -O3 takes `"..." + std::string` for an
// overlapping copy.
std::string HelpText()
{
    // The first usage line starts with the label. Later lines start with spaces of the same column
    // width, so the program names line up.
    const std::string usage = text::Tr("sim", "用法：");
    const std::string options = text::Tr("sim", "[选项]");
    std::string text;
    for (const command_line::Command* command : Commands) {
        text += text.empty() ? usage : std::string(Columns(usage), ' ');
        text += SimGrammar.program;
        // Serve has an empty name and usage, so its usage line holds only the program name and the
        // options placeholder.
        for (const std::string_view word : {command->name, command->usage})
            if (!word.empty())
                text.append(" ").append(word);
        text.append(" ").append(options).append("\n");
    }
    text.append("\n").append(text::Tr("sim", Description));
    text.append("\n").append(text::Tr("sim", "选项：")).append("\n");
    for (const command_line::Option& option : OptionTable) {
        text += "  ";
        if (option.shortName != 0)
            text.append("-").append(1, option.shortName).append(", ");
        text.append("--").append(option.name);
        if (!option.valueName.empty())
            text.append(" ").append(option.valueName);
        text += "\n      ";
        // Each line break in the translated description is followed by the six-space indent, so
        // wrapped lines stay under the option.
        for (const char c : text::Tr("sim", std::string(option.help).c_str()))
            text += c == '\n' ? std::string("\n      ") : std::string(1, c);
        text += '\n';
    }
    text.append("\n").append(text::Tr("sim", "参数：")).append("\n");
    // Only named commands are listed here, so Serve, which has no name, is left out.
    for (const command_line::Command* command : Commands)
        if (!command->name.empty())
            text.append("  ").append(command->name).append(" ").append(command->usage).append("\n      ")
                .append(text::Tr("sim", std::string(command->summary).c_str())).append("\n");
    text.append("\n").append(text::Tr("sim", Epilogue));
    return text;
}

}  // namespace

SimCommand ParseSimCommandLine(const std::vector<std::string>& arguments)
{
    const command_line::CommandLine line = command_line::Parse(SimGrammar, arguments);
    if (const auto* error = std::get_if<command_line::UsageError>(&line))
        return BadArguments{error->message};
    if (std::holds_alternative<command_line::ShowHelp>(line))
        return ShowText{HelpText()};
    const auto& invocation = std::get<command_line::Invocation>(line);
    // An empty command name is what Parse gives when no command was named, and that is serving.
    return invocation.command.empty() ? ReadServe(invocation) : ReadPress(invocation);
}

}  // namespace starbridge::sim
