/*
 * Reads and writes UTF-8 for the program's strings. Every decoder goes through CharacterAt, which
 * accepts one shortest-form character or nothing. Decode stops at the first bad character, while
 * DecodeLoosely turns each bad byte into U+FFFD and goes on. Append and Encode write the shortest
 * form, so their output always decodes again.
 */
#include "utf8.h"

namespace starbridge::utf8 {

namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t LastCodePoint = 0x10FFFF;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

struct Character {
    char32_t value;
    std::size_t length;  // bytes
};

// The well-formed character that starts at `text[i]`, if one does.
std::optional<Character> CharacterAt(std::string_view text, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the continuation count: 0xE4 has top nibble 0xE, so 2; a
    // continuation byte (0x80 to 0xBF) or 0xF8 and above gives -1. The size test refuses a
    // character cut off by the end.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size())
        return std::nullopt;
    // The mask keeps only the lead's payload bits: for two continuations 0x3F >> 2 is 0x0F, the
    // low nibble of a three-byte lead.
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int j = 1; j <= extra; ++j) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(j)]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // The shortest form is the only one: a smaller value in more bytes is a way around checks
    // that look at the bytes.
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < Smallest[extra] || IsSurrogate(c) || c > LastCodePoint)
        return std::nullopt;
    return Character{c, static_cast<std::size_t>(extra) + 1};
}

}  // namespace

std::optional<std::u32string> Decode(std::string_view text)
{
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<Character> c = CharacterAt(text, i);
        if (!c)
            return std::nullopt;
        decoded.push_back(c->value);
        i += c->length;
    }
    return decoded;
}

std::u32string DecodeLoosely(std::string_view text)
{
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<Character> c = CharacterAt(text, i);
        decoded.push_back(c ? c->value : Replacement);
        // A bad byte moves on by one byte only, so the next byte gets its own chance to start a
        // character.
        i += c ? c->length : 1;
    }
    return decoded;
}

void Append(std::string& out, char32_t c)
{
    if (IsSurrogate(c) || c > LastCodePoint)
        c = Replacement;
    const auto put = [&out](char32_t bits) { out += static_cast<char>(bits); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        // Since c is at most 0x10FFFF here, c >> 18 is at most 4 and the lead byte is at most
        // 0xF4.
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

std::string Encode(std::u32string_view text)
{
    std::string out;
    for (const char32_t c : text)
        Append(out, c);
    return out;
}

}  // namespace starbridge::utf8
