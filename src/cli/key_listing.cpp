/*
 * Prints a KeyListing either as a text table or as one JSON document. PrintTable builds a header
 * of the key column, an optional code column and one column per listed mode, then one row per key
 * and an optional power-key row. PrintJson carries the same content as objects, with the source
 * and the texts' language at the top level.
 */
#include "key_listing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "config_fields.h"
#include "text/translate.h"
#include "text_table.h"
#include "text/translate.h"

namespace starbridge::cli {

namespace {

// A terminal's usual width: an aligned table wider than this is shown in bands of modes.
constexpr int TerminalColumns = 80;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

QJsonObject CodeJson(const LearnedCode& code)
{
    return {{field::Learned, code.learned()}, {field::Customer, code.customer}, {field::Data, code.data}};
}

QJsonObject SourceJson(const std::string& file, const std::string& fileKind)
{
    // An empty file name is how a listing read from the receiver is told apart from one read from
    // a file.
    if (file.empty())
        return {{field::Source, "receiver"}};
    return {{field::Source, "file"}, {field::File, Text(file)}, {field::Kind, Text(fileKind)}};
}

QString TextsLanguage()
{
    return text::CurrentLanguage() == text::Language::English ? QStringLiteral("en") : QStringLiteral("zh-CN");
}

void PrintTable(Console& console, const KeyListing& listing)
{
    // Whether there is a code column is judged by the first key alone; an empty listing has no
    // code column.
    const bool codes = !listing.keys.empty() && listing.keys.front().code;
    std::vector<std::string> header{text::Tr("cli", "键")};
    if (codes)
        header.push_back(text::Tr("cli", "红外码"));
    for (const ModeIndex m : listing.modes)
        header.push_back(text::Fill(text::Tr("cli", "模式%1"), {std::to_string(m + 1)}));

    TextTable table(header);
    for (const ListedKey& key : listing.keys) {
        std::vector<std::string> row{std::to_string(key.number)};
        if (key.code)
            row.push_back(actions::CodeText(*key.code));
        row.insert(row.end(), key.functions.begin(), key.functions.end());
        table.AddRow(std::move(row));
    }
    // The power-on key is one more row, so that a script reads every line the same way.
    if (listing.powerKey)
        table.AddRow({text::Tr("cli", "开机键"), actions::CodeText(*listing.powerKey)});
    // Each band of modes repeats the key number, so every line still says which key it is.
    for (const std::string& line : table.Lines(console.outputIsTerminal(), TerminalColumns, 1))
        console.Print(line);
}

void PrintJson(Console& console, const KeyListing& listing)
{
    QJsonArray keys;
    for (const ListedKey& key : listing.keys) {
        QJsonObject row{{field::Key, key.number}};
        if (key.code)
            row.insert(field::Code, CodeJson(*key.code));
        if (!listing.modes.empty()) {
            QJsonArray modes;
            // key.functions is read by position in listing.modes, so each key must hold one text
            // per listed mode, in the same order.
            for (std::size_t i = 0; i < listing.modes.size(); ++i)
                modes.append(QJsonObject{{field::Mode, listing.modes[i] + 1}, {field::Function, Text(key.functions[i])}});
            row.insert(field::Modes, modes);
        }
        keys.append(row);
    }
    QJsonObject all = SourceJson(listing.file, listing.fileKind);
    all.insert(field::Language, TextsLanguage());
    all.insert(field::Keys, keys);
    if (listing.powerKey)
        all.insert(field::PowerKey, CodeJson(*listing.powerKey));
    // trimmed() drops the newline that toJson ends with.
    console.Print(QJsonDocument(all).toJson(QJsonDocument::Indented).trimmed().toStdString());
}

}  // namespace starbridge::cli
