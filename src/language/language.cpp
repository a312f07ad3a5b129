#include "language/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <atomic>

namespace starbridge::language {
namespace {

// Whether English() has read the texts: a run in Chinese never needs to.
std::atomic<bool> englishRead{false};

// The English texts, compiled from translations/starbridge_en.ts into the program's resources.
QTranslator& English()
{
    static QTranslator* translator = [] {
        auto* loaded = new QTranslator;
        // Without the file every text stays Chinese, which is readable to the program's first
        // users; the completeness test keeps the file in every build.
        (void)loaded->load(QStringLiteral(":/i18n/starbridge_en.qm"));
        englishRead = true;
        return loaded;
    }();
    return *translator;
}

std::string Lookup(text::Language language, const char* context, const char* source)
{
    if (language != text::Language::English)
        return {};
    return English().translate(context, source).toStdString();
}

}  // namespace

text::Language LanguageFor(const QString& messagesLocale, const QStringList& uiLanguages)
{
    const bool plainC = messagesLocale.isEmpty() || messagesLocale == QLatin1String("C") ||
                        messagesLocale.startsWith(QLatin1String("C.")) || messagesLocale == QLatin1String("POSIX");
    if (plainC || uiLanguages.isEmpty())
        return text::Language::Chinese;
    // "C" names no language; QLocale reads it as the C locale, not as English.
    const QLocale first(uiLanguages.first());
    return first.language() == QLocale::English ? text::Language::English : text::Language::Chinese;
}

text::Language DesktopLanguage()
{
    QString messages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(variable);
        if (!messages.isEmpty())
            break;
    }
    return LanguageFor(messages, QLocale::system().uiLanguages());
}

void UseLanguage(text::Language language)
{
    text::SetLanguage(language, Lookup);
    if (QCoreApplication::instance() == nullptr)
        return;
    if (language == text::Language::English)
        QCoreApplication::installTranslator(&English());
    else if (englishRead)
        QCoreApplication::removeTranslator(&English());
}

QString QTr(const char* context, const char* source)
{
    return QString::fromStdString(text::Tr(context, source));
}

}  // namespace starbridge::language
