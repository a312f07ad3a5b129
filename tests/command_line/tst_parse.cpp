// The reader of command lines, on two small grammars shaped as the programs' are: one whose
// every run names its command first, and one that does something when no command is named.
#include <QtTest>

#include <array>

#include "command_line/parse.h"

using namespace starbridge::command_line;

namespace {

// clang-format off
constexpr std::array<Option, 5> Options{{
    {"help",  'h', "",     ""},
    {"yes",   'y', "",     ""},
    {"mode",  0,   "N",    ""},
    {"name",  0,   "NAME", ""},
    {"wait",  0,   "MS",   ""},
}};
// Each command gives its name, usage text, two texts left empty here, the space-separated options
// it takes, then its least and most operands; a most of -1 leaves the count open, so show takes
// any number of keys.
constexpr Command Show{"show", "[KEY…]", "", "", "mode", 0, -1};
// clear takes no operand, so "clear x" fails with the count given, yet "clear x --help" still
// yields clear's help.
constexpr Command Clear{"clear", "[--yes]", "", "", "yes", 0, 0};
constexpr Command Copy{"copy", "FILE", "", "", "mode yes", 1, 1};
// The command with an empty name runs when no command is named; it takes --name and --yes, so
// "press 1 2 -y" is refused because press lacks --yes.
constexpr Command Serve{"", "", "", "", "name yes", 0, 0};
// press takes two or three operands; --wait given before any command is refused, since only press
// lists it.
constexpr Command Press{"press", "CUSTOMER DATA [FLAG]", "", "", "name wait", 2, 3};
// clang-format on
constexpr std::array<const Command*, 3> Named{&Show, &Clear, &Copy};
// The word "serve" names no command here, because Serve's name is empty.
constexpr std::array<const Command*, 2> WithUnnamed{&Serve, &Press};
// The last field lets --version be answered; with no nameless command the first word must be a
// command, so "--mode 2 show" fails.
constexpr Grammar CommandFirst{"prog", Options, Named, true};
// Given false, --version is an unknown option, as the "no version" row expects.
constexpr Grammar Unnamed{"prog", Options, WithUnnamed, false};

// "run press [1 2] name=x", "help press", "version", or "error <message> @<command>".
QString Outcome(const CommandLine& line)
{
    // A run prints its command, its operands in brackets, then each option as name=value; a switch
    // has an empty value and shows as "yes=".
    if (const auto* run = std::get_if<Invocation>(&line)) {
        QStringList options;
        for (const auto& [name, value] : run->options)
            options << QString::fromStdString(name + "=" + value);
        QStringList operands;
        for (const std::string& operand : run->operands)
            operands << QString::fromStdString(operand);
        // trimmed drops the trailing space when there are no options; the nameless command's empty
        // name still leaves two inner spaces, as in "run  []".
        return QStringLiteral("run %1 [%2] %3")
            .arg(QString::fromStdString(run->command), operands.join(' '), options.join(' '))
            .trimmed();
    }
    // Help asked before any command has an empty name and prints as plain "help".
    if (const auto* help = std::get_if<ShowHelp>(&line))
        return ("help " + QString::fromStdString(help->command)).trimmed();
    if (std::holds_alternative<ShowVersion>(line))
        return QStringLiteral("version");
    // Anything else is a UsageError; the command it was found in, if any, follows "@", which tells
    // errors after a command was read from those before.
    const auto& error = std::get<UsageError>(line);
    return "error " + QString::fromStdString(error.message) +
           (error.command.empty() ? QString() : " @" + QString::fromStdString(error.command));
}

}  // namespace

class ParseTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<bool>("unnamed");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("outcome");

        // The flag picks the grammar; outcomes are read as UTF-8 because the expected messages
        // hold Chinese text.
        const auto row = [](const char* name, bool unnamed, QStringList arguments, const char* outcome) {
            QTest::newRow(name) << unnamed << arguments << QString::fromUtf8(outcome);
        };
        row("nothing", false, {}, "error 缺少命令");
        row("help", false, {"--help"}, "help");
        row("short help", false, {"-h", "--colour"}, "help");
        row("version", false, {"--version"}, "version");
        row("option first", false, {"--mode", "2", "show"}, "error 命令应写在选项之前，“--mode”不是命令");
        row("unknown command before unknown option", false, {"backup", "--colour"}, "error 没有命令“backup”");
        row("empty command", false, {""}, "error 没有命令“”");
        row("unknown option", false, {"show", "--colour=red"}, "error 没有选项“--colour=red” @show");
        row("unknown short option", false, {"show", "-yh"}, "error 没有选项“-yh” @show");
        row("option of another command", false, {"show", "--yes"}, "error 命令 show 没有选项 --yes @show");
        row("option twice", false, {"copy", "--mode", "1", "--mode=2", "f"}, "error 选项 --mode 写了不止一次 @copy");
        row("switch with a value", false, {"copy", "f", "--yes=1"}, "error 选项 --yes 不带值 @copy");
        row("value missing", false, {"copy", "f", "--mode"}, "error 选项 --mode 需要一个值 N @copy");
        row("operand missing", false, {"copy"}, "error 命令 copy 缺少参数：用法是 prog copy FILE @copy");
        row("no operand taken", false, {"clear", "x"}, "error 命令 clear 不带参数，但给了 1 个 @clear");
        row("operand too many", false, {"copy", "a", "b"}, "error 命令 copy 最多带 1 个参数，但给了 2 个 @copy");
        // After "--" every word is an operand, and a value joined by "=" may start with a dash.
        row("values and operands with dashes", false, {"copy", "--mode=-1", "-y", "--", "-f"},
            "run copy [-f] mode=-1 yes=");
        // A lone "-" is an operand, and the word after --mode is taken as its value even when it
        // starts with a dash.
        row("a dash alone is an operand", false, {"show", "--mode", "-3", "-", "7"}, "run show [- 7] mode=-3");
        row("help after a command wins over its operands", false, {"clear", "x", "--help"}, "help clear");
        // An unknown option ends the reading before a later --help is seen.
        row("help after a bad option", false, {"clear", "--colour", "--help"}, "error 没有选项“--colour” @clear");

        row("unnamed command", true, {}, "run  []");
        row("unnamed with options", true, {"--name", "x", "-y"}, "run  [] name=x yes=");
        row("named command", true, {"press", "1", "2", "--wait", "5"}, "run press [1 2] wait=5");
        row("named after options", true, {"--name", "x", "press", "1", "2"}, "run press [1 2] name=x");
        row("named after --", true, {"--", "press", "1", "2"}, "run press [1 2]");
        // A word taken as an option's value is never read as a command name.
        row("a value names no command", true, {"--name", "press"}, "run  [] name=press");
        row("unknown command", true, {"serve"}, "error 没有命令“serve”");
        row("empty command", true, {""}, "error 没有命令“”");
        row("option of a named command", true, {"--wait", "5"}, "error 选项 --wait 只用于 press");
        row("option of the unnamed command", true, {"press", "1", "2", "-y"}, "error 命令 press 没有选项 --yes @press");
        row("named command's operands", true, {"press", "1"},
            "error 命令 press 缺少参数：用法是 prog press CUSTOMER DATA [FLAG] @press");
        row("no version", true, {"--version"}, "error 没有选项“--version”");
        row("help", true, {"--name", "x", "--help"}, "help");
        row("help of a named command", true, {"press", "--help"}, "help press");
    }

    void parse()
    {
        QFETCH(bool, unnamed);
        QFETCH(QStringList, arguments);
        QFETCH(QString, outcome);
        std::vector<std::string> words;
        for (const QString& argument : arguments)
            words.push_back(argument.toStdString());
        // The arguments become std::string words, and the outcome is compared as text so that a
        // failure shows both lines.
        QCOMPARE(Outcome(Parse(unnamed ? Unnamed : CommandFirst, words)), outcome);
    }
};

QTEST_GUILESS_MAIN(ParseTest)
#include "tst_parse.moc"
