/*
 * Keeps one process-wide language and lookup function and turns source texts into the current
 * language. The source texts are Chinese, so Chinese, or no installed lookup, gives them back
 * unchanged. An empty lookup result also falls back to the source.
 */
#include "text/translate.h"

#include <utility>

namespace starbridge::text {
namespace {

struct Installed {
    Language language = Language::Chinese;
    TranslationLookup lookup;
};

Installed& Current()
{
    // A function-local static, built on first use; SetLanguage replaces the whole of it.
    static Installed installed;
    return installed;
}

}  // namespace

void SetLanguage(Language language, TranslationLookup lookup)
{
    Current() = {language, std::move(lookup)};
}

Language CurrentLanguage()
{
    return Current().language;
}

std::string TrIn(Language language, const char* context, const char* source)
{
    const Installed& installed = Current();
    if (language == Language::Chinese || !installed.lookup)
        return source;
    std::string translated = installed.lookup(language, context, source);
    return translated.empty() ? std::string(source) : translated;
}

std::string Tr(const char* context, const char* source)
{
    return TrIn(Current().language, context, source);
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '0');
        // Only %1 to %9 within the argument count are replaced; %0, a trailing %, or a number past
        // the count stay as they are. Example: "%1：%2" with one argument "a" gives "a：%2", and %10
        // gives the first argument followed by 0. Inserted text is not scanned again.
        if (text[i] == '%' && next >= '1' && next <= '9' && number <= arguments.size()) {
            filled += *(arguments.begin() + (number - 1));
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace starbridge::text
