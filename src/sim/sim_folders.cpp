/*
 * Turns a runtime folder and a virtual socket id into the paths a simulated receiver uses, and
 * creates the folders behind them. PlacesFor and DefaultMemoryFile both cut the socket file name
 * at its last dot, so the control socket and the memory file share the receiver socket's base
 * name. PrepareSimFolders checks the folders from the outermost in and stops at the first one at
 * fault. Every failure becomes a SimError with a translated message.
 */
#include "sim_folders.h"

#include <sys/stat.h>

#include <cerrno>

#include "link/state_folder.h"
#include "sim_error.h"
#include "text/translate.h"

namespace starbridge::sim {

namespace {

std::string SimFolder(const std::string& runtimeFolder) { return link::StarbridgeFolder(runtimeFolder) + "/sim"; }

void PreparePrivateFolder(const std::string& path)
{
    using Step = link::PrivateFolderResult::Step;
    const link::PrivateFolderResult folder = link::MakePrivateFolder(path);
    switch (folder.step) {
    case Step::Ready: return;
    case Step::Creating: throw SimError(SystemErrorText(text::Fill(text::Tr("sim", "无法创建目录“%1”"), {path}), folder.error));
    case Step::SettingMode: throw SimError(SystemErrorText(text::Fill(text::Tr("sim", "无法设置“%1”的权限"), {path}), folder.error));
    // NotPrivate leaves the switch so that the one throw after it covers a folder that exists but
    // is not private to the user.
    case Step::NotPrivate: break;
    }
    throw SimError(text::Fill(text::Tr("sim", "不在“%1”中提供接收器：它必须是属于你、权限为 0700 的目录"
                                             "（组和其他用户没有权限）；请用 chmod 700 改正，或删除它"),
                        {path}));
}

}  // namespace

SimPlaces PlacesFor(const std::string& runtimeFolder, const link::VirtualSocketId& id)
{
    const std::string socketName = link::VirtualSocketFileName(id);
    // For a name such as hid-VVVV-PPPP-NAME.sock the stem is hid-VVVV-PPPP-NAME; with no dot,
    // rfind gives npos and substr keeps the whole name.
    const std::string stem = socketName.substr(0, socketName.rfind('.'));
    return {link::VirtualReceiverFolder(runtimeFolder) + "/" + socketName, SimFolder(runtimeFolder) + "/" + stem + ".control"};
}

std::string DefaultMemoryFile(const std::string& stateFolder, const link::VirtualSocketId& id)
{
    const std::string socketName = link::VirtualSocketFileName(id);
    return stateFolder + "/starbridge/" + socketName.substr(0, socketName.rfind('.')) + ".memory";
}

void PrepareStateFolder(const std::string& stateFolder)
{
    if (stateFolder.empty())
        throw SimError(text::Tr("sim", "没有放存储文件的状态目录：请设置 XDG_STATE_HOME 或 HOME，或用 --memory 指定文件"));
    // Each missing folder on the way, ~/.local and ~/.local/state included, as the desktop makes them.
    if (const auto problem = link::MakeFoldersTo(stateFolder + "/starbridge")) {
        // A folder that could be created but not given its mode gets the permission wording; every
        // other failure is reported as one that could not be created.
        if (problem->result.step == link::PrivateFolderResult::Step::SettingMode)
            throw SimError(SystemErrorText(text::Fill(text::Tr("sim", "无法设置“%1”的权限"), {problem->folder}), problem->result.error));
        throw SimError(SystemErrorText(text::Fill(text::Tr("sim", "无法创建目录“%1”"), {problem->folder}),
                                       problem->result.error ? problem->result.error : EEXIST));
    }
}

void PrepareSimFolders(const std::string& runtimeFolder)
{
    if (runtimeFolder.empty())
        throw SimError(text::Tr("sim", "没有运行目录：请设置 XDG_RUNTIME_DIR"));
    // Outer folder first: each inner folder is made or checked only after its parent has been.
    PreparePrivateFolder(link::StarbridgeFolder(runtimeFolder));
    PreparePrivateFolder(link::VirtualReceiverFolder(runtimeFolder));
    PreparePrivateFolder(SimFolder(runtimeFolder));
}

}  // namespace starbridge::sim
