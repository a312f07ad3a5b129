// The table of starbridge-cli's commands, and the installed texts that repeat it outside the
// program: the bash completion and the manual pages, Chinese and English, name every command and
// option of the table, each command with its own options, and nothing the table does not hold.
#include <QtTest>

#include <set>
#include <string>

#include "cli/command_table.h"

using namespace starbridge;
using Names = std::set<std::string>;

namespace {

QString SourceText(const char* path)
{
    QFile file(QStringLiteral(STARBRIDGE_SOURCE_DIR "/") + QLatin1String(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

std::string Shown(const Names& names)
{
    std::string text;
    for (const std::string& name : names)
        text += " " + name;
    return text.empty() ? " (none)" : text;
}

#define COMPARE_NAMES(actual, expected, where) \
    QVERIFY2((actual) == (expected), (std::string(where) + ":" + Shown(actual) + " instead of" + Shown(expected)).c_str())

Names TableCommands()
{
    Names names;
    for (const cli::CommandRow& command : cli::Commands())
        names.emplace(command.name);
    return names;
}

// Besides --help, which every command takes.
Names TableOptionsOf(const cli::CommandRow& command)
{
    Names names;
    for (const std::string_view option : command_line::OptionsOf(command))
        names.emplace(option);
    return names;
}

Names TableOptions(bool onlyWithValues)
{
    Names names;
    for (const command_line::Option& option : cli::Grammar().options)
        if (!onlyWithValues || !option.valueName.empty())
            names.emplace(option.name);
    return names;
}

// "--json --mode" or "--mode | --modes" as names without dashes.
Names OptionWords(const QString& text)
{
    Names names;
    static const QRegularExpression option(QStringLiteral("--([a-z][a-z-]*)"));
    for (const QRegularExpressionMatch& match : option.globalMatch(text))
        names.insert(match.captured(1).toStdString());
    return names;
}

Names Words(const QString& text)
{
    Names names;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (const QString& word : text.split(space, Qt::SkipEmptyParts))
        names.insert(word.toStdString());
    return names;
}

// The lines of one section of a manual page, with roff's dashes and font changes taken out.
QStringList ManSection(const QString& page, const QString& title)
{
    static const QRegularExpression fontChange(QStringLiteral("\\\\f[BIRP]"));
    QStringList lines;
    bool inside = false;
    for (QString line : page.split('\n')) {
        if (line.startsWith(QLatin1String(".SH "))) {
            inside = line.mid(4).remove('"') == title;
            continue;
        }
        if (inside)
            lines << line.replace(QLatin1String("\\-"), QLatin1String("-")).remove(fontChange);
    }
    return lines;
}

}  // namespace

class CommandTableTest : public QObject {
    Q_OBJECT

private slots:
    // The table is read by the parser, the help and main(): a slip in it is no compile error.
    void tableHoldsTogether()
    {
        Names commands;
        for (const cli::CommandRow& command : cli::Commands()) {
            const std::string name(command.name);
            QVERIFY2(!name.empty() && commands.insert(name).second, name.c_str());  // no command goes unnamed
            QVERIFY2((command.run == nullptr) == (name == "help"), name.c_str());
            QVERIFY2(command.leastOperands >= 0 &&
                         (command.mostOperands < 0 || command.mostOperands >= command.leastOperands),
                     name.c_str());
            for (const std::string_view option : command_line::OptionsOf(command))
                QVERIFY2(command_line::FindOption(cli::Grammar(), option) != nullptr && option != "help",
                         (name + " --" + std::string(option)).c_str());
        }
        Names options;
        std::set<char> shortNames;
        for (const command_line::Option& option : cli::Grammar().options) {
            QVERIFY2(options.insert(std::string(option.name)).second, std::string(option.name).c_str());
            QVERIFY(option.shortName == 0 || shortNames.insert(option.shortName).second);
        }
        QVERIFY(options.count("help") == 1);
    }

    void completionFollowsTheTable()
    {
        const QString script = SourceText("packaging/bash-completion/starbridge-cli");
        QVERIFY(!script.isEmpty());
        const auto only = [&](const char* pattern) {
            const QRegularExpressionMatch match = QRegularExpression(QLatin1String(pattern)).match(script);
            return match.hasMatch() ? match.captured(1) : QString();
        };

        COMPARE_NAMES(Words(only("local commands=\"([^\"]*)\"")), TableCommands(), "commands");
        Names programOptions{"help"};
        if (cli::Grammar().version)
            programOptions.insert("version");
        COMPARE_NAMES(OptionWords(only("compgen -W \"\\$commands ([^\"]*)\"")), programOptions, "before a command");

        // The options offered after each command, from the lines `show) options="--json --mode" ;;`.
        std::map<std::string, Names> offered;
        static const QRegularExpression caseLine(QStringLiteral("^\\s*([a-z][a-z| -]*)\\) options=\"([^\"]*)\""),
                                                QRegularExpression::MultilineOption);
        for (const QRegularExpressionMatch& match : caseLine.globalMatch(script))
            for (const QString& command : match.captured(1).split('|'))
                offered[command.trimmed().toStdString()] = OptionWords(match.captured(2));
        for (const auto& [command, options] : offered)
            QVERIFY2(TableCommands().count(command) == 1, command.c_str());
        for (const cli::CommandRow& command : cli::Commands())
            COMPARE_NAMES(offered[std::string(command.name)], TableOptionsOf(command), std::string(command.name));

        // An option's value is neither an operand nor a place for files or commands.
        COMPARE_NAMES(OptionWords(only("\\n\\s*(--[a-z-]+(?:\\s*\\|\\s*--[a-z-]+)*)\\) \\(\\(i\\+\\+\\)\\)")),
                      TableOptions(true), "values skipped among the operands");
        Names completedValues;
        static const QRegularExpression valueCase(QStringLiteral("^\\s*(--[a-z-]+)\\)$"),
                                                  QRegularExpression::MultilineOption);
        for (const QRegularExpressionMatch& match : valueCase.globalMatch(script))
            completedValues.merge(OptionWords(match.captured(1)));
        COMPARE_NAMES(completedValues, TableOptions(true), "values completed after their option");
    }

    // The Chinese page and the English one, each with its own section titles.
    void manualPageFollowsTheTable_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("commandsTitle");
        QTest::addColumn<QString>("optionsTitle");
        QTest::newRow("Chinese") << "packaging/man/starbridge-cli.1" << QStringLiteral("命令") << QStringLiteral("选项");
        QTest::newRow("English") << "packaging/man/en/starbridge-cli.1" << "COMMANDS" << "OPTIONS";
    }
    void manualPageFollowsTheTable()
    {
        QFETCH(QString, path);
        QFETCH(QString, commandsTitle);
        QFETCH(QString, optionsTitle);
        const QString page = SourceText(qPrintable(path));
        QVERIFY(!page.isEmpty());

        // Each command's synopsis lines, `.B import-codes FILE [--verify] [--only-changes]`.
        std::map<std::string, Names> described;
        for (const QString& line : ManSection(page, commandsTitle))
            if (line.startsWith(QLatin1String(".B ")))
                described[line.mid(3).section(' ', 0, 0).toStdString()].merge(OptionWords(line));
        Names commands;
        for (const auto& [command, options] : described)
            commands.insert(command);
        COMPARE_NAMES(commands, TableCommands(), commandsTitle.toStdString());
        for (const cli::CommandRow& command : cli::Commands())
            COMPARE_NAMES(described[std::string(command.name)], TableOptionsOf(command), std::string(command.name));

        // The tag lines of OPTIONS, `.BR -y ", " --yes`.
        Names options;
        bool tag = false;
        for (const QString& line : ManSection(page, optionsTitle)) {
            if (tag)
                options.merge(OptionWords(line));
            tag = line == QLatin1String(".TP");
        }
        Names expected = TableOptions(false);
        if (cli::Grammar().version)
            expected.insert("version");
        COMPARE_NAMES(options, expected, optionsTitle.toStdString());
    }
};

QTEST_GUILESS_MAIN(CommandTableTest)
#include "tst_command_table.moc"
