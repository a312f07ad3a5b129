/*
 * Holds the option and command tables that drive both parsing and help text. The grammar sees each
 * command row through an array of pointers built at compile time, and Commands and FindCommand
 * hand out the same rows to callers. ProgramHelp lists every command with its summary between a
 * fixed intro and outro. CommandHelp gives one command's usage, summary, details and a line per
 * accepted option, with --help always first. The texts are kept in Chinese and translated only
 * when the help is assembled.
 */
#include "command_table.h"

#include <algorithm>
#include <array>

#include "commands.h"
#include "text/translate.h"

namespace starbridge::cli {

namespace {

// clang-format off
constexpr auto OptionTable = std::to_array<OptionRow>({
    {"help",    'h', "",     SB_TEXT("help", "显示帮助")},
    {"json",    0,   "",     SB_TEXT("help", "以稳定的 JSON 格式输出，供脚本读取")},
    {"yes",     'y', "",     SB_TEXT("help", "不询问：直接清除，或覆盖已有的文件")},
    {"mode",    0,   "N",    SB_TEXT("help", "只处理模式 N（1 至 8）；不加时处理所有模式")},
    {"modes",   0,   "LIST", SB_TEXT("help", "要设定的模式，例如 1,3,5-8 或 all")},
    {"timeout", 0,   "SECONDS", SB_TEXT("help", "最多等待这么多秒；不加时一直等待")},
    {"verify",  0,   "",     SB_TEXT("help", "导入后读回接收器，与导入的同一份文件内容比较，列出不同的每一个地址")},
    {"only-changes", 0, "",  SB_TEXT("help", "先读出接收器，只发送会改变内容的写入命令；结果与完整的导入或清除相同")},
    {"bytes",   0,   "",     SB_TEXT("help", "另外列出每一个不同的地址，包括没有功能读取的字节")},
    {"dry-run", 0,   "",     SB_TEXT("help", "只显示要做的改动，不写入任何内容")},
    {"force",   0,   "",     SB_TEXT("help", "接收器此后被改变过也照样撤销")},
    {"no-history", 0, "",    SB_TEXT("help", "不记录这次改动的历史（以后无法用 undo 撤销），只发送窗口发送的命令")},
});

// Each row gives a name, usage, summary and details, then a space-separated list of the options it
// accepts, two numbers and a handler. The numbers track the operand counts in the usage: 1 and 2
// for diff's A [B], 9 and 9 for mode-switch, and -1 as the upper bound for show's open-ended KEY
// list. The help row has no handler because ParseCommandLine turns every help invocation into
// ShowHelp. No row lists help among its options because CommandHelp adds that option itself.
constexpr auto CommandTable = std::to_array<CommandRow>({
    {{"list", "[--json]",
     SB_TEXT("help", "列出找到的接收器接口，以及能否打开"),
     SB_TEXT("help", "列出程序能找到的每一个接收器接口：真实的 USB 接收器和 starbridge-sim 提供的虚拟接收器，\n"
     "以及它们的路径和能否打开。打不开时给出与窗口相同的权限说明。只打开接口，不发送任何命令。\n"
     "没有能打开的接收器时退出状态为 1。"),
     "json", 0, 0}, RunList},
    {{"show", "[KEY…] [--json]\n       starbridge-cli show FILE [KEY…] [--mode N] [--json]",
     SB_TEXT("help", "显示按键的红外码和 8 个模式中的功能（默认全部 64 个按键），以及开机键"),
     SB_TEXT("help", "从接收器读出每个 KEY 的红外码和它在模式1至模式8中的功能，文字与窗口显示的相同；\n"
     "最后显示开机键的红外码。不写 KEY 时显示全部 64 个按键。\n"
     "\n"
     "第一个参数不是数字时，它是一个文件：不连接接收器，按文件长度显示其内容。\n"
     "  128 字节        设定文件：每个按键的红外码\n"
     "  960 字节        单模式数据文件：一个模式的功能（--mode N 指出它来自哪个模式，默认模式1）\n"
     "  7930 至 7940 字节  所有模式数据文件：8 个模式的功能\n"
     "\n"
     "在终端上输出对齐的表格；输出到管道时各列以制表符分隔；--json 输出稳定的 JSON。"),
     "json mode", 0, -1}, RunShow},
    {{"export-codes", "FILE [--yes]",
     SB_TEXT("help", "把 64 个按键的红外码导出到设定文件（128 字节）"),
     SB_TEXT("help", "与窗口的“导出设定”相同：逐个读出每个按键的客户码和数据码，写入 FILE。\n"
     "先写入同一目录下的临时文件，完成后才替换 FILE，失败时原来的文件不变。\n"
     "FILE 已存在时先询问是否覆盖，加 --yes 则直接覆盖。文件名按原样使用，不会自动添加 .bin。"),
     "yes", 1, 1}, RunExportCodes},
    {{"import-codes", "FILE [--verify] [--only-changes]",
     SB_TEXT("help", "把设定文件中的红外码写入接收器"),
     SB_TEXT("help", "与窗口的“导入设定”相同：FILE 必须正好 128 字节。\n"
     "加 --only-changes 时先读出接收器中的红外码（每次 7 个字节），只写入与文件不同的；\n"
     "接收器最后与完整导入完全相同。再加 --verify 时只读回写入过的部分。"),
     "verify only-changes no-history", 1, 1}, RunImportCodes},
    {{"clear-codes", "[--yes] [--only-changes]",
     SB_TEXT("help", "清除全部 64 个按键的红外码"),
     SB_TEXT("help", "与窗口的“清空设定”相同：先询问“是否清除所有按键设定？”，加 --yes 则不询问。\n"
     "加 --only-changes 时先读出接收器，只写入还没有清除的按键。"),
     "yes only-changes no-history", 0, 0}, RunClearCodes},
    {{"export-data", "[--mode N] FILE [--yes]",
     SB_TEXT("help", "导出一个模式（960 字节）或所有模式（7938 字节）的功能数据"),
     SB_TEXT("help", "与窗口的“从控制器导出”相同。不加 --mode 时导出所有模式。\n"
     "先写入临时文件，完成后才替换 FILE；FILE 已存在时先询问是否覆盖，加 --yes 则直接覆盖。"),
     "mode yes", 1, 1}, RunExportData},
    {{"import-data", "[--mode N] FILE [--verify] [--only-changes]",
     SB_TEXT("help", "把数据文件写入接收器"),
     SB_TEXT("help", "与窗口的“导入到控制器”相同。加 --mode N 时 FILE 必须正好 960 字节，可以写入任意模式；\n"
     "不加时 FILE 必须为 7930 至 7940 字节，写入所有模式。\n"
     "加 --only-changes 时先读出要写入的范围（每次 7 个字节），只写入与文件不同的字节对，\n"
     "按地址顺序；接收器最后与完整导入完全相同。再加 --verify 时只读回写入过的部分。"),
     "mode verify only-changes no-history", 1, 1}, RunImportData},
    {{"clear-data", "[--mode N] [--yes] [--only-changes]",
     SB_TEXT("help", "清除一个模式或所有模式的功能数据"),
     SB_TEXT("help", "与窗口的“清空控制器”相同：先询问“是否清除所选功能设定？”，加 --yes 则不询问。\n"
     "一个模式清为 0x00，所有模式清为 0xFF。\n"
     "加 --only-changes 时先读出接收器，只写入还不是清除后的值的字节对。"),
     "mode yes only-changes no-history", 0, 0}, RunClearData},
    {{"diff", "A [B] [--mode N] [--bytes] [--json]",
     SB_TEXT("help", "比较两份配置，用 show 的文字列出不同之处"),
     SB_TEXT("help", "A 和 B 是同一种备份文件（按长度区分，与 show FILE 相同），或者写 - 表示接收器；\n"
     "不写 B 时与接收器比较。每行一处不同，写作“现在 → 恢复之后”：现在是接收器，\n"
     "两个文件时是 A；恢复之后是把另一个文件导入进去之后的样子：\n"
     "  键5 模式2：键盘:a → 多媒体：静音\n"
     "  键5 红外码：客户码0，数据码22 → 未定义\n"
     "（开机键的一行只出现在 apply 的计划中：备份文件不含开机键。）\n"
     "列出的正是导入会改变的，包括导入顺带改变的其他模式（例如模式1的模式切换）。\n"
     "没有功能读取的字节（例如运行命令长度之后的字节）不算不同，除非加 --bytes，\n"
     "它另外列出每一个不同的地址。--mode N 指出单模式数据文件导入哪个模式（不写为模式1）；\n"
     "所有模式数据文件已包含全部模式，给它加 --mode 是用法错误。\n"
     "\n"
     "退出状态：相同为 0，不同为 1（与 diff 相同）；用法错误为 2；文件错误或两个文件种类不同为 3。"),
     "mode bytes json", 1, 2}, RunDiff},
    {{"apply", "FILE.json [--dry-run]",
     SB_TEXT("help", "把 show --json 格式的配置写入接收器，只写入不同之处"),
     SB_TEXT("help", "FILE.json 的格式与 show --json 输出的相同，可以手工修改；文件中没有的按键和模式保持不变。\n"
     "先检查每一个功能文字（与 assign 相同），有错时列出全部错误，不发送任何命令，退出状态为 2。\n"
     "然后读出接收器，用 diff 的文字列出要改变的内容（现在 → 应用之后），只写入不同之处；\n"
     "与接收器中已有内容冲突时（例如红外码已属于另一个按键）列出全部冲突，不写入任何内容。\n"
     "把 show --json 刚输出的文件原样应用，不会写入任何内容。--dry-run 只列出，不写入。\n"
     "\n"
     "退出状态：成功（包括没有要改变的）为 0；接收器没有回答为 1；功能文字、按键或模式写错，\n"
     "或与接收器冲突为 2；文件无法读取或不是这种 JSON 为 3；接收器正被使用为 4；被中断为 130。"),
     "dry-run no-history", 1, 1}, RunApply},
    {{"history", "[--json]",
     SB_TEXT("help", "列出 starbridge-cli 对接收器所做的改动，最新的在前"),
     SB_TEXT("help", "每条记录有编号（1 是最新的）、时间、命令，以及用 show 的文字写出的改动（改动之前 → 之后）。\n"
     "没有完成的改动（被 Ctrl-C、信号或 kill -9 中断，或接收器不再回答）标为“没有完成”。\n"
     "只记录 starbridge-cli 的改动：星桥助手窗口所做的改动不记录。保留最新的 100 条，\n"
     "总共不超过 10 MB。记录放在 $XDG_STATE_HOME/starbridge/history/（默认为\n"
     "~/.local/state/starbridge/history/），只有你自己能读。\n"
     "\n"
     "每个写入接收器的命令在发送第一个写入命令之前先记录：要写入的每个地址原来的和写入的字节。\n"
     "不知道原来的字节时（完整导入、清除、assign、mode-switch、学习），先读出这些地址；\n"
     "这些读取是窗口不发送的。加 --no-history，或设置环境变量 STARBRIDGE_NO_HISTORY=1，\n"
     "则不记录，只发送窗口发送的命令。无法记录（例如磁盘已满）时不写入接收器，退出状态为 3。"),
     "json", 0, 0}, RunHistory},
    {{"undo", "[N] [--dry-run] [--verify] [--force]",
     SB_TEXT("help", "撤销第 N 条历史记录的改动（默认为最新的一条）"),
     SB_TEXT("help", "读出记录中的地址，像 apply 一样只写回与记录之前不同的字节，并用 show 的文字列出（现在 → 撤销之后）。\n"
     "接收器中已不是记录写入的内容时（此后被窗口或其他命令改变），列出这些地方，不写入，\n"
     "退出状态为 5；加 --force 仍然写回。没有完成的记录写回它可能写入的全部地址。\n"
     "撤销本身也是一条记录，可以再撤销。--dry-run 只列出，--verify 写入后读回比较。\n"
     "\n"
     "退出状态：成功为 0；接收器没有回答或校验失败为 1；N 写错为 2；无法记录历史为 3；\n"
     "没有这条记录或接收器已被改变为 5；被中断为 130。"),
     "dry-run verify force no-history", 0, 1}, RunUndo},
    {{"learn", "KEY [--timeout SECONDS]",
     SB_TEXT("help", "学习按键 KEY 的红外码：等待按下遥控器按键"),
     SB_TEXT("help", "与窗口的“设定此按键”相同：发出学习命令后等待按下遥控器按键，然后检查 64 个按键中\n"
     "是否已有这个码（包括 KEY 自己）；已有时显示“此按键码已被使用！”，不写入任何内容。\n"
     "接收器回答客户码255、数据码255（没有收到码）时也不写入任何内容。\n"
     "按 Ctrl-C 或超过 --timeout 时取消，此时接收器中没有写入任何内容。"),
     "timeout no-history", 1, 1}, RunLearn},
    {{"learn-power", "[--timeout SECONDS]",
     SB_TEXT("help", "学习开机键的红外码"),
     SB_TEXT("help", "与窗口的“设定开机键”相同：等待按下遥控器按键，把它的码设为开机键。\n"
     "接收器回答客户码255、数据码255（没有收到码）时不写入任何内容，原来的开机键不变。\n"
     "按 Ctrl-C 或超过 --timeout 时取消，此时接收器中没有写入任何内容。"),
     "timeout no-history", 0, 0}, RunLearnPower},
    {{"assign", "KEY --modes LIST FUNCTION",
     SB_TEXT("help", "在 LIST 中的每个模式里为按键 KEY 设定功能 FUNCTION"),
     SB_TEXT("help", "FUNCTION 按 show 显示的样子书写，所以 show 显示的文字可以原样用在这里，例如：\n"
     "  \"键盘:Ctl+a\"  \"鼠标: 左键\"  \"多媒体：音量+\"  \"MCE媒体中心：开始\"  \"启动/停止 控制器\"\n"
     "  \"命令:notepad\"（运行命令，1 至 13 个字符：英文字母、数字、空格和键盘上的符号；\n"
     "  大写字母存为小写，汉字、带音标的字母和制表符存不下，会被拒绝）\n"
     "也接受窗口对话框里的名称，写在同样的前缀之后，例如 \"键盘:Ctl+A\"、\"MCE媒体中心：电视\"。\n"
     "starbridge-cli functions 列出全部可用的文字。写错时列出相近的功能，不会用任何默认值。\n"
     "LIST 是模式编号，以逗号分隔，可以写范围：1,3,5-8；all 表示全部 8 个模式。\n"
     "设定后按 show 将显示的样子说出设定的功能（\"键盘:Ctl+A\" 显示为 \"键盘:Ctl+a\"）。\n"
     "KEY 是模式切换键时另有提示：模式1中的切换标记让新功能在各模式中都不显示、不起作用，\n"
     "设定模式1则会取代这个标记。"),
     "modes no-history", 2, 2}, RunAssign},
    {{"mode-switch", "KEY T1 T2 T3 T4 T5 T6 T7 T8",
     SB_TEXT("help", "把按键 KEY 设为模式切换键"),
     SB_TEXT("help", "与窗口的“模式切换”相同：Tn 是在模式 n 中按下 KEY 时切换到的模式（1 至 8）。\n"
     "例如 starbridge-cli mode-switch 3 2 3 4 5 6 7 8 1 让每个模式切换到下一个模式。"),
     "no-history", 9, 9}, RunModeSwitch},
    {{"functions", "[TEXT]",
     SB_TEXT("help", "列出 assign 接受的全部功能文字"),
     SB_TEXT("help", "每行一个；写 TEXT 时只列出包含它的文字。运行命令写作 \"命令:\" 加命令本身，不在列表中。\n"
     "\"键盘:未定义\" 是不发送任何按键的键盘功能：设定后按键在这些模式中不起作用。"),
     "", 0, 1}, RunFunctions},
    {{"help", "[COMMAND]",
     SB_TEXT("help", "显示帮助"),
     "",
     "", 0, 1}, nullptr},
});
// clang-format on

constexpr const char* ProgramIntro = SB_TEXT("help",
    "用法：starbridge-cli 命令 [参数…] [选项]\n"
    "\n"
    "在终端里查看和设置 USB 红外接收器（1241:e000），不需要图形界面，可以通过 SSH 使用。\n"
    "发给接收器的写入命令与星桥助手窗口完全相同，两者读写的文件也完全相同；为了能够撤销，\n"
    "写入之前先读出要写入的地址记入历史（见 history），加 --no-history 时发送的命令与窗口完全相同。\n"
    "\n"
    "命令：\n");

// ProgramHelp appends this after the generated command list and translates it as a single block.
constexpr const char* ProgramOutro = SB_TEXT("help",
    "\n"
    "KEY 为按键编号 1 至 64，模式为 1 至 8，与窗口中的编号相同。\n"
    "“starbridge-cli help 命令”或“starbridge-cli 命令 --help”显示该命令的选项。\n"
    "\n"
    "同一时间只能有一个程序使用接收器：星桥助手窗口运行时，starbridge-cli 不会发送任何命令；\n"
    "starbridge-cli 使用接收器时，窗口也不能启动。\n"
    "\n"
    "退出状态：\n"
    "  0    成功\n"
    "  1    找不到接收器、接收器没有回答，或 --verify 发现接收器中的数据与文件不同或读回的不全；\n"
    "       diff：两份配置不同\n"
    "  2    用法错误：命令、选项、KEY、模式或 FUNCTION 写错；apply：文件中有错，或与接收器冲突\n"
    "  3    文件错误：无法读取或写入，或文件长度不对，或不是 apply 的 JSON；标准输出或标准错误\n"
    "       无法写入；无法记录历史（加 --no-history 可以继续）\n"
    "  4    另一个程序（星桥助手窗口或另一个 starbridge-cli）正在使用接收器\n"
    "  5    没有完成：学到的码已被使用、接收器没有收到码、等待按键超时，或没有确认；\n"
    "       undo：没有这条记录，或接收器此后已被改变\n"
    "  130  被 Ctrl-C 中断（SIGTERM 为 143，SIGHUP 为 129），中断时说明接收器写入了多少\n");

// The grammar's view of the table: each row is a command of the grammar.
constexpr auto GrammarCommands = [] {
    // The array is sized to the table, so every row gets a pointer. Storing &CommandTable[i] as a
    // const command_line::Command* relies on CommandRow being, or deriving from, that type. The
    // lambda is invoked in place so the result can stay constexpr.
    std::array<const command_line::Command*, CommandTable.size()> commands{};
    for (std::size_t i = 0; i < commands.size(); ++i)
        commands[i] = &CommandTable[i];
    return commands;
}();

// Parsing and CommandHelp both read the option lists from these rows, so the options a command
// accepts and the ones its help lists come from the same string.
constexpr command_line::Grammar CliGrammar{"starbridge-cli", OptionTable, GrammarCommands, true};

// A row's text in the current language; the rows keep their Chinese, marked for the tools.
std::string Translated(std::string_view source) { return text::Tr("help", std::string(source).c_str()); }

// The help of an option after its name, padded to a column; a description of several lines
// keeps that column on each.
std::string OptionLine(const OptionRow& option)
{
    // The name part is padded to a column at least two past its end and never narrower than 24. "
    // -y, --yes" is 11 characters and so pads to 24. "      --timeout SECONDS" is 23 and pads to
    // 25, pushing its text one column right.
    std::string line = "  ";
    line += option.shortName ? std::string("-") + option.shortName + ", " : std::string("    ");
    line += "--";
    line += option.name;
    if (!option.valueName.empty()) {
        line += ' ';
        line += option.valueName;
    }
    // Option names and value names are ASCII, so their width is their length.
    const std::size_t column = std::max<std::size_t>(line.size() + 2, 24);
    line.resize(column, ' ');
    // The text is copied byte by byte, and each newline is followed by `column` spaces, so
    // continuation lines of a multi-line description start under its first line.
    for (const char c : Translated(option.help)) {
        line += c;
        if (c == '\n')
            line.append(column, ' ');
    }
    return line + "\n";
}

}  // namespace

std::span<const CommandRow> Commands() { return CommandTable; }

const command_line::Grammar& Grammar() { return CliGrammar; }

// A linear search by name that returns nullptr when no row matches. "help" is a row of its own, so
// it is found like any command.
const CommandRow* FindCommand(std::string_view name)
{
    const auto found = std::ranges::find(CommandTable, name, &CommandRow::name);
    return found == CommandTable.end() ? nullptr : &*found;
}

std::string ProgramHelp()
{
    std::string text = text::Tr("help", ProgramIntro);
    for (const CommandRow& command : CommandTable) {
        std::string line = "  " + std::string(command.name);
        // Names are padded to at least 16 columns with a gap of at least two spaces. The longest
        // names, such as "  export-codes" at 14 characters, reach exactly 16, so every summary
        // starts in the same column.
        line.resize(std::max<std::size_t>(line.size() + 2, 16), ' ');
        text += line + Translated(command.summary) + "\n";
    }
    return text + text::Tr("help", ProgramOutro);
}

// The summary gets its closing full stop from the "%1。" template. The details paragraph is added
// only when it is non-empty, which leaves it out for the help row.
std::string CommandHelp(const CommandRow& command)
{
    std::string text = text::Fill(text::Tr("help", "用法：starbridge-cli %1 %2"), {command.name, command.usage});
    text += "\n\n";
    text += text::Fill(text::Tr("help", "%1。"), {Translated(command.summary)});
    text += "\n";
    if (!command.details.empty())
        text.append("\n").append(Translated(command.details)).append("\n");
    text += "\n";
    text += text::Tr("help", "选项：");
    text += "\n";
    // --help leads every command's option list, and each further option is looked up in the
    // grammar by the name its row lists.
    text += OptionLine(*command_line::FindOption(CliGrammar, "help"));
    for (const std::string_view name : command_line::OptionsOf(command))
        text += OptionLine(*command_line::FindOption(CliGrammar, name));
    return text;
}

// The version macro is joined to the literal at compile time, and the text ends with its own
// newline.
std::string VersionText() { return "starbridge-cli " STARBRIDGE_VERSION "\n"; }

}  // namespace starbridge::cli
