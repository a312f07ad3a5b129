#include "function_text.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "describe.h"
#include "description_words.h"
#include "keyboard_keys.h"
#include "media_center.h"
#include "mouse_actions.h"
#include "multimedia_keys.h"
#include "run_command.h"

namespace starbridge::functions {

namespace {

struct NamedFunction {
    std::string text;
    AssignableFunction function;
};

std::string Shown(FunctionEntry entry) { return DescribeEntry(0, {.entry = entry}); }

std::string Joined(std::string_view prefix, std::string_view word) { return std::string(prefix).append(word); }

// Every text, first the descriptions of every entry the dialogs make, then the dialogs' item
// names where they differ. Where two read the same, the first one counts.
class TextTable {
public:
    TextTable()
    {
        AddDescriptions();
        AddItemNames();
    }

    const NamedFunction* Find(std::string_view text) const
    {
        const auto found = index_.find(std::string(text));
        return found == index_.end() ? nullptr : &rows_[found->second];
    }
    const std::vector<std::string>& texts() const { return texts_; }

private:
    void Add(std::string text, AssignableFunction function)
    {
        // Texts of no meaning ("未定义" for a key code without a name) reach nothing.
        if (text == words::Undefined || index_.count(text))
            return;
        index_.emplace(text, rows_.size());
        texts_.push_back(text);
        rows_.push_back({std::move(text), function});
    }

    void AddDescriptions()
    {
        for (Byte modifiers = 0; modifiers < 16; ++modifiers)
            for (const KeyName& key : KeyboardList)
                AddEntry(FunctionEntry{static_cast<Byte>(StandardKeyKind | modifiers), key.code});
        for (const MouseOption& option : MouseOptions)
            AddEntry(option.entry);
        for (const NamedEntry& item : MultimediaKeys)
            AddEntry(item.entry);
        for (const NamedEntry& item : MediaCenterCommands)
            AddEntry(item.entry);
        Add(Shown({StartStopKind, 0}), StartStop{});
    }

    void AddEntry(FunctionEntry entry) { Add(Shown(entry), entry); }

    void AddItemNames()
    {
        for (Byte modifiers = 0; modifiers < 16; ++modifiers) {
            for (const KeyName& key : KeyboardList) {
                const FunctionEntry entry{static_cast<Byte>(StandardKeyKind | modifiers), key.code};
                // The description ends in the shown name; the item's name takes its place.
                const std::string shown = Shown(entry);
                Add(shown.substr(0, shown.size() - key.shown.size()).append(key.name), entry);
            }
        }
        for (const MouseOption& option : MouseOptions)
            Add(Joined(words::MousePrefix, option.caption), option.entry);
        for (const NamedEntry& item : MultimediaList)
            Add(Joined(words::MultimediaPrefix, item.name), item.entry);
        for (const NamedEntry& item : MediaCenterList)
            Add(Joined(words::MediaCenterPrefix, item.name), item.entry);
    }

    std::vector<NamedFunction> rows_;
    std::vector<std::string> texts_;
    std::unordered_map<std::string, std::size_t> index_;
};

const TextTable& Table()
{
    static const TextTable table;
    return table;
}

// Code points of a UTF-8 text; nothing when it is not UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view text)
{
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size())
            return std::nullopt;
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int j = 1; j <= extra; ++j) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(j)]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8.
        constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
        if (c < Smallest[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            return std::nullopt;
        decoded.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return decoded;
}

// Levenshtein distance over code points.
std::size_t EditDistance(const std::u32string& a, const std::u32string& b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

ParsedFunctionText ParseFunctionText(std::string_view text)
{
    if (text.starts_with(words::CommandPrefix)) {
        const std::optional<std::u32string> command = DecodeUtf8(text.substr(words::CommandPrefix.size()));
        if (!command)
            return {StartStop{}, FunctionTextProblem::BadEncoding};
        return {RunCommandText{*command}};
    }
    if (const NamedFunction* row = Table().Find(text))
        return {row->function};
    if (text.starts_with(words::ModeSwitchFrom))
        return {StartStop{}, FunctionTextProblem::ModeSwitch};
    if (text == words::Undefined)
        return {StartStop{}, FunctionTextProblem::NotAssignable};
    if (!DecodeUtf8(text))
        return {StartStop{}, FunctionTextProblem::BadEncoding};
    return {StartStop{}, FunctionTextProblem::Unknown};
}

std::string ShownOnceStored(const AssignableFunction& function)
{
    StoredFunction stored;
    if (const auto* entry = std::get_if<FunctionEntry>(&function)) {
        stored.entry = *entry;
    } else if (const auto* command = std::get_if<RunCommandText>(&function)) {
        stored.entry = {RunCommandKind, static_cast<Byte>(command->text.size())};
        for (const char32_t c : command->text)
            stored.commandText.push_back(CommandOrder(c));
    } else {
        stored.entry = {StartStopKind, 0};
    }
    return DescribeEntry(0, stored);
}

const std::vector<std::string>& FunctionTexts() { return Table().texts(); }

std::vector<std::string> CloseFunctionTexts(std::string_view text, std::size_t most)
{
    const std::optional<std::u32string> wanted = DecodeUtf8(text);
    if (!wanted || wanted->empty())
        return {};
    // A few edits for a short text, a third of it for a long one.
    const std::size_t allowed = std::max<std::size_t>(2, wanted->size() / 3);
    struct Near {
        std::size_t distance;
        std::size_t order;
    };
    std::vector<Near> near;
    const std::vector<std::string>& texts = FunctionTexts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::u32string candidate = *DecodeUtf8(texts[i]);
        std::size_t distance = EditDistance(*wanted, candidate);
        // A word without its family ("下一首") is near every text that holds it.
        if (distance > allowed && wanted->size() >= 2 && candidate.find(*wanted) != std::u32string::npos)
            distance = allowed;
        if (distance <= allowed)
            near.push_back({distance, i});
    }
    std::stable_sort(near.begin(), near.end(), [](const Near& a, const Near& b) { return a.distance < b.distance; });
    // Only the nearest: one wrong letter should bring up the text meant, not its neighbours.
    std::vector<std::string> closest;
    for (std::size_t i = 0; i < near.size() && closest.size() < most && near[i].distance == near[0].distance; ++i)
        closest.push_back(texts[near[i].order]);
    return closest;
}

}  // namespace starbridge::functions
