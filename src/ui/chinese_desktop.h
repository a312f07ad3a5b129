// What makes every window of the program speak the user's language: the program's texts and the
// toolkit's own standard buttons and dialogs in Chinese or English, and the window font with its
// CJK fallbacks.
#pragma once

class QApplication;
class QFont;
class QTranslator;
class QWidget;

namespace starbridge::ui {

// English where the desktop's first interface language is English, Chinese otherwise; Qt's own
// texts are English without a translation. `translator` must outlive the application's use of it.
void SpeakDesktopLanguage(QApplication& app, QTranslator& translator);

// 宋体 9 pt, the font the window's fixed layout was drawn for; where it is missing, a CJK font of
// the system.
QFont WindowFont();

// Gives `window` and every control in it the window font, whatever font the desktop or an
// application style sheet sets, now or later: a larger font would clip the fixed layout. Call
// it before the controls are made, so that they are sized in this font. Under an application
// style sheet the window restates the font in a sheet of its own; colours given to the window
// pass on to its controls as they do without a style sheet.
void KeepWindowFont(QWidget& window);

}  // namespace starbridge::ui
