#include "config_diff.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cstdio>
#include <optional>

#include "config_fields.h"
#include "file_image.h"
#include "functions/describe.h"
#include "hex_text.h"
#include "key_listing.h"
#include "text/translate.h"

namespace starbridge::cli {

namespace {

bool SameCode(const LearnedCode& a, const LearnedCode& b)
{
    return a.customer == b.customer && a.data == b.data;
}

// An image with the bytes outside `known` set to zero.
MemoryImage ZeroOutside(MemoryImage image, const AddressSet& known)
{
    for (std::size_t a = 0; a < image.size(); ++a)
        if (!known.test(a))
            image[a] = 0;
    return image;
}

// One side of a comparison. Where only some of its bytes are known, the side is read a second
// time with the others zero in place of erased: a reading that differs between the two rests on
// a byte that is not known. A reading keeps the bytes it rests on, so two fills tell; the one byte
// it only compares, a key's mode-switch mark, is no mark in either, so a line speaks of the
// mode's own entry as assign does.
class Side {
public:
    Side(const MemoryImage& image, const AddressSet* known) : read_(image)
    {
        if (known)
            zero_.emplace(ZeroOutside(image, *known));
    }

    // What `reading` reads; `unknown` set when that rests on a byte that is not known.
    template <class Reading>
    auto Read(Reading reading, bool& unknown)
    {
        auto value = reading(read_);
        unknown = zero_ && !Same(reading(*zero_), value);
        return value;
    }

private:
    static bool Same(const LearnedCode& a, const LearnedCode& b) { return SameCode(a, b); }
    static bool Same(const functions::StoredFunction& a, const functions::StoredFunction& b) { return a == b; }

    FileImage read_;
    std::optional<FileImage> zero_;
};

std::vector<Change> CompareSides(const MemoryImage& before, const MemoryImage& after, const AddressSet* known,
                                 const Scope& scope, bool bytes)
{
    Side old(before, known), now(after, known);
    std::vector<Change> changes;
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        if (scope.codes) {
            Change change{Change::Part::Code, k + 1};
            const auto code = [k](CommandPort& port) { return actions::ReadKeyCode(port, k); };
            change.codeBefore = old.Read(code, change.beforeUnknown);
            change.codeAfter = now.Read(code, change.afterUnknown);
            if (!SameCode(change.codeBefore, change.codeAfter))
                changes.push_back(change);
        }
        for (const ModeIndex m : scope.modes) {
            Change change{Change::Part::Function, k + 1, m + 1};
            const auto function = [k, m](CommandPort& port) { return functions::ReadStoredFunction(port, k, m); };
            const functions::StoredFunction was = old.Read(function, change.beforeUnknown);
            const functions::StoredFunction is = now.Read(function, change.afterUnknown);
            if (was == is)
                continue;
            change.before = functions::DescribeEntry(m, was);
            change.after = functions::DescribeEntry(m, is);
            changes.push_back(change);
        }
    }
    if (scope.powerKey) {
        Change change{Change::Part::PowerKey};
        const auto code = [](CommandPort& port) { return actions::ReadPowerKeyCode(port); };
        change.codeBefore = old.Read(code, change.beforeUnknown);
        change.codeAfter = now.Read(code, change.afterUnknown);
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

}  // namespace

std::vector<Change> Compare(const MemoryImage& before, const MemoryImage& after, const Scope& scope, bool bytes)
{
    return CompareSides(before, after, nullptr, scope, bytes);
}

std::vector<Change> CompareKnown(const MemoryImage& before, const MemoryImage& after, const AddressSet& known,
                                 const Scope& scope, bool bytes)
{
    return CompareSides(before, after, &known, scope, bytes);
}

namespace {

// A change with a side that is not known: that side said to be so, the other as always.
// One side of a change as `show` words it, or that the entry holds too little of it to say.
std::string SideText(const Change& change, bool unknown, const LearnedCode& code, const std::string& function)
{
    if (unknown)
        return text::Tr("cli", "（不知道：只记录了它的一部分字节）");
    return change.part == Change::Part::Function ? function : actions::CodeText(code);
}

}  // namespace

std::string ChangeLine(const Change& change)
{
    const std::string before = SideText(change, change.beforeUnknown, change.codeBefore, change.before);
    const std::string after = SideText(change, change.afterUnknown, change.codeAfter, change.after);
    const bool known = !change.beforeUnknown && !change.afterUnknown;
    switch (change.part) {
    case Change::Part::Code:
        return text::Fill(text::Tr("cli", "键%1 红外码：%2 → %3"), {std::to_string(change.key), before, after});
    case Change::Part::Function:
        // Two entries may read the same; the line still says that something will change.
        return text::Fill(known && change.before == change.after
                              ? text::Tr("cli", "键%1 模式%2：%3 → %4（文字相同，存储的字节不同）")
                              : text::Tr("cli", "键%1 模式%2：%3 → %4"),
                          {std::to_string(change.key), std::to_string(change.mode), before, after});
    case Change::Part::PowerKey:
        return text::Fill(text::Tr("cli", "开机键：%1 → %2"), {before, after});
    case Change::Part::Byte:
        break;
    }
    return text::Fill(text::Tr("cli", "地址 %1（%2）：%3 → %4"), {std::to_string(change.address), Hex(change.address, 4),
                      Hex(change.byteBefore, 2), Hex(change.byteAfter, 2)});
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
        // A side that is not known is null.
        if (change.beforeUnknown)
            row["old"] = QJsonValue();
        if (change.afterUnknown)
            row["new"] = QJsonValue();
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
