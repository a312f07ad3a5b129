#include "function_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "describe.h"
#include "description_words.h"
#include "keyboard_keys.h"
#include "media_center.h"
#include "mouse_actions.h"
#include "multimedia_keys.h"
#include "run_command.h"
#include "text/utf8.h"

namespace starbridge::functions {

namespace {

struct NamedFunction {
    std::string text;
    AssignableFunction function;
};

using text::Language;
using words::In;

// Every text of one language, first the descriptions of every entry the dialogs make, then the
// dialogs' item names where they differ. Where two read the same, the first one counts.
class TextTable {
public:
    explicit TextTable(Language language)
        : language_(language),
          undefined_(In(language, words::Undefined)),
          commandPrefix_(In(language, words::CommandPrefix)),
          modeSwitchStart_(In(language, words::ModeSwitchTo))
    {
        modeSwitchStart_.resize(modeSwitchStart_.find("%1"));
        AddDescriptions();
        AddItemNames();
        SortForSearch();
    }

    const NamedFunction* Find(std::string_view text) const
    {
        const auto found = index_.find(std::string(text));
        return found == index_.end() ? nullptr : &rows_[found->second];
    }
    const std::vector<std::string>& texts() const { return texts_; }
    // The language's fixed words that are no entry of the table.
    const std::string& undefined() const { return undefined_; }
    const std::string& commandPrefix() const { return commandPrefix_; }
    const std::string& modeSwitchStart() const { return modeSwitchStart_; }  // "从模式"
    // The same texts as code points in code-point order, each with the length of the start it
    // shares with the one before: the suggestion search goes through them so.
    struct SearchText {
        std::u32string codePoints;
        std::size_t shared;
        std::size_t order;  // in texts()
    };
    const std::vector<SearchText>& searchOrder() const { return searchOrder_; }
    // The texts (by place in search order) that hold `c`, or nothing when none does.
    const std::vector<std::size_t>* holding(char32_t c) const
    {
        const auto found = holding_.find(c);
        return found == holding_.end() ? nullptr : &found->second;
    }

private:
    std::string Shown(FunctionEntry entry) const { return DescribeEntry(0, {.entry = entry}, language_); }
    std::string Joined(const char* prefix, std::string_view word) const
    {
        return In(language_, prefix).append(In(language_, word));
    }

    void Add(std::string text, AssignableFunction function)
    {
        // Texts of no meaning ("未定义" for a key code without a name) reach nothing.
        if (text == undefined_ || index_.count(text))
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
                const std::string shownName = In(language_, key.shown);
                Add(shown.substr(0, shown.size() - shownName.size()).append(In(language_, key.name)), entry);
            }
        }
        for (const MouseOption& option : MouseOptions)
            Add(Joined(words::MousePrefix, option.caption), option.entry);
        for (const NamedEntry& item : MultimediaList)
            Add(Joined(words::MultimediaPrefix, item.name), item.entry);
        for (const NamedEntry& item : MediaCenterList)
            Add(Joined(words::MediaCenterPrefix, item.name), item.entry);
    }

    void SortForSearch()
    {
        for (std::size_t i = 0; i < texts_.size(); ++i)
            searchOrder_.push_back({*utf8::Decode(texts_[i]), 0, i});
        std::ranges::sort(searchOrder_, {}, &SearchText::codePoints);
        for (std::size_t i = 1; i < searchOrder_.size(); ++i) {
            const std::u32string& before = searchOrder_[i - 1].codePoints;
            const std::u32string& text = searchOrder_[i].codePoints;
            searchOrder_[i].shared = static_cast<std::size_t>(std::ranges::mismatch(before, text).in2 - text.begin());
        }
        for (std::size_t i = 0; i < searchOrder_.size(); ++i)
            for (const char32_t c : searchOrder_[i].codePoints)
                if (std::vector<std::size_t>& texts = holding_[c]; texts.empty() || texts.back() != i)
                    texts.push_back(i);
    }

    Language language_;
    std::string undefined_;
    std::string commandPrefix_;
    std::string modeSwitchStart_;
    std::vector<NamedFunction> rows_;
    std::vector<std::string> texts_;
    std::vector<SearchText> searchOrder_;
    std::unordered_map<char32_t, std::vector<std::size_t>> holding_;
    std::unordered_map<std::string, std::size_t> index_;
};

