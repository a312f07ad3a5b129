/*
 * Looks up key names, first in the keyboard dialog's list and then in the extra names, and turns a
 * found key code into a standard key's entry.
 */
#include "keyboard_keys.h"

namespace starbridge::functions {

std::optional<KeyValue> KeyBoardNumber(std::string_view name)
{
    if (const KeyName* key = FindRow(KeyboardList, name, &KeyName::name))
        return KeyValue{KeyValue::Type::KeyCode, key->code};
    // Reached only when the dialog's list has no such name, so a list name wins.
    if (const ExtraKeyName* extra = FindRow(ExtraKeyNames, name, &ExtraKeyName::name))
        return extra->value;
    return std::nullopt;
}

std::optional<FunctionEntry> StandardKeyEntry(std::string_view name, Modifiers modifiers)
{
    const std::optional<KeyValue> key = KeyBoardNumber(name);
    // Modifier names such as "ctrl" give a bit, not a key code, so they make no entry.
    if (!key || key->type != KeyValue::Type::KeyCode)
        return std::nullopt;
    // For "A" with Ctrl the code byte is 4 and the kind byte is StandardKeyKind with the Ctrl bit
    // or-ed in.
    return FunctionEntry{static_cast<Byte>(StandardKeyKind | modifiers.bits()), key->value};
}

std::optional<std::string_view> ShownKeyName(Byte code)
{
    // Every code in the list appears once, so the first row with it names it.
    if (const KeyName* key = FindRow(KeyboardList, code, &KeyName::code))
        return key->shown;
    return std::nullopt;
}

}  // namespace starbridge::functions
