// The program's one UTF-8 codec. Texts from outside (a function text given to assign, a file
// name, hidapi's wide error texts) reach the program's UTF-8 strings only through here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace starbridge::utf8 {

// The code points of `text`; nothing when it is not UTF-8: a stray or missing continuation
// byte, a lead byte that starts no character, an overlong form, a surrogate, or a value past
// U+10FFFF.
std::optional<std::u32string> Decode(std::string_view text);

// The same for a text that may not be UTF-8, for measuring it rather than accepting it: each
// byte that starts no well-formed character is read as one U+FFFD.
std::u32string DecodeLoosely(std::string_view text);

// `c` appended in UTF-8; a surrogate or a value past U+10FFFF is appended as U+FFFD.
void Append(std::string& out, char32_t c);
std::string Encode(std::u32string_view text);

}  // namespace starbridge::utf8
