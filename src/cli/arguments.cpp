/*
 * Parses command-line values into zero-based indexes, mode sets, targets and waits; each reader
 * returns either the value or a translated message naming the text it refused.
 */
#include "arguments.h"

#include "function_checks.h"
#include "text/translate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace starbridge::cli {

namespace {

// The longest wait --timeout allows: a day.
constexpr double LongestWaitSeconds = 24 * 3600;

// A whole number from `least` to `most`, digits only.
std::optional<int> Whole(const std::string& text, int least, int most)
{
    // Digits only and at most three of them keep stoi from throwing or overflowing; leading zeros
    // pass, so "007" reads as 7.
    if (!IsNumber(text) || text.size() > 3)
        return std::nullopt;
    const int value = std::stoi(text);
    if (value < least || value > most)
        return std::nullopt;
    return value;
}

}  // namespace

bool IsNumber(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Read<KeyIndex> ReadKey(const std::string& text)
{
    if (const std::optional<int> n = Whole(text, 1, KeyCount))
        return {*n - 1, {}};
    return {std::nullopt, text::Fill(text::Tr("cli", "按键编号“%1”不对：应为 1 至 64"), {text})};
}

Read<ModeIndex> ReadMode(const std::string& text)
{
    if (const std::optional<int> n = Whole(text, 1, ModeCount))
        return {*n - 1, {}};
    return {std::nullopt, text::Fill(text::Tr("cli", "模式“%1”不对：应为 1 至 8"), {text})};
}

Read<ModeSelection> ReadModeList(const std::string& text)
{
    ModeSelection modes{};
    const std::string wrong = text::Fill(
        text::Tr("cli", "模式列表“%1”不对：应为 1 至 8 的编号，以逗号分隔，可以写范围，例如 1,3,5-8；或者 all"), {text});
    if (text == "all") {
        modes.fill(true);
        return {modes, {}};
    }
    std::size_t start = 0;
    // The <= lets a trailing comma yield an empty last item, which Whole refuses, as it does an
    // empty text; once no comma is left, comma is the text's size and start moves past it.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        const std::size_t dash = item.find('-');
        const std::optional<int> first = Whole(item.substr(0, dash), 1, ModeCount);
        const std::optional<int> last = dash == std::string::npos ? first : Whole(item.substr(dash + 1), 1, ModeCount);
        // For "1,3,5-8" the items set modes 0, 2 and 4 to 7; a reversed range such as 8-5, a
        // second dash or an empty side is refused, and a repeated mode is just set again.
        if (!first || !last || *last < *first)
            return {std::nullopt, wrong};
        for (int n = *first; n <= *last; ++n)
            modes[static_cast<std::size_t>(n - 1)] = true;
        start = comma + 1;
    }
    return {modes, {}};
}

Read<actions::ModeTargets> ReadModeTargets(const std::vector<std::string>& texts)
{
    actions::ModeTargets targets{};
    if (texts.size() != targets.size())
        return {std::nullopt, text::Fill(text::Tr("cli", "需要 8 个目标模式（模式1 至 模式8 各一个），但给了 %1 个"),
                                         {std::to_string(texts.size())})};
    // Targets are checked in order; the first that is not 1 to ModeCount is refused with its mode,
    // and good ones are stored zero-based.
    for (std::size_t m = 0; m < texts.size(); ++m) {
        const std::optional<int> target = Whole(texts[m], 1, ModeCount);
        if (!target)
            return {std::nullopt, TargetRefusal(static_cast<ModeIndex>(m), texts[m])};
        targets[m] = *target - 1;
    }
    return {targets, {}};
}

Read<std::chrono::milliseconds> ReadSeconds(const std::string& text)
{
    const std::string wrong = text::Fill(text::Tr("cli", "秒数“%1”不对：应为大于 0 的数，最多 86400（一天）"), {text});
    const bool digitsAndPoint = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.';
    });
    if (!digitsAndPoint)
        return {std::nullopt, wrong};
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    // Only digits and points reach strtod, so signs, exponents and words such as inf are refused;
    // strtod must use the whole text, so "1.2.3" and "." fail, and zero fails the > 0 test.
    if (end != text.c_str() + text.size() || !(seconds > 0) || seconds > LongestWaitSeconds)
        return {std::nullopt, wrong};
    // Rounding up keeps any accepted wait at one millisecond or more: 0.0001 seconds gives 1 ms.
    return {std::chrono::milliseconds(static_cast<long long>(std::ceil(seconds * 1000))), {}};
}

}  // namespace starbridge::cli