// Whether English words are at hand: until a program's start installs the translations, every
// text reads as its Chinese.
bool EnglishInstalled()
{
    return In(Language::English, words::KeyboardPrefix) != words::KeyboardPrefix;
}

// Each language's table is made once, when it is first needed.
const TextTable& Table(Language language)
{
    static const TextTable chinese(Language::Chinese);
    if (language == Language::Chinese || !EnglishInstalled())
        return chinese;
    static const TextTable english(Language::English);
    return english;
}

// The program's language first: where both tables are the same, its texts are the ones found.
std::array<Language, 2> BothLanguages()
{
    const Language first = text::CurrentLanguage();
    return {first, first == Language::Chinese ? Language::English : Language::Chinese};
}

// Chinese where the text holds a character of the Chinese script or its full-width punctuation.
Language TypedIn(const std::u32string& text)
{
    const auto chinese = [](char32_t c) {
        return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
               (c >= 0x20000 && c <= 0x3FFFF);
    };
    return std::ranges::any_of(text, chinese) ? Language::Chinese : Language::English;
}

// Levenshtein distances over code points from one wanted text to each known text in search
// order, where they are at most `bound`. Row i of the table holds the distances from the first i
// characters of the known text, so a text reuses the rows of the start it shares with the one
// before; a row all past the bound rules out every text that starts so. Most known texts share a
// family's prefix, and most are ruled out within it.
class DistanceTable {
public:
    DistanceTable(std::u32string_view wanted, std::size_t bound) : wanted_(wanted), bound_(bound)
    {
        rows_.resize(wanted.size() + 1);
        for (std::size_t j = 0; j <= wanted.size(); ++j)
            rows_[j] = j;
    }

    // The distance to `text`, which shares its first `shared` characters with the text before;
    // nothing when it is past the bound.
    std::optional<std::size_t> To(std::u32string_view text, std::size_t shared)
    {
        const std::size_t width = wanted_.size() + 1;
        valid_ = std::min(valid_, shared);
        if (outAfter_ <= valid_)
            return std::nullopt;
        outAfter_ = kNoRow;
        // A length difference past the bound needs more edits than that.
        const std::size_t apart = text.size() > wanted_.size() ? text.size() - wanted_.size() : wanted_.size() - text.size();
        if (apart > bound_)
            return std::nullopt;
        rows_.resize((text.size() + 1) * width);
        for (std::size_t i = valid_ + 1; i <= text.size(); ++i) {
            const std::size_t* above = &rows_[(i - 1) * width];
            std::size_t* row = &rows_[i * width];
            row[0] = i;
            std::size_t smallest = i;
            const char32_t c = text[i - 1];
            for (std::size_t j = 1; j < width; ++j) {
                const std::size_t replaced = above[j - 1] + (c == wanted_[j - 1] ? 0 : 1);
                row[j] = std::min(std::min(above[j], row[j - 1]) + 1, replaced);
                smallest = std::min(smallest, row[j]);
            }
            valid_ = i;
            if (smallest > bound_) {
                outAfter_ = i;
                return std::nullopt;
            }
        }
        const std::size_t distance = rows_[text.size() * width + wanted_.size()];
        return distance <= bound_ ? std::optional(distance) : std::nullopt;
    }

private:
    std::u32string_view wanted_;
    std::size_t bound_;
    std::vector<std::size_t> rows_;    // row i at i * (wanted's length + 1)
    std::size_t valid_ = 0;            // rows 0..valid_ hold the current text's start
    // The first row of that start past the bound; kNoRow while none is. A plain number rather
    // than an optional: GCC's release build warns of the optional as maybe unset.
    static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);
    std::size_t outAfter_ = kNoRow;
};

// Which texts, by place in search order, hold all of `wanted` (two characters or more). Only the
// texts that hold its rarest character can.
std::vector<char> HoldingWhole(const TextTable& table, const std::u32string& wanted)
{
    std::vector<char> holds(table.searchOrder().size(), 0);
    if (wanted.size() < 2)
        return holds;
    const std::vector<std::size_t>* fewest = nullptr;
    for (const char32_t c : wanted) {
        const std::vector<std::size_t>* texts = table.holding(c);
        if (!texts)
            return holds;
        if (!fewest || texts->size() < fewest->size())
            fewest = texts;
    }
    for (const std::size_t i : *fewest)
        holds[i] = table.searchOrder()[i].codePoints.find(wanted) != std::u32string::npos ? 1 : 0;
    return holds;
}

}  // namespace

