// The program's texts in the user's language. Chinese is the program's own language: every text
// is written in Chinese at the place that uses it, and that Chinese is also the key under which
// its translation is looked up. The translations themselves come from the toolkit's translation
// files, which the program's start installs (src/language); until then, and in every part that
// is tested without it, each text is its Chinese source.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace starbridge::text {

enum class Language { Chinese, English };

// Looks up the translation of `source` (of `context`) into a language other than Chinese; an empty
// answer means there is none, and the Chinese source stands.
using TranslationLookup = std::function<std::string(Language, const char* context, const char* source)>;

// Called once by a program's start, before any text is made: the language its user reads, and
// where translations come from.
void SetLanguage(Language language, TranslationLookup lookup);

Language CurrentLanguage();

// `source` in the current language. The translation tools collect every call by this name, so
// `context` and `source` must be string literals at the call.
std::string Tr(const char* context, const char* source);

// `source` in `language`, whatever the current one is: what reads texts of either language
// (function texts in a configuration file) needs both.
std::string TrIn(Language language, const char* context, const char* source);

// Replaces %1, %2, ... in a translated text by `arguments`, in that order of numbers, so that a
// translation may place them where its grammar wants them.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> arguments);

}  // namespace starbridge::text

// Marks a text in a table for the translation tools; the table keeps the Chinese and the code that
// shows a row calls Tr on it with the same context.
#define SB_TEXT(context, source) source
