// diff: what a restore of a backup would change, over the receiver or over another backup, in
// show's words.
#include <QJsonObject>

#include "commands.h"
#include "config_diff.h"
#include "messages/exit_status.h"
#include "key_listing.h"
#include "text/translate.h"

namespace starbridge::cli {

namespace {

constexpr const char* Command = "diff";
// The receiver's name on the command line.
constexpr const char* ReceiverOperand = "-";

std::string KindInWords(transfer::FileKind kind)
{
    switch (kind) {
    case transfer::FileKind::Settings: return text::Tr("cli", "设定文件");
    case transfer::FileKind::OneMode: return text::Tr("cli", "单模式数据文件");
    case transfer::FileKind::AllModes: break;
    }
    return text::Tr("cli", "所有模式数据文件");
}

// One side: a backup, or the receiver when empty.
struct Side {
    std::optional<Backup> backup;
    QJsonObject Json() const { return backup ? SourceJson(backup->path, KindName(backup->kind)) : SourceJson({}, {}); }
};

}  // namespace

int RunDiff(const Invocation& invocation, Tools& tools)
{
    const std::vector<std::string>& operands = invocation.operands;
    const std::string first = operands[0];
    const std::string second = operands.size() > 1 ? operands[1] : ReceiverOperand;
    if (first == ReceiverOperand && second == ReceiverOperand)
        return BadUsage(tools.console, Command, text::Tr("cli", "两边都是接收器：至少要给一个备份文件"));

    Side a, b;
    for (const auto& [side, operand] : {std::pair{&a, first}, std::pair{&b, second}}) {
        if (operand == ReceiverOperand)
            continue;
        BackupRead read = ReadBackup(tools.console, Command, operand, invocation.value("mode"));
        if (!read.backup)
            return read.status;
        side->backup = std::move(read.backup);
    }
    if (a.backup && b.backup && a.backup->kind != b.backup->kind) {
        tools.console.Tell(text::Fill(text::Tr("cli", "“%1”是%2，“%3”是%4：只能比较同一种文件（按长度区分）。"),
                                      {a.backup->path, KindInWords(a.backup->kind), b.backup->path,
                                       KindInWords(b.backup->kind)}));
        return ExitFileFailed;
    }

    // One direction everywhere: what there is now, then what the restore leaves. Now is the
    // receiver, or the first of two files; the restore is the other file's import.
    const Backup& restored = b.backup ? *b.backup : *a.backup;
    const Backup* nowFile = a.backup && b.backup ? &*a.backup : nullptr;
    Scope scope = ScopeOf(restored);
    memory::Image now;
    if (nowFile) {
        // A file alone is what show shows of it: an erased receiver after its import.
        now = Imported({}, *nowFile).after();
        scope = Joined(ScopeOf(*nowFile), scope);
    } else {
        now = ReadReceiver(tools, scope);
    }
    const MemoryImage before = now.bytes();
    const MemoryImage after = Imported(now, restored).after().bytes();

    const std::vector<Change> changes = Compare(before, after, scope, invocation.has("bytes"));
    if (invocation.has("json"))
        PrintChangesJson(tools.console, changes, {{"a", a.Json()}, {"b", b.Json()}});
    else
        PrintChanges(tools.console, changes);
    // The answer is the output: one that did not reach its reader is a file error, not "differ".
    if (tools.console.outputFailed())
        return ExitFileFailed;
    return changes.empty() ? ExitDone : ExitDiffers;
}

}  // namespace starbridge::cli
