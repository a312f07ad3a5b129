/*
 * Turns an Entry into one compact JSON line and back. EntryToJson groups the byte records into
 * runs of consecutive addresses through Run. EntryFromJson checks the version and each run's
 * hexadecimal text through HexBytes, then expands the runs back into one record per address.
 */
#include "entry_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace starbridge::history {

namespace {

constexpr int FormatVersion = 1;

QJsonObject Run(const std::vector<ByteRecord>& bytes, std::size_t first, std::size_t end)
{
    QByteArray before;
    QByteArray after;
    for (std::size_t i = first; i < end; ++i) {
        before.append(static_cast<char>(bytes[i].before));
        after.append(static_cast<char>(bytes[i].after));
    }
    // toHex writes lower-case pairs: before bytes 0x0A and 0xFF become "0aff".
    return {{"address", bytes[first].address},
            {"before", QString::fromLatin1(before.toHex())},
            {"after", QString::fromLatin1(after.toHex())}};
}

// Odd lengths and non-hex characters are rejected here, because fromHex would skip bad characters
// without a word. A missing or non-string value reads as empty text and so as zero bytes.
std::optional<QByteArray> HexBytes(const QJsonValue& value)
{
    const QByteArray text = value.toString().toLatin1();
    if (text.size() % 2 != 0)
        return std::nullopt;
    for (const char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    return QByteArray::fromHex(text);
}

}  // namespace

QByteArray EntryToJson(const Entry& entry)
{
    QJsonArray runs;
    std::size_t first = 0;
    // A run closes at the end or where an address does not follow the one before it: addresses 10,
    // 11, 12 and 20 give a run of three at 10 and a run of one at 20. No bytes at all gives no
    // runs.
    for (std::size_t i = 1; i <= entry.bytes.size(); ++i)
        if (i == entry.bytes.size() || entry.bytes[i].address != entry.bytes[i - 1].address + 1) {
            runs.append(Run(entry.bytes, first, i));
            first = i;
        }
    const QJsonObject object{
        {"version", FormatVersion},
        {"time", static_cast<qint64>(entry.timeMs)},
        {"command", QString::fromStdString(entry.commandLine)},
        {"receiver", QJsonObject{{"path", QString::fromStdString(entry.receiverPath)},
                                 {"serial", QString::fromStdString(entry.receiverSerial)}}},
        {"finished", entry.finished},
        {"bytes", runs},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<Entry> EntryFromJson(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const QJsonObject object = document.object();
    // A document that is not an object yields an empty object here, so isObject is what rejects
    // it. Fields other than version and bytes take defaults when missing, such as time 0 and
    // finished false.
    if (!document.isObject() || object["version"].toInt() != FormatVersion || !object["bytes"].isArray())
        return std::nullopt;
    Entry entry;
    entry.timeMs = object["time"].toInteger();
    entry.commandLine = object["command"].toString().toStdString();
    entry.receiverPath = object["receiver"]["path"].toString().toStdString();
    entry.receiverSerial = object["receiver"]["serial"].toString().toStdString();
    entry.finished = object["finished"].toBool();
    const QJsonArray items = object["bytes"].toArray();
    for (const QJsonValue& item : items) {
        const std::optional<QByteArray> before = HexBytes(item["before"]);
        const std::optional<QByteArray> after = HexBytes(item["after"]);
        // A missing address reads as -1, so the check below rejects it.
        const int address = item["address"].toInt(-1);
        if (!before || !after || before->size() != after->size() || address < 0)
            return std::nullopt;
        for (qsizetype i = 0; i < before->size(); ++i)
            entry.bytes.push_back({address + static_cast<int>(i), static_cast<std::uint8_t>(before->at(i)),
                                   static_cast<std::uint8_t>(after->at(i))});
    }
    return entry;
}

}  // namespace starbridge::history
