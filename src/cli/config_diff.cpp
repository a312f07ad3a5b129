#include "config_diff.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cstdio>

#include "config_fields.h"
#include "file_image.h"
#include "functions/describe.h"
#include "hex_text.h"
#include "key_listing.h"

namespace starbridge::cli {

namespace {

bool SameCode(const LearnedCode& a, const LearnedCode& b)
{
    return a.customer == b.customer && a.data == b.data;
}

}  // namespace

std::vector<Change> Compare(const MemoryImage& before, const MemoryImage& after, const Scope& scope, bool bytes)
{
    FileImage old(before), now(after);
    std::vector<Change> changes;
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        if (scope.codes) {
            Change change{Change::Part::Code, k + 1};
            change.codeBefore = actions::ReadKeyCode(old, k);
            change.codeAfter = actions::ReadKeyCode(now, k);
            if (!SameCode(change.codeBefore, change.codeAfter))
                changes.push_back(change);
        }
        for (const ModeIndex m : scope.modes) {
            const functions::StoredFunction was = functions::ReadStoredFunction(old, k, m);
            const functions::StoredFunction is = functions::ReadStoredFunction(now, k, m);
            if (was == is)
                continue;
            Change change{Change::Part::Function, k + 1, m + 1};
            change.before = functions::DescribeEntry(m, was);
            change.after = functions::DescribeEntry(m, is);
            changes.push_back(change);
        }
    }
    if (scope.powerKey) {
        Change change{Change::Part::PowerKey};
        change.codeBefore = actions::ReadPowerKeyCode(old);
        change.codeAfter = actions::ReadPowerKeyCode(now);
        if (!SameCode(change.codeBefore, change.codeAfter))
            changes.push_back(change);
    }
    if (bytes) {
        for (int a = 0; a < memory::Size; ++a) {
            const auto i = static_cast<std::size_t>(a);
            if (!scope.addresses.test(i) || before[i] == after[i])
                continue;
            Change change{Change::Part::Byte};
            change.address = a;
            change.byteBefore = before[i];
            change.byteAfter = after[i];
            changes.push_back(change);
        }
    }
    return changes;
}

std::string ChangeLine(const Change& change)
{
    const std::string arrow = " → ";
    switch (change.part) {
    case Change::Part::Code:
        return "键" + std::to_string(change.key) + " 红外码：" + actions::CodeText(change.codeBefore) + arrow +
               actions::CodeText(change.codeAfter);
    case Change::Part::Function: {
        std::string line = "键" + std::to_string(change.key) + " 模式" + std::to_string(change.mode) + "：" +
                           change.before + arrow + change.after;
        // Two entries may read the same; the line still says that something will change.
        if (change.before == change.after)
            line += "（文字相同，存储的字节不同）";
        return line;
    }
    case Change::Part::PowerKey:
        return "开机键：" + actions::CodeText(change.codeBefore) + arrow + actions::CodeText(change.codeAfter);
    case Change::Part::Byte:
        break;
    }
    return "地址 " + std::to_string(change.address) + "（" + Hex(change.address, 4) + "）：" +
           Hex(change.byteBefore, 2) + arrow + Hex(change.byteAfter, 2);
}

void PrintChanges(Console& console, const std::vector<Change>& changes)
{
    for (const Change& change : changes)
        console.Print(ChangeLine(change));
}

QJsonArray ChangesJson(const std::vector<Change>& changes)
{
    QJsonArray list;
    for (const Change& change : changes) {
        QJsonObject row;
        switch (change.part) {
        case Change::Part::Code:
            row = {{"what", "code"}, {"key", change.key}, {"old", CodeJson(change.codeBefore)},
                   {"new", CodeJson(change.codeAfter)}};
            break;
        case Change::Part::Function:
            row = {{"what", "function"}, {"key", change.key}, {"mode", change.mode},
                   {"old", QString::fromStdString(change.before)}, {"new", QString::fromStdString(change.after)}};
            break;
        case Change::Part::PowerKey:
            row = {{"what", "powerKey"}, {"old", CodeJson(change.codeBefore)}, {"new", CodeJson(change.codeAfter)}};
            break;
        case Change::Part::Byte:
            row = {{"what", "byte"}, {"address", change.address}, {"old", change.byteBefore}, {"new", change.byteAfter}};
            break;
        }
        list.append(row);
    }
    return list;
}

void PrintChangesJson(Console& console, const std::vector<Change>& changes, QJsonObject header)
{
    header.insert(field::Language, TextsLanguage());
    header.insert("same", changes.empty());
    header.insert("changes", ChangesJson(changes));
    console.Print(QJsonDocument(header).toJson(QJsonDocument::Indented).trimmed().toStdString());
}

}  // namespace starbridge::cli
