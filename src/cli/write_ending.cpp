#include "write_ending.h"

#include "protocol/requests.h"
#include "text/translate.h"

namespace starbridge::cli {

namespace {

bool Clears(WriteEnding::Task task)
{
    return task == WriteEnding::Task::Clear || task == WriteEnding::Task::ClearChanges;
}

// How the user finishes what was stopped half-way. Running the command again always finishes
// it; where --only-changes exists and was not given, it sends only what is still missing.
std::string HowToFinish(WriteEnding::Task task)
{
    switch (task) {
    case WriteEnding::Task::Import:
        return text::Tr("cli", "再次运行同一条命令即可写完；加 --only-changes 只发送还不同的部分。");
    case WriteEnding::Task::Clear:
        return text::Tr("cli", "再次运行同一条命令即可清除其余的；加 --only-changes 只发送还没清除的部分。");
    case WriteEnding::Task::ClearChanges: return text::Tr("cli", "再次运行同一条命令即可清除其余的。");
    case WriteEnding::Task::ImportChanges:
    case WriteEnding::Task::Apply: return text::Tr("cli", "再次运行同一条命令即可只写入其余的不同之处。");
    // The stopped undo is now the newest entry: the same command would take back the undo.
    case WriteEnding::Task::Undo:
        return text::Tr("cli", "这次撤销已记为最新的一条历史记录，原来的记录编号加了 1：用 starbridge-cli history 查看它的编号，"
                               "加 --force 再撤销它即可写完（中断的撤销已改变了其中一部分）。");
    case WriteEnding::Task::Store:
    case WriteEnding::Task::Export:
    case WriteEnding::Task::None: break;
    }
    return text::Tr("cli", "再次运行同一条命令即可写完。");
}

}  // namespace

void WriteEnding::Begin(Task task)
{
    *this = WriteEnding{};
    task_ = task;
}

void WriteEnding::Writing(int planned) { planned_ = planned; }

void WriteEnding::Verifying() { verifying_ = true; }

void WriteEnding::Sent(const Report& command)
{
    if (command[1] == request::WriteMemoryOpcode)
        ++sent_;
}

std::string WriteEnding::Left() const
{
    switch (task_) {
    case Task::None: return {};
    case Task::Export: return text::Tr("cli", "没有写入文件，原有的文件没有改动。");
    default: break;
    }
    if (verifying_)
        return text::Tr("cli", "全部写入命令都已发送，但校验没有完成，不知道接收器是否都保存了。");
    if (sent_ == 0)
        return text::Tr("cli", "接收器中没有写入任何内容。");
    const std::string planned = std::to_string(planned_);
    const std::string sent = std::to_string(sent_);
    if (planned_ > 0 && sent_ >= planned_)
        return text::Fill(text::Tr("cli", "全部 %1 个写入命令都已发送。"), {planned});
    // One sentence each, so that a language may count and order them its own way.
    std::string part;
    if (planned_ > 0)
        part = Clears(task_) ? text::Fill(text::Tr("cli", "接收器只清除了一部分（%1 个写入命令中发送了 %2 个）。"), {planned, sent})
                             : text::Fill(text::Tr("cli", "接收器只写入了一部分（%1 个写入命令中发送了 %2 个）。"), {planned, sent});
    else
        part = Clears(task_) ? text::Fill(text::Tr("cli", "接收器只清除了一部分（发送了 %1 个写入命令）。"), {sent})
                             : text::Fill(text::Tr("cli", "接收器只写入了一部分（发送了 %1 个写入命令）。"), {sent});
    return text::Fill(text::Tr("cli", "%1%2"), {part, HowToFinish(task_)});
}

void WatchedReceiver::SendCommand()
{
    const Report command = receiver_.commandReport();
    receiver_.SendCommand();
    ending_.Sent(command);
}

void WatchedReceiver::Exchange()
{
    const Report command = receiver_.commandReport();
    receiver_.Exchange();
    ending_.Sent(command);
}

}  // namespace starbridge::cli
