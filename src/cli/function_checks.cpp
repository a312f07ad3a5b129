#include "function_checks.h"

#include <QString>

#include <algorithm>
#include <cstdio>

#include "actions/assignment.h"
#include "functions/description_words.h"
#include "functions/run_command.h"
#include "text/translate.h"

namespace starbridge::cli {

namespace {

// A character as the user can recognise it: itself, or its name where it shows as nothing.
std::string CharacterName(char32_t c)
{
    if (c == U'\t')
        return text::Tr("cli", "制表符（Tab）");
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0xD800 && c < 0xE000)) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        return code;
    }
    return QString::fromUcs4(&c, 1).toStdString();
}

// The characters of a run command that the receiver cannot hold as typed, each named once, in
// the order they come: “记”“事”“本”. Empty when every one can be stored.
std::string UnstorableCharacters(std::u32string_view text)
{
    std::u32string named;
    std::string list;
    for (const char32_t c : text) {
        if (functions::CommandCharacterShows(c) || named.find(c) != std::u32string::npos)
            continue;
        named += c;
        list = list.empty() ? text::Fill(text::Tr("cli", "“%1”"), {CharacterName(c)})
                            : text::Fill(text::Tr("cli", "%1“%2”"), {list, CharacterName(c)});
    }
    return list;
}

}  // namespace

std::optional<std::string> StoreRefusal(const functions::AssignableFunction& function)
{
    const auto* command = std::get_if<functions::RunCommandText>(&function);
    if (!command)
        return std::nullopt;
    if (!actions::RunCommandLengthFits(command->text))
        return text::Fill(text::Tr("cli", "字符串长度超限！运行命令应为 1 至 13 个字符，这里是 %1 个"),
                          {std::to_string(command->text.size())});
    // Such a character would be stored as a key that types something else, or nothing.
    if (const std::string unstorable = UnstorableCharacters(command->text); !unstorable.empty())
        return text::Fill(text::Tr("cli", "运行命令中的%1没有对应的按键，接收器存不下；"
                                          "运行命令只能含有英文字母、数字、空格和键盘上的符号"),
                          {unstorable});
    return std::nullopt;
}

bool NoReceiverShows(const functions::AssignableFunction& function)
{
    const auto* command = std::get_if<functions::RunCommandText>(&function);
    if (!command)
        return false;
    const std::u32string placeholder = QString::fromUtf8(functions::words::UnknownCharacter).toStdU32String();
    return std::ranges::any_of(command->text, [&placeholder](char32_t c) {
        return !functions::CommandCharacterShows(c) && std::u32string(1, c) != placeholder;
    });
}

std::string TargetRefusal(ModeIndex m, const std::string& text)
{
    return text::Fill(text::Tr("cli", "模式%1的目标模式“%2”不对：应为 1 至 8"), {std::to_string(m + 1), text});
}

}  // namespace starbridge::cli
