/*
 * Checks that a key description is one the program can make and that `assign` takes it back. The
 * Undefined text and mode-switch texts pass on their form alone. Any other text must be in the
 * table set built once from every two-byte entry, or be a run command's text. It must then parse;
 * an entry it parses to must describe identically in mode m, and any other function must be a run
 * command exactly when the text was one.
 */
#include "descriptions.h"

#include <charconv>
#include <set>

#include "checks.h"
#include "functions/describe.h"
#include "functions/function_text.h"

namespace starbridge::fuzz {

namespace {

constexpr std::string_view Undefined = "未定义";
constexpr std::string_view CommandPrefix = "命令:";
constexpr std::string_view MissingCharacter = "□";

// Every text an entry of any two bytes describes as, but run commands and mode switches, whose
// texts carry more than the entry.
const std::set<std::string>& TableTexts()
{
    // Built on the first call and kept in a static: 256 × 256 calls to DescribeEntry in mode 0, so
    // each later check costs only a set lookup. Kind bytes whose EntryKind is RunCommand or
    // ModeSwitch are skipped whole.
    static const std::set<std::string> texts = [] {
        std::set<std::string> all;
        for (int kind = 0; kind < 256; ++kind) {
            const auto kindByte = static_cast<Byte>(kind);
            if (functions::EntryKind(kindByte) == functions::Kind::RunCommand ||
                functions::EntryKind(kindByte) == functions::Kind::ModeSwitch)
                continue;
            for (int code = 0; code < 256; ++code)
                all.insert(functions::DescribeEntry(0, {.entry = {kindByte, static_cast<Byte>(code)}}));
        }
        return all;
    }();
    return texts;
}

bool IsRunCommandText(std::string_view text)
{
    if (!text.starts_with(CommandPrefix))
        return false;
    text.remove_prefix(CommandPrefix.size());
    // Each step takes either the whole multi-byte MissingCharacter or one printable ASCII byte
    // (0x20 to 0x7E). Any other byte, such as the first byte of other UTF-8 text, gives false. The
    // bare prefix with nothing after it gives true.
    while (!text.empty()) {
        if (text.starts_with(MissingCharacter))
            text.remove_prefix(MissingCharacter.size());
        else if (text.front() >= 0x20 && text.front() <= 0x7E)
            text.remove_prefix(1);
        else
            return false;
    }
    return true;
}

bool IsModeSwitchText(std::string_view text, ModeIndex m)
{
    // Shown modes count from 1, so m = 2 needs the prefix built with "3".
    const std::string from = "从模式" + std::to_string(m + 1) + "到";
    if (!text.starts_with(from))
        return false;
    text.remove_prefix(from.size());
    if (text == "未设定")
        return true;
    // "模式1" to "模式255": a stored target 0..254 shown from 1, without leading zeros.
    constexpr std::string_view Mode = "模式";
    if (!text.starts_with(Mode))
        return false;
    text.remove_prefix(Mode.size());
    int target = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, target);
    // from_chars takes a leading '0', so front() != '0' refuses "007"; ptr == end refuses trailing
    // text such as "12x"; "256" parses but fails the range. On an empty rest from_chars fails
    // first, so front() is never reached.
    return read.ec == std::errc() && read.ptr == end && text.front() != '0' && target >= 1 && target <= 255;
}

}  // namespace

void RequireKnownDescription(const std::string& text, ModeIndex m)
{
    if (text == Undefined || IsModeSwitchText(text, m))
        return;
    const bool runCommand = IsRunCommandText(text);
    // Membership is checked before parsing, so a text no table makes fails here rather than as a
    // parse refusal.
    Require(runCommand || TableTexts().count(text), [&] { return "a description no table defines: \"" + text + "\""; });

    const functions::ParsedFunctionText parsed = functions::ParseFunctionText(text);
    Require(parsed.ok(), [&] { return "assign does not take back the description \"" + text + "\""; });
    if (const auto* entry = std::get_if<functions::FunctionEntry>(&parsed.function)) {
        // Described again in the key's own mode m, while the table texts were made in mode 0.
        const std::string again = functions::DescribeEntry(m, {.entry = *entry});
        Require(again == text, [&] { return "\"" + text + "\" assigned back shows \"" + again + "\""; });
    } else {
        // Here the parse gave a run command or start/stop: a run-command text must come back as
        // RunCommandText, and a table text must not.
        Require(runCommand == std::holds_alternative<functions::RunCommandText>(parsed.function),
                [&] { return "\"" + text + "\" is taken back as another kind of function"; });
    }
}

}  // namespace starbridge::fuzz
