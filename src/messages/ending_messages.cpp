#include "ending_messages.h"

#include "control_escapes.h"

namespace starbridge::messages {

EndingMessage WordEnding(const link::Ending& ending)
{
    switch (ending.reason) {
    case link::EndReason::SecondCopy:
        // Another window needs no more words; the command-line program is named, since the
        // user may not know it runs.
        if (ending.holder && ending.holder->program == "starbridge-cli")
            return {SecondCopyText, ReceiverHolderText(ending.holder->program, ending.holder->processId)};
        return {SecondCopyText, {}};
    case link::EndReason::ReceiverNoAccess:
        return {ReceiverMissingText, PermissionAdvice(ending.path)};
    case link::EndReason::NoPrivateFolder:
        return {NoLockFolderText, LockFolderAdvice(ending.path)};
    case link::EndReason::ReceiverNotFound:
    case link::EndReason::ReceiverSilent:
        break;
    }
    return {ReceiverMissingText, {}};
}

std::string PermissionAdvice(const std::string& devicePath)
{
    return "已找到接收器 " + devicePath +
           "，但当前用户没有读写权限。请安装 udev 规则 70-starbridge.rules"
           "（复制到 /etc/udev/rules.d/），执行 sudo udevadm control --reload-rules，"
           "然后重新插拔接收器。";
}

std::string LockFolderAdvice(const std::string& folder)
{
    const std::string setRuntime =
        "把 XDG_RUNTIME_DIR 设为一个属于你、权限为 0700 的目录（登录后通常是 /run/user/你的用户号）";
    if (folder.empty())
        return "没有可用的运行目录：请" + setRuntime + "。";
    return "“" + EscapeControls(folder) + "”必须是属于你、权限为 0700 的目录：请用 chmod 700 改正或删除它，或者" +
           setRuntime + "。";
}

std::string ReceiverHolderText(const std::string& program, long long processId)
{
    const std::string process = "（进程 " + std::to_string(processId) + "）";
    if (program == "starbridge")
        return "星桥助手窗口" + process + "正在使用接收器。";
    if (program == "starbridge-cli")
        return "starbridge-cli" + process + "正在使用接收器。";
    return {};
}

}  // namespace starbridge::messages
