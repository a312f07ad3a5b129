#include "change_history.h"

#include <QDateTime>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "commands.h"
#include "interrupt.h"
#include "transfer/only_changes.h"

namespace starbridge::cli {

namespace {

// A word as a shell reads it back: quoted when it holds anything but plain characters.
std::string ShellWord(const std::string& word)
{
    // Bytes of UTF-8 beyond ASCII are letters to a shell.
    const bool plain = !word.empty() && std::ranges::all_of(word, [](const char c) {
        return static_cast<unsigned char>(c) >= 0x80 || std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("-_.,:/=+@%").find(c) != std::string_view::npos;
    });
    if (plain)
        return word;
    std::string quoted = "'";
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

std::string CommandLineOf(const Invocation& invocation)
{
    // Appended piece by piece: GCC 12's optimiser warns falsely of "literal + temporary".
    std::string line = "starbridge-cli ";
    line += invocation.command;
    for (const std::string& operand : invocation.operands)
        line.append(" ").append(ShellWord(operand));
    for (const auto& [name, value] : invocation.options) {
        line.append(" --").append(name);
        if (!value.empty())
            line.append(" ").append(ShellWord(value));
    }
    return line;
}

ChangeHistory::ChangeHistory(const Invocation& invocation, std::string folder)
    : on_(!invocation.has("no-history") && !history::OffByEnvironment()),
      commandLine_(CommandLineOf(invocation)),
      folder_(std::move(folder))
{
}

void ChangeHistory::Record(Tools& tools, const transfer::Plan& plan, bool knowsNow)
{
    entry_.reset();
    if (!on_)
        return;
    history::Entry entry;
    if (knowsNow) {
        // Only the writes that change a byte are sent.
        for (const transfer::ByteChange& change : plan.changes())
            entry.bytes.push_back({change.address, change.before, change.after});
    } else {
        // Read the way the change itself travels: a bulk run's reads as its writes, in a fraction
        // of the time that a discovery before each would take.
        const transfer::Sending sending =
            plan.commands().empty() ? transfer::Sending::WithDiscovery : plan.commands().front().sending;
        memory::Image now = plan.before();
        transfer::ReadBlocks(tools.receiver, sending, transfer::BlocksCovering(plan.written()), now.bytes(),
                             StopIfInterrupted);
        for (int a = 0; a < memory::Size; ++a)
            if (plan.written().test(static_cast<std::size_t>(a)))
                entry.bytes.push_back({a, now.At(a), plan.after().At(a)});
    }
    if (std::ranges::none_of(entry.bytes, [](const history::ByteRecord& b) { return b.before != b.after; }))
        return;
    entry.timeMs = QDateTime::currentMSecsSinceEpoch();
    entry.commandLine = commandLine_;
    entry.receiverPath = tools.receiver.path();
    if (std::string problem = history::Store(folder_).Record(entry); !problem.empty())
        throw HistoryRefused{problem};
    entry_ = std::move(entry);
}

void ChangeHistory::Finished()
{
    // An entry that cannot be marked stays unfinished: undo then restores all of it, which is
    // what a finished one restores too.
    if (entry_)
        history::Store(folder_).MarkFinished(*entry_);
    entry_.reset();
}

}  // namespace starbridge::cli
