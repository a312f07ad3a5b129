// history: the changes starbridge-cli made, newest first, in show's words.
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include "commands.h"
#include "config_fields.h"
#include "key_listing.h"
#include "messages/exit_status.h"
#include "history_view.h"
#include "text/translate.h"

namespace starbridge::cli {

namespace {

// Lists the recorded history entries in the order HistoryEntries returns them, numbering them from
// 1. With --json it prints one document: the texts' language and an entries array. Each entry
// there holds its time in UTC as ISO text with milliseconds, its command line, its receiver path
// and serial, whether it finished, and its changes. Without --json each entry gets a heading in
// local time to the second, with the unfinished ones flagged, and then one indented line per
// change. The text form closes with a note that the window's changes are not recorded.
QDateTime TimeOf(const history::Entry& entry) { return QDateTime::fromMSecsSinceEpoch(entry.timeMs); }

int PrintJson(Tools& tools, const std::vector<history::Entry>& entries)
{
    QJsonArray list;
    // Pre-incremented below, so the first entry is 1, as in the text listing.
    int number = 0;
    for (const history::Entry& entry : entries)
        list.append(QJsonObject{
            {"number", ++number},
            {"time", QDateTime::fromMSecsSinceEpoch(entry.timeMs, QTimeZone::utc()).toString(Qt::ISODateWithMs)},
            {"command", QString::fromStdString(entry.commandLine)},
            {"receiver", QJsonObject{{"path", QString::fromStdString(entry.receiverPath)},
                                     {"serial", QString::fromStdString(entry.receiverSerial)}}},
            {"finished", entry.finished},
            {"changes", ChangesJson(ChangesOf(entry))},
        });
    // The serialised document's surrounding whitespace is trimmed, so Print's own line ending
    // closes the output.
    tools.console.Print(QJsonDocument(QJsonObject{{field::Language, TextsLanguage()}, {"entries", list}}).toJson(QJsonDocument::Indented).trimmed().toStdString());
    return ExitDone;
}

}  // namespace

int RunHistory(const Invocation& invocation, Tools& tools)
{
    const std::vector<history::Entry> entries = HistoryEntries(tools);
    if (invocation.has("json"))
        return PrintJson(tools, entries);
    // An empty history still falls through to the closing note below.
    if (entries.empty())
        tools.console.Print(text::Tr("cli", "还没有历史记录。"));
    int number = 0;
    for (const history::Entry& entry : entries) {
        std::string heading = std::to_string(++number) + "  " +
                              TimeOf(entry).toString("yyyy-MM-dd HH:mm:ss").toStdString() + "  " + entry.commandLine;
        // An unfinished entry may have been only partly written.
        if (!entry.finished)
            heading += text::Tr("cli", "  （没有完成：可能只写入了一部分）");
        tools.console.Print(heading);
        const std::vector<Change> changes = ChangesOf(entry);
        for (const Change& change : changes)
            tools.console.Print("    " + ChangeLine(change));
    }
    // Told even when the history is empty; the JSON output returns earlier and leaves this note
    // out.
    tools.console.Tell(text::Tr("cli", "星桥助手窗口所做的改动不记录在历史中。"));
    return ExitDone;
}

}  // namespace starbridge::cli
