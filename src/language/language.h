// Which language the program speaks, from the desktop's, and the toolkit's translations behind
// text::Tr. English where the user's first interface language is English; Chinese everywhere
// else, the C and POSIX locales included, so that scripts read what they always read.
#pragma once

#include <QString>
#include <QStringList>

#include "text/translate.h"

namespace starbridge::language {

// The language for the locale of messages (the first of LC_ALL, LC_MESSAGES and LANG that is
// set) and the interface languages, first preferred first, as QLocale gives them. As with gettext,
// the C and POSIX locales leave LANGUAGE unread: a script that sets LC_ALL=C reads Chinese.
text::Language LanguageFor(const QString& messagesLocale, const QStringList& uiLanguages);

// The desktop's choice: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG.
text::Language DesktopLanguage();

// Makes `language` the program's: text::Tr answers in it, and where an application object exists
// its tr() does too. Either language's texts stay readable through text::TrIn.
void UseLanguage(text::Language language);

// `source` in the current language, for the parts that build Qt strings. Like text::Tr, the
// translation tools collect its calls, so both arguments are string literals.
QString QTr(const char* context, const char* source);

}  // namespace starbridge::language
