#include "chinese_desktop.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace starbridge::ui {

void SpeakChinese(QApplication& app, QTranslator& translator)
{
    if (translator.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&translator);
    // 宋体 9 pt, the font the window was drawn for; where it is missing, a CJK font of the system.
    QFont font(QStringList{QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("WenQuanYi Micro Hei"),
                           QStringLiteral("Noto Sans CJK SC")});
    font.setPointSize(9);
    app.setFont(font);
}

}  // namespace starbridge::ui
