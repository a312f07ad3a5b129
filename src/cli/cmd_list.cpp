// list: the receiver interfaces discovery sees, in its order, and whether each opens.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

#include "commands.h"
#include "messages/exit_status.h"
#include "link/production_bus.h"
#include "link/receiver_survey.h"
#include "link/runtime_folder.h"
#include "messages/ending_messages.h"
#include "text_table.h"
#include "text/translate.h"

namespace starbridge::cli {

namespace {

// One row of the listing: the interface's path, whether it lies inside the virtual-receiver
// folder, the error the survey reported when opening it, and whether it is the single row that
// discovery would use.
struct Found {
    std::string path;
    bool isVirtual = false;
    link::OpenError error = link::OpenError::None;
    bool chosen = false;  // the one discovery opens: the first that opens
};

// Opens and closes again, writing nothing: listing never disturbs a program that talks to it.
std::vector<Found> Discover()
{
    const std::string runtime = link::UserRuntimeFolder();
    // Without a runtime folder the prefix stays empty and no row counts as virtual. With one, the
    // trailing slash stops a sibling folder whose name only begins the same way from matching.
    const std::string virtualFolder = runtime.empty() ? std::string() : link::VirtualReceiverFolder(runtime) + "/";
    link::ProductionBus bus(runtime);
    std::vector<Found> found;
    bool chosen = false;
    for (const link::SurveyedReceiver& receiver : link::SurveyReceivers(bus, link::SurveyReach::All).receivers) {
        Found row{receiver.hid.path, !virtualFolder.empty() && receiver.hid.path.starts_with(virtualFolder),
                  receiver.error, false};
        // Rows keep the survey's order, and at most one is chosen. For rows that are denied, open
        // and open, the flags come out false, true, false, because `chosen` latches on the second
        // row.
        row.chosen = receiver.opens() && !chosen;
        chosen = chosen || row.chosen;
        found.push_back(row);
    }
    return found;
}

// The Other case falls through to the generic cannot-open text, and only the None branch can add
// the use-this marker.
std::string StateText(const Found& row)
{
    switch (row.error) {
    case link::OpenError::None: return row.chosen ? text::Tr("cli", "可以打开（使用这个）") : text::Tr("cli", "可以打开");
    case link::OpenError::PermissionDenied: return text::Tr("cli", "没有读写权限");
    case link::OpenError::NotServed: return text::Tr("cli", "无法打开：没有程序在提供它（starbridge-sim 已不在运行）");
    case link::OpenError::Other: break;
    }
    return text::Tr("cli", "无法打开");
}

QJsonDocument AsJson(const std::vector<Found>& found)
{
    QJsonArray rows;
    for (const Found& row : found) {
        // `problem` is null for an interface that opens and one of three fixed tokens otherwise,
        // so scripts never have to match translated text.
        const char* problem = row.error == link::OpenError::PermissionDenied ? "permission"
                              : row.error == link::OpenError::NotServed      ? "not-served"
                              : row.error == link::OpenError::Other          ? "other"
                                                                             : nullptr;
        rows.append(QJsonObject{
            {"path", QString::fromStdString(row.path)},
            {"virtual", row.isVirtual},
            {"opens", row.error == link::OpenError::None},
            {"problem", problem ? QJsonValue(problem) : QJsonValue()},
            {"chosen", row.chosen},
        });
    }
    return QJsonDocument(QJsonObject{{"receivers", rows}});
}

}  // namespace

int RunList(const Invocation& invocation, Tools& tools)
{
    const std::vector<Found> found = Discover();
    if (invocation.has("json")) {
        tools.console.Print(AsJson(found).toJson(QJsonDocument::Indented).trimmed().toStdString());
    } else if (!found.empty()) {
        TextTable table({text::Tr("cli", "类型"), text::Tr("cli", "路径"), text::Tr("cli", "状态")});
        for (const Found& row : found)
            table.AddRow({row.isVirtual ? text::Tr("cli", "虚拟") : "USB", row.path, StateText(row)});
        // Lines is told whether output is a terminal, so the table's layout follows where the
        // output goes.
        for (const std::string& line : table.Lines(tools.console.outputIsTerminal()))
            tools.console.Print(line);
    }
    // Permission advice follows for every denied interface, in JSON mode too, and even when
    // another receiver opened.
    for (const Found& row : found)
        if (row.error == link::OpenError::PermissionDenied)
            tools.console.Tell(messages::PermissionAdvice(row.path));
    const bool opens = std::any_of(found.begin(), found.end(), [](const Found& row) { return row.chosen; });
    if (!opens) {
        tools.console.Tell(text::Tr("system", messages::ReceiverMissingText));
        tools.console.Tell(found.empty() ? text::Tr("cli", "没有找到任何接收器接口。")
                                         : text::Tr("cli", "找到了接收器接口，但没有一个能打开。"));
    }
    // Success means some interface opened. Any other outcome, including finding none at all, is
    // ExitReceiverFailed.
    return opens ? ExitDone : ExitReceiverFailed;
}

}  // namespace starbridge::cli
