#include "control_escapes.h"

#include <cstdio>

namespace starbridge::messages {

namespace {

// C1 controls are U+0080 to U+009F; in UTF-8 their first byte is 0xC2, and 0xC2 starts nothing else
// in that range.
constexpr unsigned char C1Lead = 0xC2;
constexpr unsigned char C1First = 0x80;
constexpr unsigned char C1Last = 0x9F;
constexpr unsigned char Delete = 0x7F;

// Matches 0x00 to 0x1F and 0x7F only; bytes from 0x80 up, UTF-8 lead and continuation bytes
// included, fall through.
bool IsC0OrDelete(unsigned char byte) { return byte < 0x20 || byte == Delete; }

void AppendEscape(std::string& out, unsigned code)
{
    switch (code) {
    case '\n': out += "\\n"; return;
    case '\t': out += "\\t"; return;
    case '\r': out += "\\r"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    default: break;
    }
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", code);
    out += escape;
}

}  // namespace

std::string EscapeControls(std::string_view text, Layout layout)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool layoutCharacter = byte == '\n' || byte == '\t';
        // Kept lets only \n and \t through; \r and every other control are still escaped.
        if (IsC0OrDelete(byte) && !(layoutCharacter && layout == Layout::Kept)) {
            AppendEscape(out, byte);
            continue;
        }
        // A 0xC2 at the very end, or one followed by a byte outside 0x80..0x9F (e.g. C2 A9), is
        // copied as it stands.
        if (byte == C1Lead && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= C1First && next <= C1Last) {
                AppendEscape(out, next);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace starbridge::messages
