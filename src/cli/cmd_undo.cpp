// undo: a history entry's before bytes written back, planned and sent as apply sends a change:
// only what differs. The undo is recorded in turn, so it can be undone.
#include <charconv>

#include "commands.h"
#include "messages/exit_status.h"
#include "history_view.h"
#include "interrupt.h"
#include "planned_change.h"
#include "protocol/requests.h"
#include "text/translate.h"

namespace starbridge::cli {

namespace {

// The entry's number, 1 (the newest) unless given.
std::optional<int> EntryNumber(const Invocation& invocation)
{
    if (invocation.operands.empty())
        return 1;
    const std::string& text = invocation.operands.front();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 1)
        return std::nullopt;
    return number;
}

// The receiver at the entry's addresses; the rest erased, and compared as not known.
MemoryImage ReadEntryAddresses(Tools& tools, const AddressSet& addresses)
{
    MemoryImage image = memory::Image().bytes();
    transfer::ReadBlocks(tools.receiver, transfer::Sending::WithDiscovery, transfer::BlocksCovering(addresses), image,
                         StopIfInterrupted);
    return image;
}

// Where the receiver holds neither what the entry left nor, for an entry that did not finish,
// what was there before it: someone changed it since.
AddressSet ChangedSince(const history::Entry& entry, const MemoryImage& now)
{
    AddressSet changed;
    for (const history::ByteRecord& record : entry.bytes) {
        const Byte held = now[static_cast<std::size_t>(record.address)];
        if (held != record.after && (entry.finished || held != record.before))
            changed.set(static_cast<std::size_t>(record.address));
    }
    return changed;
}

// The entry's before bytes, two addresses a write where both are the entry's.
void WriteBack(CommandPort& port, const history::Entry& entry)
{
    const std::vector<history::ByteRecord>& bytes = entry.bytes;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const bool pair = i + 1 < bytes.size() && bytes[i + 1].address == bytes[i].address + 1;
        request::WriteMemory(port.commandReport(), bytes[i].address, bytes[i].before, pair ? bytes[i + 1].before : 0,
                             pair ? request::BothBytes : request::FirstByteOnly);
        port.SendCommand();
        if (pair)
            ++i;
    }
}

// `back` with the entry's bytes from `side` put in at its addresses.
MemoryImage WithEntryBytes(MemoryImage back, const history::Entry& entry, Byte history::ByteRecord::*side,
                           const AddressSet& only)
{
    for (const history::ByteRecord& record : entry.bytes)
        if (only.test(static_cast<std::size_t>(record.address)))
            back[static_cast<std::size_t>(record.address)] = record.*side;
    return back;
}

int Verify(Tools& tools, const history::Entry& entry, const std::string& which)
{
    tools.ending.Verifying();
    const Scope scope = ScopeOfEntry(entry);
    const MemoryImage back = ReadEntryAddresses(tools, scope.addresses);
    const std::vector<Change> wrong =
        CompareKnown(WithEntryBytes(back, entry, &history::ByteRecord::before, scope.addresses), back, scope.addresses,
                     scope, true);
    if (wrong.empty()) {
        tools.console.Tell(text::Fill(text::Tr("cli", "校验通过：接收器中是%1之前的内容。"), {which}));
        return ExitDone;
    }
    tools.console.Tell(text::Tr("cli", "校验失败：接收器中有这些不同（应为 → 读回）："));
    PrintChanges(tools.console, wrong);
    return ExitReceiverFailed;
}

}  // namespace

int RunUndo(const Invocation& invocation, Tools& tools)
{
    const std::optional<int> number = EntryNumber(invocation);
    if (!number)
        return BadUsage(tools.console, invocation.command,
                        text::Fill(text::Tr("cli", "“%1”不是历史记录的编号（1 是最新的）"), {invocation.operands.front()}));
    const std::vector<history::Entry> entries = HistoryEntries(tools);
    if (*number > static_cast<int>(entries.size())) {
        tools.console.Tell(entries.empty() ? text::Tr("cli", "还没有历史记录，没有什么可以撤销。")
                                           : text::Fill(text::Tr("cli", "没有第 %1 条历史记录：共有 %2 条（starbridge-cli history 列出它们）。"),
                                                        {std::to_string(*number), std::to_string(entries.size())}));
        return ExitNotDone;
    }
    const history::Entry& entry = entries[static_cast<std::size_t>(*number - 1)];
    const std::string which = text::Fill(text::Tr("cli", "第 %1 条记录（%2）"), {std::to_string(*number), entry.commandLine});

    tools.ending.Begin(WriteEnding::Task::Undo);
    const Scope scope = ScopeOfEntry(entry);
    const MemoryImage now = ReadEntryAddresses(tools, scope.addresses);
    if (const AddressSet changed = ChangedSince(entry, now); changed.any()) {
        // What the entry left there against what is there now, in show's words, byte by byte too.
        const MemoryImage left = WithEntryBytes(now, entry, &history::ByteRecord::after, changed);
        Scope places = scope;
        places.addresses = changed;
        tools.console.Tell(text::Fill(text::Tr("cli", "接收器在这些地方已不是%1写入的内容，此后被窗口或其他命令改变了"
                                                      "（记录写入的 → 现在）："),
                                      {which}));
        for (const Change& change : CompareKnown(left, now, scope.addresses, places, true))
            tools.console.Tell("  " + ChangeLine(change));
        if (!invocation.has("force")) {
            tools.console.Tell(text::Tr("cli", "没有撤销，接收器中没有写入任何内容；加 --force 仍然写回记录之前的内容。"));
            return ExitNotDone;
        }
    }

    const transfer::Plan plan = PlanChange(tools, memory::Image(now), [&](CommandPort& port) { WriteBack(port, entry); });
    const std::vector<Change> changes = CompareKnown(now, plan.after().bytes(), scope.addresses, scope, false);
    PrintChanges(tools.console, changes);
    if (invocation.has("dry-run")) {
        tools.console.Tell(plan.changingWrites() == 0 ? text::Fill(text::Tr("cli", "接收器中已是%1之前的内容。"), {which})
                                                      : text::Tr("cli", "--dry-run：以上改动没有写入。"));
        return ExitDone;
    }
    const int sent = SendChangingWrites(tools, plan, text::Tr("cli", "撤销"));
    tools.console.Tell(sent == 0 ? text::Fill(text::Tr("cli", "接收器中已是%1之前的内容，没有写入任何内容。"), {which})
                                 : text::Fill(text::Tr("cli", "已撤销%1：发送了 %2 个写入命令。"), {which, std::to_string(sent)}));
    if (!invocation.has("verify"))
        return ExitDone;
    return Verify(tools, entry, which);
}

}  // namespace starbridge::cli
