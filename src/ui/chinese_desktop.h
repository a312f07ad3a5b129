// What makes every window of the program speak Simplified Chinese: the toolkit's own translation
// of its standard buttons and dialogs, and the window font with its CJK fallbacks.
#pragma once

class QApplication;
class QTranslator;

namespace starbridge::ui {

// `translator` must outlive the application's use of it.
void SpeakChinese(QApplication& app, QTranslator& translator);

}  // namespace starbridge::ui