ParsedFunctionText ParseFunctionText(std::string_view text)
{
    for (const Language language : BothLanguages()) {
        const TextTable& table = Table(language);
        if (text.starts_with(table.commandPrefix())) {
            const std::optional<std::u32string> command = utf8::Decode(text.substr(table.commandPrefix().size()));
            if (!command)
                return {StartStop{}, FunctionTextProblem::BadEncoding, language};
            return {RunCommandText{*command}, FunctionTextProblem::None, language};
        }
        if (const NamedFunction* row = table.Find(text))
            return {row->function, FunctionTextProblem::None, language};
        if (text.starts_with(table.modeSwitchStart()))
            return {StartStop{}, FunctionTextProblem::ModeSwitch, language};
        if (text == table.undefined())
            return {StartStop{}, FunctionTextProblem::NotAssignable, language};
    }
    const std::optional<std::u32string> decoded = utf8::Decode(text);
    if (!decoded)
        return {StartStop{}, FunctionTextProblem::BadEncoding};
    return {StartStop{}, FunctionTextProblem::Unknown, TypedIn(*decoded)};
}

std::string ShownOnceStored(const AssignableFunction& function, Language language)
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
    return DescribeEntry(0, stored, language);
}

const std::vector<std::string>& FunctionTexts(Language language) { return Table(language).texts(); }

std::optional<ModeSwitchRead> ReadModeSwitchText(ModeIndex m, std::string_view text)
{
    for (const Language language : BothLanguages()) {
        if (!text.starts_with(Table(language).modeSwitchStart()))
            continue;
        // Every text a mode switch shows in this mode, targets outside the eight modes among them.
        for (int target = 0; target < 256; ++target)
            if (text == ModeSwitchText(m, static_cast<Byte>(target), language))
                return ModeSwitchRead{language, static_cast<Byte>(target)};
        return ModeSwitchRead{language, std::nullopt};
    }
    return std::nullopt;
}

std::string ModeSwitchPattern(ModeIndex m, Language language)
{
    return text::Fill(In(language, words::ModeSwitchTo), {std::to_string(m + 1), "T"});
}

std::string ModeTargetName(Byte target, Language language)
{
    return target == ErasedTarget ? In(language, words::TargetNotSet) : std::to_string(target + 1);
}

std::vector<std::string> CloseFunctionTexts(std::string_view text, std::size_t most)
{
    const std::optional<std::u32string> wanted = utf8::Decode(text);
    if (!wanted || wanted->empty())
        return {};
    // A few edits for a short text, a third of it for a long one.
    const std::size_t allowed = std::max<std::size_t>(2, wanted->size() / 3);
    struct Near {
        std::size_t distance;
        std::size_t order;
    };
    const TextTable& table = Table(TypedIn(*wanted));
    const std::vector<TextTable::SearchText>& candidates = table.searchOrder();
    const std::vector<char> holdingWanted = HoldingWhole(table, *wanted);
    std::vector<Near> near;
    DistanceTable distances(*wanted, allowed);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        std::optional<std::size_t> distance = distances.To(candidates[i].codePoints, candidates[i].shared);
        // A word without its family ("下一首") is near every text that holds it.
        if (!distance && holdingWanted[i])
            distance = allowed;
        if (distance)
            near.push_back({*distance, candidates[i].order});
    }
    std::ranges::sort(near, [](const Near& a, const Near& b) {
        return std::tie(a.distance, a.order) < std::tie(b.distance, b.order);
    });
    const std::vector<std::string>& texts = table.texts();
    // Only the nearest: one wrong letter should bring up the text meant, not its neighbours.
    std::vector<std::string> closest;
    for (std::size_t i = 0; i < near.size() && closest.size() < most && near[i].distance == near[0].distance; ++i)
        closest.push_back(texts[near[i].order]);
    return closest;
}

}  // namespace starbridge::functions
