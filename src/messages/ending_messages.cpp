/*
 * Turns the reason a link ended into a headline and an optional advice line, translating each in
 * the "system" context and filling in a device path, a folder or a holder's process ID.
 */
#include "ending_messages.h"

#include "control_escapes.h"

namespace starbridge::messages {

EndingMessage WordEnding(const link::Ending& ending)
{
    const auto said = [](const char* source) { return text::Tr("system", source); };
    switch (ending.reason) {
    // A holder is named only when one is reported and it is starbridge-cli; a holder named
    // starbridge gets an empty advice line.
    case link::EndReason::SecondCopy:
        // Another window needs no more words; the command-line program is named, since the
        // user may not know it runs.
        if (ending.holder && ending.holder->program == "starbridge-cli")
            return {said(SecondCopyText), ReceiverHolderText(ending.holder->program, ending.holder->processId)};
        return {said(SecondCopyText), {}};
    // A receiver present but not openable shares the missing-receiver headline; only the advice
    // line tells the two apart.
    case link::EndReason::ReceiverNoAccess:
        return {said(ReceiverMissingText), PermissionAdvice(ending.path)};
    case link::EndReason::NoPrivateFolder:
        return {said(NoLockFolderText), LockFolderAdvice(ending.path)};
    // Not found and silent fall out of the switch to the plain missing-receiver message with no
    // advice, as does any reason value not listed.
    case link::EndReason::ReceiverNotFound:
    case link::EndReason::ReceiverSilent:
        break;
    }
    return {said(ReceiverMissingText), {}};
}

std::string PermissionAdvice(const std::string& devicePath)
{
    return text::Fill(text::Tr("system", "已找到接收器 %1，但当前用户没有读写权限。请安装 udev 规则 70-starbridge.rules"
                                         "（复制到 /etc/udev/rules.d/），执行 sudo udevadm control --reload-rules，"
                                         "然后重新插拔接收器。"),
                      {devicePath});
}

std::string LockFolderAdvice(const std::string& folder)
{
    // An empty folder means there is no runtime folder at all, so the advice asks for
    // XDG_RUNTIME_DIR instead of naming a path.
    if (folder.empty())
        return text::Tr("system", "没有可用的运行目录：请把 XDG_RUNTIME_DIR 设为一个属于你、权限为 0700 的目录"
                                  "（登录后通常是 /run/user/你的用户号）。");
    return text::Fill(text::Tr("system", "“%1”必须是属于你、权限为 0700 的目录：请用 chmod 700 改正或删除它，"
                                         "或者把 XDG_RUNTIME_DIR 设为一个属于你、权限为 0700 的目录"
                                         "（登录后通常是 /run/user/你的用户号）。"),
                      {EscapeControls(folder)});
}

std::string ReceiverHolderText(const std::string& program, long long processId)
{
    // Decimal text of the ID, e.g. 4312 becomes "4312".
    const std::string process = std::to_string(processId);
    if (program == "starbridge")
        return text::Fill(text::Tr("system", "星桥助手窗口（进程 %1）正在使用接收器。"), {process});
    if (program == "starbridge-cli")
        return text::Fill(text::Tr("system", "starbridge-cli（进程 %1）正在使用接收器。"), {process});
    // Unknown names give an empty string, which reads as no advice line.
    return {};
}

}  // namespace starbridge::messages
